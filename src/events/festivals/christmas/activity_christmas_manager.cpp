/*
 * Keeps the Christmas event's state: its table row and days, the sign-in, today's tasks, the shop
 * and the festive piece at each facility. Init picks the row and its days, and has to run before
 * the questions about days, tasks and remaining time, which count from them. Progress lives in
 * saved values, as a bit mask or as text that is parsed on reading and written back whole. Placing
 * a piece goes through SetFurnitureId, which saves it, then looks for a task it completes and
 * refreshes the red points. Days are judged by the server's clock.
 */
#include "events/festivals/christmas/activity_christmas_manager.h"

#include <algorithm>

#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "decoration/backpack/backpack_local_data.h"
#include "economy/currency_reasons.h"
#include "economy/token_changes.h"
#include "events/activities/local/activity_events.h"
#include "events/activities/local/activity_manager.h"
#include "events/activities/local/activity_rules.h"
#include "events/festivals/christmas/panels/christmas_coins.h"
#include "events/festivals/christmas/panels/christmas_tips.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/storage/saved.h"
#include "save/values/activity_progress.h"
#include "save/values/codecs.h"
#include "tables/activity.h"
#include "tables/building_system_furniture.h"
#include "tables/christmas_activity_mission.h"
#include "tables/christmas_activity_shop.h"
#include "tables/facility.h"
#include "tables/facility_furniture_activity.h"
#include "ui/base/delay.h"

