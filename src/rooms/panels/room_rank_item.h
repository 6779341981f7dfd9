#pragma once

#include "ui/framework/panel.h"

namespace doorstep {

class FacilityBuild;
class ManagementUI;
class RoomInfo;

// A line of the zone's ranking: what a room earns, who lives there and how far it is furnished; or
// what a shop charges a visitor, what it costs a day, and how far its stage is complete.
class RoomRankItem final : public UIItemBase {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/RoomRankItem";

  void InitItem(Ref<RoomInfo> room, Ref<ManagementUI> manager_ui);
  void InitItem(Ref<FacilityBuild> shop, Ref<ManagementUI> manager_ui);
  void OnClickViewBtn();

 private:
  void OnCreate() override { view_->OnClick(this, &RoomRankItem::OnClickViewBtn); }
  void ShowRent();

  Child<Text> room_name_{this, "Name"};
  Child<Image> room_icon_{this, "Portrait/Icon"};
  Child<Text> income_type_{this, "Income/Kind"};
  Child<Text> hour_income_{this, "Income/Value"};
  Child<Text> renter_carrer_{this, "Careers"};
  Child<Text> progress_txt_{this, "Progress/Value"};
  Child<Image> progress_bar_{this, "Progress/Fill"};
  Child<Button> view_{this, "View"};
  Child<Object> salary_{this, "Salary"};
  Child<Text> salary_text_{this, "Salary/Value"};
  Child<Object> no_employee_{this, "NoEmployee"};

  Ref<RoomInfo> room_;
  Ref<FacilityBuild> shop_;
  Ref<ManagementUI> manager_ui_;
};

}  // namespace doorstep
