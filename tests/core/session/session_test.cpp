/*
 * Runs a district through starts, waits, absences and restarts, and checks what the session keeps
 * and what it credits or refunds. Tests drive the game with Play scripts and direct calls, then
 * compare singletons, prefs and reported events. A restart between the change and the check shows
 * that a value was saved, or that a credit is not given twice. The tests on NoDistrictTest leave
 * the district out and check how its questions are answered then.
 */
#include "core/session/district_answers.h"
#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "core/sound/sound_manager.h"
#include "core/wallet/wallet.h"
#include "facilities/shopkeepers/leader_manager.h"
#include "facilities/shopkeepers/leader_model.h"
#include "notices/compensation.h"
#include "platform/android/analytics.h"
#include "platform/scene/input.h"
#include "platform/storage/temporary_folder.h"
#include "save/values/balances.h"
#include "save/values/tutorial.h"
#include "shell/app/game_app.h"
#include "support/district_test.h"
#include "support/engine_test.h"
#include "support/test_tables.h"

namespace doorstep {
namespace {

using SessionTest = DistrictTest;

// Looks the component up on each call, so the answer after a Restart comes from the new scene and
// not from a reference into the old one.
float Light() { return FindOfType<DayCycle>()->Time(); }

// At least `count` events must have been recorded, or the range would start before the first one.
std::vector<DesignEvent> LastEvents(int count) {
  return {Analytics::Recent().end() - count, Analytics::Recent().end()};
}

TEST_F(SessionTest, CurrenciesAreSavedAndReported) {
  Start();
  const Ref<GameManager> session = GameManager::Instance();
  int heard = 0;
  // Counts coin changes alone: the five other currencies refreshed below must leave it at 1.
  session->OnCoinChangedHandles.Add(session, [&] { ++heard; });
  session->RefreshCoin(-350, "Test");
  // A loss is reported as a positive amount under a Consume name, so -350 becomes 350; the gain of
  // 7 below goes under a get name. The amount comes first and the reason second.
  EXPECT_THAT(LastEvents(2),
              testing::ElementsAre(DesignEvent{"gold_Consume:gold_change_amount", 350},
                                   DesignEvent{"gold_Consume:reason:Test"}));
  session->RefreshDecorationCoin(7, "Test");
  EXPECT_EQ(LastEvents(2)[0], (DesignEvent{"decorationCoin_get:diamond_change_amount", 7}));
  session->RefreshDiamond(5, "Test");
  session->RefreshRenterExp(4, "Test");
  session->RefreshLeaderdb(3, "Test");
  session->RefreshAdsSkipTickets(2, "Test");
  EXPECT_EQ(heard, 1);

  Restart();
  // A balance may go below zero: 300 coins less the 350 spent leave -50.
  Play(R"(expect pref scene1Coin = -50
          expect pref DecorationCoin = 7
          expect pref scene1Diamond = 5
          expect pref TotalRenterExp = 4
          expect pref TotalLeaderDB = 3
          expect pref AdsSkipTickets = 2)");
}

TEST_F(SessionTest, AnIdlePlayerGainsNothingUntilTheNextTapCreditsTheTime) {
  // Idleness sets in between 1199 and 1201 seconds without input, so the two waits stand on either
  // side of the limit.
  Play("wait 1199");
  const Ref<GameManager> session = GameManager::Instance();
  EXPECT_FALSE(session->IsNoOperationForLongTime());
  Play("wait 2");
  const float coins = session->GetCoin();
  // While the player is idle the gain of 100 is dropped but the cost of 1 is still taken, hence
  // coins - 1 below.
  session->RefreshCoin(100, "Test");
  session->RefreshCoin(-1, "Test");
  Play("wait 125");
  EXPECT_EQ(session->GetCoin(), coins - 1);

  // A press that is cancelled is enough to end the idle state. The 125 seconds waited are then
  // credited as 2 whole minutes.
  Input::FeedPress({270, 480});
  Input::FeedCancel();
  Play("wait 0.2");
  EXPECT_FALSE(session->IsNoOperationForLongTime());
  EXPECT_EQ(TimeManager::Instance().GetOfflinePoolMinute(), 2);
}

TEST_F(SessionTest, NightFallsAndIsStillThereAfterARestart) {
  Start();
  EXPECT_EQ(Light(), 0.5f);
  EXPECT_TRUE(DistrictReady());
  EXPECT_TRUE(IsDaytime());
  TimeManager::Instance().SetTime({.hour = 19, .minute = 58});
  // The state changes before the picture and the sound: after six seconds it is night, but the
  // light has only begun to move from 0.5 and the music still has parameter 0. Both reach 1 during
  // the next wait.
  Play("wait 6");
  EXPECT_FALSE(GameApp::Instance()->IsDay());
  EXPECT_TRUE(IsNighttime());
  EXPECT_FALSE(IsDaytime());
  EXPECT_THAT(Light(), testing::AllOf(testing::Gt(0.5f), testing::Lt(0.75f)));
  EXPECT_EQ(SoundManager::Instance()->Music().Parameter(), 0);
  Play("wait 31");
  EXPECT_EQ(Light(), 1);
  EXPECT_EQ(SoundManager::Instance()->Music().Parameter(), 1);

  // The clock runs two game minutes a second. The 37 seconds waited bring 19:58 to about 21:12,
  // and the 60 seconds away add 120 minutes, which gives 23:12.
  Restart(60);
  EXPECT_EQ(TimeManager::Instance().Time().hour, 23);
  EXPECT_EQ(Light(), 1);
}

using NoDistrictTest = EngineTest;

// What the features ask of the district's root holds with no district: it is neither day nor night,
// and what would be done is not.
TEST_F(NoDistrictTest, EveryAnswerIsTheQuietOne) {
  EXPECT_FALSE(DistrictStands());
  EXPECT_FALSE(DistrictReady());
  EXPECT_FALSE(IsDaytime());
  EXPECT_FALSE(IsNighttime());
  EXPECT_FALSE(NativeAdsShown());
  OpenNextPopUp();
  SaveSession();
  CloseDistrict();
  // Lets a frame pass, so that anything the three calls above put off gets its chance to run.
  Step();
}

// The district works out its water and electricity by itself, a moment after it starts, and tells
// it once: a HUD that redraws on the news finds it known and changes nothing.
TEST_F(NoDistrictTest, TheSupplyIsWorkedOutOnceAMomentAfterTheDistrictStartsWithNoHud) {
  const Ref<GameManager> session = Make(R"(<Object with="GameManager"/>)")->Get<GameManager>();
  int heard = 0;
  // The listener is added before the first step, so news told too early would be counted too. It
  // also checks that the flag is already set when the news arrives.
  session->OnSupplyChanged.Add(Owner::Run(), [&] {
    EXPECT_TRUE(session->FirstInitWaterAndElectric());
    ++heard;
  });
  Step();
  EXPECT_FALSE(session->FirstInitWaterAndElectric());
  RunFor(0.2f);
  EXPECT_TRUE(session->FirstInitWaterAndElectric());
  EXPECT_EQ(heard, 1);
}

TEST_F(SessionTest, AResumeCreditsTheAbsenceOnceAndLeavesTheClock) {
  // 600 seconds make 10 minutes in the pool. Had they moved the clock as well, 09:00 would have
  // become 05:00, 20 game hours later.
  Play("away 600 \n wait 0.1");
  EXPECT_EQ(TimeManager::Instance().Time().hour, 9);
  Restart();
  EXPECT_EQ(TimeManager::Instance().Time().hour, 9);
  EXPECT_EQ(TimeManager::Instance().GetOfflinePoolMinute(), 10);
}

TEST_F(SessionTest, QuittingBeforeTheClockIsSetKeepsTheSavedOne) {
  options_.scene = "Login";
  // The login scene leaves the clock unset, so a save on quitting that wrote it out would replace
  // the 5000 with zero.
  options_.prefs = {{"PrivacyStatementAndUserAgree", 1}, {"OfflineTotalSecond", "5000"}};
  Play("wait-gone LoginUI");
  ASSERT_FALSE(TimeManager::Instance().HasInitTime());
  Restart();
  Play("expect pref OfflineTotalSecond = \"5000\"");
}

TEST_F(SessionTest, FinishedMissionsAreRefundedOnce) {
  // The district reads its missions as it starts.
  const TemporaryFolder tables;
  // The rewards are powers of two, so a sum tells which missions are in it. 20001 belongs to
  // another district, and its 16 must not appear in a sum for district 1.
  WriteTable(tables.Path(), TableId::Mission,
             R"({id: 10001, RewardRenterExp: 1}, {id: 10002, RewardRenterExp: 2},
      {id: 10003, RewardRenterExp: 4}, {id: 10004, RewardRenterExp: 8},
      {id: 20001, RewardRenterExp: 16})");
  options_.content.push_back(tables.Path());
  Start();
  // An empty record owes nothing and "-1" owes the whole district: 1 + 2 + 4 + 8 = 15. Otherwise
  // the list names the missions still open, and the rest are owed: without 10004 and 10002 that is
  // 1 + 4 = 5. The unreadable "x" is passed over.
  EXPECT_EQ(RenterExpOwed(1, ""), 0);
  EXPECT_EQ(RenterExpOwed(1, "-1"), 15);
  EXPECT_EQ(RenterExpOwed(1, "10004|x|10002"), 5);

  Prefs::SetString("scene1Mission", "-1");
  CompensationForRenterExp();
  EXPECT_EQ(GameDataManager::TotalRenterExp(), 0) << "the start has looked already";
  // Clearing this mark lets the refund be worked out again; while it stands, the call above pays
  // nothing.
  GameDataManager::CompensationCollection.Set(0);
  CompensationForRenterExp();
  Play(R"(expect text CompensationUI/Amount 获得15点租客经验
          tap CompensationUI/Confirm
          expect pref TotalRenterExp = 15)");
}

// Each shopkeeper owned is refunded what a draw costs less than it did, once.
TEST_F(SessionTest, OwnedShopkeepersAreRefundedOnce) {
  Start();
  LeaderModel& shopkeepers = *LeaderManager::Instance().GetModel<LeaderModel>();
  shopkeepers.AddLeader(101, 0, LeaderGetType::Debug);
  // Counted after the addition, so the sum holds whatever shopkeepers the start has already given.
  const int owned = shopkeepers.GetMyLeaderAllAmount();
  ASSERT_GT(owned, 0);
  const int before = Wallet::Instance().GetDiamond();
  CompensationForLeader();
  EXPECT_EQ(Wallet::Instance().GetDiamond(), before + owned * 20);  // 50 less the price of 30
  // The diamonds are in the wallet before this tap, unlike the renter experience above, which is
  // checked after its dialog is confirmed.
  Play("tap CompensationUI/Confirm");
  CompensationForLeader();
  EXPECT_EQ(Wallet::Instance().GetDiamond(), before + owned * 20) << "paid once";
}

}  // namespace
}  // namespace doorstep
