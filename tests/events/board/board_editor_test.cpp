// The developers' board editor: the file it writes is the one the game reads, with empty lists as
// null and a longer square list kept whole; a typed name never leaves the maps' folder; held keys
// and the wheel step the squares; a field that does not read leaves the file; and with --debug the
// board plays the map that the editor saved.

#include <gmock/gmock.h>

#include "core/wallet/wallet.h"
#include "events/activities/calendar_fixture.h"
#include "events/board/board_calendar.h"
#include "events/board/board_entry.h"
#include "events/board/board_rules.h"
#include "events/board/chess_config.h"
#include "events/board/chess_data_server.h"
#include "events/board/editor/chess_editor_file_ui.h"
#include "events/board/editor/chess_editor_ui.h"
#include "events/board/editor/map_file.h"
#include "events/board/panels/chess_event_ui.h"
#include "platform/base/assets.h"
#include "platform/base/format.h"
#include "platform/canvas/input_field.h"
#include "platform/canvas/text.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/input.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/profile.h"
#include "platform/storage/temporary_folder.h"
#include "support/panel_shots.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace {

namespace fs = std::filesystem;

// Only the index is set on each square, so the rest keeps MapData's defaults. The text written
// from such a map is the baseline that the tests compare files with; a count above kSquares gives
// a list longer than the board.
chess::MapData NewMap(int squares = chess::kSquares) {
  chess::MapData map;
  for (int i = 0; i < squares; ++i) map.grids.push_back({.index = i});
  return map;
}

// The file list as the editor's Save shows it, with two maps in the folder.
DOORSTEP_PANEL_SHOT(ChessEditorFileUI,
                    {"ChessEditorFileUI", "ChessEditorFileUI", "wait 1", [] {
                       // Both files have to be in the maps' folder before Save opens the panel
                       // that lists them.
                       for (const char* name : {"chessData.json", "plaza.json"}) {
                         WriteFile(ChessConfig::MapsDir() / name, chess::MapJsonText(NewMap()));
                       }
                       ChessEditorFileUI::Instance()->Save({});
                     }});

TEST(BoardMapFileTest, ANewMapIsOneLineWithItsEmptyListsAsNull) {
  const std::string text = chess::MapJsonText(NewMap());
  EXPECT_THAT(text, testing::StartsWith(
                        R"({"grids":[{"index":0,"type":0,"moneyValue":0,"festivalValue":0},)"));
  EXPECT_THAT(text,
              testing::HasSubstr(R"({"index":31,"type":0,"moneyValue":0,"festivalValue":0}])"));
  EXPECT_THAT(text, testing::EndsWith(R"("events":null,"miniGames":null,"coinCoefficient":0})"
                                      "\n"));
  // The one newline counted is the one that EndsWith found at the end, so there is none inside the
  // text.
  EXPECT_EQ(std::ranges::count(text, '\n'), 1);
}

TEST(BoardMapFileTest, AMapReadsBackAsItWasWrittenALongerSquareListToo) {
  // Forty squares go eight past the board's 32. Square 39 carries a value, so a tail that was cut
  // off or reset would change the text.
  chess::MapData map = NewMap(40);
  map.grids[3] = {.index = 3, .type = 1, .moneyValue = 0, .festivalValue = 2};
  map.grids[39].moneyValue = 9;
  // The first group holds a negative value and the second is left empty, so both have to survive
  // the way out and back.
  map.events = {{.type = 2, .rewardGroups = {{.quality = 2, .rewards = {{0, -500}, {6, 3}}}, {}}}};
  map.miniGames = {{.type = 1, .rewardGroups = {}}};
  map.coinCoefficient = 1.5f;
  const std::string text = chess::MapJsonText(map);
  const chess::MapData read = chess::ReadEditorMap(text);
  EXPECT_EQ(read.grids.size(), 40u);
  // Writing the map again and comparing the texts covers each field that the writer puts out, with
  // no need for an equality on MapData.
  EXPECT_EQ(chess::MapJsonText(read), text);
}

