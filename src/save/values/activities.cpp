#include "save/values/activities.h"

#include "platform/base/json.h"
#include "platform/base/per_run.h"
#include "tables/festival.h"

namespace doorstep::GameDataManager {
namespace {

struct Mailbox {
  OrderedMap<std::string, int> states;
};

}  // namespace

FestivalRow CurFestivalCfg() { return FestivalReps().GetByPK(1); }

std::string GetBonusKey() {
  const FestivalRow festival = CurFestivalCfg();
  return festival ? "FestivalBonusFlag_" + festival.FestivalFlag() : "FestivalBonusFlag";
}

int FestivalBonusState() { return Prefs::GetInt(GetBonusKey()); }
void SetFestivalBonusState(int state) { Prefs::SetInt(GetBonusKey(), state); }

OrderedMap<std::string, int>& MailsStatusDic() { return PerRun<Mailbox>().states; }

void SaveMails() { Mails.Set(MailsStatusDic().empty() ? R"("")" : ToJsonText(MailsStatusDic())); }

}  // namespace doorstep::GameDataManager
