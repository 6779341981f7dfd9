#pragma once

#include <vector>

#include "rooms/panels/zone_toggle_btn.h"
#include "ui/framework/panel.h"

namespace doorstep {

class BuildInfoItem;
class BuildingZone;
class RoomInfo;
class ScrollView;
class ZoneUpgradeInfo;

// The district's overview, on two pages. One lists what can be built, zone by zone, and ends with
// the next zone; the other has the income, and each zone's occupancy, careers and best rooms.
class ManagementUI final : public ABaseSingletonFloatCanvas<ManagementUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/ManagementUI"};

  // What the build list scrolls to: the newest zone, the row of the id that comes with it, nothing
  // (Guide), or the next zone's card.
  enum class EnterType { Null, Room, PublicServie, Guide, Facility, OpenZoneGuide };

  void InitUI(EnterType enter_type, int enter_id = -1);

  void OnClickCloseButton() { OnCloseButtonClick(); }
  void OnPhysicsExitClick() override;
  void OnClickBuildButton();
  void OnClickStatisticsButton();
  void OnToggleBtnClick(ZoneTab tab);
  // The work that this row showed has ended.
  void OnRoomUpdateFinished(BuildInfoItem& row);

  // Both give the empty sprite for an id with no row.
  static Sprite GetSpriteIconByRoomID(int room_id);
  static Sprite GetSpriteIconByPublicServiceId(int public_service_id);

 private:
  void OnCreate() override;

  void ShowPage(bool build);
  void InitBuildInfoPage();
  void InitZoneTabs();
  Ref<Object> FindDestination(EnterType enter_type, int enter_id) const;

  void InitStatisticsInfoPage();
  void RefreshZoneTabInfo();
  void InitRankList(std::vector<Ref<RoomInfo>> rooms);

  Child<Toggle> build_tab_{this, "BuildTab"};
  Child<ScrollView> scroll_rect_{this, "BuildPage"};
  Child<Object> zone_info_root_{this, "BuildPage/Zones"};
  Child<ZoneUpgradeInfo> zone_special_{this, "BuildPage/NextZone"};

  Child<Toggle> statistics_tab_{this, "StatisticsTab"};
  Child<Object> statistics_go_{this, "StatisticsPage"};
  Child<Text> statistics_room_income_{this, "RoomIncome/Value"};
  Child<Text> statistics_room_satisfy_income_{this, "SatisfyIncome/Value"};
  Child<Text> statistics_room_satisfy_label_{this, "SatisfyIncome/Label"};
  Child<Text> statistics_total_income_{this, "TotalIncome/Value"};
  Children<ZoneToggleBtn> toggle_btns_{this, "ZoneTabs"};
  Child<Text> room_rented_rate_{this, "Occupancy"};
  Child<Text> carrer_construct_{this, "CareerCounts"};
  Child<Object> empty_tip_{this, "NoTenants"};
  Child<ScrollView> rank_list_{this, "Ranking"};

  ZoneTab cur_tab_type_ = ZoneTab::Zone1;
  bool first_init_ = true;
};

}  // namespace doorstep
