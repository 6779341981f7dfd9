#pragma once

#include <string_view>

#include "decoration/schemes/scheme_slots.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/parts.h"
#include "platform/scene/routine.h"
#include "ui/framework/ui_item_base.h"

namespace doorstep {

class BackpackUI;
class BuildingSystemLocalData;
class ReplaceSchemeUI;

// One scheme slot of a room, in the backpack's scheme tab (switch to it, rename it, buy it) or in
// the choice of the slot that a ready-made scheme replaces.
class SchemeItemUI final : public UIItemBase {
 public:
  void InitSchemeItem(SchemeState state, int index, int landlord_id, Ref<BackpackUI> backpack_ui);
  void InitSchemeItem(SchemeState state, int index, int landlord_id,
                      Ref<ReplaceSchemeUI> replace_scheme_ui);
  void RefreshSchemeItem(SchemeState state);
  void RefreshSchemeItemName(std::string_view scheme_name, bool save);

  void OnChangeSchemeButtonClick();
  void ChangeSchemeClick();
  void OnBuySchemeButtonClick();
  void OnChangeSchemeNameClick();
  void OnDecorationBtnClick();

  int SchemeIndex() const { return scheme_index_; }
  SchemeState State() const { return state_; }

 private:
  void OnCreate() override;
  void InitSchemeItem(SchemeState state, int index, int landlord_id);
  void ShowPrice();
  // The layout's picture in place of the house, in the card of the present state.
  void ShowLayout();
  Routine ChangeScheme();

  Child<Object> use_state_{this, "UseState"};
  Child<Object> un_use_state_{this, "UnUseState"};
  Child<Object> switch_tip_{this, "UnUseState/SwitchTip"};
  Child<Object> lock_state_{this, "LockState"};
  Child<Object> use_house_{this, "UseState/House"};
  Child<Image> use_layout_{this, "UseState/Layout"};
  Child<Object> un_use_house_{this, "UnUseState/House"};
  Child<Image> un_use_layout_{this, "UnUseState/Layout"};
  Child<Text> scheme_name_text_{this, "SchemeNameText"};
  Child<Object> change_name_btn_obj_{this, "ChangeNameBtnObj"};
  Child<Text> scheme_lock_num_{this, "SchemeLockNum"};
  Child<Button> buy_scheme_btn_{this, "BuySchemeBtn"};
  Child<Object> decoration_btn_{this, "DecorationBtn"};

  int scheme_index_ = 0;
  int landlord_id_ = 0;
  SchemeState state_ = SchemeState::Unuse;
  Ref<BackpackUI> backpack_ui_;
  Ref<ReplaceSchemeUI> replace_scheme_ui_;
  BuildingSystemLocalData* local_data_ = nullptr;
  int need_decoration_ = 0;
  int have_decoration_ = 0;
  RoutineHandle changing_;
};

}  // namespace doorstep
