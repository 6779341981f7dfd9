/*
 * Turns one row of the mission table into a goal that can be measured, described and remembered.
 * The constructor splits the row's parameter text, and Progress and GetMissionDes both switch on
 * the mission's type to decide what each parameter means, so the two must agree on their order.
 * Progress keeps nothing itself: it reads levels and counts from the district as it stands, and
 * only served guests and the completion time come from the save. MissionManager stores that time
 * when it first sees the mission complete, and some types then answer from it.
 */
#include "events/missions/mission_info.h"

#include <algorithm>

#include "city/power/power_system_manager.h"
#include "city/supply/supply_rooms.h"
#include "config/enum_names.h"
#include "config/po_repository_manager.h"
#include "facilities/building/facility_build.h"
#include "facilities/facility_types.h"
#include "facilities/public/public_service_build.h"
#include "facilities/public/public_service_manager.h"
#include "facilities/registry/facility_manager.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/storage/saved.h"
#include "rooms/career_lookups.h"
#include "rooms/room_manager.h"
#include "rooms/tenants/renter_manager.h"
#include "tables/mission.h"
#include "tables/power_system.h"
#include "tables/public_service.h"
#include "tables/room.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace {

// District and mission id fill the key in that order: mission 20001 of district 2 counts its
// guests under "scene2Mission20001". Changing a pattern would orphan what players have already
// saved.
constexpr SavedFor<int, int, int> kCount{"scene{0}Mission{1}", 0};
constexpr SavedFor<int64_t, int, int> kStartTime{"scene{0}Mission_StartTime{1}", 0};
constexpr SavedFor<int64_t, int, int> kCompleteTime{"scene{0}Mission_CompleteTime{1}", 0};

// Up to the target, and done at the target.
MissionProgress Towards(int have, int target) {
  // The shown count is held within the target while completion compares the raw one: have 5 of 3
  // gives {3, 3, true}, have -1 gives {0, 3, false}. The inner max keeps clamp's upper bound from
  // falling below its lower one, which would be undefined.
  return {std::clamp(have, 0, std::max(target, 0)), target, have >= target};
}

MissionProgress Done(int target) { return {target, target, true}; }

Ref<Upgradable> FindRoom(int room_id) {
  const Ref<RoomManager> rooms = RoomManager::Instance();
  return rooms && room_id > 0 ? rooms->GetRoomByID<Upgradable>(room_id) : nullptr;
}

// The level of a piece of a room, water room or electric room; 0 while it is not placed.
int LevelIn(const Ref<Upgradable>& room, int furniture_type) {
  return std::max(0, room->GetFurnitureLevel(static_cast<FurnitureType>(furniture_type)));
}

RoomRow RoomRowOf(int room_id) { return room_id > 0 ? RoomReps().GetByPK(room_id) : RoomRow(); }

// Reads a shop or amenity kind from the table's text. Nothing comes back when the text is no
// enumerator, which sets a bad row apart from a valid enumerator of 0.
template <class Enum>
std::optional<Enum> ParseKind(std::string_view text) {
  Enum value{};
  if (ParseValue(text, value)) return value;
  return std::nullopt;
}

}  // namespace

// Copies what it needs out of the row. A parameter text of "3|1|5" becomes three pieces, and a
// coin reward is stored in hundredths, so 1250 in the table pays 12.5 coins, while diamonds and
// other types are taken as they stand.
MissionInfo::MissionInfo(const MissionRow& row)
    : mission_id(row.Id()),
      scene_id(SceneOf(row.Id())),
      mission_type(row.Type()),
      mission_params(Split(row.Param(), '|')),
      mission_reward_type(row.RewardType()),
      mission_reward_num(row.RewardType() == 0 ? row.RewardNum() * 0.01f
                                               : static_cast<float>(row.RewardNum())),
      renter_exp_num(row.RewardRenterExp()) {}

int MissionInfo::CountNum() const { return kCount(scene_id, mission_id); }
void MissionInfo::AddCount(int amount) const { kCount.Add(scene_id, mission_id, amount); }
int64_t MissionInfo::StartTime() const { return kStartTime(scene_id, mission_id); }
void MissionInfo::SetStartTime(int64_t ticks) const { kStartTime.Set(scene_id, mission_id, ticks); }
int64_t MissionInfo::CompleteTime() const { return kCompleteTime(scene_id, mission_id); }
void MissionInfo::SetCompleteTime(int64_t ticks) const {
  kCompleteTime.Set(scene_id, mission_id, ticks);
}

// The view points into mission_params, so it is valid only as long as this mission is.
std::string_view MissionInfo::FirstParam() const {
  return mission_params.empty() ? std::string_view() : std::string_view(mission_params[0]);
}

// A missing or unreadable parameter gives 0, which FindRoom and RoomRowOf treat as no room at all.
int MissionInfo::IntParam(size_t index) const {
  if (index >= mission_params.size()) return 0;
  return TryParseInt(mission_params[index]).value_or(0);
}

