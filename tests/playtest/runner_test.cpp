/*
 * Plays short scripts against the small Sample scene and checks what the runner makes of them: the
 * reason it gives for a line that fails, the text it prints, and what random play does. A test
 * sets its options first, then plays lines that must hold with Play, or takes the message of a
 * failing one from FailureOf. The game keeps its state between these calls, so a shop opened by
 * one still covers the screen in the next. Other tests read the ledger from the saved file, pass
 * command line options into the same options, and settle a real district after an absence.
 */
#include "core/language/language_manager.h"
#include "core/vals.h"
#include "economy/token_changes.h"
#include "events/festivals/christmas/activity_christmas_manager.h"
#include "platform/android/analytics.h"
#include "platform/base/date_time.h"
#include "platform/base/strings.h"
#include "platform/scene/engine.h"
#include "platform/scene/routine.h"
#include "platform/scene/template.h"
#include "platform/storage/prefs_file.h"
#include "shell/boot/command_line.h"
#include "support/district_test.h"
#include "support/play_test.h"
#include "ui/buttons/hold_button.h"

namespace doorstep {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class RunnerTest : public PlayTest {
 protected:
  RunnerTest() {
    options_.scene = "Sample";
    options_.server = "none";
  }
};

TEST_F(RunnerTest, ALineThatDoesNotHoldIsNamedWithItsReason) {
  // As a double, 0.1f is about 0.1000000015. Compared that way, "Coin = 0.1" would fail and "Coin
  // > 0.1" in the table below would hold; the two lines together pin that the pref counts as just
  // 0.1.
  options_.prefs = {{"Coin", 0.1f}, {"Name", "Mei"}};
  Play(R"(expect pref Coin = 0.1
          expect pref Name != Lin  # a comment
          expect pref Unset <= 0)");
  const std::pair<const char*, const char*> cases[] = {
      {"dance", "unknown line"},
      {"wait", "too short"},
      {"wait soon", "not a number"},
      {"tap text:Oak bookcase", "too many words"},
      {"tap \"text:Oak", "not closed"},
      {"tap Shop/Close", "is absent"},
      {"tap PostBox", "is off screen"},
      {"tap 600,10", "is off screen"},
      {"tap Bench", "takes no press"},
      {"wait-for Shop 1", "still absent"},
      {"wait-gone Open 1", "still there"},
      {"expect pref Coin > 0.1", "Coin is 0.1"},
      {"expect pref Coin ~ 1", "not one of"},
      {"expect pref Name = Lin", "Name is \"Mei\""},
      {"expect text Purse 12", "it reads \"12,480\""},
      {"shot /dev/null/no.png", "cannot write"},
      {"settle 1", "still covered after 1 s: there is no HUD in Sample"},
  };
  for (const auto& [line, reason] : cases) {
    // The harmless first line puts the failing one second, so ":2: " shows that lines are counted
    // from 1 and that the line at fault is the one named.
    EXPECT_THAT(FailureOf(std::string("wait 0\n") + line),
                AllOf(HasSubstr(":2: "), HasSubstr(reason)));
  }

  // The shop stays open to the end of this test. The lines after it rely on that, both for what it
  // covers and for its list.
  Play("tap Open");
  for (const char* line : {"tap Open", "tap Fountain"}) {
    EXPECT_THAT(FailureOf(line), AllOf(HasSubstr("is covered by"), HasSubstr("Shop")));
  }
  // The cell exists but lies outside the view, so the reason must differ from the "is absent"
  // given for a path that matches nothing.
  EXPECT_THAT(FailureOf("tap Cell[7]/Buy"), HasSubstr("off screen"));
  // A wildcard is any child of the step before it, and of nothing deeper.
  Play("expect text Content/*[1]/Label \"Oak bookcase\"");
  EXPECT_THAT(FailureOf("tap Content/*[7]/Buy"), HasSubstr("off screen"));
  EXPECT_THAT(FailureOf("tap List/*[1]/Buy"), HasSubstr("is absent"));
  EXPECT_THAT(FailureOf("look PostBox"), HasSubstr("the world is covered"));
}

Routine ThrowSoon() {
  co_await Seconds(0.5f);
  throw std::runtime_error("the pipes burst");
}

TEST_F(RunnerTest, FaultsAndOverflowingLabelsFailTheLine) {
  Start();
  StartRoutine(Owner::Run(), ThrowSoon());
  EXPECT_THAT(FailureOf("wait 0.1\nwait 1"), AllOf(HasSubstr(":2: "), HasSubstr("pipes burst")));

  Template::FromXml(R"(<Canvas><Text size="40" text="Far too long for its box"/></Canvas>)")
      .Instantiate();
  // A folder that can be written to leaves the overflowing label as the reason for the failure,
  // not "cannot write".
  const TemporaryFolder folder;
  EXPECT_THAT(FailureOf("shot " + (folder.Path() / "shot.png").string()), HasSubstr("overflows"));
}

TEST_F(RunnerTest, PrintsWhatCanBeSeenAndReached) {
  Play("print ui");
  EXPECT_THAT(TakePrinted(), AllOf(HasSubstr("\"12,480\""), HasSubstr("SampleUI/Open at"),
                                   HasSubstr("Fountain at"), testing::Not(HasSubstr("PostBox"))));
  Play("tap Open \n print ui");
  // TakePrinted hands over the text and forgets it: the first print held "Open at", which would
  // otherwise still be found here.
  EXPECT_THAT(TakePrinted(), AllOf(HasSubstr("Buy at"), testing::Not(HasSubstr("Open at"))));
  Play("print stats \n wait 1 \n print stats");
  // The newline before "steps" picks the second report, which counts from the first: one second at
  // 60 steps a second.
  EXPECT_THAT(TakePrinted(), AllOf(HasSubstr("\nsteps 60, mean"), HasSubstr("; objects")));
}

TEST_F(RunnerTest, TheMonkeyIsRepeatableAndCannotQuitButTheBackKeyCan) {
  const char* script = "monkey 150 \n print pref SampleOpened \n print ui";
  Play(script);
  const std::string first = TakePrinted();
  EXPECT_FALSE(Engine::QuitRequested());

  // A fresh profile keeps the second run from starting on the prefs that the first one saved,
  // while the seed stays the same.
  options_.profile /= "second";
  Start();
  Play(script);
  EXPECT_EQ(TakePrinted(), first);

  Restart();
  // The pref lists the hooks in the order they ran. It can still be read after the quit, whereas
  // the wait that follows needs a running game and fails.
  Play("back \n expect pref SampleHooks = \"pause quit disable destroy \"");
  EXPECT_THAT(FailureOf("wait 1"), HasSubstr("has quit"));
}

// A round that must keep away from a panel has random play press the back key wherever a random
// press would land in it.
TEST_F(RunnerTest, TheMonkeyPressesNothingThatItRefuses) {
  // Without a refusal the same number of actions does open the shop; otherwise the 0 expected
  // below would prove nothing.
  Play("monkey 300 \n expect pref SampleOpened > 0");
  options_.profile /= "refusing";
  Start();
  Play("monkey 300 errands refusing SampleUI/Open \n expect pref SampleOpened = 0");
  for (const char* line :
       {"monkey 10 refusing", "monkey 10 refusing Open errands", "monkey 10 sometimes"}) {
    EXPECT_THAT(FailureOf(line), HasSubstr("monkey takes errands, then refusing TARGET")) << line;
  }
}

TEST_F(RunnerTest, TheMonkeyFailsOnALockedScreenButWaitsOutAWaitPanel) {
  Start();
  // Both covers are built from this one text and differ in name alone, so it is the name WaitUI
  // that makes the monkey wait instead of calling the screen locked.
  const char* cover =
      R"(<Canvas><RectTransform name="%s" anchor="fill"><Dim/></RectTransform></Canvas>)";
  const Ref<Object> wait = Template::FromXml(Replace(cover, "%s", "WaitUI")).Instantiate();
  Play("monkey 200");
  wait->Destroy();
  Template::FromXml(Replace(cover, "%s", "Mask")).Instantiate();
  EXPECT_THAT(FailureOf("monkey 400"), HasSubstr("the screen is locked"));
}

// A paid deed offers only its fingerprint, signed by a hold: a screen the monkey can leave.
TEST_F(RunnerTest, TheMonkeyHoldsWhatAsksToBeHeld) {
  Start();
  const Ref<Object> deed =
      Template::FromXml(
          R"(<Canvas><RectTransform name="Deed" anchor="fill"><Dim/></RectTransform></Canvas>)")
          .Instantiate();
  const Ref<HoldButton> print = deed->Search("Deed")->Add<HoldButton>();
  // A quick tap does not sign: the press has to last a full second.
  print->SetHoldTime(1);
  bool signed_by_now = false;
  print->on_hold_click = [&] { signed_by_now = true; };
  Play("monkey 400");
  EXPECT_TRUE(signed_by_now);
}

// What the kill round audits: each change is in the file with the frame that made it.
TEST_F(RunnerTest, TheLedgerSumsTheChangesByReasonAndSavesThemWithTheirFrame) {
  // If the second start listened again, each change would be counted twice and the 60 coins below
  // would read 120.
  Play("keep-ledger \n keep-ledger");  // A second start changes nothing.
  const auto change = [](std::string_view side, std::string_view currency, float amount,
                         std::string_view reason) {
    // One change is two events, the amount and then its reason, which the ledger has to join: 30
    // and "RoomUpdate_Consume", sent twice, make 60 under coins:spent.
    Analytics::NewDesignEvent(Concat(side, currency, "_change_amount"), amount);
    Analytics::NewDesignEvent(Concat(side, "reason:", reason));
  };
  change("gold_Consume:", "gold", 30, "RoomUpdate_Consume");
  change("gold_get:", "gold", 12.5f, "Mission_Get");
  // This reuses a reason that also earned coins. Got and spent are summed apart, 12.5 and 20, not
  // netted.
  change("gold_Consume:", "gold", 20, "Mission_Get");
  change("gold_Consume:", "gold", 30, "RoomUpdate_Consume");
  change("diamond_consume:", "diamond", 3, "FastBuildUI_Consume");
  Analytics::NewDesignEvent("gameplay_NoUpgrade");
  // Pieces thrown away from the backpack, counted by kind.
  Analytics::NewDesignEvent("furniture_delete:51", 2);
  Analytics::NewDesignEvent("furniture_delete:51", 1);
  change("renterexp_get:", "renterexp", 200, "CloudActivity_Chess_Get");
  // The currencies that tell their own changes: a purchase is kept by what it bought too.
  TokenChanged().Emit({"festival", -30, "redeem", 35});
  // Equal purchases share a row that ends in what was bought, so 30 and 30 give 60 under
  // redeem:35. The sign decides between spent and got.
  TokenChanged().Emit({"festival", -30, "redeem", 35});
  TokenChanged().Emit({"festival", 8, "event_get"});
  ActivityChristmasManager::RefreshCoin(-60, {}, ChristmasCoinReason::Shop, 3);
  // Long enough for a frame of a sixtieth of a second, with which the changes reach the file.
  Play("wait 0.02");
  const PrefTable saved = PrefsFile(options_.profile / "prefs.db").ReadAll();
  const std::pair<std::string, std::string> sums[] = {
      {"ledger:coins:spent:RoomUpdate_Consume", "60"},
      {"ledger:coins:got:Mission_Get", "12.5"},
      {"ledger:coins:spent:Mission_Get", "20"},
      {"ledger:diamonds:spent:FastBuildUI_Consume", "3"},
      {"ledger:furniture:thrown:51", "3"},
      {"ledger:experience:got:CloudActivity_Chess_Get", "200"},
      {"ledger:festival:spent:redeem:35", "60"},
      {"ledger:festival:got:event_get", "8"},
      {"ledger:christmas:spent:christmas_shop:3", "60"},
  };
  for (const auto& [key, sum] : sums) {
    ASSERT_TRUE(saved.contains(key)) << key;
    EXPECT_EQ(saved.at(key), PrefValue(sum)) << key;
  }
  // The count catches rows that nobody asked for, such as one for gameplay_NoUpgrade, which has
  // neither amount nor reason.
  EXPECT_EQ(std::ranges::count_if(
                saved, [](const auto& entry) { return entry.first.starts_with("ledger:"); }),
            9);
}

TEST_F(RunnerTest, OptionsReachTheGameAndABadOneIsNamed) {
  std::string script;
  // An empty result means that the options were accepted and play can go on; a bad option gives a
  // nonzero code, as checked below.
  ASSERT_FALSE(
      ParseCommandLine({"--language", "English", "--debug", "--clock", "2030-05-06T07:00:00Z",
                        "--pref", "A=\"1,2\"", "--pref", "B=2.5", "-"},
                       options_, &script));
  // The absence moves the clock set above from 07:00 to 08:00.
  Play("expect pref A = 1,2 \n expect pref B = 2.5 \n away 3600");
  EXPECT_EQ(LanguageManager::Instance().CurLanguageType(), LanguageType::English);
  EXPECT_TRUE(Vals::Instance().debug_mod);
  EXPECT_EQ(DateTime::UtcNow().ToString(), "2030/05/06 08:00:00");

  for (const char* option : {"--size", "--clock", "--pref", "--language", "--seed", "--content"}) {
    testing::internal::CaptureStderr();
    EXPECT_NE(ParseCommandLine({option, "nonsense", "-"}, options_, &script).value_or(0), 0);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(option));
  }
}

// The start's panels go before the round's own taps, the offline earnings with their collect.
class SettleTest : public DistrictTest {};

TEST_F(SettleTest, ClosesWhatAStartPutsUpTheOfflineEarningsCollected) {
  options_.prefs = {{"bFirstEnterGame", 1}, {"GuideInfo", -1}};
  Start();
  Play("wait 2");
  Restart(3600);  // an hour away
  // The first wait makes sure that the panel did come up, so that settle has it to close. The zero
  // allows no further time for it to go, and the last tap fails if anything still covers the
  // button.
  Play("wait-for OfflineUI/Collect 5 \n settle \n wait-gone OfflineUI 0 \n tap MainUI/Shop");
}

}  // namespace
}  // namespace doorstep
