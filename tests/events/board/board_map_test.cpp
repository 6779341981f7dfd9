// The board's map as the server sends it: the shipped maps play, a map that the board could not
// play is refused in words, the filter, and a money square's coins; and the board's own
// configuration beside it.

#include <gmock/gmock.h>

#include <algorithm>

#include "events/board/board_map.h"
#include "events/board/chess_config.h"
#include "platform/base/assets.h"
#include "platform/base/format.h"
#include "platform/base/json.h"

namespace doorstep::chess {
namespace {

// A map of 32 money squares and one square of the kind given at 5, with the events and
// mini-games given.
std::string Board(int kind_at_5, std::string_view events = "[]", std::string_view games = "[]",
                  int squares = kSquares) {
  std::string grids;
  // Each square is worth five minutes, and only square 5 takes the kind under test. The count can
  // be changed to make a list too short, such as 31, or too long, such as 257.
  for (int i = 0; i < squares; ++i) {
    grids += Concat(i ? "," : "", R"({"index":)", i, R"(,"type":)", i == 5 ? kind_at_5 : 0,
                    R"(,"moneyValue":5})");
  }
  return Concat(R"({"grids":[)", grids, R"(],"events":)", events, R"(,"miniGames":)", games,
                R"(,"coinCoefficient":1.5})");
}

// The qualities run 0, 1, 2 and round again, so six groups hold two of each. An empty reward text
// gives every group an empty list.
std::string Groups(int count, std::string_view reward = R"({"type":0,"value":3})") {
  std::string groups;
  for (int i = 0; i < count; ++i) {
    groups += Concat(i ? "," : "", R"({"quality":)", i % 3, R"(,"rewards":[)", reward, "]}");
  }
  return Concat("[", groups, "]");
}

// The type goes in unchecked, so events of unknown kinds can be built too, such as Event(5, 6).
std::string Event(int type, int groups, std::string_view reward = R"({"type":0,"value":3})") {
  return Concat(R"({"type":)", type, R"(,"rewardGroups":)", Groups(groups, reward), "}");
}

TEST(BoardMapTest, TheShippedMapsPlayEverySquare) {
  for (const char* name : {"chessData_Chinese.json", "chessData.json"}) {
    SCOPED_TRACE(name);
    const std::string text =
        ReadFile(Assets::ProgramDir() / "content/server/files/Activity_Chinese" / name).value();
    // ReadBoardMap throws on a map that it refuses, so getting past this line already shows that
    // the file can be played.
    const MapData map = ReadBoardMap(Json::Parse(text));
    ASSERT_EQ(map.grids.size(), kSquares);
    EXPECT_EQ(map.grids[0].type, static_cast<int>(GridType::Money)) << "the start pays each pass";
    EXPECT_EQ(map.events.size(), 3u) << "one of each kind";
    EXPECT_EQ(map.miniGames.size(), 2u);
  }
}

// The shipped configuration has what the board asks of it: an icon for every reward kind, a card
// for every event and mini-game kind, a backdrop for each map, and a landmark in every district the
// camera draws from.
TEST(BoardMapTest, TheShippedConfigurationCoversEveryKind) {
  // The loop runs up to and including festivalCoin, so a kind added before it is covered without a
  // change here, but one added after it would not be.
  for (int kind = 0; kind <= static_cast<int>(RewardType::festivalCoin); ++kind) {
    EXPECT_FALSE(ChessConfig::GetSpriteIcon(kind).empty()) << "reward " << kind;
  }
  for (const EventType kind : {EventType::Shopping, EventType::GoOut, EventType::BossGift}) {
    const ChessConfig::EventCard& card = ChessConfig::GetEventCard(static_cast<int>(kind));
    // An unknown kind gets a card as well, the empty one of type -1, so the type has to be
    // compared to know that this card is the kind's own.
    EXPECT_EQ(card.type, static_cast<int>(kind));
    EXPECT_FALSE(card.title.empty() || card.icon.empty() || card.rewardSoundBest.empty());
  }
  EXPECT_EQ(ChessConfig::GetEventCard(9).type, -1) << "an unknown kind has the empty card";
  for (const MiniGameType kind : {MiniGameType::Talking, MiniGameType::Camera}) {
    EXPECT_FALSE(ChessConfig::GetMiniGameCard(static_cast<int>(kind)).titleKey.empty());
  }
  EXPECT_FALSE(ChessConfig::GetTalkingBG(1).empty());
  EXPECT_FALSE(ChessConfig::GetTalkingBG(2).empty());
  // The check runs from districts to landmarks: a district may have several landmarks, but it
  // needs at least one with its sceneID.
  for (const int scene : ChessConfig::CameraScenes()) {
    EXPECT_TRUE(std::ranges::any_of(ChessConfig::CameraLandMarks(),
                                    [scene](const auto& mark) { return mark.sceneID == scene; }))
        << "district " << scene;
  }
  EXPECT_EQ(ChessConfig::Instance().MapPath(), "ChessMaps/chessData.json");
}

TEST(BoardMapTest, AMapThatCannotBePlayedIsRefusedInWords) {
  struct Case {
    std::string body;
    const char* fault;
  };
  // Each body is paired with a part of the message it must cause. Event(5, 6) is of an unknown
  // kind and is dropped, which leaves the event square with nothing to draw. A move of 0 stays
  // where it is and one of 32 goes once round to the same square, so both fall outside 1 to 31.
  const Case cases[] = {
      {"[]", "not a JSON object"},
      {"{}", "0 squares, fewer than the board's 32"},
      {Board(0, "[]", "[]", 31), "31 squares"},
      {R"({"grids": 3})", "\"grids\" is not a list"},
      {Board(1), "event squares, and no event to draw"},
      {Board(2), "mini-game squares, and no mini-game to draw"},
      {Board(1, Concat("[", Event(5, 6), "]")), "no event to draw"},
      {Board(1, Concat("[", Event(0, 5), "]")), "event 0 has 5 groups, fewer than the wheel's 6"},
      {Board(1, Concat("[", Event(0, 6, R"({"type":6,"value":32})"), "]")),
       "a move of 32 squares, outside 1 to 31"},
      {Board(1, Concat("[", Event(0, 6, R"({"type":6,"value":0})"), "]")), "a move of 0"},
      {Board(1, Concat("[", Event(0, 6, ""), "]")), "group 0 has no rewards"},
      {Board(2, "[]", R"([{"type":0,"rewardGroups":[]}])"), "mini-game 0 has no groups"},
      {Board(0, "[]", "[]", 257), "more than 256 entries"},
      {R"({"grids":[{"type":"money"}]})", "\"type\" is not a whole number"},
      {R"({"grids":[{"moneyValue":-4}]})", "\"moneyValue\" is -4, outside 0"},
      {Concat(Board(0).substr(0, Board(0).size() - 1), R"(,"coinCoefficient":"x"})"),
       "\"coinCoefficient\" is not a number"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.body.substr(0, 80));
    // Caught by hand and not with EXPECT_THROW, because the message has to be read too.
    // ADD_FAILURE marks a body that was read without an exception.
    try {
      ReadBoardMap(Json::Parse(test.body));
      ADD_FAILURE() << "read";
    } catch (const FormatError& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(test.fault));
    }
  }
}

TEST(BoardMapTest, EventsAndMiniGamesOfUnknownKindsAreDroppedInOrder) {
  const MapData map = ReadBoardMap(Json::Parse(Board(
      1, Concat("[", Event(2, 6), ",", Event(5, 6), ",", Event(0, 6), "]"),
      R"([{"type":2,"rewardGroups":[]},{"type":1,"rewardGroups":[{"rewards":[{"value":1}]}]}])")));
  // Of the kinds 2, 5 and 0 the middle one goes, and the others close up in their order, so event
  // 1 is now the one of kind 0.
  ASSERT_EQ(map.events.size(), 2u);
  EXPECT_EQ(map.events[0].type, 2);
  EXPECT_EQ(map.events[1].type, 0);
  // The mini-game of kind 2 has no groups, which is a fault in a known kind. Here it is dropped
  // with no complaint, so unknown kinds are left out before their groups matter.
  ASSERT_EQ(map.miniGames.size(), 1u);
  EXPECT_EQ(map.miniGames[0].type, 1);
  EXPECT_FLOAT_EQ(map.coinCoefficient, 1.5f);
  EXPECT_EQ(map.grids[17].moneyValue, 5);
}

TEST(BoardMapTest, AMoneySquarePaysItsMinutesScaledAndRoundedUp) {
  EXPECT_EQ(SquareCoins(7, 101, 1.5f), 1061);  // 707 × 1.5 = 1060.5
  // 30 × 250 × 1 is already whole, so rounding up adds nothing.
  EXPECT_EQ(SquareCoins(30, 250, 1), 7500);
  EXPECT_EQ(SquareCoins(30, 250, 0), 0) << "no coefficient, no coins";
  std::string no_coefficient = Board(0);
  // Erases from the comma before the coefficient to the end of the text, which takes the closing
  // brace along; the "}" added below puts it back. A map without the member reads as 0, and its
  // money squares then pay nothing.
  no_coefficient.erase(no_coefficient.find(R"(,"coinCoefficient")"));
  EXPECT_EQ(ReadBoardMap(Json::Parse(no_coefficient + "}")).coinCoefficient, 0);
}

}  // namespace
}  // namespace doorstep::chess