namespace doorstep {
namespace {

using namespace GameDataManager;

// The window ("yyyy/MM/dd yyyy/MM/dd") that the sign-in, claims and stamps belong to.
constexpr SavedString kWindow{"ActivityChristmasWindow"};
constexpr float kFirstTipAfter = 1;
constexpr float kTipsApart = 0.2f;

DateTime Now() { return TimeManager::Instance().GetServerDateTime(); }

int NeedCoin(int id) {
  const FacilityFurnitureActivityRow row = FacilityFurnitureActivityReps().GetByPK(id);
  return row ? row.NeedCoin() : 0;
}

// The ids of tasks whose reward was taken. Text that cannot be parsed counts as no claims.
std::vector<int> Claimed() {
  return ParseToList(ActivityChristmasGetRewardMissionKeyFlag()).value_or(std::vector<int>{});
}

// Shop item id to the day stamp of its last purchase.
std::map<int, int> Stamps() {
  return ParseToDictionary(ActivityChristmasShopItemFlag()).value_or(std::map<int, int>{});
}

// Each year has its own row: the one whose days hold the server's today, or else the first, as
// the table has it, whose days are past or to come.
int ChristmasRowOfToday() {
  int first = -1;
  for (const ActivityRow row : ActivityReps()) {
    if (row.ActivityType() != ActivityUniqueId::Christmas2022) continue;
    if (ActivityManager::CheckIsInActivityTime(row.Id())) return row.Id();
    // Stays -1 when the table has no Christmas row, and Init then leaves everything as it is.
    if (first < 0) first = row.Id();
  }
  return first;
}

}  // namespace

void ActivityChristmasManager::Init() {
  my_activity_id_ = ChristmasRowOfToday();
  if (my_activity_id_ < 0) return;
  const ActivityRow row = ActivityReps().GetByPK(my_activity_id_);
  // The text must split into exactly two days; anything else leaves both unset and ends in the
  // error below.
  const std::vector<std::string> days = Split(row.ActivityTime(), ' ');
  const std::optional<DateTime> first =
      days.size() == 2 ? DateTime::TryParseExact(days[0], "yyyy/MM/dd") : std::nullopt;
  const std::optional<DateTime> last =
      days.size() == 2 ? DateTime::TryParseExact(days[1], "yyyy/MM/dd") : std::nullopt;
  if (!first || !last) {
    LogError("时间格式错误: {}", row.ActivityTime());
    return;
  }
  start_time_ = first->Date();
  end_time_ = last->Date();
  // Outside the event's days the row may be just the first in the table, and keying the state to
  // it would clear what was saved under another window.
  if (CheckIsInActivityTime()) KeyToWindow(row.ActivityTime());
  // ShowTopTips waits kTipsApart itself before each tip, so that much is taken off here: 0.8 + 0.2
  // puts the first tip at 1 second, and the next ones follow at 1.2 and 1.4.
  DelayCallExtention::AddCommonDelay(
      [] {
        ActivityChristmasManager& manager = Instance();
        if (!manager.IsShowRedpoint_Mission()) return;
        manager.ShowTopTipsCount = manager.GetMissionCompleteCount();
        manager.ShowTopTips();
      },
      kFirstTipAfter - kTipsApart);
}

void ActivityChristmasManager::ShowMissionCompleteTips() { ShowChristmasMissionTip(); }

// Each call schedules one tip, and the callback calls again for the next until the count is used
// up. The count is checked again after the wait, since it is public state and may have changed
// meanwhile.
void ActivityChristmasManager::ShowTopTips() {
  if (ShowTopTipsCount <= 0) return;
  DelayCallExtention::AddCommonDelay(
      [] {
        ActivityChristmasManager& manager = Instance();
        if (manager.ShowTopTipsCount <= 0) return;
        ShowMissionCompleteTips();
        --manager.ShowTopTipsCount;
        manager.ShowTopTips();
      },
      kTipsApart);
}

void ActivityChristmasManager::KeyToWindow(std::string_view window) {
  // A first run, or a copy from the cloud, which carries no window: the state is this window's.
  if (!kWindow().empty() && kWindow() != window) {
    // These four belong to one window and are cleared together. The coins and the placed furniture
    // are not touched here.
    ActivityChristmasSignFlag.Set(0);
    ActivityChristmasUsedRepairCount.Set(0);
    ActivityChristmasGetRewardMissionKeyFlag.Set("");
    ActivityChristmasShopItemFlag.Set("");
  }
  // Written after the clearing, so that a run cut short in between still finds the old window and
  // clears again.
  kWindow.Set(std::string(window));
}

bool ActivityChristmasManager::CheckIsInActivityTime() const {
  return ActivityManager::CheckIsInActivityTime(my_activity_id_);
}

// Zero on the first day; sign-in bits and task ids are both looked up by this index.
int ActivityChristmasManager::GetDayIndex() const {
  return CalendarDaysBetween(start_time_, Now());
}

// The last day counts in full, so the end is the midnight after it. The result turns negative once
// the event is over.
TimeSpan ActivityChristmasManager::GetRemainingTime() const { return end_time_.AddDays(1) - Now(); }

DateTime ActivityChristmasManager::CurTime() { return Now(); }

int ActivityChristmasManager::NowTime() { return Now().DayStamp(); }

// The qualifier is needed: the bare name would find this method, which would then call itself.
int ActivityChristmasManager::ChristmasCoinNum() { return GameDataManager::ChristmasCoinNum(); }

// A negative `num` spends coins. The balance is not checked here, so the caller does that first,
// as Buy does.
void ActivityChristmasManager::RefreshCoin(int num, Vec2 from, std::string_view reason, int item) {
  GameDataManager::ChristmasCoinNum.Set(GameDataManager::ChristmasCoinNum() + num);
  TokenChanged().Emit({"christmas", num, reason, item});
  // A starting point is passed on only for a gain, and a `from` of zero means there is none.
  ShowChristmasCoins(num >= 1 && from != Vec2(0) ? std::optional(from) : std::nullopt);
}

// One bit per day, counted from zero: a mask of 5 (binary 101) means days 0 and 2 are signed. The
// shift binds tighter than the &, so no brackets are needed. The day must lie within the bits of
// an int.
bool ActivityChristmasManager::GetDayIsSign(int day) {
  return (ActivityChristmasSignFlag() >> day & 1) != 0;
}

void ActivityChristmasManager::SetDaySigned(int day) {
  ActivityChristmasSignFlag.Set(ActivityChristmasSignFlag() | 1 << day);
}

bool ActivityChristmasManager::IsTodaySign() const { return GetDayIsSign(GetDayIndex()); }

bool ActivityChristmasManager::CheckAllSign() {
  return ChristmasNineSigned(ActivityChristmasSignFlag());
}

ChristmasDayState ActivityChristmasManager::DayState(int day) const {
  return ChristmasDayStateOf(day, start_time_, Now(), ActivityChristmasSignFlag(),
                             ActivityChristmasUsedRepairCount());
}

// The day's state has to match the way of signing: a make-up cannot sign an open day, nor a plain
// sign-in a missed one. Each refusal comes before the payment, so a failed call changes nothing.
// Someone short of both diamonds and make-ups is told about the diamonds.
ChristmasSignOutcome ActivityChristmasManager::SignDay(int day, bool repair) {
  const ChristmasDayState state = DayState(day);
  if (state != (repair ? ChristmasDayState::RepairSign : ChristmasDayState::Signing)) {
    return ChristmasSignOutcome::NotOpen;
  }
  if (repair) {
    GameManager& game = *GameManager::Instance();
    if (game.GetDiamond() < kChristmasMakeUpDiamonds) return ChristmasSignOutcome::NoDiamond;
    if (ActivityChristmasUsedRepairCount() >= kChristmasMakeUps) {
      return ChristmasSignOutcome::NoMakeUpLeft;
    }
    game.RefreshDiamond(-kChristmasMakeUpDiamonds, DiamondReason::ChristmasActivitySignRepair);
    ActivityChristmasUsedRepairCount.Set(ActivityChristmasUsedRepairCount() + 1);
  }
  SetDaySigned(day);
  return ChristmasSignOutcome::Signed;
}

ChristmasActivityMissionRow ActivityChristmasManager::GetConfigByTodayIndex(int index) const {
  return ChristmasActivityMissionReps().GetByPK(ChristmasTaskId(GetDayIndex(), index));
}

bool ActivityChristmasManager::IsTaskFinishedByIndex(int index) const {
  const ChristmasActivityMissionRow task = GetConfigByTodayIndex(index);
  if (!task) return false;
  // The comparison is >=, so a piece with a higher id than the target, such as a later level of
  // it, finishes the task too. A facility without a piece reads as 0.
  return GetFurnitureId(FestiveFacilityOf(task.TargetFurniture())) >= task.TargetFurniture();
}

// With no claims at all the answer is false without a look at the table. Otherwise a slot that has
// no task today counts as claimed, so nothing is offered for it.
bool ActivityChristmasManager::IsGotRewardByIndex(int index) const {
  const std::vector<int> claimed = Claimed();
  if (claimed.empty()) return false;
  const ChristmasActivityMissionRow task = GetConfigByTodayIndex(index);
  return !task || std::ranges::find(claimed, task.Id()) != claimed.end();
}

int ActivityChristmasManager::GetMissionCompleteCount() const {
  int count = 0;
  for (int slot = 0; slot < kChristmasTasksADay; ++slot) {
    // Adds 1 for a task that is finished and not yet claimed. A slot without a task is never
    // finished and adds nothing.
    count += IsTaskFinishedByIndex(slot) && !IsGotRewardByIndex(slot);
  }
  return count;
}

// Only records the claim; the reward itself is not paid here. The key must be the task's id, which
// is what IsGotRewardByIndex looks for.
void ActivityChristmasManager::GetMissionReward(int missionKey) {
  std::vector<int> claimed = Claimed();
  claimed.push_back(missionKey);
  ActivityChristmasGetRewardMissionKeyFlag.Set(ParseToString(claimed));
}

void ActivityChristmasManager::SetBuyTime(int itemId) {
  std::map<int, int> stamps = Stamps();
  // Replaces any earlier stamp, so just the latest purchase day is kept per item.
  stamps[itemId] = NowTime();
  ActivityChristmasShopItemFlag.Set(ParseToString(stamps));
}

int ActivityChristmasManager::GetBuyTime(int itemId) {
  const std::map<int, int> stamps = Stamps();
  const auto found = stamps.find(itemId);
  return found == stamps.end() ? 0 : found->second;
}

// Compares for equality with today, so the item is open again as soon as the server's day changes.
bool ActivityChristmasManager::IsAllowToday(int itemId) { return GetBuyTime(itemId) != NowTime(); }

// Whatever can refuse the purchase is checked before the coins are taken; from there on it runs
// through to Bought. Item type 0 pays gold, 1 diamonds and 2 a piece of furniture.
ChristmasBuyOutcome ActivityChristmasManager::Buy(int itemId) {
  if (!CheckIsInActivityTime()) return ChristmasBuyOutcome::Over;
  // Id 0 would find the table's first row.
  const ChristmasActivityShopRow item =
      itemId > 0 ? ChristmasActivityShopReps().GetByPK(itemId) : ChristmasActivityShopRow();
  if (!item || item.ItemNum() <= 0) return ChristmasBuyOutcome::NoItem;
  const bool piece = item.ItemType() == 2;
  // A furniture item must name a piece that exists in its table, or the coins would buy nothing
  // usable.
  if (piece && (item.BuildingSystemFurnitureId() <= 0 ||
                !BuildingSystemFurnitureReps().GetByPK(item.BuildingSystemFurnitureId()))) {
    return ChristmasBuyOutcome::NoItem;
  }
  // This leaves only types 0 to 2, so the switch's default case below can only be furniture.
  if (item.ItemType() < 0 || item.ItemType() > 2) return ChristmasBuyOutcome::NoItem;
  // Any limit other than none is once a day, as the shop's cells show it.
  const bool limited = item.BuyCount() != -1;
  if (limited && !IsAllowToday(itemId)) return ChristmasBuyOutcome::NotToday;
  if (ChristmasCoinNum() < item.NeedNum()) return ChristmasBuyOutcome::NoCoin;

  RefreshCoin(-item.NeedNum(), {}, ChristmasCoinReason::Shop, itemId);
  GameManager& game = *GameManager::Instance();
  switch (item.ItemType()) {
    case 0:
      game.RefreshCoin(static_cast<float>(item.ItemNum()), GoldReason::ChristmasActivity);
      break;
    case 1:
      game.RefreshDiamond(item.ItemNum(), DiamondReason::ChristmasActivity);
      break;
    default:
      GetBackpackLoadData().AddFurnitureIntoBackPack(item.BuildingSystemFurnitureId(),
                                                     item.ItemNum());
      break;
  }
  // Items without a limit get no stamp, as IsAllowToday is not asked about them.
  if (limited) SetBuyTime(itemId);
  return ChristmasBuyOutcome::Bought;
}

std::map<int, int> ActivityChristmasManager::FacilityFurniture() const {
  // The table's defaults stand in only while nothing is saved. Saved text that cannot be parsed
  // gives an empty map instead.
  if (const std::string saved = ActivityChristmasFacilityFurnitureIdFlag(); !saved.empty()) {
    return ParseToDictionary(saved).value_or(std::map<int, int>{});
  }
  // The defaults are kept in memory only, until a piece is set.
  std::map<int, int> defaults;
  for (const FacilityRow row : FacilityReps()) {
    // A facility whose list holds no default, or several, is left out, and GetFurnitureId then
    // gives 0 for it.
    if (row.ActivityDefaultFurnitureList().size() == 1) {
      defaults[row.Id()] = row.ActivityDefaultFurnitureList()[0];
    }
  }
  return defaults;
}

int ActivityChristmasManager::GetFurnitureId(int facilityId) const {
  const std::map<int, int> pieces = FacilityFurniture();
  const auto found = pieces.find(facilityId);
  return found == pieces.end() ? 0 : found->second;
}

void ActivityChristmasManager::SetFurnitureId(int facilityId, int furnitureId) {
  // The first change saves all the defaults along with it, and from then on the table's defaults
  // are no longer consulted.
  std::map<int, int> pieces = FacilityFurniture();
  pieces[facilityId] = furnitureId;
  ActivityChristmasFacilityFurnitureIdFlag.Set(ParseToString(pieces));
  // Comes after the save, because the task checks read the placed pieces back from the saved
  // value.
  CheckMissionComplete(furnitureId);
  ActivityEvents::RefreshRedPoint();
}

void ActivityChristmasManager::RevertFurnitureId(int facilityId) {
  const int piece = GetFurnitureId(facilityId);
  // Goes back to the first piece of the series through SetFurnitureId, so tasks and red points are
  // looked at again. A facility with no piece stays at 0.
  SetFurnitureId(facilityId, piece != 0 ? FestiveSeriesStart(piece) : 0);
}

int ActivityChristmasManager::GetFacilityBuildRefund(int facilityId) const {
  return FestiveRefund(GetFurnitureId(facilityId), &NeedCoin);
}

// Gives 0 when there is no piece, when the piece is the last of its line, or when the next one has
// no row of its own.
int ActivityChristmasManager::NextFurnitureId(int facilityId) const {
  const int piece = GetFurnitureId(facilityId);
  if (piece <= 0) return 0;
  const FacilityFurnitureActivityRow row = FacilityFurnitureActivityReps().GetByPK(piece);
  return row && row.NextLevel() > 0 && FacilityFurnitureActivityReps().GetByPK(row.NextLevel())
             ? row.NextLevel()
             : 0;
}

void ActivityChristmasManager::CheckMissionComplete(int furnitureId) const {
  for (int slot = 0; slot < kChristmasTasksADay; ++slot) {
    const ChristmasActivityMissionRow task = GetConfigByTodayIndex(slot);
    if (!task) return;
    // Asks for the exact target, unlike IsTaskFinishedByIndex, so placing a piece beyond the
    // target finishes the task without a tip.
    if (task.TargetFurniture() == furnitureId && !IsGotRewardByIndex(slot)) {
      ShowMissionCompleteTips();
    }
  }
}

bool ActivityChristmasManager::IsShowChristmasRedPoint() const {
  if (IsShowRedpoint_Mission()) return true;
  // On the last day an unsigned day alone is not enough: the dot also needs CheckAllSign to hold.
  // Tasks waiting for their reward have already lit it above, whatever the day.
  if (GetDayIndex() == kChristmasDays - 1) return CheckAllSign() && !IsTodaySign();
  return !IsTodaySign();
}

}  // namespace doorstep
