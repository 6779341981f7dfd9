/*
 * Draws one mission as a row of the panel and acts on its two buttons. The row keeps the mission's
 * id and asks MissionManager for the object each time, so text, reward and progress are read
 * afresh, and a mission that has gone leaves the row as it was. The claim button hands over to
 * MissionManager::Claim and then tells the owning panel what came next. The go button closes the
 * panel and sends the player to the room, shop, amenity or supply room where the goal is met, or
 * to the management panel when that place is not open yet.
 */
#include "events/missions/panels/mission_info_item.h"

#include "city/panels/supply_update_ui.h"
#include "city/supply/supply_rooms.h"
#include "config/enum_names.h"
#include "core/camera/camera_move_controller.h"
#include "core/session/game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/vals.h"
#include "events/missions/mission_manager.h"
#include "events/missions/panels/mission_ui.h"
#include "facilities/building/facility_build.h"
#include "facilities/panels/facility_update_ui.h"
#include "facilities/panels/public_service_update_ui.h"
#include "facilities/public/public_service_build.h"
#include "facilities/public/public_service_manager.h"
#include "facilities/public/public_service_slot.h"
#include "facilities/registry/facility_manager.h"
#include "facilities/slots/facility_slot.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "rooms/panels/management_ui.h"
#include "rooms/panels/room_update_ui.h"
#include "rooms/room_manager.h"
#include "tables/area.h"
#include "tables/facility.h"
#include "tables/public_service.h"
#include "tables/room.h"
#include "tables/scene.h"

