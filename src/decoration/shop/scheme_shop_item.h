#pragma once

#include <array>
#include <map>

#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/canvas/toggle.h"
#include "platform/scene/parts.h"
#include "ui/framework/panel.h"

namespace doorstep {

// A room's tab over the shop's schemes; room -1 is every room.
class TabBuildingRoomScheme final : public UIItemBase {
 public:
  static constexpr int kAllRooms = -1;

  void Init(int room_id, bool choose);
  void OnTabClick(bool is_on);
  int BuildingRoomId() const { return building_room_id_; }

 private:
  void ShowChosen(bool chosen);

  Child<Text> tab_name_{this, "TabName"};
  Child<Toggle> tab_toggle_{this, "TabToggle"};
  int building_room_id_ = kAllRooms;
};

// A ready-made scheme's card in the shop, shown only for a room the player owns; a tap opens its
// detail.
class SchemeShopItem final : public UIItemBase {
 public:
  void RefreshSchemeShopItem(int scheme_id);
  void OnItemClick();
  int SchemeId() const { return scheme_id_; }

 private:
  void OnCreate() override;

  Child<Image> scheme_icon_{this, "SchemeIcon"};
  Child<Text> scheme_name_{this, "SchemeName"};
  Child<Text> scheme_des_{this, "SchemeDes"};
  int scheme_id_ = 0;
};

// A scheme's detail: what the backpack still lacks of its pieces and what they cost, and its fee.
// Building it orders what is missing first, then asks for the slot.
class SchemeDescriptionUI final : public ABaseSingletonFloatCanvas<SchemeDescriptionUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/SchemeDescriptionUI"};

  void InitUI(int scheme_id);
  void OnCloseButtonClick() override;
  void OnStartConstructionClick();

  const std::map<int, int>& StillNeedFurniture() const { return still_need_furniture_dic_; }

 private:
  void OnCreate() override;

  Child<Text> scheme_name_{this, "SchemeName"};
  Child<Image> scheme_icon_{this, "SchemeIcon"};
  Child<Image> scheme_bg_{this, "SchemeBg"};
  Child<Text> need_furniture_decoration_text_{this, "NeedFurnitureDecoration"};
  Child<Text> need_furniture_diamond_text_{this, "NeedFurnitureDiamond"};
  Child<Text> need_decoration_text_{this, "NeedDecoration"};
  Child<Object> price_part_go_{this, "PricePartGo"};
  Child<Object> have_all_furniture_tips_{this, "HaveAllFurnitureTips"};
  Child<Object> wood_zs_sprite_array_{this, "WoodZsSpriteArray"};
  Child<Text> plan_origin_{this, "PlanOrigin"};

  int need_furniture_decoration_ = 0;
  int need_furniture_diamond_ = 0;
  int need_decoration_ = 0;
  std::map<int, int> still_need_furniture_dic_;
  int scheme_id_ = 0;
};

}  // namespace doorstep