// Each type reads its own parameters: for "12|1|5" an UpgradeRoom mission looks at room 12, piece
// 1 and level 5, while a shop or amenity type parses the first one as a kind. Leaving the switch
// by break means that the kind did not parse, and the result is then never complete, so such a row
// cannot pay.
MissionProgress MissionInfo::Progress() const {
  const std::string_view first = FirstParam();
  switch (mission_type) {
    case MissionType::UpgradeRoom: {
      const Ref<Upgradable> room = FindRoom(IntParam(0));
      // Without the room the answer is an empty progress, 0 of 0 and not complete. Towards would
      // call 0 of 0 done.
      return room ? Towards(LevelIn(room, IntParam(1)), IntParam(2)) : MissionProgress{};
    }
    case MissionType::UnlockRoom: {
      const Ref<RoomManager> rooms = RoomManager::Instance();
      const bool open = rooms && RoomRowOf(IntParam(0)) && rooms->GetRoomIsOpened(IntParam(0));
      return Towards(open ? 1 : 0, 1);
    }
    case MissionType::Recruit: {
      int tenants = 0;
      if (const Ref<RenterManager> roster = RenterManager::Instance()) {
        for (const auto& [id, record] : roster->RenterMap()) {
          // Adds 1 for each tenant whose career matches, true counting as 1. Tenants who leave
          // lower the count again, as no stored time is consulted here.
          tenants += record->career_type == IntParam(0);
        }
      }
      return Towards(tenants, IntParam(1));
    }
    case MissionType::Reception:
      // The count comes from the save, raised by MissionManager's reception notices; the first
      // parameter is matched there, not here.
      return Towards(CountNum(), IntParam(1));
    case MissionType::UpgradeFacility: {
      const std::optional<EFacilityType> type = ParseKind<EFacilityType>(first);
      if (!type) break;
      // Checked before the manager is asked, so a goal once reached stays full even when the shop
      // cannot be found or its level now reads lower.
      if (CompleteTime() != 0) return Done(IntParam(2));
      const Ref<FacilityManager> shops = FacilityManager::Instance();
      return Towards(shops ? shops->GetFacilityFurnitureLevelByType(*type, IntParam(1)) : 0,
                     IntParam(2));
    }
    case MissionType::UnlockFacility: {
      const std::optional<EFacilityType> type = ParseKind<EFacilityType>(first);
      if (!type) break;
      if (CompleteTime() != 0) return Done(1);
      const Ref<FacilityManager> shops = FacilityManager::Instance();
      return Towards(shops && shops->IsFacilityBuiltComplete(*type) ? 1 : 0, 1);
    }
    case MissionType::FacilityRecruit: {
      const std::optional<EFacilityType> type = ParseKind<EFacilityType>(first);
      if (!type) break;
      const Ref<FacilityManager> shops = FacilityManager::Instance();
      const Ref<FacilityBuild> shop =
          shops ? shops->GetFacilityBuildByFacilityType(*type) : nullptr;
      return Towards(shop ? shop->GetEmployeeCount(-1) : 0, IntParam(1));
    }
    case MissionType::UpgradeWater: {
      const Ref<WaterRoomInfo> water = FindOfType<WaterRoomInfo>();
      return water ? Towards(LevelIn(water, IntParam(0)), IntParam(1)) : MissionProgress{};
    }
    case MissionType::UpgradeElectric: {
      const Ref<ElectricRoomInfo> electric = FindOfType<ElectricRoomInfo>();
      return electric ? Towards(LevelIn(electric, IntParam(0)), IntParam(1)) : MissionProgress{};
    }
    case MissionType::UpgradePublicService: {
      const std::optional<EPublicServiceType> type = ParseKind<EPublicServiceType>(first);
      if (!type) break;
      if (CompleteTime() != 0) return Done(IntParam(2));
      const Ref<PublicServiceManager> amenities = PublicServiceManager::Instance();
      return Towards(
          amenities ? amenities->GetPublicSeriviceFurnitureLevelByType(*type, IntParam(1)) : 0,
          IntParam(2));
    }
    case MissionType::UnlockPublicService: {
      const std::optional<EPublicServiceType> type = ParseKind<EPublicServiceType>(first);
      if (!type) break;
      const Ref<PublicServiceManager> amenities = PublicServiceManager::Instance();
      const Ref<PublicServiceBuild> amenity =
          amenities ? amenities->GetPublicServiceBuildByType(*type) : nullptr;
      const bool open =
          amenity &&
          (CompleteTime() != 0 || amenities->GetPublicServiceIsOpened(amenity->PublicServiceId()));
      return Towards(open ? 1 : 0, 1);
    }
    case MissionType::UpgradeSleeplessCityPower:
      if (CompleteTime() != 0) return Done(IntParam(2));
      if (!PowerSystemManager::Instance()) return {};
      // A machine upgraded to the next model before its part was raised leaves no part to raise.
      if (PowerSystemManager::IsSucceeded(IntParam(0))) return Done(IntParam(2));
      return Towards(PowerSystemManager::MachinePartLevel(IntParam(0), IntParam(1)), IntParam(2));
  }
  // A shop or amenity kind that is not one.
  return {0, std::max(IntParam(1), 1), false};
}

