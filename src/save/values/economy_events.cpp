/*
 * Builds the names of analytics events about currencies and sends them. Movements are named by
 * currency, direction and reason; balances are named by prosperity level and a bracket. BracketOf
 * chooses the brackets from the tables at the top.
 */
#include "save/values/economy_events.h"

#include <span>

#include "core/language/language_manager.h"
#include "platform/android/analytics.h"
#include "save/values/balances.h"
#include "save/values/game.h"

namespace doorstep::GameDataManager {
namespace {

// One step of a scale; below is exclusive. Each table must list its steps in ascending order,
// since the first that fits is taken.
struct Bracket {
  int below;
  std::string_view name;
};

constexpr Bracket kAmounts[] = {{10, "10"}, {500, "500"}};
constexpr Bracket kCoinGrades[] = {{100'000, "Grade_1_10W"},      {1'000'000, "Grade_2_100W"},
                                   {5'000'000, "Grade_3_500W"},   {10'000'000, "Grade_4_1000W"},
                                   {50'000'000, "Grade_5_5000W"}, {100'000'000, "Grade_6_1E"},
                                   {500'000'000, "Grade_7_5E"},   {1'000'000'000, "Grade_8_10E"}};
constexpr Bracket kDiamondGrades[] = {{99, "Grade_1_99"},     {499, "Grade_2_499"},
                                      {999, "Grade_3_999"},   {1999, "Grade_4_1999"},
                                      {2999, "Grade_5_2999"}, {4999, "Grade_6_4999"}};

// With kAmounts, 9 gives "10", 10 gives "500", and 500 falls through to the text passed as above.
// Negative values land in the first bracket.
std::string_view BracketOf(int value, std::span<const Bracket> brackets, std::string_view above) {
  for (const Bracket& bracket : brackets) {
    if (value < bracket.below) return bracket.name;
  }
  return above;
}

std::string Movement(std::string_view currency, bool is_get, std::string_view reason) {
  return Concat(currency, is_get ? ":Get:" : ":Consume:", reason);
}

}  // namespace

void GAPoint_DiamondPoint(bool is_get, std::string_view event, int diamond) {
  std::string name = Movement("DiamondPoint", is_get, event);
  // An amount of 0 leaves the bracket off: 10 from "Mission" ends in ":Mission:500", 0 in
  // ":Mission".
  if (diamond != 0) name += Concat(":", BracketOf(diamond, kAmounts, "Over_500"));
  Analytics::NewDesignEvent(name);
}

void GAPoint_DiamondPointFromReason(std::string_view reason) {
  for (const char* source :
       {"IAP", "TeamReward", "Mission", "RedemptionCode", "DailyFree", "WatchAds"}) {
    // Just an exact match counts: "Mission_Get" sends the event for "Mission", and a reason
    // outside the list sends nothing.
    if (reason == Concat(source, "_Get")) GAPoint_DiamondPoint(true, source, 0);
  }
}

void GAPoint_RenterExp(bool is_get, std::string_view reason) {
  Analytics::NewDesignEvent(Movement("RenterExp", is_get, reason));
}

void GAPoint_LeaderDB(bool is_get, std::string_view reason, int count) {
  Analytics::NewDesignEvent(Movement("LeaderToken", is_get, reason), static_cast<float>(count));
}

void GAPoint_GoldGrade(int prosperity_level) {
  // Grades the coins of the current district alone, whereas diamonds are one balance for all
  // districts.
  const int coins = TruncateToInt(GetCoin(CurrentSceneID()));
  Analytics::NewDesignEvent(
      Concat("GoldGrade:", prosperity_level, ":", BracketOf(coins, kCoinGrades, "10E_Over")));
}

void GAPoint_DiamondGrade(int prosperity_level) {
  Analytics::NewDesignEvent(Concat("DiamondGrade:", prosperity_level, ":",
                                   BracketOf(Diamond(), kDiamondGrades, "5000_Over")));
}

std::string GetCountry() {
  constexpr const char* kRegions[] = {"CHS", "TC", "English", "Japanese", "Korean"};
  // The language's number is the index into kRegions, so the list must keep the enum's order. A
  // negative number becomes a huge size_t and takes the fallback too.
  const auto language = static_cast<size_t>(LanguageManager::Instance().CurLanguageType());
  return language < std::size(kRegions) ? kRegions[language] : "Unkonw";
}

}  // namespace doorstep::GameDataManager
