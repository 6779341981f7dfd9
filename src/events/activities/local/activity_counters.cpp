// The shared counters and flags of ActivityManager, which need no district.

#include "config/global_config.h"
#include "core/session/time_manager.h"
#include "events/activities/cloud_activity_manager.h"
#include "events/activities/local/activity_events.h"
#include "events/activities/local/activity_manager.h"
#include "events/activities/local/activity_rules.h"
#include "tables/activity_rich_man.h"

namespace doorstep {
namespace {

constexpr SavedFor<int, int> kBlackFivePoint{"BlackFive{0}"};

}  // namespace

void ActivityManager::RefreshSign() {
  // Both are cleared together, since SignHasRedPoint takes the days signed and the make-ups used
  // as belonging to the same sign-in.
  SignFlag.Set(0);
  UsedRepairCount.Set(0);
}

void ActivityManager::SetDaySigned(int day) { SetSignFlag(day, true); }
bool ActivityManager::GetDayIsSign(int day) { return GetSignFlag(day); }
bool ActivityManager::GetSignFlag(int index) { return DayMarked(SignFlag(), index); }

void ActivityManager::SetSignFlag(int index, bool value) {
  // Bits 0 to 30 keep the saved int from going negative; any other index is ignored.
  if (index < 0 || index >= 31) return;
  const int flags = SignFlag();
  // The shift binds tighter than the or. With flags 5, setting index 3 gives 5 | 8 = 13, and
  // clearing index 0 of that gives 12.
  SignFlag.Set(value ? flags | 1 << index : flags & ~(1 << index));
}

bool ActivityManager::CheckAllSign(int count) {
  const int flags = SignFlag();
  // Days count from 0, so a count of 7 checks indexes 0 to 6. A count of 0 gives true.
  for (int day = 0; day < count; ++day) {
    if (!DayMarked(flags, day)) return false;
  }
  return true;
}

bool ActivityManager::SignHasRedPoint() {
  const CloudActivityInfo* sign = CloudActivityManager::Instance()->GetCurSignActivity();
  if (!sign) return false;
  // The make-ups left: the configured total less those used.
  const int makeups =
      GlobalConfig::Instance().GetActivitySignConfig().total_resgin_count - UsedRepairCount();
  return SignRedPointOn(*sign, TimeManager::Instance().GetServerDateTime(), SignFlag(), makeups);
}

void ActivityManager::CountDiceTrackVideo() {
  if (!CheckIsInActivityTime(ActivityRichManId)) return;
  RichManAdsCount.Add(1);
  ActivityEvents::RefreshRedPoint();
}

int ActivityManager::GetCanRollCount() { return CanRollCount(DailyRollCount(), RichManAdsCount()); }

bool ActivityManager::RichManRedPoint() {
  // Rolls left over do not light the dot once the step has reached the number of squares.
  return GetCanRollCount() > 0 && RichManCurrentStep() < ActivityRichManReps().Count();
}

int ActivityManager::GetDoubleFlagIdx() {
  // Only a found index is kept. A search that finds nothing returns -1 without storing it, and
  // runs again at the next call.
  if (double_flag_idx_ >= 0) return double_flag_idx_;
  const PoRepository<ActivityRichManRow> squares = ActivityRichManReps();
  // Square 0 is never considered.
  for (int index = 1; index < squares.Count(); ++index) {
    const ActivityRichManRow square = squares.Item(index);
    if (static_cast<int>(square.BonusType()) == -1 && square.Multiple() > 1) {
      return double_flag_idx_ = index;
    }
  }
  return -1;
}

int ActivityManager::GetBlackFivePointState(int kind) { return kBlackFivePoint(kind); }
void ActivityManager::SetBlackFivePoinState(int kind, int day) { kBlackFivePoint.Set(kind, day); }

}  // namespace doorstep
