#pragma once

#include <map>
#include <vector>

#include "events/festivals/christmas/christmas_rules.h"
#include "platform/base/date_time.h"
#include "platform/base/math.h"
#include "ui/base/singleton.h"

namespace doorstep {

class ChristmasActivityMissionRow;

enum class ChristmasSignOutcome { Signed, NotOpen, NoDiamond, NoMakeUpLeft };
enum class ChristmasBuyOutcome { Bought, Over, NoItem, NotToday, NoCoin };

// The Christmas activity of the table Activity, for the whole run: its window, the ten days'
// sign-in, the three tasks of each day (raising a shop's festive piece to a level), the
// Christmas coins, the shop's once-a-day stamps and each shop's festive piece, refunded when the
// shop is demolished. Everything it keeps is in the saved game and read on every use; the state of
// the sign-in, the tasks and the shop belongs to one window, so a re-dated Christmas starts them
// afresh, keeping the coins and the pieces.
class ActivityChristmasManager final
    : public SingleInstanceWithoutBehavior<ActivityChristmasManager> {
 public:
  // At every start of a district: the row and its window, and the tips of tasks done and waiting.
  void Init();

  int MyActivityId() const { return my_activity_id_; }
  // 00:00 of the first and of the last day; the last day counts in full.
  DateTime StartTime() const { return start_time_; }
  DateTime EndTime() const { return end_time_; }
  bool CheckIsInActivityTime() const;
  // Calendar days from the first day to the server's today: 0 on the first, 9 on the tenth.
  int GetDayIndex() const;
  TimeSpan GetRemainingTime() const;
  // The server's time now, and today's stamp: year x 1000 + day of the year.
  static DateTime CurTime();
  static int NowTime();
  static constexpr int TotalDayCount = kChristmasDays;

  static int ChristmasCoinNum();
  // Adds the coins, negative to spend; the open panel shows the new balance, flying the coins in
  // from `from` when some are gained from a point of the panel. The change is told with its reason
  // and, for a purchase, what it bought (economy/token_changes.h).
  static void RefreshCoin(int num, Vec2 from = {}, std::string_view reason = {}, int item = 0);

  // The sign-in.
  static bool GetDayIsSign(int day);
  static void SetDaySigned(int day);
  bool IsTodaySign() const;
  static bool CheckAllSign();
  ChristmasDayState DayState(int day) const;
  // Marks a day that its state lets be signed, a make-up for `repair`: the make-up's diamonds and
  // count go first. The caller pays the day in the same frame, so one commit holds it all.
  ChristmasSignOutcome SignDay(int day, bool repair);

  // The tasks of today, by slot.
  ChristmasActivityMissionRow GetConfigByTodayIndex(int index) const;
  bool IsTaskFinishedByIndex(int index) const;
  bool IsGotRewardByIndex(int index) const;
  int GetMissionCompleteCount() const;
  static void GetMissionReward(int missionKey);
  bool IsShowRedpoint_Mission() const { return GetMissionCompleteCount() > 0; }
  // The tip that a task is done; and the tips still to show, a fifth of a second apart.
  static void ShowMissionCompleteTips();
  void ShowTopTips();
  int ShowTopTipsCount = 0;

  // The shop's once-a-day stamps.
  static void SetBuyTime(int itemId);
  static int GetBuyTime(int itemId);
  static bool IsAllowToday(int itemId);
  // Spends the item's Christmas coins and gives it, stamping today for a once-a-day item, all in
  // this frame; nothing is spent for an item that cannot be given.
  ChristmasBuyOutcome Buy(int itemId);

  // Each shop's festive piece: 0 for none. A shop without a saved piece has its default.
  int GetFurnitureId(int facilityId) const;
  void SetFurnitureId(int facilityId, int furnitureId);
  // Back to the first piece of its series, as the shop is demolished.
  void RevertFurnitureId(int facilityId);
  int GetFacilityBuildRefund(int facilityId) const;
  // The piece after the shop's current one, 0 at the top of its series or without one.
  int NextFurnitureId(int facilityId) const;
  static int GetFurnitureStartId(int furnitureId) { return FestiveSeriesStart(furnitureId); }

  bool IsShowChristmasRedPoint() const;

 private:
  std::map<int, int> FacilityFurniture() const;
  void CheckMissionComplete(int furnitureId) const;
  // A window other than the one saved: its sign-in, make-ups, claims and stamps start afresh.
  static void KeyToWindow(std::string_view window);

  int my_activity_id_ = -1;
  DateTime start_time_;
  DateTime end_time_;
};

}  // namespace doorstep
