#pragma once

#include <vector>

#include "core/framework/guide_target.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/canvas/text.h"
#include "platform/scene/parts.h"
#include "tables/building_mission.h"
#include "tables/building_mission_dialog.h"
#include "ui/framework/panel.h"
#include "ui/framework/ui_item_base.h"

namespace doorstep {

class BonusEntity;

// A client's request, a page at a time, with the client's figure. The last page shows what the
// commission pays during the activity, and the answers to accept it, which goes to its map at
// once, or to leave it for later.
class BuildingMissionDialogUI final : public ABaseSingletonFloatCanvas<BuildingMissionDialogUI>,
                                      public GuideTarget {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/BuildingMissionDialogUI"};

  void OpenUI(int mission_id);
  void ShowNextDialog();
  void AcceptMission();
  void RefuseMission();
  void OnGuideTargetClick(int cur_guide_id) override;
  void OnCloseButtonClick() override { CloseUI(); }

 private:
  void OnCreate() override;
  void ShowDialogUI(int dialog_id);
  void ShowBonus();
  void CloseUI();

  Child<SkeletonGraphic> renter_anim_{this, "RenterAnim"};
  Child<Text> renter_name_{this, "RenterName"};
  Child<Text> dialog_content_text_{this, "DialogContent"};
  Child<Text> response_content_text_{this, "Response/Label"};
  Child<Object> response_obj_{this, "Response"};
  Child<Object> last_page_{this, "LastPage"};
  Child<Text> accept_text_{this, "Accept/Label"};
  Child<Text> refuse_text_{this, "Refuse/Label"};
  Child<Object> pack_parent_{this, "Packs"};
  Child<BonusEntity> pack_bonus_entity_{this, "Packs/BonusEntity"};
  // Said in place of the caption and the packs when the commission gives none.
  Child<Object> reward_caption_{this, "RewardCaption"};
  Child<Object> no_pack_{this, "NoPack"};

  BuildingMissionRow cur_mission_cfg_;
  BuildingMissionDialogRow cur_mission_dialog_cfg_;
  std::vector<Ref<BonusEntity>> packs_;
  int dialog_mission_id_ = 0;
};

// One line of a request, as the mission's list shows it again.
class DialogListItem final : public UIItemBase {
 public:
  void Init(const BuildingMissionDialogRow& cfg, bool has_next_dialog);

 private:
  Child<Text> dialog_content_txt_{this, "DialogContent"};
  Child<Object> line_obj_{this, "Line"};
};

}  // namespace doorstep