namespace doorstep {
namespace {

// By RewardType; any other pays nothing and keeps the template's look.
constexpr std::string_view kRewardSprites[] = {"UI/Icons/Coin", "UI/Icons/Diamond"};

// The row's picture, by MissionType.
constexpr std::string_view kGoalIcons[] = {
    "UI/Icons/Upgrade", "UI/Icons/House",   "UI/Icons/Person",   "UI/Icons/People",
    "UI/Icons/Upgrade", "UI/Icons/Shop",    "UI/Icons/People",   "UI/Icons/Water",
    "UI/Icons/Power",   "UI/Icons/Upgrade", "UI/Icons/Building", "UI/Icons/Power",
};

using EnterType = ManagementUI::EnterType;

constexpr Vec2 kShopInView{0, 2};

template <class List>
bool Has(const List& list, int value) {
  for (const int item : list) {
    if (item == value) return true;
  }
  return false;
}

// The id's meaning follows the type: a room's id, an amenity's id, or for a shop a slot and zone
// level packed together.
void OpenManagement(EnterType type, int id) { ManagementUI::Instance()->InitUI(type, id); }

// A room for a tenant of this career: in an open zone that its areas belong to, open and empty if
// there is one, else the first that stands.
Ref<RoomInfo> RoomForCareer(int career) {
  const Ref<RoomManager> rooms = RoomManager::Instance();
  std::vector<int> areas;
  // Three passes: careers pick areas, areas pick opened zones, and zones pick rooms. The room
  // table's order decides which room comes first.
  for (const AreaRow area : AreaReps()) {
    if (Has(area.AreaCarrer(), career)) areas.push_back(area.Id());
  }
  std::vector<int> zones;
  for (const SceneRow zone : SceneReps()) {
    const bool fits =
        std::ranges::any_of(zone.AreaList(), [&](int area) { return Has(areas, area); });
    if (fits && zone.Id() <= GameManager::Instance()->CurSceneOpenedZoneID()) {
      zones.push_back(zone.Id());
    }
  }
  Ref<RoomInfo> first;
  for (const RoomRow row : RoomReps()) {
    if (!Has(zones, row.Zone())) continue;
    const Ref<RoomInfo> room = rooms->GetRoomByID(row.Id());
    if (!room) continue;
    // An open, empty room ends the search at once; until then the first standing one is kept as
    // the fallback, and with neither the result is null.
    if (rooms->GetRoomIsOpened(row.Id()) && room->GetRenterCount() == 0) return room;
    if (!first) first = room;
  }
  return first;
}

template <class Enum>
std::optional<Enum> ParseKind(const MissionInfo& mission) {
  Enum value{};
  if (!mission.mission_params.empty() && ParseValue(mission.mission_params[0], value)) return value;
  return std::nullopt;
}

// Tries the most direct place first: the camera on the slot for a Reception mission, the shop's
// own panel to upgrade or recruit, and the management panel when the slot or the build is missing
// or the shop is still to be unlocked.
void GotoFacility(const MissionInfo& mission) {
  const std::optional<EFacilityType> type = ParseKind<EFacilityType>(mission);
  if (!type) {
    LogError("设施的枚举类型填的不对，请检查任务表：{}", mission.mission_id);
    return;
  }
  const FacilityRow row = FacilityManager::GetFacilityInfoFormType(*type);
  if (!row) return;
  const Ref<FacilityManager> shops = FacilityManager::Instance();
  const Ref<FacilitySlot> slot = shops ? shops->GetFacilitySlotByFacilityId(row.Id()) : nullptr;
  if (slot && mission.mission_type == MissionType::Reception) {
    // The camera comes to rest with the shop a little above the middle.
    CameraMoveController::Instance()->MoveToPos(slot->GetSlotTrans()->Position() + kShopInView, {},
                                                true);
    return;
  }
  const bool upgrade = mission.mission_type == MissionType::UpgradeFacility;
  const bool recruit = mission.mission_type == MissionType::FacilityRecruit;
  const Ref<FacilityBuild> build = shops ? shops->GetFacilityBuildByFacilityId(row.Id()) : nullptr;
  if (slot && build && (upgrade || recruit)) {
    const Ref<FacilityUpdateUI> panel = FacilityUpdateUI::Instance();
    panel->first_select_type = static_cast<FacilityUpgradeType>(mission.IntParam(1));
    panel->InitUI(slot, build, recruit);
    return;
  }
  // Slot 3 at zone level 2 gives 203, which keeps slots of different levels apart as long as slot
  // numbers stay below 100.
  OpenManagement(EnterType::Facility, row.SlotId() + row.ZoneLevel() * 100);
}

void GotoPublicService(const MissionInfo& mission) {
  const std::optional<EPublicServiceType> type = ParseKind<EPublicServiceType>(mission);
  if (!type) {
    LogError("公共设施的枚举类型填的不对，请检查任务表：{}", mission.mission_id);
    return;
  }
  const PublicServiceRow row = PublicServiceManager::GetPublicServiceInfoByType(*type);
  if (!row) return;
  const Ref<PublicServiceManager> amenities = PublicServiceManager::Instance();
  const Ref<PublicServiceSlot> slot =
      amenities ? amenities->GetPublicServiceSlotByFacilityId(row.Id()) : nullptr;
  const Ref<PublicServiceBuild> build =
      amenities ? amenities->GetPublicServiceBuildById(row.Id()) : nullptr;
  // Only an upgrade of an amenity that stands opens its own panel; to unlock one, or without slot
  // or build, the player lands in the management panel.
  if (slot && build && mission.mission_type == MissionType::UpgradePublicService) {
    const Ref<PublicServiceUpdateUI> panel = PublicServiceUpdateUI::Instance();
    panel->first_select_type = static_cast<PublicServiceUpgradeType>(mission.IntParam(1));
    panel->InitUI(slot, build);
    return;
  }
  OpenManagement(EnterType::PublicServie, row.Id());
}

// Serves the water and the electric panel alike, so both need first_select_type and the same
// InitUI.
template <class Panel>
void GotoSupply(const Ref<SupplyRoom>& room, int furniture_type) {
  if (!room) return;
  room->RefreshRoomState(false);
  const Ref<Panel> panel = Panel::Instance();
  panel->first_select_type = static_cast<FurnitureType>(furniture_type);
  panel->InitUI(room->RoomID(), room, true);
}

}  // namespace

REGISTER_COMPONENT(MissionInfoItem);

void MissionInfoItem::OnCreate() {
  complete_btn_->OnClick(this, &MissionInfoItem::OnGetRewardButtonClick);
  conduct_btn_->OnClick(this, &MissionInfoItem::OnConductBtnClicked);
}

void MissionInfoItem::InitItem(const MissionInfo& mission, Ref<MissionUI> owner) {
  mission_ui_ = owner;
  mission_id_ = mission.mission_id;
  has_mission_ = true;
  RefreshMissionInfoItem();
}

// Looked up by id every time, because a claim destroys the mission object and a kept pointer would
// dangle. Null also once has_mission_ is cleared.
const MissionInfo* MissionInfoItem::CurMissionInfo() const {
  const Ref<MissionManager> missions = MissionManager::Instance();
  return has_mission_ && missions ? missions->Find(mission_id_) : nullptr;
}

void MissionInfoItem::RefreshMissionInfoItem() {
  const MissionInfo* mission = CurMissionInfo();
  if (!mission) return;
  des_->SetContent(mission->GetMissionDes());
  const auto goal = static_cast<size_t>(mission->mission_type);
  // A type beyond the table of pictures keeps the icon it has instead of reading past the end.
  if (goal < std::size(kGoalIcons)) icon_->SetSprite(kGoalIcons[goal]);

  const int type = mission->mission_reward_type;
  if (type == 0 || type == 1) {
    reward_money_ = mission->mission_reward_num;
    reward_num_->SetContent(Concat("+", ToString(reward_money_, "N0")));
    reward_icon_->SetSprite(kRewardSprites[type]);
  }
  renter_exp_obj_->SetActive(mission->renter_exp_num > 0);
  renter_exp_num_txt_->SetContent(Concat("+", mission->renter_exp_num));
  test_button_->SetActive(Vals::Instance().ShowsDebugControls());
  RefreshProgress();
}

// Can be called alone, since it reads progress anew and sets both sides of each pair: claim or go
// button, done or goal icon, and the colours. With 2 of 5 the row shows "2/5", a bar at 0.4 and
// the go button.
void MissionInfoItem::RefreshProgress() {
  const MissionInfo* mission = CurMissionInfo();
  if (!mission) return;
  const MissionProgress progress = mission->Progress();
  completed_ = progress.complete;
  pro_num_->SetContent(Concat(progress.current, "/", progress.target));
  progress_bg_->SetFillAmount(progress.Fill());
  pro_num_->SetColor(completed_ ? done_color_ : number_color_);
  progress_bg_->SetColor(completed_ ? done_color_ : bar_color_);
  complete_btn_->SetActive(completed_);
  conduct_btn_->SetActive(!completed_);
  un_complete_btn_->SetActive(false);
  icon_complete_->SetActive(completed_);
  icon_->SetActive(!completed_);
}

// The claim

void MissionInfoItem::OnGetRewardButtonClick() {
  const Ref<MissionManager> missions = MissionManager::Instance();
  // A mission found here also proves that the manager exists, so missions needs no test of its
  // own.
  if (!CurMissionInfo() || GetObject().Doomed()) return;
  const std::optional<int> next = missions->Claim(mission_id_, complete_btn_->Position());
  if (!next) return RefreshProgress();  // It has come undone since the panel opened.
  // Cleared before the owner is told, so a further click finds no mission and does nothing.
  // mission_id_ is kept for the call below.
  has_mission_ = false;
  SoundManager::PlaySound("UI/UI_coin_facility");
  if (mission_ui_) mission_ui_->OnOneMissionComplete(mission_id_, *next);
}

void MissionInfoItem::DestroyCurItemItem() {
  has_mission_ = false;
  DestroyObject();
}

// Go

void MissionInfoItem::OnConductBtnClicked() {
  const MissionInfo* mission = CurMissionInfo();
  if (!mission || GetObject().Doomed()) return;
  // The copy outlives whatever closing the panel and opening another sets off, whereas the pointer
  // is good only while the manager keeps the mission.
  const MissionInfo copy = *mission;
  if (mission_ui_) mission_ui_->closeUI();
  GotoParticularPlace(copy);
  // Go shows the place; closing the panel that it opened there leaves the player looking at it.
  if (const auto camera = CameraMoveController::Instance(); camera && camera->Follower()) {
    camera->StayAfterFollowing();
  }
}

// Uses none of the row's fields, as its panel has been closed by then.
void MissionInfoItem::GotoParticularPlace(const MissionInfo& mission) {
  const Ref<RoomManager> rooms = RoomManager::Instance();
  const int first = mission.IntParam(0);
  switch (mission.mission_type) {
    case MissionType::UpgradeRoom: {
      const Ref<RoomInfo> room = rooms ? rooms->GetRoomByID(first) : nullptr;
      if (!room) return;
      // An opened room goes straight to the piece to raise; one still locked leads to the
      // management panel instead.
      if (rooms->GetRoomIsOpened(first)) {
        RoomUpdateUI::OpenAt(room, static_cast<FurnitureType>(mission.IntParam(1)));
      } else {
        OpenManagement(EnterType::Room, first);
      }
      return;
    }
    case MissionType::UnlockRoom:
      return OpenManagement(EnterType::Room, first);
    case MissionType::Recruit: {
      const Ref<RoomInfo> room = rooms ? RoomForCareer(first) : nullptr;
      if (room) RoomUpdateUI::OpenOnTenants(room);
      return;
    }
    case MissionType::Reception:
    case MissionType::UpgradeFacility:
    case MissionType::UnlockFacility:
    case MissionType::FacilityRecruit:
      return GotoFacility(mission);
    case MissionType::UpgradeWater:
      return GotoSupply<WaterUpdateUI>(FindOfType<WaterRoomInfo>(), first);
    case MissionType::UpgradeElectric:
      return GotoSupply<ElectricUpdateUI>(FindOfType<ElectricRoomInfo>(), first);
    case MissionType::UpgradePublicService:
    case MissionType::UnlockPublicService:
      return GotoPublicService(mission);
    // There is no place to show for these, so the go button just closes the panel.
    case MissionType::UpgradeSleeplessCityPower:
      return;
  }
  // Every type listed above returns, so this is reached only by a value with no case of its own.
  LogError("任务配置错误: {}", EnumName(mission.mission_type));
}

}  // namespace doorstep
