// The house's furniture shop, played by taps: a piece bought with the stepper, a figure locked by
// its career's stars, and what was bought kept over a restart.

#include <algorithm>
#include <limits>

#include "core/language/language_manager.h"
#include "core/wallet/wallet.h"
#include "decoration/backpack/backpack_local_data.h"
#include "decoration/editor/grid_building_system.h"
#include "decoration/shop/furniture_shop_ui.h"
#include "platform/base/format.h"
#include "rooms/tenants/renter_star_manager.h"
#include "save/values/decoration.h"
#include "save/values/tutorial.h"
#include "shell/hud/main_ui.h"
#include "support/district_test.h"
#include "tables/building_furniture_theme.h"
#include "tables/building_system_furniture.h"
#include "tables/pet.h"
#include "tables/profession.h"

namespace doorstep {
namespace {

constexpr int kBedsideTable = 5, kHomebody = 20, kHomebodyCareer = 1001;

TEST(FurnitureShopPrices, TotalInSixtyFourBitsAndStopAtWhatCanBePaid) {
  EXPECT_EQ(TotalPrice(3, 40), 120);
  EXPECT_EQ(TotalPrice(std::numeric_limits<int>::max(), 150), int64_t(2147483647) * 150);
  const struct {
    int64_t balance;
    int price, count;
  } kCases[] = {{130, 40, 3},
                {120, 40, 3},
                {39, 40, 0},
                {0, 40, 0},
                {int64_t(1) << 40, 1, std::numeric_limits<int>::max()},
                {500, 0, std::numeric_limits<int>::max()}};
  for (const auto& [balance, price, count] : kCases) {
    EXPECT_EQ(AffordableCount(balance, price), count) << balance << " at " << price;
  }
}

class FurnitureShopTest : public DistrictTest {
 protected:
  static BackpackLocalData& Backpack() { return GameDataManager::GetBackpackLoadData(); }
  static int Held(int id) { return BackpackLocalData::GetBackpackFurnitureCountByID(id); }
  bool Shown(std::string_view path) { return FailureOf(Concat("wait-for ", path, " 0")).empty(); }

