// Activities and the festival. The texts' formats belong to the features that write them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/date_time.h"
#include "platform/base/ordered_map.h"
#include "platform/storage/saved.h"

namespace doorstep {
class FestivalRow;
}

namespace doorstep::GameDataManager {

inline constexpr SavedInt Activity_Attention{"Activity_Attention"};
inline constexpr SavedInt Activity_Attention_RewardGet{"Activity_Attention_RewardGet"};
inline constexpr SavedString UpActivityAllNumsFlag{"UpActivityAllNumsFlag"};
inline constexpr SavedInt CommonUpgradeVal{"CommonUpgradeVal"};  // points on the shared track
inline constexpr SavedString LastActivityKey{"LastActivityKey"};
inline constexpr SavedString CurSignKey{"CurSignKey"};
inline constexpr SavedString LandMarkIdList{"LandMarkIdList"};

inline constexpr SavedInt FestivalCoin{"FestivalCoin"};
inline constexpr SavedString FestivalCoinsGot{"FestivalCoinsGot"};
// The first and the last day of a festival's "yyyy/MM/dd yyyy/MM/dd", or none.
std::optional<std::pair<DateTime, DateTime>> FestivalDays(std::string_view festival_time);
// The festival whose days, both in, hold the date's calendar day; none between festivals.
FestivalRow FestivalOn(DateTime day);
// The festival of the server's today; none before the server's time is known.
FestivalRow CurFestivalCfg();
// Whether the bonus has been claimed. Each festival has a key of its own, that of today's festival
// (none's while there is none).
std::string BonusKeyOf(const FestivalRow& festival);
std::string GetBonusKey();
int FestivalBonusState();
void SetFestivalBonusState(int state);

inline constexpr SavedString Mails{"Mails"};
OrderedMap<std::string, int>& MailsStatusDic();
void SaveMails();

}  // namespace doorstep::GameDataManager
