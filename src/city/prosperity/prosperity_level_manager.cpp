/*
 * Works out the prosperity level from the newest zone's built rooms and the pets' comments, raises
 * it one step per check, and tells what levels unlock and how near the next one is. Two lazily
 * filled caches feed all of this: the level map, kept once built, and the furniture totals of the
 * newest zone's rooms, dropped at the start of a calculation or a check. Progress read between
 * checks therefore shows the rooms as they were when the totals were last gathered. Init has to
 * run first, since a check never raises level 0.
 */
#include "city/prosperity/prosperity_level_manager.h"

#include <algorithm>
#include <numeric>

#include "city/prosperity/prosperity_events.h"
#include "config/districts.h"
#include "config/room_kinds.h"
#include "core/session/game_manager.h"
#include "core/util/ut_helper.h"
#include "economy/ads/adjust_sdk_manager.h"
#include "events/activities/local/activity_events.h"
#include "platform/android/analytics.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "rooms/furniture/furniture_list.h"
#include "save/scene/rooms.h"
#include "save/scene/zones.h"
#include "save/values/balances.h"
#include "save/values/economy_events.h"
#include "save/values/game.h"
#include "tables/furniture.h"
#include "tables/prosperity_level.h"
#include "tables/room.h"

namespace doorstep {

REGISTER_COMPONENT(ProsperityLevelManager);

namespace {

int NewestZone() {
  return CommonSceneData::GetSceneOpenedZoneIdBySceneId(GameDataManager::GetMaxSceneID());
}

int ZoneOf(int level) { return ProsperityLevelReps().GetByPK(level).ConditionLockZoneID(); }
int DistrictOf(int level) { return ProsperityLevelReps().GetByPK(level).BelongBigScene(); }

// The product is taken in 64 bits so that a large `have` cannot overflow. `need` must not be 0,
// which callers test first. 7 of 9 gives 77, and 12 of 9 is held to 100.
int Percent(int have, int need) { return std::clamp<int64_t>(int64_t{have} * 100 / need, 0, 100); }

// Supply rooms are turned away first, so their machines never count towards the level. Any other
// room counts once no build time remains.
bool IsBuiltHome(RoomRow room) {
  if (IsSupplyRoom(room)) return false;
  const int64_t end = CommonSceneData::GetBuildEndTime(GameDataManager::GetMaxSceneID(), room.Id());
  return CommonSceneData::GetRoomUpdateRemainTime(end) == 0;
}

// A district bought but not entered has saved no furniture: its rooms have what they start with.
int FurnitureTotal(int room_id) {
  int total = 0;
  for (int id : SplitValidInts(FurnitureListOf(room_id), '|')) {
    // An id with no row in the furniture table adds nothing.
    if (const FurnitureRow piece = FurnitureReps().GetByPK(id)) total += piece.Level();
  }
  return total;
}

// Stops at the first match in the map's own order, so when several levels pass the test the one
// met first wins.
template <class Test>
int FirstLevel(const ProsperityLevels& levels, Test test, int otherwise) {
  for (const auto& [level, info] : levels) {
    if (test(info)) return level;
  }
  return otherwise;
}

// The false says that no level was gained; a check sends its own result in the same event.
void RefreshHud() { ProsperityEvents::LevelChecked().Emit(false); }

}  // namespace

// The level

int ProsperityLevelManager::MaxProsperityLevel() { return ProsperityLevelReps().Count(); }

void ProsperityLevelManager::Init() {
  // The exchange sets the flag and hands back its old value, so the first call calculates, and
  // later ones do so only when a recalculation was asked for.
  if (!std::exchange(initialised_, true) || need_cal_prosperity_level_) {
    CalculateProsperityLevel();
  } else {
    RefreshHud();
  }
}

void ProsperityLevelManager::CalculateProsperityLevel() {
  // Cleared before the signals below, because GetRoomCurUpdateInfo reports zeros while the flag is
  // set.
  need_cal_prosperity_level_ = false;
  opened_rooms_.reset();
  const int zone = NewestZone();
  // Conditions are measured only when the level before belongs to the newest zone itself. With
  // zone 3 the newest, a level that follows one of zone 2 is reached at once, while one that
  // follows a level of zone 3 must meet its conditions.
  const auto is_reached = [&](int level) {
    return zone >= ZoneOf(level) && (ZoneOf(level - 1) < zone || MeetsConditionsOf(level));
  };
  // The search runs down from the top and takes level 1 without a test, so level 0 is never looked
  // up as the level before.
  int level = MaxProsperityLevel();
  while (level > 1 && !is_reached(level)) --level;
  // An empty table leaves the level as it was.
  if (level > 0) cur_prosperity_level_ = level;
  RefreshHud();
  OnLevelChangedHandles.Emit();
}

// They are measured against what the level before allows.
bool ProsperityLevelManager::MeetsConditionsOf(int level) {
  // Both callers pass a level from 2 to the maximum, so the level before is at least 1.
  const ProsperityLevelCondition& need = ProsperityLevelMap().at(level).condition;
  const ProsperityProgress have =
      GetTargetLevelProsperityProgressInfo(level - 1, ZoneOf(level - 1));
  return have.room_count >= need.zone_room_count &&
         have.pet_comments >= need.pet_positive_comment &&
         GetAverageComplete(have.completions, need.zone_room_count) >= need.average_room_completion;
}

bool ProsperityLevelManager::CheckCanUpgradeProsperityLevel() {
  // Rooms built and furniture upgraded since the last check only count once the old totals are
  // dropped.
  opened_rooms_.reset();
  const int level = cur_prosperity_level_;
  // The newest zone must have got as far as the next level's zone. If it is exactly one past the
  // present level's zone, the conditions are waived: from a level of zone 2, with zone 3 the
  // newest, the level rises unmeasured. One call gives one step at most.
  const int zone = NewestZone();
  // Before Init there is no level to rise from.
  const bool rises = level > 0 && level < MaxProsperityLevel() && zone >= ZoneOf(level + 1) &&
                     (zone == ZoneOf(level) + 1 || MeetsConditionsOf(level + 1));
  if (rises) UpgradeProsperityLevel();
  // Sent after the upgrade, so listeners that read the level see the new one.
  ProsperityEvents::LevelChecked().Emit(rises);
  return rises;
}

void ProsperityLevelManager::UpgradeProsperityLevel() {
  const int level = ++cur_prosperity_level_;
  AdjustSDKManager::Instance()->AdjustEventUpdate();
  Analytics::NewDesignEvent(Concat("ProsperityLevel:", level));
  GameDataManager::GAPoint_DiamondGrade(level);
  GameDataManager::GAPoint_GoldGrade(level);
  OnLevelChangedHandles.Emit();
  // Raised after the level signal, whose handlers still see the former flag, but before the caller
  // emits LevelChecked.
  show_upgrade_ui_ = true;
  ActivityEvents::RefreshFundRedPoint();
}

// What the levels unlock

const ProsperityLevels& ProsperityLevelManager::ProsperityLevelMap() {
  if (!prosperity_level_map_) prosperity_level_map_ = BuildProsperityLevelMap();
  return *prosperity_level_map_;
}

const ProsperityLevelInfo* ProsperityLevelManager::GetProsperityLevelInfo(int level) {
  const auto found = ProsperityLevelMap().find(level);
  return found != ProsperityLevelMap().end() ? &found->second : nullptr;
}

int ProsperityLevelManager::GetProsperityLevelFromSystemType(ESystemType type) {
  const auto unlocks = [&](const ProsperityLevelInfo& info) {
    return std::ranges::count(info.new_system_type_list, type) > 0;
  };
  const int level = FirstLevel(ProsperityLevelMap(), unlocks, 0);
  // Unlike the zone and scene lookups, a miss here is also logged.
  if (level == 0) LogError("无法找到该任务: {}", EnumName(type));
  return level;
}

int ProsperityLevelManager::GetNextZoneOpenLevel(int zone_id) {
  const auto opens = [&](const ProsperityLevelInfo& info) { return info.new_zone_id == zone_id; };
  return FirstLevel(ProsperityLevelMap(), opens, 1);
}

int ProsperityLevelManager::GetSceneOpenedProsperityLevel(int scene_id) {
  const auto opens = [&](const ProsperityLevelInfo& info) { return info.new_scene_id == scene_id; };
  return FirstLevel(ProsperityLevelMap(), opens, 0);
}

bool ProsperityLevelManager::CanChangeSceneStateShow() {
  // Only the present level's own record is asked: a district unlocked by an earlier level gives
  // false.
  const ProsperityLevelInfo* info = GetProsperityLevelInfo(CurProsperityLevel());
  return info && info->new_scene_id > 0;
}

// Each level's record holds an increment, keyed by the room's whole furniture list, so rooms with
// the same list share limits. With 10 at level 1 and 5 at level 3, the room may reach 10 at level
// 2 and 15 at level 3. An unknown room gives 0.
int ProsperityLevelManager::GetRoomFurnitureTotalLevel(int level, int room_id) {
  const RoomRow room = RoomReps().GetByPK(room_id);
  if (!room) return 0;
  const std::string set = room.FurnitureList();
  int total = 0;
  for (const auto& [each, info] : ProsperityLevelMap()) {
    // Stopping here relies on the map running in ascending order of level.
    if (each > level) break;
    const auto& limits = info.furniture_total_level_limit;
    if (const auto found = limits.find(set); found != limits.end()) total += found->second;
  }
  return total;
}

// Progress

const std::map<int, int>& ProsperityLevelManager::GetOpenedRoomInfo() {
  // The reference lasts until the next calculation or check resets the totals. A zone with no
  // built room is cached too, as an empty map.
  if (opened_rooms_) return *opened_rooms_;
  std::map<int, int> rooms;
  const int zone = NewestZone();
  for (RoomRow room : RoomReps()) {
    if (room.Zone() == zone && IsBuiltHome(room)) rooms[room.Id()] = FurnitureTotal(room.Id());
  }
  return opened_rooms_.emplace(std::move(rooms));
}

ProsperityProgress ProsperityLevelManager::GetTargetLevelProsperityProgressInfo(int level,
                                                                                int zone_id) {
  ProsperityProgress progress;
  progress.pet_comments =
      GameDataManager::GetTotalPetPositiveCommentCount(PetDistrictId(), zone_id);
  for (const auto& [room_id, total] : GetOpenedRoomInfo()) {
    // The room counts even if the level allows it no furniture. It then adds no completion, and
    // the zero is kept out of the division in Percent.
    ++progress.room_count;
    if (const int allowed = GetRoomFurnitureTotalLevel(level, room_id); allowed > 0) {
      progress.completions.push_back(Percent(total, allowed));
    } else {
      UT_Helper::DebugLog(UT_Helper::LogLevel::LL_ERROR, "请检查表格，该繁荣度的可升级家具数目为0");
    }
  }
  // GetAverageComplete takes the best rooms from the end, so the order matters.
  std::ranges::sort(progress.completions);
  return progress;
}

// The divisor is the number of rooms asked for, not the number found. For 40, 80, 90 and two rooms
// it gives (80 + 90) / 2 = 85; for a lone 90 and three rooms, 90 / 3 = 30.
int ProsperityLevelManager::GetAverageComplete(std::span<const int> completions, int room_count) {
  const int counted = std::min<int>(room_count, completions.size());
  // Reached when no room is asked for or the list is empty; it also keeps a room_count of 0 out of
  // the division.
  if (counted < 1) return 100;
  return std::accumulate(completions.end() - counted, completions.end(), 0) / room_count;
}

int ProsperityLevelManager::GetCurProsperityProgress() {
  const int level = cur_prosperity_level_;
  // The top level is reached in full, and so is a district's last: the next is the next district's.
  if (level >= MaxProsperityLevel() || DistrictOf(level + 1) != DistrictOf(level)) return 100;
  if (level < 1 || NewestZone() < ZoneOf(level + 1)) return 0;
  // The same waiver as in CheckCanUpgradeProsperityLevel: the next check will raise the level
  // without measuring, so the progress is full.
  if (NewestZone() == ZoneOf(level) + 1) return 100;

  const ProsperityLevelCondition& need = ProsperityLevelMap().at(level + 1).condition;
  const ProsperityProgress have = GetCurProsperityProgressInfo(ZoneOf(level));
  const std::pair<int, int> conditions[] = {
      {have.room_count, need.zone_room_count},
      {GetAverageComplete(have.completions, need.zone_room_count), need.average_room_completion},
      {have.pet_comments, need.pet_positive_comment}};
  int sum = 0;
  int count = 0;
  for (const auto& [reached, target] : conditions) {
    // A condition without a target is left out of the mean. With 2 of 4 rooms, 60 of 80 per cent
    // and no praise needed, the result is (50 + 75) / 2 = 62.
    if (target <= 0) continue;
    sum += Percent(reached, target);
    ++count;
  }
  return count > 0 ? sum / count : 0;
}

std::pair<int, int> ProsperityLevelManager::LevelShownIn(int district) {
  // Walks down to the nearest level of that district. From level 12 in district 2, if district 1
  // ended at level 9, it shows level 9 at 100.
  int level = cur_prosperity_level_;
  while (level > 1 && DistrictOf(level) != district) --level;
  // Either the walk never moved, or it ran down to level 1 without meeting the district. Both show
  // the run's own level.
  if (level == cur_prosperity_level_ || DistrictOf(level) != district) {
    return {cur_prosperity_level_, GetCurProsperityProgress()};
  }
  return {level, 100};
}

void ProsperityLevelManager::GetRoomCurUpdateInfo(int room_id, int& cur_total_level,
                                                  int& allowed_total_level) {
  cur_total_level = allowed_total_level = 0;
  // While a recalculation is pending the level may not fit the save, so both stay 0.
  if (need_cal_prosperity_level_ || !GetOpenedRoomInfo().contains(room_id)) return;
  cur_total_level = GetOpenedRoomInfo().at(room_id);
  allowed_total_level = GetRoomFurnitureTotalLevel(cur_prosperity_level_, room_id);
}

}  // namespace doorstep
