/*
 * Sets saved values through their accessors and checks what is read back, what reaches the
 * preference store and which analytics events are sent. Values tied to a day or an expiry need the
 * server's time, so their tests call GetServerTime first and may then move the clock with GoToUtc;
 * one test leaves it out to check what holds without it. Others cover the parsing of text values
 * and the mending of bad ones.
 */
#include "core/session/time_manager.h"
#include "decoration/backpack/backpack_local_data.h"
#include "economy/daily/daily_reset.h"
#include "notices/store_notice.h"
#include "platform/android/analytics.h"
#include "platform/base/assets.h"
#include "platform/base/clock.h"
#include "platform/scene/object.h"
#include "platform/storage/prefs_file.h"
#include "rooms/income.h"
#include "save/values/activities.h"
#include "save/values/balances.h"
#include "save/values/codecs.h"
#include "save/values/daily.h"
#include "save/values/economy_events.h"
#include "save/values/game.h"
#include "save/values/links.h"
#include "save/values/offers.h"
#include "save/values/settings.h"
#include "support/server_test.h"
#include "support/test_tables.h"
#include "tables/festival.h"

namespace doorstep::GameDataManager {
namespace {

using testing::ElementsAre;

class SavedValuesTest : public ServerTest {
 protected:
  void GetServerTime() {
    StartServer();
    FetchTime();
  }
  void FetchTime() {
    TimeManager::Instance().RequestServerTime();
    Step();
    ASSERT_TRUE(TimeManager::Instance().IsGetServerTime());
  }
  // Skips the wall clock by the distance to the wanted time, then asks the server again so that
  // its date follows.
  void GoToUtc(DateTime time) {
    Clock::SkipWallClock((time - DateTime::UtcNow()).TotalSeconds());
    FetchTime();
  }
  static std::vector<std::string> Events() {
    std::vector<std::string> names;
    for (const DesignEvent& event : Analytics::Recent()) names.push_back(event.name);
    return names;
  }
};

TEST_F(SavedValuesTest, TheEngineCommitsEachFrameAndThePlayerHearsOfDamage) {
  const TempDir profile;
  EngineOptions options = TestEngineOptions();
  options.profile_dir = profile.Path();
  const auto file = profile.Path() / "prefs.db";
  Restart(options);
  Diamond.Set(7);
  EXPECT_TRUE(PrefsFile(file).ReadAll().empty());
  Step();
  EXPECT_EQ(PrefsFile(file).ReadAll(), (PrefTable{{"scene1Diamond", 7}}));
  EXPECT_FALSE(TakeStoreNoticeText());

  // No Step follows, so the 8 expected below shows that closing the engine commits as well, and
  // that the backup holds that last value.
  Diamond.Add(1);
  Restart();
  WriteFile(file, "garbage");
  Restart(options);
  EXPECT_EQ(Diamond(), 8);
  EXPECT_THAT(TakeStoreNoticeText(), testing::Optional(testing::HasSubstr("备份")));
  Restart();
}

TEST_F(SavedValuesTest, MendsTheCurrentDistrict) {
  GetMaxSceneID.Set(0);
  EXPECT_EQ(GetMaxSceneID(), 1);
  GetMaxSceneID.Set(2);
  // The current district is held between 1 and the highest reached, here 2: 4 becomes 2, and 0
  // becomes 1.
  for (const auto& [stored, mended] : {std::pair{4, 2}, {0, 1}, {2, 2}}) {
    CurrentSceneID.Set(stored);
    EXPECT_EQ(GetCurrentSceneName(), Concat("Scene", mended, "_new"));
    EXPECT_EQ(CurrentSceneID(), mended);
  }
}

TEST_F(SavedValuesTest, Codecs) {
  EXPECT_EQ(ParseToString(*ParseToDictionary("3=10&junk&&1=-5")), "1=-5&3=10");
  EXPECT_TRUE(ParseToDictionary("")->empty());
  // A repeated key or a value that is not a number rejects the whole dictionary, while a piece
  // without "=" is skipped. A list only drops its bad pieces, but an empty text is refused as a
  // list and accepted as a dictionary.
  EXPECT_FALSE(ParseToDictionary("1=5&1=6"));
  EXPECT_FALSE(ParseToDictionary("1=a"));
  EXPECT_EQ(ParseToString(*ParseToList("|4|x|7")), "4|7");
  EXPECT_FALSE(ParseToList(""));
  EXPECT_EQ(GetColorFromHex("FF0000"), Color::Rgb(0xFF0000));
  EXPECT_EQ(GetColorFromHex("#nothing"), kClear);
}

TEST_F(SavedValuesTest, CoinsAndIncome) {
  EXPECT_THAT((std::vector{GetCoin(0), GetCoin(1), GetCoin(2), GetCoin(3), GetCoin(4), GetCoin(5)}),
              ElementsAre(300, 300, 2600, 1200, 480, 300));
  // A stored 0 must count as saved, or the district would get its starting 2600 again.
  SetCoin(2, 0);
  EXPECT_EQ(Prefs::GetFloat("scene2Coin", -1), 0);
  // The results fit twice the rate, raised by the percentage and rounded to the nearest: 20.5 x
  // 1.1 = 22.55 gives 23, 20.5 gives 21, and 20.008 gives 20, which rounding up would make 21.
  EXPECT_EQ(IncomeOneMinute(10.25f, 10), 23);
  EXPECT_EQ(IncomeOneMinute(10.25f, 0), 21);
  EXPECT_EQ(IncomeOneMinute(10.004f, 0), 20);
  GetMaxSceneID.Set(3);
  MaxSceneTotalIncomeOneMinute.Set(40);
  EXPECT_EQ(GetMaxSceneTotalIncomeWithMinutes(10), 400);
}

TEST_F(SavedValuesTest, DailyCountersResetOnceAtServerMidnight) {
  const auto count_one_of_each = [] {
    AddWatchAdsCount();
    DailyRollCount.Add(1);
    VideoGetDiamondCount.Add(1);
    AddExchangeCoinCount(2, 1);
    GetBackpackLoadData().AddExchangeCount(2, 1);
    return std::vector{DailyAdsCount(), DailyRollCount(), VideoGetDiamondCount(),
                       GetTodayExchangeCoinCount(2),
                       GetBackpackLoadData().GetTodayExchangeCount(2)};
  };
  GetServerTime();
  // The server's day turns at 16:00 UTC: the count restarts at 16:00:01 but goes on to 3 past
  // midnight UTC. The last visit is on the same day and month a year later, so the year must count
  // too.
  const std::pair<DateTime, int> kVisits[] = {
      {{2027, 1, 4, 2}, 1},        {{2027, 1, 4, 15, 59, 58}, 2}, {{2027, 1, 4, 16, 0, 1}, 1},
      {{2027, 1, 4, 16, 0, 5}, 2}, {{2027, 1, 5, 0, 0, 1}, 3},    {{2028, 1, 5, 0, 0, 1}, 1}};
  for (const auto& [utc, expected] : kVisits) {
    GoToUtc(utc);
    EXPECT_THAT(count_one_of_each(), testing::Each(expected)) << utc.ToString();
  }
  EXPECT_EQ(TotalAdsCount(), 6);
  // Year times 1000 plus the day of the year: 2028 x 1000 + 5.
  EXPECT_EQ(Prefs::GetInt("ExchangeDecorationTime2"), 2028'005);
}

TEST_F(SavedValuesTest, NothingRollsOverOrRunsWithoutServerTime) {
  DailyAdsCount.Set(3);
  // Even an expiry at the largest int gives nothing without server time, and the daily reward
  // counts as taken, so it cannot be claimed offline.
  RemoveAdsExpireClock.Set(INT_MAX);
  RefreshWatchAdsRewardTime();
  EXPECT_EQ(DailyAdsCount(), 3);
  EXPECT_FALSE(IsRemoveAdsLeft());
  EXPECT_TRUE(IsReceiveRewardToday());
}

TEST_F(SavedValuesTest, EntitlementsRunToTheirLastSecond) {
  GetServerTime();
  Step(10);
  const auto now = static_cast<int>(
      (TimeManager::Instance().GetServerDateTime() - DateTime::UnixEpoch()).TotalSeconds());
  RemoveAdsExpireClock.Set(now);
  OfflineTimeExpireClock.Set(now - 1);
  DailyRewardExpireClock.Set(now + 1);
  EXPECT_TRUE(IsRemoveAdsLeft());
  EXPECT_FALSE(IsOfflineTimeLeft());
  EXPECT_TRUE(IsDailyRewardLeft());
  // The server's midnight must fall between these two receipts, 8 and 10 hours ago, so the pair
  // depends on the time of day that the test's clock shows.
  DailyRewardReceiveTimeClock.Set(now - 8 * 3600);
  EXPECT_TRUE(IsReceiveRewardToday());
  DailyRewardReceiveTimeClock.Set(now - 10 * 3600);
  EXPECT_FALSE(IsReceiveRewardToday());
}

TEST_F(SavedValuesTest, ClocksAreMendedAndReportedOnce) {
  // Writes past the setter, so the mending happens on reading. Two reads send one event.
  Prefs::SetInt("RemoveAdsExpireClock", -5);
  EXPECT_EQ(RemoveAdsExpireClock() + RemoveAdsExpireClock(), 0);
  LastLoginTimeClock.Set(-2);
  // This clock is mended to -1 rather than 0, and its event carries the mended value, not the -5
  // given.
  SetRechargeCloseClock(7, -5);
  EXPECT_EQ(GetRechargeCloseClock(7), -1);
  EXPECT_THAT(Events(), ElementsAre("TimeError_Get:RemoveAdsExpireClock:-5",
                                    "TimeError_Set:LastLoginTimeClock:-2",
                                    "TimeError_Set:RechargeCloseTime7:-1"));
}

TEST_F(SavedValuesTest, OffersRewriteOnePieceOfTheirText) {
  EXPECT_EQ(CurrentRechargeID(), -1);
  SetCurrentRechargeID(12);
  EXPECT_EQ(CurrentRechargeTime(), DateTime(1970, 5, 5, 3));
  // Only the date piece changes, and only to the hour: 9:30 is kept as 9, and the id 12 stays.
  SetCurrentRechargeTime(DateTime(2027, 11, 4, 9, 30));
  EXPECT_EQ(CurrentRechargeData(), "2027-11-4-9:12");
  CurrentRechargeData.Set("junk");
  EXPECT_EQ(CurrentRechargeTime(), DateTime(1971, 5, 5));
  EXPECT_EQ(CurrentRechargeID(), -1);
  for (const int level : {2, 2, 0}) SetBF2023GetLevel(level);
  EXPECT_EQ(BF2023RewardGetLevel(), ":2:0");
}

TEST_F(SavedValuesTest, EconomyEventsNameTheirBrackets) {
  // Each bracket's upper bound is exclusive: 9 falls under 10, 10 under 500, and 500 in the one
  // above.
  for (const int amount : {9, 10, 500}) GAPoint_DiamondPoint(false, "E", amount);
  GAPoint_DiamondPointFromReason("Mission_Get");
  GAPoint_DiamondPointFromReason("Other_Get");
  Diamond.Set(4999);
  GAPoint_DiamondGrade(3);
  SetCoin(1, 1e12f);
  GAPoint_GoldGrade(3);
  EXPECT_THAT(Events(), ElementsAre("DiamondPoint:Consume:E:10", "DiamondPoint:Consume:E:500",
                                    "DiamondPoint:Consume:E:Over_500", "DiamondPoint:Get:Mission",
                                    "DiamondGrade:3:5000_Over", "GoldGrade:3:10E_Over"));
}

TEST_F(SavedValuesTest, TheOneRunViewModeIsNotSaved) {
  SetVisionMode(2);
  EXPECT_EQ(VisionMode(), 1);
  EXPECT_FALSE(Prefs::HasKey("VisionMode"));
  SetVisionMode(0);
  EXPECT_EQ(VisionMode(), 0);
}

TEST_F(SavedValuesTest, GroupKeysChangeOnlyForAWholeReply) {
  const std::string whole = R"({"AndroidKey":"a","IOSKey":"b","IOSNumber":"c"})";
  EXPECT_TRUE(GetQQGroupKeyAndNumber(0, whole));
  const std::pair<int, std::string> kRefused[] = {
      {1, whole},
      {0, "not JSON"},
      {0, "[]"},
      {0, R"({"AndroidKey":"x","IOSKey":7,"IOSNumber":"y"})"}};
  // The last reply has a good AndroidKey beside an IOSKey of the wrong type. The "a" must survive
  // it, so nothing may be stored until the whole reply has been read.
  for (const auto& [result, data] : kRefused) {
    SCOPED_TRACE(data);
    EXPECT_FALSE(GetQQGroupKeyAndNumber(result, data));
  }
  EXPECT_EQ(QQGroupKeys().android_key, "a");
  EXPECT_EQ(QQGroupKeys().ios_number, "c");
}

TEST_F(SavedValuesTest, EachFestivalHasItsOwnBonusKey) {
  UseTable(TableId::Festival,
           R"({id: 1, FestivalFlag: "Spring", FestivalTime: "2027/02/06 2027/02/12"},
                                 {id: 2, FestivalFlag: "Spring2028"})");
  EXPECT_EQ(BonusKeyOf(FestivalReps().GetByPK(1)), "FestivalBonusFlag_Spring");
  EXPECT_EQ(BonusKeyOf(FestivalReps().GetByPK(2)), "FestivalBonusFlag_Spring2028");
  // Before the server's date is known there is no festival, and the key is nobody's.
  SetFestivalBonusState(1);
  EXPECT_EQ(Prefs::GetInt("FestivalBonusFlag"), 1);
  EXPECT_EQ(Prefs::GetInt("FestivalBonusFlag_Spring"), 0);
}

}  // namespace
}  // namespace doorstep::GameDataManager
