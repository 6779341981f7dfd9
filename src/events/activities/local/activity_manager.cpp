/*
 * Decides which rows of the Activity table are offered now, opens what a banner stands for and
 * answers whether a red dot is due. CheckActivityValid is the gate: it joins edition, panel
 * registry, dates and completion, and both the red dot and the sale's analytics pass through it
 * first. Dates are parsed from the row's text on each call and compared with the server's date,
 * while progress comes from saved values and from the mission and Christmas managers. Where a type
 * has several rows, the two lookups by type differ: one takes the first, the other the last.
 */
#include "events/activities/local/activity_manager.h"

#include "config/enum_names.h"
#include "core/framework/entrance_banners.h"
#include "core/language/hardcore_manager.h"
#include "core/session/time_manager.h"
#include "core/vals.h"
#include "events/activities/local/activity_panels.h"
#include "events/activities/local/activity_rules.h"
#include "events/activities/panels/activity_entrance_ui.h"
#include "events/activities/tracker/activity_mission_manager.h"
#include "events/festivals/christmas/activity_christmas_manager.h"
#include "platform/android/analytics.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "save/values/activities.h"
#include "save/values/economy_events.h"
#include "save/values/links.h"
#include "tables/activity.h"
#include "tables/activity_puzzle.h"
#include "ui/feedback/open_link.h"

