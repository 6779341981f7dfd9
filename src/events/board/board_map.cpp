/*
 * Turns the server's JSON into the board's map, or throws FormatError with the place of the first
 * entry that does not suit. ReadMapData checks shape and number ranges only. ReadBoardMap runs it,
 * drops the events and mini-games of unknown type through FiltrateData, and then checks that what
 * is left can be played on the squares in use. SquareCoins stands apart and works out the coins of
 * a square.
 */
#include "events/board/board_map.h"

#include <cmath>

#include "platform/base/format.h"
#include "platform/base/json.h"

namespace doorstep::chess {
namespace {

// Bounds on what the server may send: far above any map that plays, far below what could hurt.
constexpr int kMaxGrids = 256;
constexpr int kMaxEntries = 64;  // events, mini-games, groups of one, rewards of one group
constexpr int kMaxMinutes = 100000;
// Also bounds types and qualities, on both sides of zero, so an unknown event or mini-game type
// passes the number check and is left to FiltrateData.
constexpr int kMaxRewardValue = 1000000;
constexpr float kMaxCoefficient = 1000;

[[noreturn]] void Refuse(std::string_view what) { throw FormatError(Concat("board map: ", what)); }

// A list that is missing or null counts as empty, while a value of another kind is refused. The
// result is a reference, either into body, which must outlive its use, or to kNone, which is
// static for that reason. Exactly `most` entries still pass.
const std::vector<Json>& List(const Json& body, std::string_view name, int most) {
  static const std::vector<Json> kNone;
  const Json* list = body.Find(name);
  if (!list || list->IsNull()) return kNone;
  if (!list->IsArray()) Refuse(Concat("\"", name, "\" is not a list"));
  if (list->Size() > most) Refuse(Concat("\"", name, "\" has more than ", most, " entries"));
  return list->Items();
}

// Both bounds are inclusive. A missing or null value gives 0 before the range is looked at, so 0
// has to be acceptable wherever this is called.
int Int(const Json& entry, std::string_view name, int low, int high, std::string_view where) {
  const Json* value = entry.Find(name);
  if (!value || value->IsNull()) return 0;
  if (!value->IsInt()) Refuse(Concat(where, ": \"", name, "\" is not a whole number"));
  const int number = value->AsInt();
  if (number < low || number > high) {
    Refuse(Concat(where, ": \"", name, "\" is ", number, ", outside ", low, " to ", high));
  }
  return number;
}

std::vector<RewardGroupData> Groups(const Json& owner, std::string_view where) {
  std::vector<RewardGroupData> groups;
  for (const Json& entry : List(owner, "rewardGroups", kMaxEntries)) {
    // One group is pushed per entry, so the size so far is the entry's position; a fault in the
    // first group of the third event reads "event 2 group 0".
    const std::string place = Concat(where, " group ", groups.size());
    if (!entry.IsObject()) Refuse(Concat(place, " is not an object"));
    RewardGroupData group{.quality =
                              Int(entry, "quality", -kMaxRewardValue, kMaxRewardValue, place)};
    for (const Json& item : List(entry, "rewards", kMaxEntries)) {
      if (!item.IsObject()) Refuse(Concat(place, ": a reward is not an object"));
      group.rewards.push_back(
          {.type = Int(item, "type", -kMaxRewardValue, kMaxRewardValue, place),
           .value = Int(item, "value", -kMaxRewardValue, kMaxRewardValue, place)});
    }
    groups.push_back(std::move(group));
  }
  return groups;
}

// What the board needs of the groups that it may pay.
void CheckGroups(const std::vector<RewardGroupData>& groups, std::string_view where) {
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const std::string place = Concat(where, " group ", i);
    if (groups[i].rewards.empty()) Refuse(Concat(place, " has no rewards"));
    for (const RewardData& reward : groups[i].rewards) {
      // Only a move has its value checked here: 1 to kSquares - 1 pass, while 0, a negative number
      // and kSquares itself are refused.
      if (reward.type == static_cast<int>(RewardType::move) &&
          (reward.value < 1 || reward.value >= kSquares)) {
        Refuse(
            Concat(place, ": a move of ", reward.value, " squares, outside 1 to ", kSquares - 1));
      }
    }
  }
}

// BossGift is taken as the highest event type, so one numbered above it is dropped until this
// bound is raised; Camera plays the same part for the mini-games below.
bool KnownEvent(int type) { return type >= 0 && type <= static_cast<int>(EventType::BossGift); }
bool KnownMiniGame(int type) { return type >= 0 && type <= static_cast<int>(MiniGameType::Camera); }

}  // namespace