TEST(BoardMapFileTest, AFileTheEditorCannotShowIsRefusedInWords) {
  // Every square is of type 0 except square 4, which holds the mark {kind} for each case to fill
  // in.
  std::string squares;
  for (int i = 0; i < chess::kSquares; ++i) {
    squares += Concat(i ? "," : "", R"({"index":)", i, R"(,"type":)", i == 4 ? "{kind}" : "0", "}");
  }
  // The squares are copied before the mark is replaced, so the next case still finds it. The 6 is
  // the length of "{kind}".
  const auto map = [&squares](std::string_view kind, std::string_view events) {
    std::string grids = squares;
    grids.replace(grids.find("{kind}"), 6, kind);
    return Concat(R"({"grids":[)", grids, R"(],"events":)", events, "}");
  };
  // In order: no text, JSON cut short, one square instead of 32, a square of type 3, an event
  // without reward groups, an event of type 5, a group of quality 3 and a reward of type 8. In the
  // last five the rest of the map reads well, so one thing alone is at fault.
  const std::string cases[] = {
      "",
      "{\"grids\":[",
      R"({"grids":[{"index":0}]})",
      map("3", "null"),
      map("0", R"([{"type":0}])"),
      map("0", R"([{"type":5,"rewardGroups":[{"rewards":[]}]}])"),
      map("0", R"([{"type":0,"rewardGroups":[{"quality":3,"rewards":[]}]}])"),
      map("0", R"([{"type":0,"rewardGroups":[{"rewards":[{"type":8,"value":1}]}]}])"),
  };
  for (const std::string& text : cases) {
    EXPECT_THROW(chess::ReadEditorMap(text), FormatError) << text;
  }
  // Square type 2, event type 0 and an empty reward list are accepted, and so is a group without a
  // quality. That shows the refusals above come from the values under test and not from the text
  // they are set in.
  EXPECT_NO_THROW(
      chess::ReadEditorMap(map("2", R"([{"type":0,"rewardGroups":[{"rewards":[]}]}])")));
}

TEST(BoardMapFileTest, ATypedNameStandsForAFileInTheMapsFolderAlone) {
  const fs::path folder = "/maps";
  // Only the part after the last slash or backslash counts, the spaces around it go, and .json is
  // added unless it is there. The backslash separates even where the platform's own paths use only
  // the slash. A name with nothing left, one that starts with a dot or one with a tab in it gives
  // no file.
  const std::pair<std::string_view, std::optional<fs::path>> cases[] = {
      {"chessData", folder / "chessData.json"},
      {"chessData.json", folder / "chessData.json"},
      {" park ", folder / "park.json"},
      {"../../chessData", folder / "chessData.json"},
      {"/etc/passwd", folder / "passwd.json"},
      {"C:\\maps\\plaza.json", folder / "plaza.json"},
      {"", std::nullopt},
      {"maps/", std::nullopt},
      {"..", std::nullopt},
      {".hidden", std::nullopt},
      {"a\tb", std::nullopt},
  };
  for (const auto& [name, file] : cases) EXPECT_EQ(chess::MapFileIn(folder, name), file) << name;
}

TEST(BoardMapFileTest, TheListHoldsTheFolderOwnMapsOnly) {
  const TemporaryFolder folder;
  for (const char* name : {"b.json", "a.json", ".hidden.json", "notes.txt"}) {
    ASSERT_TRUE(WriteFile(folder.Path() / name, "{}"));
  }
  // The folder and the symbolic link both have the right ending, so the ending alone does not
  // decide: the entry has to be a regular file of this folder.
  fs::create_directory(folder.Path() / "folder.json");
  fs::create_symlink("/etc/hostname", folder.Path() / "link.json");
  // ElementsAre fixes the order too: b.json is written first, yet a.json is listed first.
  EXPECT_THAT(chess::ListMapFiles(folder.Path()), testing::ElementsAre("a.json", "b.json"));
  // A folder that does not exist gives an empty list and no exception.
  EXPECT_THAT(chess::ListMapFiles(folder.Path() / "none"), testing::IsEmpty());
}

