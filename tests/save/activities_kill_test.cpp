// The real game, killed at random moments around the taps of the activities: in a sign-in week, a
// make-up of a missed day and the sign of today; in an upgrade race, the upgrade that reaches a
// threshold; in the jigsaw, the claim of the last piece's task, which gives the picture's keepsake;
// on the rich man's road, the roll and the square it lands on; the follow page's reward; a trade in
// the festival board's exchange shop.
// A day's mark, its price and its reward, and the race's count and its threshold's reward, are each
// written in one frame, so every kill finds all of them or none, and a later start pays nothing
// twice.

#include <algorithm>
#include <random>
#include <thread>

#include "platform/base/json.h"
#include "platform/storage/prefs_file.h"
#include "platform/storage/temporary_folder.h"
#include "support/district_test.h"
#include "support/game_process.h"
#include "support/saved_numbers.h"

namespace doorstep {
namespace {

using std::chrono::milliseconds;

// The shipped rule's first week runs from 4 January: on the 6th, day 1 is to make up and day 3 to
// sign. A tenant in the first room makes the days' coins worth something.
constexpr char kPrefs[] =
    "--pref GuideInfo=-1 --pref scene1Diamond=200 --pref bFirstEnterGame=1 "
    "--pref scene110000UniqueID=1 --pref scene110000CareerType=1008 "
    "--pref scene110000FirstName=\"RenterName_1_FirstName\" "
    "--pref scene110000LastName=\"RenterName_1_LastName\" --pref scene110000WorkDir=1 "
    "--pref scene110000SkinName=\"1\" --pref RenterIDGenerator=1";

constexpr char kSigning[] =
    "keep-ledger\nwait-for ActivitySignUI/Day1/ButtonResign 20\nprint pref SignFlag\n"
    "tap ActivitySignUI/Day1/ButtonResign\nwait 0.2\ntap ActivitySignUI/Day3/ButtonSign\n"
    "wait 100000\n";

// The first start sets the prefs; the next one plays on what the kill left.
std::vector<std::string> Arguments(const std::filesystem::path& profile, const char* script,
                                   bool first) {
  std::vector<std::string> arguments = {"--profile",  profile.string(), "--scene",
                                        "Scene1_new", "--clock",        "2027-01-06T02:00:00Z"};
  for (const std::string& word : Split(kPrefs, ' ')) {
    if (first && !word.empty()) arguments.push_back(word);
  }
  arguments.push_back(ScriptFile(profile, script));
  return arguments;
}

// A day's mark goes with its make-up's price and count, and the coins of the days signed with
// their marks.
void ExpectWholeDays(const PrefTable& after, const char* when) {
  SCOPED_TRACE(when);
  const int flags = static_cast<int>(SavedNumber(after, "SignFlag"));
  const bool made_up = flags & 1;
  EXPECT_EQ(SavedNumber(after, "UsedRepairCount"), made_up ? 1 : 0);
  EXPECT_EQ(SavedNumber(after, "scene1Diamond"), made_up ? 150 : 200);
  EXPECT_EQ(SavedNumber(after, "ledger:diamonds:spent:SevenSignActivity_Consume"),
            made_up ? 50 : 0);
  EXPECT_EQ(SavedNumber(after, "ledger:coins:got:SevenSignActivity_Get") > 0, flags != 0);
  EXPECT_EQ(flags & ~0b101, 0) << "only the two days tapped";
}

TEST(SignInKillTest, EveryKillFindsADayWholeOrUntouched) {
  std::mt19937 dice(11);
  int signed_rounds = 0;
  for (int round = 0; round < KillsAsked(); ++round) {
    TemporaryFolder folder;
    const std::filesystem::path profile = folder.Path() / "profile";
    std::filesystem::create_directories(profile);
    {
      GameProcess game(Arguments(profile, kSigning, true));
      // The panel is up, before the first tap. On simulated time the taps and their frames follow
      // within milliseconds, so the kills fall among them.
      game.WaitForTheDistrict();
      // The tap's frame takes a few milliseconds on the release build and many more under the
      // sanitizers: until a kill has come after it, each round looks a little later.
      const int window = signed_rounds > 0 ? 60000 : 60000 << std::min(round, 5);
      std::this_thread::sleep_for(std::chrono::microseconds(dice() % window));
      ASSERT_TRUE(game.Kill()) << "round " << round
                               << " ended before it was killed: " << game.Printed();
    }
    const PrefTable killed = PrefsFile(profile / "prefs.db").ReadAll();
    ExpectWholeDays(killed, "after the kill");
    signed_rounds += SavedNumber(killed, "SignFlag") != 0;

    // The next start, the same day: what was signed stays signed and is not paid again.
    GameProcess again(Arguments(profile, "keep-ledger\nwait 3\nprint pref SignFlag\n", false));
    ASSERT_TRUE(again.WaitForExit(milliseconds(60000)));
    const PrefTable later = PrefsFile(profile / "prefs.db").ReadAll();
    ExpectWholeDays(later, "after the next start");
    EXPECT_EQ(SavedNumber(later, "SignFlag"), SavedNumber(killed, "SignFlag"));
  }
  EXPECT_GT(signed_rounds, 0) << "no kill came after a tap";
}

// A kind of kill round: a game that starts from the saved `start` at `clock`, plays `script` up to
// a tap (its first printed line comes just before the tap) and is killed at a random moment after;
// `expect` checks what the kill left, and again what the next start leaves. `state` reads what the
// tap changes, which the next start must keep: a round whose kill came after the tap's frame finds
// it changed.
struct KillRounds {
  PrefTable start;
  const char* clock;
  std::string script;
  void (*expect)(const PrefTable&, const char* when);
  double (*state)(const PrefTable&);
  // The kill comes within this many microseconds of the first line; while no round has come after
  // the tap's frame, which takes a few milliseconds on the release build and many more under the
  // sanitizers, each round looks a little later.
  int window = 60000;
  int widen = 5;
  // What the next start plays, and what it must leave when that differs from what a kill leaves.
  std::string next = "keep-ledger\nwait 3\nprint pref CurrentSceneID\n";
  void (*expect_later)(const PrefTable&, const char* when) = nullptr;
};

void PlayKillRounds(const KillRounds& rounds, unsigned seed) {
  std::mt19937 dice(seed);
  const double before = rounds.state(rounds.start);
  int changed_rounds = 0;
  for (int round = 0; round < KillsAsked(); ++round) {
    TemporaryFolder folder;
    const std::filesystem::path profile = folder.Path() / "profile";
    std::filesystem::create_directories(profile);
    PrefKeys keys;
    for (const auto& [key, value] : rounds.start) keys.insert(key);
    PrefsFile::Create(profile / "prefs.db");
    PrefsFile(profile / "prefs.db").Write(keys, rounds.start);
    const std::vector<std::string> arguments = {"--profile",  profile.string(), "--scene",
                                                "Scene1_new", "--clock",        rounds.clock};
    {
      std::vector<std::string> first = arguments;
      first.push_back(ScriptFile(profile, rounds.script));
      GameProcess game(first);
      game.WaitForTheDistrict();
      const int window =
          changed_rounds > 0 ? rounds.window : rounds.window << std::min(round, rounds.widen);
      std::this_thread::sleep_for(std::chrono::microseconds(dice() % window));
      ASSERT_TRUE(game.Kill()) << "round " << round
                               << " ended before it was killed: " << game.Printed();
    }
    const PrefTable killed = PrefsFile(profile / "prefs.db").ReadAll();
    rounds.expect(killed, "after the kill");
    changed_rounds += rounds.state(killed) != before;

    std::vector<std::string> next = arguments;
    next.push_back(ScriptFile(profile, rounds.next));
    GameProcess again(next);
    ASSERT_TRUE(again.WaitForExit(milliseconds(60000)));
    const PrefTable later = PrefsFile(profile / "prefs.db").ReadAll();
    (rounds.expect_later ? rounds.expect_later : rounds.expect)(later, "after the next start");
    EXPECT_EQ(rounds.state(later), rounds.state(killed));
  }
  EXPECT_GT(changed_rounds, 0) << "no kill came after the tap";
}

// What a game past the lessons starts with, and what a round adds.
PrefTable Started(std::vector<std::pair<std::string, PrefValue>> more) {
  PrefTable start = {{"GuideInfo", PrefValue(-1)},
                     {"bFirstEnterGame", PrefValue(1)},
                     {"PrivacyStatementAndUserAgree", PrefValue(1)},
                     {"scene1Diamond", PrefValue(0)}};
  for (auto& [key, value] : more) start[key] = std::move(value);
  return start;
}

// A round's script that keeps the ledger, comes to the HUD and opens the activity entrance's
// `page`, where it plays `then`.
std::string OnTheEntrancesPage(std::string_view page, std::string_view then) {
  return Concat(
      "keep-ledger\nsettle\ntap MainUI/GameObj_ActivityEntry\nlook ActivityEntranceUI/Content/",
      page, "\ntap ActivityEntranceUI/Content/", page, "\n", then);
}

// The shipped rule's first race runs from 11 January; its count stands one below the first
// threshold, which pays 10 diamonds, and the first room's piece is to upgrade.
constexpr char kRaceKey[] = "Up&2027-01-11 00:00:00&2027-01-17 23:59:59";
constexpr char kUpgrading[] =
    "keep-ledger\nsettle\nlook Room10000\ntap Room10000\nwait-for RoomUpdateUI 5\n"
    "print pref UpActivityAllNumsFlag\ntap RoomUpdateUI/Piece/Upgrade\nwait 100000\n";

int RaceCount(const PrefTable& saved) {
  const std::string* text = SavedText(saved, "UpActivityAllNumsFlag");
  return text ? Json::Parse(*text).Get(kRaceKey, -1) : -1;
}

void ExpectTheThresholdWithItsCount(const PrefTable& after, const char* when) {
  SCOPED_TRACE(when);
  const int count = RaceCount(after);
  ASSERT_TRUE(count == 4 || count == 5) << count;
  EXPECT_EQ(SavedNumber(after, "ledger:diamonds:got:UpActivity"), count == 5 ? 10 : 0);
  EXPECT_EQ(SavedNumber(after, "scene1Diamond"), count == 5 ? 10 : 0);
}

double RaceState(const PrefTable& saved) { return RaceCount(saved); }

TEST(RaceKillTest, EveryKillFindsTheThresholdPaidWithItsCountOrNeither) {
  PlayKillRounds(
      {.start = Started({{"scene1Coin", PrefValue(5000.f)},
                         {"UpActivityAllNumsFlag", PrefValue(Concat("{\"", kRaceKey, "\":4}"))}}),
       .clock = "2027-01-12T02:00:00Z",
       .script = kUpgrading,
       .expect = &ExpectTheThresholdWithItsCount,
       .state = &RaceState},
      13);
}

// The first picture's five pieces are claimed and the sixth's task (101) waits to be: its claim
// records the task as claimed and gives the keepsake, piece 430, in the tap's frame.
const std::string kClaiming = OnTheEntrancesPage(
    "Puzzle",
    "wait-for ActivityPuzzleUI/Content/0/Piece5/FinishedFlag 5\n"
    "print pref ActivityWaitFinishedMissionKey\ntap ActivityPuzzleUI/Content/0/Piece5\n"
    "wait 100000\n");

bool LastPieceClaimed(const PrefTable& saved) {
  const std::string* claimed = SavedText(saved, "ActivityFinishedMissionKey");
  return claimed && claimed->find("101") != std::string::npos;
}

void ExpectTheClaimWithItsKeepsake(const PrefTable& after, const char* when) {
  SCOPED_TRACE(when);
  const bool claimed = LastPieceClaimed(after);
  const std::string* waiting = SavedText(after, "ActivityWaitFinishedMissionKey");
  ASSERT_TRUE(waiting);
  EXPECT_EQ(*waiting, claimed ? "[]" : "[101]") << "claimed once, or still waiting";
  EXPECT_EQ(SavedNumber(after, "BackpackFurniture430"), claimed ? 1 : 0);
}

double ClaimState(const PrefTable& saved) { return LastPieceClaimed(saved); }

TEST(TaskClaimKillTest, EveryKillFindsTheClaimWithItsKeepsakeOrNeither) {
  PlayKillRounds(
      {.start =
           Started({{"Activity_Attention", PrefValue(3)},
                    {"CanShowPuzzleGuideKey", PrefValue(1)},
                    {"ActivityFinishedMissionKey", PrefValue(std::string("[104,108,103,102,112]"))},
                    {"ActivityWaitFinishedMissionKey", PrefValue(std::string("[101]"))}}),
       .clock = "2027-01-04T02:00:00Z",
       .script = kClaiming,
       .expect = &ExpectTheClaimWithItsKeepsake,
       .state = &ClaimState},
      17);
}

// With the first picture whole, its first chest opens for 30 diamonds: its mark and its diamonds
// in the tap's frame.
const std::string kOpening = OnTheEntrancesPage(
    "Puzzle",
    "wait-for ActivityPuzzleUI/Chest0 5\nwait 0.5\nprint pref PuzzleBonusRewardKey\n"
    "tap ActivityPuzzleUI/Chest0\nwait 100000\n");

double ChestState(const PrefTable& saved) { return SavedNumber(saved, "PuzzleBonusRewardKey"); }

void ExpectTheChestWithItsDiamonds(const PrefTable& after, const char* when) {
  SCOPED_TRACE(when);
  const bool opened = static_cast<int>(ChestState(after)) & 1;
  EXPECT_EQ(SavedNumber(after, "ledger:diamonds:got:PuzzleActivity_Get"), opened ? 30 : 0);
  EXPECT_EQ(SavedNumber(after, "scene1Diamond"), opened ? 30 : 0);
}

TEST(TaskClaimKillTest, EveryKillFindsTheChestOpenWithItsDiamondsOrShut) {
  PlayKillRounds({.start = Started({{"Activity_Attention", PrefValue(3)},
                                    {"CanShowPuzzleGuideKey", PrefValue(1)},
                                    {"ActivityFinishedMissionKey",
                                     PrefValue(std::string("[104,108,103,102,112,101]"))}}),
                  .clock = "2027-01-04T02:00:00Z",
                  .script = kOpening,
                  .expect = &ExpectTheChestWithItsDiamonds,
                  .state = &ChestState},
                 23);
}

// Follow us: a press on the first page's button marks it followed and the reward owed, and the
// reward, 50 diamonds, is paid as the bar fills, clearing the debt in the same frame; a debt left
// by a kill is paid at the next opening of the page.
const std::string kFollowing =
    OnTheEntrancesPage("Attention",
                       "wait-for ActivityAttention/XiaoHongShu 5\nprint pref Activity_Attention\n"
                       "tap ActivityAttention/XiaoHongShu\nwait 100000\n");
const std::string kOpeningTheFollowPage = OnTheEntrancesPage(
    "Attention", "wait-for ActivityAttention 5\nwait 3\nprint pref Activity_Attention\n");

double FollowState(const PrefTable& saved) { return SavedNumber(saved, "Activity_Attention"); }

void ExpectTheFollowPaidOrOwed(const PrefTable& after, const char* when) {
  SCOPED_TRACE(when);
  const bool followed = static_cast<int>(FollowState(after)) & 1;
  const bool owed = SavedNumber(after, "Activity_Attention_RewardGet") != 0;
  const double paid = SavedNumber(after, "ledger:diamonds:got:AttentonActivity_Get");
  EXPECT_TRUE(followed || !owed) << "a debt without the follow";
  EXPECT_EQ(paid, followed && !owed ? 50 : 0) << "paid " << paid << (owed ? ", owed" : "");
  EXPECT_EQ(SavedNumber(after, "scene1Diamond"), paid);
}

void ExpectTheFollowPaid(const PrefTable& after, const char* when) {
  ExpectTheFollowPaidOrOwed(after, when);
  EXPECT_EQ(SavedNumber(after, "Activity_Attention_RewardGet"), 0) << when << ": still owed";
}

TEST(FollowKillTest, EveryKillFindsTheFollowPaidOrOwedAndTheNextOpeningPaysTheDebt) {
  PlayKillRounds({.start = Started({}),
                  .clock = "2027-01-04T02:00:00Z",
                  .script = kFollowing,
                  .expect = &ExpectTheFollowPaidOrOwed,
                  .state = &FollowState,
                  .next = kOpeningTheFollowPage,
                  .expect_later = &ExpectTheFollowPaid},
                 29);
}

// From square 30 of the road one roll (three videos) lands on 31 to 36: 20, 0 (32 rolls again,
// for free), 30, 0 and 40 diamonds, with 4 tickets on 34 and keepsake 438 on 36.
const std::string kRolling =
    OnTheEntrancesPage("RichMan",
                       "wait-for ActivityRichManUI/RollBtn 5\nprint pref RichManCurrentStepKey\n"
                       "tap ActivityRichManUI/RollBtn\nwait 100000\n");

void ExpectTheSquareWithWhatItPays(const PrefTable& after, const char* when) {
  SCOPED_TRACE(when);
  const int step = static_cast<int>(SavedNumber(after, "RichManCurrentStepKey"));
  ASSERT_TRUE(step >= 30 && step <= 36) << step;
  static constexpr int kDiamonds[] = {0, 20, 0, 30, 0, 40, 0};
  EXPECT_EQ(SavedNumber(after, "ledger:diamonds:got:RichManActivity_Get"), kDiamonds[step - 30]);
  EXPECT_EQ(SavedNumber(after, "scene1Diamond"), kDiamonds[step - 30]);
  // A new game holds fewer than four tickets.
  EXPECT_EQ(SavedNumber(after, "AdsSkipTickets") >= 4, step == 34);
  EXPECT_EQ(SavedNumber(after, "BackpackFurniture438"), step == 36 ? 1 : 0);
  if (step != 30) EXPECT_EQ(SavedNumber(after, "DailyRollCountKey"), 1) << "the roll was counted";
}

double StepState(const PrefTable& saved) { return SavedNumber(saved, "RichManCurrentStepKey"); }

TEST(DiceKillTest, EveryKillFindsThePawnsSquareWithWhatItPaysOrNeither) {
  // The die tumbles for about a second and the pawn hops 0.4 s a square before it lands.
  PlayKillRounds({.start = Started({{"TeamReward_time", PrefValue(2027005)},
                                    {"RichManAdsCountKey", PrefValue(3)},
                                    {"RichManCurrentStepKey", PrefValue(30)}}),
                  .clock = "2027-01-05T02:00:00Z",
                  .script = kRolling,
                  .expect = &ExpectTheSquareWithWhatItPays,
                  .state = &StepState,
                  .window = 4'000'000,
                  .widen = 0},
                 19);
}

// The Spring Festival's board of the shipped calendar, 6 to 12 February 2027 (the third of the
// HUD's activity buttons on the 7th), and its exchange shop's first offer, 5,000 coins for 10
// festival coins: the price, the coins and the offer's count of the day are written in one frame.
constexpr char kExchanging[] =
    "keep-ledger\nsettle\ntap LeftTopMenu/CloudActivityButton[2]/Icon\nwait-for ChessMainUI 15\n"
    "wait 1\ntap ChessMainUI/ExChangeShopEnter\nwait-for FestivalChessExchangeShopUI 2\nwait 1\n"
    "tap FestivalChessExchangeShopUI/Content/*[0]\nwait-for ExchangeCoinAndDiamond/buyButton 2\n"
    "print pref FestivalCoin\ntap ExchangeCoinAndDiamond/buyButton\nwait 100000\n";

double FestivalCoins(const PrefTable& saved) { return SavedNumber(saved, "FestivalCoin"); }

void ExpectTheExchangeWholeOrUntouched(const PrefTable& after, const char* when) {
  SCOPED_TRACE(when);
  const bool bought = FestivalCoins(after) == 190;
  EXPECT_TRUE(bought || FestivalCoins(after) == 200) << FestivalCoins(after);
  EXPECT_EQ(SavedNumber(after, "scene1Coin"), bought ? 5300 : 300);
  const std::string* counts = SavedText(after, "ShopItemBuyCountFlag");
  EXPECT_EQ(counts && counts->starts_with("0=1"), bought);
}

TEST(FestivalShopKillTest, EveryKillFindsTheExchangePaidWithItsGoodsOrNeither) {
  // The district's 300 coins are saved as they stand: a district's coins are first written when
  // they first change, here by the trade itself, and a kill before its frame (which the sanitizers'
  // slow frames often let come) would find no coins saved, which read as the same 300.
  PlayKillRounds(
      {.start = Started({{"scene1Coin", PrefValue(300.f)},
                         {"scene1open_zone_id", PrefValue(2)},
                         {"FestivalCoin", PrefValue(200)},
                         {"CurChessKey", PrefValue(std::string(
                                             "Chess&2027-02-06 00:00:00&2027-02-12 23:59:59"))}}),
       .clock = "2027-02-07T02:00:00Z",
       .script = kExchanging,
       .expect = &ExpectTheExchangeWholeOrUntouched,
       .state = &FestivalCoins},
      19);
}

}  // namespace
}  // namespace doorstep