// Builds the sentence for the row from a translated pattern and names looked up in the tables. A
// row that names something unknown is logged with the mission's id, for whoever edits the table,
// and gives an empty text.
std::string MissionInfo::GetMissionDes() const {
  const auto param = [this](size_t index) {
    return index < mission_params.size() ? mission_params[index] : std::string();
  };
  const std::string_view first = FirstParam();
  PoRepositoryManager& tables = PoRepositoryManager::Instance();
  switch (mission_type) {
    case MissionType::UpgradeRoom:
    case MissionType::UnlockRoom: {
      const RoomRow room = RoomRowOf(IntParam(0));
      if (!room) {
        LogError("房间ID不对，请检查任务表：{}", mission_id);
        return "";
      }
      if (mission_type == MissionType::UnlockRoom)
        return Tr("MissionItem_Format_2", Tr(room.Name()));
      return Tr("MissionItem_Format_1", Tr(room.Name()), tables.GetFurnitureName(IntParam(1)),
                param(2));
    }
    case MissionType::Recruit:
      return Tr("MissionItem_Format_3", param(1),
                LC_Helper::GetCareerNameByRenterType(IntParam(0)));
    case MissionType::Reception:
    case MissionType::UpgradeFacility:
    case MissionType::UnlockFacility:
    case MissionType::FacilityRecruit: {
      const std::optional<EFacilityType> type = ParseKind<EFacilityType>(first);
      if (!type) {
        LogError("设施的枚举类型填的不对，请检查任务表：{}", mission_id);
        return "";
      }
      const Ref<FacilityManager> shops = FacilityManager::Instance();
      const std::string name = shops ? shops->GetFacilityNameByTypeName(*type)
                                     : GetUnbuiltFacilityName(static_cast<int>(*type));
      switch (mission_type) {
        case MissionType::Reception:
          return Tr("MissionItem_Format_4", name, param(1));
        case MissionType::UpgradeFacility:
          return Tr("MissionItem_Format_5", name,
                    tables.GetFacilityFurnitureTypeName(*type, IntParam(1)), param(2));
        case MissionType::UnlockFacility:
          return Tr("MissionItem_Format_6", name);
        default:
          return Tr("MissionItem_Format_7", param(1), name);
      }
    }
    case MissionType::UpgradeWater:
    case MissionType::UpgradeElectric: {
      const bool water = mission_type == MissionType::UpgradeWater;
      // Water and electric missions carry no room id, so the room is found by its class and its id
      // leads to the name. The casts give both arms of the choice one type.
      const Ref<Upgradable> room = water ? Ref<Upgradable>(FindOfType<WaterRoomInfo>())
                                         : Ref<Upgradable>(FindOfType<ElectricRoomInfo>());
      const RoomRow row = room ? RoomRowOf(room->RoomID()) : RoomRow();
      if (!row) {
        // Only a room that stands but has no row is a table error; with no such room the text is
        // empty without a log.
        if (room) LogError("{}房房间ID不对，请检查任务表：{}", water ? "水" : "电", mission_id);
        return "";
      }
      return Tr("MissionItem_Format_1", Tr(row.Name()), tables.GetFurnitureName(IntParam(0)),
                param(1));
    }
    case MissionType::UpgradePublicService:
    case MissionType::UnlockPublicService: {
      const std::optional<EPublicServiceType> type = ParseKind<EPublicServiceType>(first);
      if (!type) {
        LogError("公共设施的枚举类型填的不对，请检查任务表：{}", mission_id);
        return "";
      }
      const PublicServiceRow row = PublicServiceManager::GetPublicServiceInfoByType(*type);
      const std::string name = row ? Tr(row.Name()) : "";
      if (mission_type == MissionType::UnlockPublicService) {
        return Tr("MissionItem_Format_2", name);
      }
      return Tr("MissionItem_Format_1", name,
                tables.GetPublicServiceFurnitureTypeName(*type, IntParam(1)), param(2));
    }
    case MissionType::UpgradeSleeplessCityPower:
      const PowerSystemRow machine =
          IntParam(0) > 0 ? PowerSystemReps().GetByPK(IntParam(0)) : PowerSystemRow();
      if (!machine) {
        LogError("不夜城电力系统电机ID不对，请检查任务表：{}", mission_id);
        return "";
      }
      // The part's name is a translation key with its number at the end: part 2 asks for
      // "PowerMachineUI_Kind2".
      return Tr("MissionItem_Format_1", Tr(machine.Name()),
                Tr(Concat("PowerMachineUI_Kind", IntParam(1))), param(2));
  }
  return "";
}

}  // namespace doorstep
