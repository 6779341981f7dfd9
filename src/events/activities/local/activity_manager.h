#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/date_time.h"
#include "platform/storage/saved.h"
#include "save/values/activity_progress.h"
#include "save/values/daily.h"
#include "tables/enums.h"
#include "ui/base/singleton.h"

namespace doorstep {

class ActivityPuzzleRow;

// Whether a row's days hold today: first and last day both in, "yyyy/MM/dd" apart by one space.
// Empty days are always; days that cannot be read never are, logged once a call.
bool InActivityDays(std::string_view activity_time, DateTime today);
// The first day of those days, or none.
std::optional<DateTime> FirstActivityDay(std::string_view activity_time);

// The activities that ship with the game, in the table Activity: which are offered, their red dots,
// and opening a banner's panel. It stands in each district. Beside it are the small saved counters
// and flags that several activities share (the seven-day sign-in's days and make-ups, the dice
// track's videos, rolls and square, the jigsaw's flags, the sale's once-a-day stamps): they are
// read from the saved game on every use, so they hold with no district standing, and the cloud copy
// reads and writes them through the same names.
class ActivityManager final : public SingletonNoNewScript<ActivityManager> {
 public:
  // The rows.

  // The first row of the type in table order, or the last; -1 without one.
  static int GetActivityIDFromUniqueId(ActivityUniqueId id);
  static int GetActivityIdByUniqueId(ActivityUniqueId id);
  // The dates shown for the type's last row, or "".
  static std::string GetActivityShowTime(ActivityUniqueId id);
  // Within its days on the server's clock; false for an unknown row.
  static bool CheckIsInActivityTime(int activityId);
  // Offered now: in this edition (never on the hardcore channel for the follow activity), within
  // its days, with its panel (activity_panels.h) if it opens one, and not hidden by completion.
  static bool CheckActivityValid(int activityId);
  static bool IsActivityComplete(int activityId);
  // Calendar days from the first day of the type's first row to today; -1 without one.
  static int GetActivityDaysFromBegin(ActivityUniqueId id);
  // A banner's tap: the activity's panel, a link or nothing, and the entrance closes.
  void OpenActivityUI(int activityId);
  // The HUD's activity dot and the entrance's: an offered activity that waits, or a banner's
  // source with something waiting.
  bool NeedShowRedPoint();

  // Bit d set: day d (from 0) of the current sign-in instance is signed.
  static constexpr SavedInt SignFlag = GameDataManager::SignFlag;
  // Make-up signs used in the current sign-in instance.
  static constexpr SavedInt UsedRepairCount = GameDataManager::UsedRepairCount;
  // Rewarded videos counted for the dice track today, rolls used today, and the square the piece
  // stands on (from 1).
  static constexpr SavedInt RichManAdsCount = GameDataManager::RichManAdsCount;
  static constexpr SavedInt DailyRollCount = GameDataManager::DailyRollCount;
  static constexpr SavedInt RichManCurrentStep = GameDataManager::RichManCurrentStep;
  // Bit i set: the bonus of the (i+1)-th finished jigsaw picture is taken.
  static constexpr SavedInt PuzzleBonusRewardFlag = GameDataManager::PuzzleBonusRewardFlag;
  static constexpr SavedInt CanShowPuzzleGuide = GameDataManager::CanShowPuzzleGuide;

  // The Activity row of the dice track, whose dates decide whether a video counts for it.
  static constexpr int ActivityRichManId = 3;
  static constexpr int usedAdsCount = 3;

  // The sign-in.

  // A new sign-in instance: nothing signed, no make-up used.
  static void RefreshSign();
  static void SetDaySigned(int day);
  static bool GetDayIsSign(int day);
  static bool GetSignFlag(int index);
  static void SetSignFlag(int index, bool value);
  // Days 0 to count - 1 are all signed.
  static bool CheckAllSign(int count);
  // Today wants signing in the running sign-in (SignRedPointOn, on the server's clock).
  static bool SignHasRedPoint();

  // The dice track.

  // A rewarded video counts for the dice track while its row is in its days, and the HUD's dot
  // follows.
  static void CountDiceTrackVideo();
  // Rolls available now: one for every three videos, at most ten a day, never below 0.
  static int GetCanRollCount();
  // Rolls remain and the piece has squares ahead of it.
  static bool RichManRedPoint();
  // The first square from the second on with no prize and a multiple above 1, or -1.
  int GetDoubleFlagIdx();

  // The jigsaw.

  // Every task of the picture is claimed.
  static bool GetPuzzleFinished(const ActivityPuzzleRow& row);
  // A finished picture among the first three whose bonus is not taken.
  static bool HasRewardNoGet();
  static bool PuzzleRedPoint();

  // The follow activity: two of the three pages followed and no reward pending.
  static bool CompleteAttensionActivity();
  static bool AttentionRedPoint() { return !CompleteAttensionActivity(); }
  static bool ChristmasRedPoint();
  static bool HYKBRedPoint() { return false; }

  // The sale's analytics: the day (from 1) of the last event of each kind.
  static int GetBlackFivePointState(int kind);
  static void SetBlackFivePoinState(int kind, int day);
  // One event of the kind a day, while the sale runs: 0 "Enter", 1 "ShopByBanner", 2 "Luck",
  // 3 "ShopByButton".
  static void BlackFiveActivityPoint(int kind);

  // The growth fund, whose rows unlock at the prosperity level of their id: the rows claimed on the
  // free track and on the bought one, loaded at each district's start.
  static void FundInitData();
  static bool FundIsContain(bool normal, int id);
  // Unlocked, not claimed, and on the bought track the fund bought.
  static bool FundIsReward(bool normal, int id);
  static bool FundIsUnlock(int id);
  // Claims the row, saves both lists and tells the HUD its dots.
  static void FundAddData(bool normal, int id);
  // (a row is claimable on either track, the fund is bought and at level 30 with nothing to claim).
  static std::pair<bool, bool> NeedShowRedPoint_Fund();
  // The position of the first claimable row, in id order; 0 when none.
  static int GetTopRewardIndex();

 private:
  int double_flag_idx_ = -1;
};

}  // namespace doorstep
