/*
 * Mirrors the backpack in saved values: loading fills the map from them, and later count changes
 * are written straight back and announced. The theme offer exists twice, as a list in memory and
 * as text joined with '|', and a draw changes the list first and then saves the text. The exchange
 * counters have no timer; the first call that asks for today's count or adds to it on a new day
 * resets them.
 */
#include "decoration/backpack/backpack_local_data.h"

#include <algorithm>

#include "config/districts.h"
#include "config/po_repository_manager.h"
#include "core/session/time_manager.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "tables/building_system_furniture.h"

namespace doorstep {
namespace {

constexpr std::string_view kExchangeCountKey = "ExchangeDecorationDailyCount";
constexpr std::string_view kExchangeTimeKey = "ExchangeDecorationTime";

// Counts the half days that begin at 03:00 and 15:00.
int ThemeWindow(int day_of_year, int hour) { return (day_of_year * 24 + hour + 9) / 12; }

}  // namespace

// The last two digits are the hour, and IsSameThemeWindow reads the three before them as the day
// of the year.
int ThemeStamp(DateTime time) { return time.DayStamp() * 100 + time.Hour(); }

// For day 45, hour 14 gives (1080 + 14 + 9) / 12 = 91 and hour 15 gives 92, so a stamp ending in
// 04514 no longer matches at 15:00.
bool IsSameThemeWindow(int stamp, DateTime now) {
  return ThemeWindow(stamp % 100'000 / 100, stamp % 100) ==
         ThemeWindow(now.DayOfYear(), now.Hour());
}

void BackpackLocalData::LoadLocalSaveData() {
  furniture_.clear();
  if (InitItem() == -1) {
    InitItem.Set(1);
    AddFurnitureIntoBackPack(kFirstPiece, 1);
  } else {
    // Every row, not ids up to the count: a catalogue with a gap would lose what lies past it.
    for (const BuildingSystemFurnitureRow row : BuildingSystemFurnitureReps()) {
      const int id = row.Id();
      // Writing the map directly bypasses OnCountChanged, so loading neither saves the counts
      // again nor marks the cloud record as changed.
      if (const int count = GetBackpackFurnitureCountByID(id); count > 0) furniture_[id] = count;
    }
  }
  cur_theme_furniture_list_ = SplitValidInts(GetThemeFurnitureList(), '|');
}

// A removed piece arrives here with 0, and the load skips a saved 0.
void BackpackLocalData::OnCountChanged(int furniture_id, int count) {
  SetBackpackFurnitureCountByID(furniture_id, count);
  NotifyChanged();
}

void BackpackLocalData::SetDecorationCoin(int coin) {
  DecorationCoin.Set(coin);
  NotifyChanged();
}

void BackpackLocalData::SetCompensationDiamondCode(int code) {
  CompensationDiamondCode.Set(code);
  NotifyChanged();
}

void BackpackLocalData::AddThemeSlotCount() {
  ThemeSlotCount.Add(1);
  NotifyChanged();
}

bool BackpackLocalData::RefreshThemeFurniture() {
  const DateTime now = TimeManager::Instance().GetServerDateTime();
  if (IsSameThemeWindow(RefreshThemeFurnitureTime(), now)) return false;
  LogDebug("更新成功");
  // Setting the stamp notifies nobody. The draw below saves the list, which does, and by then the
  // new stamp is in place.
  RefreshThemeFurnitureTime.Set(ThemeStamp(now));
  RefreshThemeFurnitureId();
  return true;
}

void BackpackLocalData::RefreshThemeFurnitureId() {
  // Emptying the offer first puts its pieces back in the pool, so they can be drawn again.
  cur_theme_furniture_list_.clear();
  DrawThemeFurniture(ThemeSlotCount());
  const std::string saved = SaveCurThemeFurnitureList();
  LogDebug("刷新家具id:{}", saved);
}

int BackpackLocalData::RefreshOneThemeFurnitureId() {
  const size_t offered = cur_theme_furniture_list_.size();
  DrawThemeFurniture(1);
  // An unchanged size means that the pool was empty, so there is nothing to save.
  if (cur_theme_furniture_list_.size() == offered) return -1;
  SaveCurThemeFurnitureList();
  return cur_theme_furniture_list_.back();
}

// Works on a copy of the pool without the pieces on offer, and removes what it picks, so no piece
// is offered twice. With 10 different pieces, 3 of them on offer and a count of 8, it adds 7 and
// stops.
void BackpackLocalData::DrawThemeFurniture(int count) {
  std::vector<int> pool = PoRepositoryManager::Instance().AllThemeFurnitureList();
  for (const int id : cur_theme_furniture_list_) std::erase(pool, id);
  for (; count > 0 && !pool.empty(); --count) {
    const int id = Random::Pick(pool);
    std::erase(pool, id);
    cur_theme_furniture_list_.push_back(id);
  }
}

void BackpackLocalData::SetThemeFurnitureList(std::string_view list) {
  GetThemeFurnitureList.Set(list);
  NotifyChanged();
}

std::string BackpackLocalData::SaveCurThemeFurnitureList() {
  SetThemeFurnitureList(Join(cur_theme_furniture_list_, '|'));
  return GetThemeFurnitureList();
}

void BackpackLocalData::RefreshExchangeCount(int scene_id) {
  const int today = TimeManager::Instance().GetRealYearDays();
  if (GetExchangeDecorationCoinTime(scene_id) == today) return;
  SetExchangeDailyCount(scene_id, 0);
  SetExchangeDecorationCoinTime(scene_id, today);
  NotifyChanged();
}

int BackpackLocalData::GetTodayExchangeCount(int scene_id) {
  RefreshExchangeCount(scene_id);
  return GetExchangeDailyCount(scene_id);
}

// The refresh comes first so that yesterday's count is not carried over: 4 from yesterday plus 1
// today is saved as 1.
void BackpackLocalData::AddExchangeCount(int scene_id, int count) {
  RefreshExchangeCount(scene_id);
  SavedInt(DistrictKey(kExchangeCountKey, scene_id)).Add(count);
  NotifyChanged();
}

int BackpackLocalData::GetExchangeDailyCount(int scene_id) {
  return Prefs::GetInt(DistrictKey(kExchangeCountKey, scene_id));
}

void BackpackLocalData::SetExchangeDailyCount(int scene_id, int count) {
  Prefs::SetInt(DistrictKey(kExchangeCountKey, scene_id), count);
}

int BackpackLocalData::GetExchangeDecorationCoinTime(int scene_id) {
  return Prefs::GetInt(DistrictKey(kExchangeTimeKey, scene_id));
}

void BackpackLocalData::SetExchangeDecorationCoinTime(int scene_id, int day_stamp) {
  Prefs::SetInt(DistrictKey(kExchangeTimeKey, scene_id), day_stamp);
}

// If the first district is 1, scene 1 uses the bare name and scene 2 gets
// "ExchangeDecorationDailyCount2".
std::string BackpackLocalData::DistrictKey(std::string_view name, int scene_id) {
  return scene_id <= FirstDistrictId() ? std::string(name) : Concat(name, scene_id);
}

}  // namespace doorstep
