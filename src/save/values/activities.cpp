/*
 * Finds the festival of a given day or of the server's today, and derives from it the key under
 * which the bonus state is saved. It also holds the mail states in memory for the run and writes
 * them out as one JSON text.
 */
#include "save/values/activities.h"

#include "core/session/time_manager.h"
#include "platform/base/json.h"
#include "platform/base/per_run.h"
#include "platform/base/strings.h"
#include "tables/festival.h"

namespace doorstep::GameDataManager {
namespace {

struct Mailbox {
  OrderedMap<std::string, int> states;
};

}  // namespace

std::optional<std::pair<DateTime, DateTime>> FestivalDays(std::string_view festival_time) {
  return ParseDayRange(festival_time);
}

// A row for each year, so that the game keeps its festivals long after it is built.
FestivalRow FestivalOn(DateTime day) {
  // The first row that matches wins, so where festivals overlap the table's order decides.
  for (const FestivalRow row : FestivalReps()) {
    const auto days = FestivalDays(row.FestivalTime());
    if (days && days->first <= day.Date() && day.Date() <= days->second) return row;
  }
  return {};
}

FestivalRow CurFestivalCfg() {
  const TimeManager& time = TimeManager::Instance();
  return time.IsGetServerTime() ? FestivalOn(time.GetServerDateTime()) : FestivalRow();
}

std::string BonusKeyOf(const FestivalRow& festival) {
  return festival ? "FestivalBonusFlag_" + festival.FestivalFlag() : "FestivalBonusFlag";
}

std::string GetBonusKey() { return BonusKeyOf(CurFestivalCfg()); }

int FestivalBonusState() { return Prefs::GetInt(GetBonusKey()); }
// The key is worked out anew on each call, so a state set after the festival changes lands under
// the new key.
void SetFestivalBonusState(int state) { Prefs::SetInt(GetBonusKey(), state); }

// Gives the live map; changes reach the save when SaveMails runs.
OrderedMap<std::string, int>& MailsStatusDic() { return PerRun<Mailbox>().states; }

// An empty map is written as two quote characters, not as "{}".
void SaveMails() { Mails.Set(MailsStatusDic().empty() ? R"("")" : ToJsonText(MailsStatusDic())); }

}  // namespace doorstep::GameDataManager