MapData ReadMapData(const Json& body) {
  if (!body.IsObject()) Refuse("not a JSON object");
  MapData data;
  for (const Json& entry : List(body, "grids", kMaxGrids)) {
    const std::string place = Concat("square ", data.grids.size());
    if (!entry.IsObject()) Refuse(Concat(place, " is not an object"));
    data.grids.push_back({.index = Int(entry, "index", 0, kMaxGrids, place),
                          .type = Int(entry, "type", -kMaxRewardValue, kMaxRewardValue, place),
                          .moneyValue = Int(entry, "moneyValue", 0, kMaxMinutes, place),
                          .festivalValue = Int(entry, "festivalValue", 0, kMaxMinutes, place)});
  }
  // Squares beyond kSquares are kept, up to kMaxGrids, but ReadBoardMap looks only at the first
  // kSquares.
  if (data.grids.size() < kSquares) {
    Refuse(Concat(data.grids.size(), " squares, fewer than the board's ", kSquares));
  }
  for (const Json& entry : List(body, "events", kMaxEntries)) {
    const std::string place = Concat("event ", data.events.size());
    if (!entry.IsObject()) Refuse(Concat(place, " is not an object"));
    data.events.push_back({.type = Int(entry, "type", -kMaxRewardValue, kMaxRewardValue, place),
                           .rewardGroups = Groups(entry, place)});
  }
  for (const Json& entry : List(body, "miniGames", kMaxEntries)) {
    const std::string place = Concat("mini-game ", data.miniGames.size());
    if (!entry.IsObject()) Refuse(Concat(place, " is not an object"));
    data.miniGames.push_back({.type = Int(entry, "type", -kMaxRewardValue, kMaxRewardValue, place),
                              .rewardGroups = Groups(entry, place)});
  }
  // When the coefficient is missing or null, the value that MapData starts with stays.
  if (const Json* coefficient = body.Find("coinCoefficient");
      coefficient && !coefficient->IsNull()) {
    if (!coefficient->IsNumber()) Refuse("\"coinCoefficient\" is not a number");
    const double value = coefficient->AsDouble();
    // Written as a negated range so that a NaN, for which both comparisons are false, is refused
    // too.
    if (!(value >= 0 && value <= kMaxCoefficient)) {
      Refuse(Concat("\"coinCoefficient\" outside 0 to ", kMaxCoefficient));
    }
    data.coinCoefficient = static_cast<float>(value);
  }
  return data;
}

MapData ReadBoardMap(const Json& body) {
  MapData data = ReadMapData(body);
  // Dropping comes before the checks, so an unknown event without rewards does not cost the whole
  // map, and a map whose events are all unknown counts as having none. Positions in the messages
  // below are those after dropping: if the first of three events goes, the one sent third is
  // reported as event 1.
  FiltrateData(data);
  // What the squares that the board plays may land on.
  bool event_squares = false;
  bool mini_game_squares = false;
  for (int i = 0; i < kSquares; ++i) {
    event_squares |= data.grids[i].type == static_cast<int>(GridType::Event);
    mini_game_squares |= data.grids[i].type == static_cast<int>(GridType::MiniGame);
  }
  // An empty list is accepted as long as no square in play would draw from it.
  if (event_squares && data.events.empty()) Refuse("event squares, and no event to draw");
  if (mini_game_squares && data.miniGames.empty()) {
    Refuse("mini-game squares, and no mini-game to draw");
  }
  for (std::size_t i = 0; i < data.events.size(); ++i) {
    CheckGroups(data.events[i].rewardGroups, Concat("event ", i));
    // Every event kept needs at least a wheel's worth of groups, whatever its type; a mini-game
    // needs only one.
    if (data.events[i].rewardGroups.size() < kWheelSections) {
      Refuse(Concat("event ", i, " has ", data.events[i].rewardGroups.size(),
                    " groups, fewer than the wheel's ", kWheelSections));
    }
  }
  for (std::size_t i = 0; i < data.miniGames.size(); ++i) {
    CheckGroups(data.miniGames[i].rewardGroups, Concat("mini-game ", i));
    if (data.miniGames[i].rewardGroups.empty()) Refuse(Concat("mini-game ", i, " has no groups"));
  }
  return data;
}

// Works in place and keeps the order of the entries that remain.
void FiltrateData(MapData& data) {
  std::erase_if(data.events, [](const EventData& event) { return !KnownEvent(event.type); });
  std::erase_if(data.miniGames, [](const MiniGameData& game) { return !KnownMiniGame(game.type); });
}

// Rounds up, so that a fraction of a coin counts as a whole one: a money value of 3, an income of
// 101 and a coefficient of 0.5 make 151.5, which gives 152.
int SquareCoins(int money_value, int income_per_minute, float coin_coefficient) {
  const float income = static_cast<float>(money_value) * static_cast<float>(income_per_minute);
  return static_cast<int>(std::ceil(coin_coefficient * income));
}

}  // namespace doorstep::chess
