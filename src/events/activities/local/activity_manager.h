#pragma once

#include "platform/storage/saved.h"
#include "save/values/activity_progress.h"
#include "save/values/daily.h"
#include "ui/base/singleton.h"

namespace doorstep {

// The activities that ship with the game, in the table Activity: which are offered, their red dots,
// and opening a banner's panel. It stands in each district. Beside it are the small saved counters
// and flags that several activities share (the seven-day sign-in's days and make-ups, the dice
// track's videos, rolls and square, the jigsaw's flags, the sale's once-a-day stamps): they are
// read from the saved game on every use, so they hold with no district standing, and the cloud copy
// reads and writes them through the same names.
class ActivityManager final : public SingletonNoNewScript<ActivityManager> {
 public:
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

  // Rolls available now: one for every three videos, at most ten a day, never below 0.
  static int GetCanRollCount();
  // Rolls remain and the piece has squares ahead of it.
  static bool RichManRedPoint();
  // The first square from the second on with no prize and a multiple above 1, or -1.
  int GetDoubleFlagIdx();

  // The sale's analytics: the day (from 1) of the last event of each kind.
  static int GetBlackFivePointState(int kind);
  static void SetBlackFivePoinState(int kind, int day);

 private:
  int double_flag_idx_ = -1;
};

}  // namespace doorstep