// Starts each test with debug on and a board running, and gives shorthands for the editor's panel,
// its fields and the files it saves.
class BoardEditorTest : public CalendarTest {
 protected:
  // The options and the served files are set before StartAt, so that the game comes up with them.
  void SetUp() override {
    options_.debug = true;
    // The developers' builds fetch from the test folder: there the server's map would play.
    ServeFile("chessData_Chinese.json", ShippedFile("chessData_Chinese.json"), "Activity_Test");
    Serve(kBoardRule);
    // Ten in the morning of the first day in kBoardRule's cycle: the board is running and no
    // longer just announced.
    StartAt(DateTime(2027, 1, 4, 10));
  }

  // A failed ASSERT leaves this helper alone and not the test that called it; it also needs the
  // helper to return void.
  void OpenEditor() {
    Play(R"(settle
            tap MainUI/TestUI/Debug
            wait-for DebugUI/BoardEditor 2
            wait 0.5
            tap DebugUI/BoardEditor
            wait-for ChessEditorUI/IO/Save 15
            wait 0.5)");
    ASSERT_EQ(SceneManager::ActiveScene(), ChessEditorUI::kScene);
  }

  // Each call looks the panel up again and uses what it finds at once, so the editor has to be
  // open first. The same holds for Squares, which goes through here.
  static Ref<ChessEditorUI> Editor() { return Find("ChessEditorUI")->Get<ChessEditorUI>(); }
  static ChessEditorUI::Grid& Squares() {
    return *Editor()->Machine().GetState<ChessEditorUI::Grid>();
  }
  // The name is given with its ending, unlike the names typed into the editor's file panel.
  static fs::path MapFile(std::string_view name = "chessData.json") {
    return ChessConfig::MapsDir() / name;
  }
  // The path names a row of the editor, and the input field is found among its children. Tests can
  // then set a content directly, without tapping and typing.
  static Ref<InputField> Field(std::string_view path) {
    return Find(Concat("ChessEditorUI/", path))->GetInChildren<InputField>();
  }
};