namespace doorstep {
namespace {

using enum ActivityUniqueId;

constexpr std::string_view kDtFormat = "yyyy/MM/dd";
// Bits 0 to 6 set, one for each of the seven days: 1 + 2 + 4 + 8 + 16 + 32 + 64 = 127.
constexpr int kAllSigned = 127;

// Indexed by the kind given to BlackFiveActivityPoint, so the order is fixed by its callers; a new
// kind goes at the end, and the bound of 4 there must grow with it.
constexpr std::string_view kBlackFiveKinds[] = {"Enter", "ShopByBanner", "Luck", "ShopByButton"};

// The time of day is dropped so that today compares equal to a first or last day parsed from the
// table.
DateTime Today() { return TimeManager::Instance().GetServerDateTime().Date(); }

// An id of 0 or below gives an empty row, which tests false, so the -1 of the lookups by type can
// be passed straight in.
ActivityRow RowOf(int activity_id) {
  return activity_id > 0 ? ActivityReps().GetByPK(activity_id) : ActivityRow();
}

ActivityRow FirstRowOf(ActivityUniqueId type) {
  return ActivityReps().FindFirst([type](ActivityRow row) { return row.ActivityType() == type; });
}

// The types whose banner opens a panel of their own.
bool OpensAPanel(ActivityUniqueId type) {
  return type == Attention || type == RichMan || type == Puzzle || type == Christmas2022 ||
         type == HYKBRingBackMusic;
}

// A row that lists no edition at all is in none.
bool InEdition(const ActivityRow& row) {
  const ActivityValidVersion edition = Vals::Instance().version;
  for (const ActivityValidVersion version : row.ActivityValidVersion()) {
    // Comes before the version test, so the follow activity is refused on this channel even when
    // its row lists All.
    if (row.ActivityType() == Attention && HardcoreManager::IsHardcoreChannel()) return false;
    if (version == ActivityValidVersion::All || version == edition) return true;
  }
  return false;
}

std::optional<std::pair<DateTime, DateTime>> DaysOf(std::string_view activity_time) {
  const std::vector<std::string> parts = Split(activity_time, ' ');
  if (parts.size() != 2) return std::nullopt;
  const std::optional<DateTime> first = DateTime::TryParseExact(parts[0], kDtFormat);
  const std::optional<DateTime> last = DateTime::TryParseExact(parts[1], kDtFormat);
  if (!first || !last) return std::nullopt;
  return std::pair(*first, *last);
}

}  // namespace

bool InActivityDays(std::string_view activity_time, DateTime today) {
  // Has to precede DaysOf, which finds no two dates in an empty text; the row would otherwise be
  // logged as malformed and refused.
  if (activity_time.empty()) return true;
  const auto days = DaysOf(activity_time);
  if (!days) {
    LogError("时间格式错误: {}", activity_time);
    return false;
  }
  // With "2022/12/01 2022/12/03" the 1st, 2nd and 3rd all hold, the 3rd up to midnight because
  // only dates are compared.
  return days->first <= today.Date() && today.Date() <= days->second;
}

// Unlike InActivityDays, which takes an empty text as always open, this has no day to give for
// one, and it logs nothing for an unreadable text.
std::optional<DateTime> FirstActivityDay(std::string_view activity_time) {
  const auto days = DaysOf(activity_time);
  return days ? std::optional(days->first) : std::nullopt;
}

int ActivityManager::GetActivityIDFromUniqueId(ActivityUniqueId id) {
  const ActivityRow row = FirstRowOf(id);
  return row ? row.Id() : -1;
}

int ActivityManager::GetActivityIdByUniqueId(ActivityUniqueId id) {
  // The loop runs on after a match so that a later row replaces an earlier one.
  // GetActivityShowTime therefore shows the last row's dates, while the sign-in, the sale and the
  // day count go by the first row.
  int last = -1;
  for (const ActivityRow row : ActivityReps()) {
    if (row.ActivityType() == id) last = row.Id();
  }
  return last;
}

std::string ActivityManager::GetActivityShowTime(ActivityUniqueId id) {
  const ActivityRow row = RowOf(GetActivityIdByUniqueId(id));
  return row ? row.ActivityShowTime() : "";
}

bool ActivityManager::CheckIsInActivityTime(int activityId) {
  const ActivityRow row = RowOf(activityId);
  return row && InActivityDays(row.ActivityTime(), Today());
}

bool ActivityManager::CheckActivityValid(int activityId) {
  const ActivityRow row = RowOf(activityId);
  if (!row || !InEdition(row)) return false;
  // Without this a banner would be offered whose tap does nothing, since OpenActivityUI returns
  // early for a type with no registered panel.
  if (OpensAPanel(row.ActivityType()) && !ActivityPanelOf(row.ActivityType())) return false;
  if (!CheckIsInActivityTime(activityId)) return false;
  // Completion matters only to rows that ask to be hidden by it; a completed activity with any
  // other value here stays on offer.
  return !(row.HideWhenComplete() == 1 && IsActivityComplete(activityId));
}

// For the summer sale and Christmas, complete means no more than being outside their days. Types
// without a case never complete, so HideWhenComplete has no effect on them.
bool ActivityManager::IsActivityComplete(int activityId) {
  const ActivityRow row = RowOf(activityId);
  if (!row) return false;
  switch (row.ActivityType()) {
    case Attention:
      return CompleteAttensionActivity();
    case SevenSign:
      // Over or fully signed both count. The flags are compared as a whole, so one missing day,
      // such as 126 with day 0 unsigned, is not complete.
      return !CheckIsInActivityTime(GetActivityIDFromUniqueId(SevenSign)) ||
             SignFlag() == kAllSigned;
    case GoogleSummerSales:
      return !CheckIsInActivityTime(GetActivityIDFromUniqueId(GoogleSummerSales));
    case Christmas2022:
      return !ActivityChristmasManager::Instance().CheckIsInActivityTime();
    default:
      return false;
  }
}

// The first day gives 0: from 12/01 to 12/03 is 2. The last day is not looked at, so the number
// keeps growing after the end, and before the start it is negative. A start tomorrow also gives
// -1, so a caller that needs a running activity has to check that first.
int ActivityManager::GetActivityDaysFromBegin(ActivityUniqueId id) {
  const ActivityRow row = FirstRowOf(id);
  const std::optional<DateTime> first = row ? FirstActivityDay(row.ActivityTime()) : std::nullopt;
  return first ? CalendarDaysBetween(*first, Today()) : -1;
}

void ActivityManager::OpenActivityUI(int activityId) {
  const ActivityRow row = RowOf(activityId);
  if (!row) return;
  const ActivityUniqueId type = row.ActivityType();
  if (OpensAPanel(type)) {
    const ActivityPanel* panel = ActivityPanelOf(type);
    // Returns before the entrance is closed, so the player keeps a window on the screen.
    if (!panel) return;
    panel->open(activityId);
  } else if (type == BlackFiveLuck) {
    BlackFiveActivityPoint(2);
    OpenLink(GameDataManager::GetBlackFiveUrl());
  } else if (type == AttentionUS) {
    OpenLink(GameDataManager::GetAttentionUSUrl());
  }
  // Reached after a panel, a link and also a type with neither. Closing goes through the
  // entrance's own handler, which refreshes the dot and moves the pop-up queue on.
  if (!ActivityEntranceUI::InstanceIsNull()) ActivityEntranceUI::Instance()->OnCloseButtonClick();
}

// Stops at the first activity that waits; the banners of other sources are asked only when none
// does. Types without a case here, the seven-day sign-in among them, do not light the dot through
// this loop.
bool ActivityManager::NeedShowRedPoint() {
  for (const ActivityRow row : ActivityReps()) {
    if (!CheckActivityValid(row.Id())) continue;
    switch (row.ActivityType()) {
      case Attention:
        // The entrance builds no banner for this type on douyin, so a dot there would lead to
        // nothing.
        if (!IsActivityComplete(row.Id()) &&
            Vals::Instance().cur_android_channel_type != AndroidChannelType::douyin) {
          return true;
        }
        break;
      case RichMan:
        if (RichManRedPoint()) return true;
        break;
      case Puzzle:
        if (PuzzleRedPoint()) return true;
        break;
      case Christmas2022:
        if (ChristmasRedPoint()) return true;
        break;
      default:
        break;
    }
  }
  return EntranceBannersWantAttention();
}

// One unfinished task is enough to say no; a picture that lists no tasks counts as finished.
bool ActivityManager::GetPuzzleFinished(const ActivityPuzzleRow& row) {
  for (const int task : row.PieceMissions()) {
    if (!ActivityMissionManager::Instance()->GetMissionIsFinished(task)) return false;
  }
  return true;
}

bool ActivityManager::HasRewardNoGet() {
  int finished = 0;
  for (const ActivityPuzzleRow row : ActivityPuzzleReps()) finished += GetPuzzleFinished(row);
  // Bits go by how many pictures are finished, not by which. With two finished and flags 1, bit 1
  // is clear and a bonus waits; with flags 3 nothing does. A fourth finished picture adds no
  // bonus.
  for (int index = 0; index < 3 && index < finished; ++index) {
    if (!(PuzzleBonusRewardFlag() >> index & 1)) return true;
  }
  return false;
}

bool ActivityManager::PuzzleRedPoint() {
  return !ActivityMissionManager::Instance()->WaitFinishMissionList().empty() || HasRewardNoGet();
}

bool ActivityManager::CompleteAttensionActivity() {
  const int followed = GameDataManager::Activity_Attention();
  // Counts the three lowest bits: 5 (binary 101) makes two pages, which is enough, while 4 makes
  // one.
  const int pages = (followed & 1) + (followed >> 1 & 1) + (followed >> 2 & 1);
  return pages >= 2 && GameDataManager::Activity_Attention_RewardGet() == 0;
}

bool ActivityManager::ChristmasRedPoint() {
  return ActivityChristmasManager::Instance().IsShowChristmasRedPoint();
}

void ActivityManager::BlackFiveActivityPoint(int kind) {
  if (!CheckActivityValid(GetActivityIDFromUniqueId(BlackFiveLuck))) return;
  // Counted from 1, so a stored 0 matches no day of the sale.
  const int day = GetActivityDaysFromBegin(BlackFiveLuck) + 1;
  // The stored day is that of the last event of this kind: with 2 stored, a call on day 3 sends
  // one, and further calls that day end here.
  if (GetBlackFivePointState(kind) == day) return;
  // A kind outside the table is still sent, under this one shared name, and the range test keeps
  // it from indexing past the end.
  const std::string_view name = kind >= 0 && kind < 4 ? kBlackFiveKinds[kind] : "Unknow";
  Analytics::NewDesignEvent(
      Concat("BlackFive:", "d", day, ":", GameDataManager::GetCountry(), ":", name));
  SetBlackFivePoinState(kind, day);
}

REGISTER_COMPONENT(ActivityManager);

}  // namespace doorstep