  void EnterHouse(int coins) {
    options_.language = LanguageType::English;
    Start();
    ASSERT_TRUE(WalkIntoHouse());
    Backpack().SetDecorationCoin(coins);
  }
};

// Three bedside tables at 40 with 130 coins: the stepper stops at three, ten coins are left, and
// a restart keeps both the coins and the pieces.
TEST_F(FurnitureShopTest, ThreeBoughtWithTheStepperAndKept) {
  EnterHouse(130);
  const int before = Held(kBedsideTable);
  Play("tap BuildingSystemMainUI/Shop \n wait-for FurnitureShopUI 2 \n wait 0.6");
  const Ref<FurnitureShopUI> shop = FurnitureShopUI::Instance();
  EXPECT_EQ(shop->CurPage(), FurnitureShopUI::Page::Theme);
  Play("tap FurnitureShopUI/NormalTabBtn \n wait 0.3");
  Play("expect text FurnitureShopUI/DecorationNum 130");
  const std::vector<int>& beds = shop->NormalIds();
  const auto at = std::ranges::find(beds, kBedsideTable);
  ASSERT_NE(at, beds.end());
  Play(Concat("tap FurnitureShopUI/NormalFurnitureUI/Content/*[", at - beds.begin(), "] \n",
              "wait-for FurnitureShopUI/BuyUI 1 \n wait 0.4 \n",
              "expect text FurnitureShopUI/BuyFurnitureName \"Bedside Table\" \n",
              "tap FurnitureShopUI/AddButton \n tap FurnitureShopUI/AddButton"));
  EXPECT_EQ(shop->BuyCount(), 3);
  Play("expect text FurnitureShopUI/BuyPrice 120");
  // A fourth is more than the coins pay for: the plus stops, and so does a typed count.
  Play("tap FurnitureShopUI/AddButton");
  EXPECT_EQ(shop->BuyCount(), 3);
  Play("tap FurnitureShopUI/BuyNum \n type 99999999999");
  EXPECT_EQ(shop->BuyCount(), 3);
  Play(
      "expect text FurnitureShopUI/BuyPrice 120 \n tap FurnitureShopUI/BuyButton \n"
      "wait-for FurnitureShopUI/BuySuccessUI 1 \n"
      "expect text FurnitureShopUI/BuySuccessTitle \"It's yours!\" \n"
      "expect text FurnitureShopUI/DecorationNum 10");
  EXPECT_EQ(BackpackLocalData::DecorationCoin(), 10);
  EXPECT_EQ(Held(kBedsideTable), before + 3);
  Play("tap FurnitureShopUI/BuySuccessUI/Close \n wait-gone FurnitureShopUI/BuySuccessUI 1");

  // Ten coins buy no table: the price shows red and the buy button does nothing.
  Play(Concat("tap FurnitureShopUI/NormalFurnitureUI/Content/*[", at - beds.begin(), "] \n",
              "wait-for FurnitureShopUI/BuyUI 1 \n wait 0.4 \n tap FurnitureShopUI/BuyButton"));
  EXPECT_EQ(Held(kBedsideTable), before + 3);
  EXPECT_FALSE(Shown("FurnitureShopUI/BuySuccessUI"));
  Play("back \n wait-gone FurnitureShopUI/BuyUI 1 \n back \n wait-gone FurnitureShopUI 2");

  Restart();
  EXPECT_EQ(BackpackLocalData::DecorationCoin(), 10);
  EXPECT_EQ(Held(kBedsideTable), before + 3);
}

// A covering, sold once and never used up, was shown for sale before one came into the backpack by
// another way: the buy pays nothing for what would not come.
TEST_F(FurnitureShopTest, APieceSoldOnceIsNotPaidForAgain) {
  EnterHouse(10000);
  const auto rows = BuildingSystemFurnitureReps();
  const auto covering = std::ranges::find_if(rows, [](const BuildingSystemFurnitureRow& row) {
    return row.BuyCount() == 1 && row.ThemeType() == 0 && row.NeedDecorationCoins() > 0;
  });
  ASSERT_NE(covering, rows.end());
  const int id = (*covering).Id();
  ASSERT_EQ(Held(id), 0);
  Play("tap BuildingSystemMainUI/Shop \n wait-for FurnitureShopUI 2 \n wait 0.6");
  const Ref<FurnitureShopUI> shop = FurnitureShopUI::Instance();
  shop->InitBuyUI(id, nullptr);
  Backpack().AddFurnitureIntoBackPack(id, 1);
  shop->OnBuyButtonClick();
  EXPECT_EQ(BackpackLocalData::DecorationCoin(), 10000);
  EXPECT_EQ(Held(id), 1);
}

// Once the shop's chain has run, the first purchase that leaves 50 decoration coins or fewer starts
// the chain that leads to the bank; one that leaves 51 does not, and it never runs twice.
TEST_F(FurnitureShopTest, SpendingDownToFiftyCoinsShowsTheWayToTheBankOnce) {
  EnterHouse(171);
  GameDataManager::BuildingHomeGuideInfo.Set(4);
  Play(
      "tap BuildingSystemMainUI/Shop \n wait-for FurnitureShopUI 2 \n wait 0.6 \n"
      "tap FurnitureShopUI/NormalTabBtn \n wait 0.3");
  const std::vector<int>& beds = FurnitureShopUI::Instance()->NormalIds();
  const auto at = std::ranges::find(beds, kBedsideTable);
  ASSERT_NE(at, beds.end());
  const auto buy = [&](int count) {
    std::string more;
    for (int i = 1; i < count; ++i) more += "tap FurnitureShopUI/AddButton \n";
    Play(Concat(
        "tap FurnitureShopUI/NormalFurnitureUI/Content/*[", at - beds.begin(), "] \n",
        "wait-for FurnitureShopUI/BuyUI 1 \n wait 0.4 \n", more,
        "tap FurnitureShopUI/BuyButton \n wait-for FurnitureShopUI/BuySuccessUI 1 \n"
        "tap FurnitureShopUI/BuySuccessUI/Close \n wait-gone FurnitureShopUI/BuySuccessUI 1 \n"
        "wait 0.5"));
  };
  buy(3);
  EXPECT_EQ(BackpackLocalData::DecorationCoin(), 51);
  EXPECT_FALSE(Shown("GuideUI"));
  EXPECT_EQ(GameDataManager::BuildingHomeGuideInfo(), 4);

  buy(1);
  EXPECT_EQ(GameDataManager::BuildingHomeGuideInfo(), 5);
  // The investor opens it and the landlady, who keeps the bank, takes over.
  Play(
      "wait-for GuideUI 2 \n wait 2.5 \n expect text GuideUI/Dialogue/Box/Name/Label Investor \n"
      "tap GuideUI/Dialogue/Box \n wait 2.5 \n"
      "expect text GuideUI/Dialogue/Box/Name/Label Landlady \n follow-guide \n"
      "wait-for BankUI 2 \n back \n wait-gone BankUI 2");

  Backpack().SetDecorationCoin(60);
  buy(1);
  EXPECT_FALSE(Shown("GuideUI"));
}

// A figure whose career is short of its top star shows the stars it lacks and the way to the
// collection book; at the top star it is for sale. The page lists a person of every career and a
// pet of every breed, the homebody first.
TEST_F(FurnitureShopTest, AFigureWaitsForItsCareersTopStar) {
  EnterHouse(500);
  Play(
      "tap BuildingSystemMainUI/Shop \n wait-for FurnitureShopUI 2 \n wait 0.6 \n"
      "tap FurnitureShopUI/FriendTabBtn \n wait 0.3");
  const Ref<FurnitureShopUI> shop = FurnitureShopUI::Instance();
  ASSERT_FALSE(shop->FriendIds().empty());
  EXPECT_EQ(shop->FriendIds().front(), kHomebody);
  EXPECT_EQ(shop->FriendIds().size(), size_t(ProfessionReps().Count()));
  Play(
      "tap FurnitureShopUI/Class8 \n wait 0.3 \n"
      "wait-for FurnitureShopUI/FriendFurnitureUI/Content/*[0]/FriendLockFlag 1 \n"
      "tap FurnitureShopUI/FriendFurnitureUI/Content/*[0] \n wait-for NormalNoticeUI_Close 1 \n"
      "expect text NormalNoticeUI_Close/Content \"Bring a career that keeps this kind of pet to "
      "its "
      "top star to invite it (1 of 5 stars now). Stars are added on the career's page of the "
      "Album, with tenant experience.\" \n"
      "tap NormalNoticeUI_Close/Confirm \n wait-for SecondConfirmUI 1 \n"
      "tap SecondConfirmUI/Cancel \n wait-gone SecondConfirmUI 1");
  EXPECT_EQ(shop->FriendIds().size(), size_t(PetReps().Count()));
  Play("tap FurnitureShopUI/Class7 \n wait 0.3");
  const int top = int(ProfessionReps().GetByPK(kHomebodyCareer).UpgradeExpArray().size());
  const int stars = RenterStarManager::Instance().GetStarNumByRenterType(kHomebodyCareer);
  ASSERT_LT(stars, top);
  Play(Concat(
      "wait-for FurnitureShopUI/FriendFurnitureUI/Content/*[0]/FriendLockFlag 1 \n"
      "tap FurnitureShopUI/FriendFurnitureUI/Content/*[0] \n wait-for NormalNoticeUI_Close 1 \n",
      "expect text NormalNoticeUI_Close/Content \"Bring this tenant's career to its top star to "
      "invite them (",
      stars, " of ", top,
      " stars now). Stars are added on the career's page of the Album, with tenant "
      "experience.\" \n",
      "expect text NormalNoticeUI_Close/Confirm \"Take a Look\" \n tap "
      "NormalNoticeUI_Close/Confirm \n wait-for SecondConfirmUI 1 \n",
      "tap SecondConfirmUI/Cancel \n wait-gone SecondConfirmUI 1"));
  EXPECT_FALSE(Shown("FurnitureShopUI/BuyUI"));

  while (RenterStarManager::Instance().GetStarNumByRenterType(kHomebodyCareer) < top) {
    RenterStarManager::Instance().UpgradeRenterStar(kHomebodyCareer);
  }
  Play(
      "tap FurnitureShopUI/Class8 \n tap FurnitureShopUI/Class7 \n wait 0.3 \n"
      "tap FurnitureShopUI/FriendFurnitureUI/Content/*[0] \n wait-for FurnitureShopUI/BuyUI 1 \n"
      "wait 0.4 \n tap FurnitureShopUI/BuyButton \n wait-for FurnitureShopUI/BuySuccessUI 1 \n"
      "expect text FurnitureShopUI/BuySuccessTitle Invited!");
  EXPECT_EQ(Held(kHomebody), 1);
}

TEST(ThemeCountdown, ReadsTheTimeToThreeOrFifteen) {
  const struct {
    DateTime now;
    const char* left;
  } kCases[] = {
      {DateTime(2027, 1, 4, 14), "01:00:00"},      {DateTime(2027, 1, 4, 2, 59, 30), "00:00:30"},
      {DateTime(2027, 1, 4, 3, 0, 1), "11:59:59"}, {DateTime(2027, 1, 4, 15), "12:00:00"},
      {DateTime(2027, 1, 4, 23, 30), "03:30:00"},  {DateTime(2027, 1, 4, 0), "03:00:00"}};
  for (const auto& [now, left] : kCases) {
    EXPECT_EQ(GetNextRefreshThemeFurnitureTime(now), left) << now.ToString();
  }
}

// A fresh offer of eight with the ninth slot to unlock; renewing costs 30 diamonds and keeps the
// next renewal's time; the ninth slot costs its price from the table and brings a ninth piece.
TEST_F(FurnitureShopTest, ThemeSlotsRenewAndTheNinthUnlocks) {
  EnterHouse(0);
  Wallet::Instance().SetDiamond(300);
  Play("tap BuildingSystemMainUI/Shop \n wait-for FurnitureShopUI 2 \n wait 0.6");
  const Ref<FurnitureShopUI> shop = FurnitureShopUI::Instance();
  ASSERT_EQ(shop->ThemeSlots().size(), size_t(FurnitureShopUI::MaxSlotCount));
  const std::vector<int> first = Backpack().CurThemeFurnitureList();
  ASSERT_EQ(first.size(), 8u);
  for (int j = 0; j < FurnitureShopUI::MaxSlotCount; ++j) {
    EXPECT_EQ(shop->ThemeSlots()[size_t(j)]->FurnitureId(), j < 8 ? first[size_t(j)] : 0) << j;
    EXPECT_EQ(shop->ThemeSlots()[size_t(j)]->CanLock(), j == 8) << j;
  }
  const int stamp = BackpackLocalData::RefreshThemeFurnitureTime();

  Play("tap FurnitureShopUI/RefreshThemeFurnitureBtn \n wait 0.3");
  EXPECT_EQ(Wallet::Instance().GetDiamond(), 270);
  EXPECT_EQ(Backpack().CurThemeFurnitureList().size(), 8u);
  EXPECT_EQ(BackpackLocalData::RefreshThemeFurnitureTime(), stamp);

  // The ninth slot: 250 of the 270 diamonds.
  Play(
      "tap FurnitureShopUI/ThemeFurnitureUI/Slots/Content/*[8] \n wait-for "
      "FurnitureShopUI/lockSlotUI 1 "
      "\n"
      "wait 0.4 \n expect text FurnitureShopUI/LockNeedDiamond 250 \n"
      "tap FurnitureShopUI/LockSlotBtn \n wait-gone FurnitureShopUI/lockSlotUI 1");
  EXPECT_EQ(Wallet::Instance().GetDiamond(), 20);
  EXPECT_EQ(Backpack().GetThemeSlotCount(), 9);
  const std::vector<int>& offer = Backpack().CurThemeFurnitureList();
  ASSERT_EQ(offer.size(), 9u);
  EXPECT_EQ(std::ranges::count(offer, offer.back()), 1);
  EXPECT_EQ(shop->ThemeSlots()[8]->FurnitureId(), offer.back());
  EXPECT_FALSE(shop->ThemeSlots()[8]->CanLock());
  EXPECT_TRUE(shop->ThemeSlots()[9]->CanLock());

  // Twenty diamonds renew nothing and unlock nothing.
  Play("tap FurnitureShopUI/RefreshThemeFurnitureBtn \n wait 0.3");
  EXPECT_EQ(Wallet::Instance().GetDiamond(), 20);
  Play(
      "tap FurnitureShopUI/ThemeFurnitureUI/Slots/Content/*[9] \n wait-for "
      "FurnitureShopUI/lockSlotUI 1 "
      "\n"
      "wait 0.4 \n tap FurnitureShopUI/LockSlotBtn \n wait 0.3");
  EXPECT_EQ(Backpack().GetThemeSlotCount(), 9);
}

// The theme sets' cards, the newest first and the Rose set last: the games den's view shows its ten
// pieces in rows of three, the last row without a line under it, and a piece tapped there is
// described.
TEST_F(FurnitureShopTest, ASetShowsItsPiecesAndDescribesThem) {
  EnterHouse(0);
  const std::vector<int> pieces(
      BuildingFurnitureThemeReps().GetByPK(BuildingFurnitureThemeReps().Count()).FurnitureIDList());
  ASSERT_EQ(pieces.size(), 10u);
  GameDataManager::GetBackpackLoadData().AddFurnitureIntoBackPack(pieces[1], 1);
  Play(
      "tap BuildingSystemMainUI/Shop \n wait-for FurnitureShopUI 2 \n wait 1 \n"
      "expect text FurnitureShopUI/ThemeItemParent/*[0]/ThemeName \"Games Den\" \n"
      "expect text FurnitureShopUI/ThemeItemParent/*[4]/ThemeName \"Rose Cottage\" \n"
      "tap FurnitureShopUI/ThemeItemParent/*[0] \n wait-for FurnitureShopUI/ThemeCheckUI 1 \n"
      "wait 0.4 \n expect text FurnitureShopUI/ThemeTitle \"Games Den Set\"");
  // Each piece says how it is had: the one held is owned, the others are priced in diamonds and
  // are in the slots now or come in a renewal of them.
  const std::vector<int>& offered = GameDataManager::GetBackpackLoadData().CurThemeFurnitureList();
  int on_offer = 0;
  for (int k = 0; k < 10; ++k) {
    const std::string cell = Concat("FurnitureShopUI/ThemeFurnitureCheckParent/*[", k, "]");
    EXPECT_EQ(Shown(cell + "/BgLine"), k < 9) << k;
    const bool offer = std::ranges::count(offered, pieces[size_t(k)]) > 0;
    on_offer += offer && k != 1;
    const std::string way = k == 1 ? "Owned" : offer ? "In the slots now" : "Comes in a renewal";
    Play(Concat("expect text ", cell, "/Way \"", way, "\""));
    EXPECT_EQ(Shown(cell + "/Price"), k != 1) << k;
  }
  EXPECT_GT(on_offer, 0) << "the first offer holds some of the games den";
  Play(Concat("expect text FurnitureShopUI/ThemeFurnitureCheckParent/*[0]/Price ",
              BuildingSystemFurnitureReps().GetByPK(pieces[0]).NeedDecorationCoins()));
  Play(
      "tap FurnitureShopUI/ThemeFurnitureCheckParent/*[0] \n wait-for FurnitureDescriptionUI 1 \n"
      "expect text FurnitureDescriptionUI/FurnitureName \"Dance Machine\" \n"
      "expect text FurnitureDescriptionUI/FurnitureTheme \"Theme: Games Den\" \n"
      "back \n wait-gone FurnitureDescriptionUI 1 \n back \n wait-gone "
      "FurnitureShopUI/ThemeCheckUI 1");
  EXPECT_FALSE(FurnitureShopUI::InstanceIsNull());
}

}  // namespace
}  // namespace doorstep