TEST_F(BoardEditorTest, ANewMapSavedWithoutEditsIsThirtyTwoEmptyMoneySquares) {
  OpenEditor();
  // The name is typed without its ending; the file that comes out is chessData.json in the maps'
  // folder.
  Play(R"(tap ChessEditorUI/IO/Save
          wait-for ChessEditorFileUI/Name 2
          wait 0.5
          tap ChessEditorFileUI/Name
          type chessData
          tap ChessEditorFileUI/Confirm
          wait 0.5)");
  // The whole text is compared, so a save without edits has to match a new map byte for byte.
  EXPECT_EQ(ReadFile(MapFile()), chess::MapJsonText(NewMap()));
  EXPECT_EQ(Editor()->CurrFilePath(), MapFile());

  // Every later save overwrites that file at once.
  Play("tap ChessEditorUI/Functions/Grid \n tap GridInfo/CoinCoefficient/Field \n type 2");
  Play("tap ChessEditorUI/IO/Save \n wait 0.5");
  EXPECT_FALSE(ChessEditorFileUI::InstanceIsActive()) << "no list asks again";
  // The coefficient is the map's last member, so the closing brace in the match shows that the
  // value is 2 and not 2.5 or 20.
  EXPECT_THAT(*ReadFile(MapFile()), testing::HasSubstr(R"("coinCoefficient":2})"));

  // Two events made and the first deleted: the other is written, with its six empty groups.
  Play(R"(tap ChessEditorUI/Functions/Event
          tap EventInfo/Add
          tap EventInfo/Add
          tap EventInfo/Content/*[0]/Type/Field
          tap EventInfo/text:GoOut
          tap EventInfo/Content/*[0]/Type/Delete
          wait 0.2
          expect text EventInfo/Content/*[0]/Type/Field/Label Shopping
          tap EventInfo/Content/*[0]/Type/Field
          tap EventInfo/text:BossGift
          tap ChessEditorUI/IO/Save
          wait 0.2)");
  // The file goes through the editor's own reader, so a save that the editor could not open again
  // would throw here.
  const chess::MapData saved = chess::ReadEditorMap(*ReadFile(MapFile()));
  // The size is asserted because events[0] is read next, and an empty list has no such entry.
  ASSERT_EQ(saved.events.size(), 1u);
  // The event left over is the second one made. It still showed Shopping after the first, set to
  // GoOut, was deleted, and was then changed to BossGift, so the file follows the entries as they
  // stand on screen.
  EXPECT_EQ(saved.events[0].type, static_cast<int>(chess::EventType::BossGift));
  ASSERT_EQ(saved.events[0].rewardGroups.size(), 6u);
  for (const chess::RewardGroupData& group : saved.events[0].rewardGroups) {
    EXPECT_EQ(group.quality, 0);
    EXPECT_TRUE(group.rewards.empty());
  }
  // Inside a group an empty list is written as [], while an empty list of the map itself is null.
  // Both forms have to appear in the same file.
  EXPECT_THAT(*ReadFile(MapFile()), testing::HasSubstr(R"({"quality":0,"rewards":[]})"));
  EXPECT_THAT(*ReadFile(MapFile()), testing::HasSubstr(R"("miniGames":null)"));
}

TEST_F(BoardEditorTest, HeldKeysStepTheSquaresTenASecondAndTheWheelTurnsOne) {
  OpenEditor();
  Play("tap ChessEditorUI/Functions/Grid \n wait 0.2");
  ASSERT_EQ(Squares().CurrIndex(), 0);
  // The right key steps backwards. The first step comes at once with the press, and the next ones
  // a tenth of a second apart while the key is held.
  Input::FeedKey(Key::kRight);
  Play("wait 0.05");
  EXPECT_EQ(Squares().CurrIndex(), 31) << "round the board backwards";
  // This makes 0.15 seconds since the press: the first step went from 0 to 31, and the second, due
  // at 0.1, goes to 30.
  Play("wait 0.1");
  EXPECT_EQ(Squares().CurrIndex(), 30);
  Play("wait 0.4");
  const int held = Squares().CurrIndex();
  // Another 0.4 seconds bring about four steps, from 30 to 26. One more or less is allowed, since
  // steps and waits need not end on the same frame.
  EXPECT_THAT(held, testing::AllOf(testing::Ge(25), testing::Le(27)));
  Input::FeedKeyUp(Key::kRight);
  Play("wait 0.5");
  EXPECT_EQ(Squares().CurrIndex(), held) << "no step once the key is up";

  // A steps forwards. It is let go after 0.05 seconds, before a second step is due, so the press
  // counts as one.
  Input::FeedKey(Key::kA);
  Play("wait 0.05");
  Input::FeedKeyUp(Key::kA);
  Play("wait 0.3");
  EXPECT_EQ(Squares().CurrIndex(), held + 1);
  // From held + 1 it takes 30 - held turns to reach 31: with held at 26, four turns go from 27 to
  // 31. Each turn is played alone with a wait after it, so that it counts as one step.
  for (int i = 0; i < 30 - held; ++i) Play("zoom 1 \n wait 0.15");
  ASSERT_EQ(Squares().CurrIndex(), 31);
  Play("zoom 1 \n wait 0.15");
  EXPECT_EQ(Squares().CurrIndex(), 0);
}

TEST_F(BoardEditorTest, ALongerMapKeepsItsTailAndAFieldThatDoesNotReadLeavesTheFile) {
  chess::MapData map = NewMap(40);
  map.grids[0].moneyValue = 5;
  // Square 39 lies past the 32 that the editor steps through, and its 9 has to come through the
  // save unchanged.
  map.grids[39].moneyValue = 9;
  ASSERT_TRUE(WriteFile(MapFile("long.json"), chess::MapJsonText(map)));
  // An empty square list is well-formed JSON but too short for a map, so the reader refuses it.
  ASSERT_TRUE(WriteFile(MapFile("broken.json"), R"({"grids":[]})"));
  OpenEditor();
  Play(R"(tap ChessEditorUI/IO/Input
          wait-for ChessEditorFileUI/Files 2
          wait 0.5
          tap ChessEditorFileUI/text:broken.json
          wait 0.5)");
  EXPECT_TRUE(Editor()->CurrFilePath().empty()) << "a file that is no map opens nothing";
  Play(R"(tap ChessEditorUI/IO/Input
          wait-for ChessEditorFileUI/Files 2
          wait 0.5
          tap ChessEditorFileUI/text:long.json
          wait 0.5
          tap ChessEditorUI/Functions/Grid)");
  // Shows that the first square of long.json is the one selected before any edit is made.
  EXPECT_EQ(Field("GridInfo/GridData/MoneyValue")->Content(), "5");
  // Redrawn squares face as the game draws them: 7 and 22 to the right, 15 and 21 to the left.
  for (const int square : {0, 7, 15, 21, 22}) {
    const bool right =
        Find(Concat("Grids/Square", square, "/Base"))->Get<SpriteRenderer>()->FlipX();
    // The sprite is flipped when it faces right, hence the negation of IsDrawnLeft.
    EXPECT_EQ(right, !chess::IsDrawnLeft(square)) << square;
  }
  // Stepping back from the first square selects the board's last, not the list's.
  Input::FeedKey(Key::kRight);
  Play("wait 0.05");
  Input::FeedKeyUp(Key::kRight);
  Play("wait 0.2");
  EXPECT_EQ(Squares().CurrIndex(), 31);
  // One turn forward goes from 31 back to 0, so that the edits below reach square 0, the one that
  // holds the 5.
  Play("zoom 1 \n wait 0.2");
  // Typing "0" over the 5 makes it 0; an emptied festival field is 0 too.
  Field("GridInfo/GridData/MoneyValue")->SetContent("0");
  // The 3 goes in first so that emptying the field is a real change: if the emptying were ignored,
  // the file would hold 3.
  Field("GridInfo/GridData/FestivalValue")->SetContent("3");
  Field("GridInfo/GridData/FestivalValue")->SetContent("");
  Play("tap ChessEditorUI/IO/Save \n wait 0.5");
  // Keeps the expected map in step with the edits. The festival value needs no line, as it was 0
  // from the start. The comparison below takes in all 40 squares, the tail included.
  map.grids[0].moneyValue = 0;
  EXPECT_EQ(ReadFile(MapFile("long.json")), chess::MapJsonText(map));

  // A half-typed number anywhere leaves the file as it was, and says why.
  for (const auto& [path, text] : {std::pair{"GridInfo/CoinCoefficient", "."}}) {
    Field(path)->SetContent(text);
    Play("tap ChessEditorUI/IO/Save \n wait 0.2");
    EXPECT_TRUE(Find("CommonTipsUI"));
    EXPECT_EQ(ReadFile(MapFile("long.json")), chess::MapJsonText(map));
    // A number that reads goes back in, so that the refusal further down is due to the mini-game's
    // field alone.
    Field(path)->SetContent("1");
  }
  // The value field exists only once a mini-game, a group in it and a reward in that group have
  // been added, in this order.
  Play(R"(tap ChessEditorUI/Functions/MiniGame
          tap MiniGameInfo/Add
          tap MiniGameInfo/Content/*[0]/Type/Add
          tap MiniGameInfo/Content/*[0]/Groups/*[0]/Head/Add)");
  Field("MiniGameInfo/Content/*[0]/Groups/*[0]/Rewards/*[0]/Value")->SetContent("-");
  Play("tap ChessEditorUI/IO/Save \n wait 0.2");
  // The coefficient now reads as 1 and a mini-game has been added, yet neither reaches the file:
  // one value that does not read holds back the whole save.
  EXPECT_EQ(ReadFile(MapFile("long.json")), chess::MapJsonText(map));
}

// The whole way, in each language: made and saved in the editor, played on the board.
class BoardEditorPlayTest : public BoardEditorTest,
                            public testing::WithParamInterface<LanguageType> {
 protected:
  // The language has to be set before the base SetUp, which already starts the game.
  void SetUp() override {
    options_.language = GetParam();
    BoardEditorTest::SetUp();
  }
};

INSTANTIATE_TEST_SUITE_P(Languages, BoardEditorPlayTest,
                         testing::Values(LanguageType::Chinese_CHS, LanguageType::English));

TEST_P(BoardEditorPlayTest, WithDebugTheBoardPlaysTheMapTheEditorSaved) {
  OpenEditor();
  // The turn of the wheel moves the selection from square 0 to square 1, so the 7 goes to the
  // square that a roll of one reaches from the start.
  Play(R"(tap ChessEditorUI/Functions/Grid
          zoom 1
          wait 0.2
          tap GridInfo/GridData/MoneyValue/Field
          type 7
          tap GridInfo/CoinCoefficient/Field
          type 1
          tap ChessEditorUI/IO/Save
          wait-for ChessEditorFileUI/Name 2
          wait 0.5
          tap ChessEditorFileUI/Name
          type chessData
          tap ChessEditorFileUI/Confirm
          wait 0.5
          tap ChessEditorUI/IO/Back
          wait-for MainUI 15
          wait 2)");
  ASSERT_EQ(SceneManager::ActiveScene(), "Scene1_new");
  EnterChessScene();
  Play("wait-for ChessMainUI 10 \n wait 1");
  ASSERT_EQ(SceneManager::ActiveScene(), "Scene_Chess");
  // Taken from the running game, so the coins expected below follow the save's income and not a
  // fixed figure.
  const int income = ChessDataServer::Instance()->IncomePerMinute();
  const auto label = [](int square) {
    return Find(Concat("Board/Grids/Square", square, "/Label/Value"))->Get<Text>()->PlainContent();
  };
  EXPECT_EQ(label(1), ToString(chess::SquareCoins(7, income, 1), "N0"));
  // The saved map gives minutes to square 1 alone. The served map has eight on square 3, so a 0
  // there tells the two maps apart.
  for (int square : {2, 3, 9, 30}) EXPECT_EQ(label(square), "0") << square;
  Play(
      Concat("shot board-editors-map-", GetParam() == LanguageType::English ? "en" : "zh", ".png"));

  // The developers' rolls: a one, without a die spent, onto the seven minutes.
  const int dice = ChessDataServer::NumDice();
  const float coins = Wallet::Instance().GetCoin();
  Play("tap ChessMainUI/Test/Roll1 \n wait 4");
  EXPECT_EQ(ChessDataServer::CurrIndex(), 1);
  EXPECT_EQ(ChessDataServer::NumDice(), dice);
  EXPECT_FLOAT_EQ(Wallet::Instance().GetCoin(), coins + chess::SquareCoins(7, income, 1));
}

TEST_F(BoardEditorTest, TheDevelopersBlockForcesTheEventDrawnOnTheServersMap) {
  EnterChessScene();
  Play("wait-for ChessMainUI 10 \n wait 1");
  // From square 2 a roll of two lands on square 4, an event square of the served map.
  ChessDataServer::SetCurrIndex(2);
  // Entries past the end take the last; the third of the map's events is the boss's gift.
  Play("tap ChessMainUI/Test/TestEventID \n type 9 \n tap ChessMainUI/Test/Roll2 \n wait 4");
  ASSERT_TRUE(ChessEventUI::InstanceIsActive());
  EXPECT_EQ(Find("ChessEventUI/Card/Title")->Get<Text>()->PlainContent(),
            Tr("ChessEvent_BossGift"));
}

TEST(BoardRulesTest, ATypedEntryIsHeldWithinTheList) {
  // Entries are typed from 1 and returned from 0. In a list of three, "2" gives 1, "9" is held to
  // the third and gives 2, and "0" and "-4" are held to the first. Text that is no number gives no
  // entry, rather than the first.
  const std::pair<std::string_view, std::optional<int>> cases[] = {
      {"", std::nullopt}, {"x", std::nullopt}, {"1", 0}, {" 2 ", 1}, {"3", 2}, {"9", 2}, {"0", 0},
      {"-4", 0}};
  for (const auto& [typed, entry] : cases) EXPECT_EQ(chess::ForcedEntry(typed, 3), entry) << typed;
  // An empty list needs its own answer, because no index would be within it.
  EXPECT_EQ(chess::ForcedEntry("1", 0), std::nullopt) << "nothing to draw from";
}

}  // namespace
}  // namespace doorstep
