// The card manager in a running district, on the seasons of the game's own table: which season is
// current, packs, duplicates, the saved state across a restart, and a season's end.

#include <gtest/gtest.h>

#include "core/session/time_manager.h"
#include "core/wallet/wallet.h"
#include "economy/rewards/panels/reward_gain_ui.h"
#include "events/cards/card_system.h"
#include "platform/storage/prefs.h"
#include "save/values/collection_cards.h"
#include "settings/redemption.h"
#include "support/district_test.h"

namespace doorstep {
namespace {
namespace GDM = GameDataManager;

class CardSystemTest : public DistrictTest {
 protected:
  // The second zone open gives prosperity 8; the server's clock is eight hours ahead of UTC.
  void StartAt(DateTime server_time) {
    options_.prefs.push_back({"scene1open_zone_id", 2});
    options_.clock = server_time.AddHours(-8).Ticks();
    Start();
  }
  CollectionCardSystemManager& Cards() { return CollectionCardSystemManager::Instance(); }
};

TEST_F(CardSystemTest, APackGivesAFragmentOfItsStarAndADuplicateBecomesPoints) {
  StartAt(DateTime(2027, 1, 4, 12));
  CollectionCardSystemManager& cards = Cards();
  ASSERT_TRUE(cards.bInit);
  ASSERT_TRUE(cards.bInActivity());
  EXPECT_EQ(GDM::CollectionCardLastActivityID(), cards.GetCurrentActivityID());
  EXPECT_EQ(GDM::CollectionCardNewActivity(), 1) << "the first run starts the state afresh";
  EXPECT_EQ(cards.GetActivityAllFragmentCount(), 72);

  for (int i = 0; i < 40; ++i) cards.OpenMultiPackage(2, 1, "debug", false);
  ASSERT_EQ(cards.PackageInfoList.size(), 40u);
  int duplicates = 0, points = 0;
  for (const PackageInfo& pack : cards.PackageInfoList) {
    ASSERT_EQ(pack.AllFragment.size(), 2u);
    EXPECT_EQ(pack.AllFragment.front().iStar, 2) << "a pack holds one of its own star";
    EXPECT_LE(pack.AllFragment.back().iStar, 2);
    duplicates += static_cast<int>(pack.SameFragment.size());
    for (const CollectionCardFragment& same : pack.SameFragment) {
      points += cards.GetConvertedPoint(same.iStar);
    }
  }
  EXPECT_EQ(cards.GetAllOwnFragmentCount() + duplicates, 80) << "every draw is kept once";
  EXPECT_GT(duplicates, 0);
  EXPECT_EQ(cards.GetCurrentCollectionPoint(), points);
  EXPECT_EQ(GDM::CollectionCardSystemExchangePoint(), points);

  // Points never fall below nothing.
  cards.ExchangePointChange(-points - 50, "default");
  EXPECT_EQ(GDM::CollectionCardSystemExchangePoint(), 0);

  // Four weeks on, the time away resets the clock: the next season's album starts empty.
  const int season = cards.GetCurrentActivityID();
  cards.PackageInfoList.clear();
  Play("away 2419200 \n wait 2");
  EXPECT_EQ(cards.GetCurrentActivityID(), season + 1);
  EXPECT_EQ(cards.GetAllOwnFragmentCount(), 0);
  cards.OpenMultiPackage(1, 1, "debug", false);
  EXPECT_EQ(cards.PackageInfoList.size(), 1u);
  EXPECT_EQ(cards.GetAllOwnFragmentCount(),
            2 - static_cast<int>(cards.PackageInfoList[0].SameFragment.size()));
}

TEST_F(CardSystemTest, ARestartKeepsTheStateAndANewSeasonPaysTheOldOnesCards) {
  StartAt(DateTime(2027, 1, 4, 12));
  CollectionCardSystemManager& cards = Cards();
  const int season = cards.GetCurrentActivityID();
  const CollectionCard first = cards.GetCardList().front();
  for (const CollectionCardFragment& fragment : first.Fragments) {
    cards.GetNewFragmentAndSaveData(fragment, "test");
  }
  cards.ExchangePointChange(33, "default");
  cards.WatchedAds();
  cards.SetFreeGetData();
  cards.ShopAdd(3);
  cards.BoughtItem(7);  // Kept for a purchase layer, which nothing offers.
  cards.BoughtItem(7);
  EXPECT_EQ(GDM::CollectionCardShopRechargeLimitData(), "7:2");

  Restart(60);
  EXPECT_EQ(Cards().GetCurrentActivityID(), season);
  EXPECT_EQ(Cards().GotFragmentArr(first.iImageIndex).size(), 9u);
  EXPECT_EQ(Cards().GetCurrentCollectionPoint(), 33);
  EXPECT_EQ(Cards().GetAdsWatchedCount(), 1);
  EXPECT_EQ(Cards().GetFreeGetData(), TimeManager::Instance().GetServerDateTime().DayStamp());
  EXPECT_EQ(Cards().GetGNShopLimit(3), 1);
  EXPECT_EQ(Cards().GetPurchaseBoughtCount(7), 2);
  EXPECT_EQ(Cards().GetPurchaseBoughtCount(8), 0);

  // Closed over the season's end: the next start pays the complete card and starts afresh.
  const int diamonds = Wallet::Instance().GetDiamond();
  Restart(4 * 7 * 24 * 3600);
  EXPECT_EQ(Wallet::Instance().GetDiamond(), diamonds + 10) << "the first card's diamonds";
  EXPECT_NE(Cards().GetCurrentActivityID(), season);
  EXPECT_EQ(Cards().GetAllOwnFragmentCount(), 0);
  EXPECT_EQ(Cards().GetCurrentCollectionPoint(), 0);
  EXPECT_EQ(GDM::CollectionCardFragmentList(), "");
  EXPECT_EQ(GDM::CollectionCardLastActivityID(), Cards().GetCurrentActivityID());
  EXPECT_EQ(GDM::CollectionCardNewActivity(), 1);
}

TEST_F(CardSystemTest, AClaimIsPaidOnceAndOnlyWhenTheCardIsComplete) {
  StartAt(DateTime(2027, 1, 4, 12));
  CollectionCardSystemManager& cards = Cards();
  const CollectionCard card = cards.GetCardList().front();
  EXPECT_FALSE(cards.ClaimCard(card.iImageIndex)) << "nothing owned";
  for (const CollectionCardFragment& fragment : card.Fragments) {
    cards.GetNewFragmentAndSaveData(fragment, "test");
  }
  EXPECT_TRUE(cards.ClaimCard(card.iImageIndex));
  EXPECT_FALSE(cards.ClaimCard(card.iImageIndex)) << "a second tap pays nothing";
  EXPECT_EQ(GDM::CollectionCardRewardGetList(), std::to_string(card.iImageIndex));
  EXPECT_FALSE(cards.ClaimAlbum());
}

// The seasons are read from the table once a run; each reset of the clock reads the saved state
// into them anew, and keeps nothing of what it read the time before.
TEST_F(CardSystemTest, EachResetReadsTheSavedStateAnewIntoTheKeptSeasons) {
  StartAt(DateTime(2027, 1, 4, 12));
  CollectionCardSystemManager& cards = Cards();
  const CollectionCard first = cards.GetCardList().front();
  for (const CollectionCardFragment& fragment : first.Fragments) {
    cards.GetNewFragmentAndSaveData(fragment, "test");
  }
  cards.ExchangePointChange(12, "default");
  cards.Init();
  EXPECT_EQ(cards.GotFragmentArr(first.iImageIndex).size(), 9u);
  EXPECT_EQ(cards.GetCurrentCollectionPoint(), 12);

  GDM::CollectionCardFragmentList.Set(std::to_string(first.iImageIndex) + ":4");
  GDM::CollectionCardSystemExchangePoint.Set(0);
  cards.Init();
  EXPECT_EQ(cards.GetAllOwnFragmentCount(), 1);
  EXPECT_EQ(cards.GetCurrentCollectionPoint(), 0);
  EXPECT_EQ(cards.AllCollectionActivities.size(), 131u) << "the table read once, not again";
}

// A season's last instant is inside it and inside the next: the entrance ends it once, pays its
// whole card once, and the next season takes over.
TEST_F(CardSystemTest, ASeasonEndsOnceAtItsLastInstant) {
  options_.prefs = {{"CollectionCardLastActivityID", 13},
                    {"CollectionCardFragmentList", "201:0-1-2-3-4-5-6-7-8"}};
  StartAt(DateTime(2027, 1, 31, 23, 59, 59));
  EXPECT_EQ(Cards().GetCurrentActivityID(), 13);
  Play("wait 3 \n wait-for RewardGainUI 2 \n back \n wait 3");
  EXPECT_EQ(Wallet::Instance().GetDiamond(), 10) << "the card's diamonds, once";
  EXPECT_EQ(Cards().GetCurrentActivityID(), 14);
  EXPECT_EQ(GDM::CollectionCardLastActivityID(), 14);
  EXPECT_TRUE(Cards().bInActivity());
  Play("wait 3");
  EXPECT_FALSE(RewardGainUI::InstanceIsActive()) << "no second end";
  EXPECT_EQ(Wallet::Instance().GetDiamond(), 10);
}

// The state read back puts a card's fragments in the card's order; a state that names a card not in
// the album cannot be read, and the season starts afresh rather than keep half of it.
TEST_F(CardSystemTest, TheSavedFragmentsComeBackInCardOrderOrNotAtAll) {
  options_.prefs = {{"CollectionCardLastActivityID", 13},
                    {"CollectionCardFragmentList", "202:4-0|201:8"},
                    {"CollectionCardNewAction", 0}};
  StartAt(DateTime(2027, 1, 4, 12));
  ASSERT_EQ(Cards().GetAllOwnFragmentCount(), 3);
  Cards().GetNewFragmentAndSaveData(*Cards().GetFragmentDataByIndex(201, 2), "test");
  EXPECT_EQ(GDM::CollectionCardFragmentList(), "202:0-4|201:8-2");
  EXPECT_EQ(GDM::CollectionCardNewActivity(), 0) << "the same season: nothing reset";

  GDM::CollectionCardFragmentList.Set("202:0|999:1");
  GDM::CollectionCardSystemExchangePoint.Set(50);
  Play("wait 0.1");
  Restart(60);
  EXPECT_EQ(Cards().GetAllOwnFragmentCount(), 0);
  EXPECT_EQ(GDM::CollectionCardFragmentList(), "");
  EXPECT_EQ(GDM::CollectionCardSystemExchangePoint(), 0);
  EXPECT_EQ(GDM::CollectionCardNewActivity(), 1);
  EXPECT_EQ(GDM::CollectionCardLastActivityID(), 13);
}

// A gift code's packs open in season and are paid in diamonds out of it; its points go to the
// album.
TEST_F(CardSystemTest, AGiftCodeGivesPacksInSeasonAndDiamondsOutOfIt) {
  constexpr char kCode[] = R"({"CollectionPackage": "2:3", "CollectionExchangePoint": 30})";
  StartAt(DateTime(2027, 1, 4, 12));
  ParseMsg(kCode, {});
  EXPECT_EQ(Wallet::Instance().GetDiamond(), 0);
  EXPECT_GT(Cards().GetAllOwnFragmentCount(), 0);
  EXPECT_LE(Cards().GetAllOwnFragmentCount(), 6) << "three packs of two";
  EXPECT_GE(Cards().GetCurrentCollectionPoint(), 30);
  Play("wait-for CollectionCardOpenPackageAnimationUI 1");

  options_.prefs.clear();  // The first zone alone: prosperity 1, no season for the player.
  options_.profile += "-new";
  Start();
  ParseMsg(kCode, {});
  EXPECT_EQ(Wallet::Instance().GetDiamond(), 3 * 25);
  EXPECT_TRUE(Cards().PackageInfoList.empty());
}

}  // namespace
}  // namespace doorstep
