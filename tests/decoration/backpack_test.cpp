/*
 * Checks how the backpack counts and saves its pieces, and how the theme shop draws its offer.
 * Counts and offers are changed through the backpack's own methods, then loaded again with
 * LoadLocalSaveData to show that the saved values match those in memory. The theme window is
 * tested apart from the fixture, on fixed dates.
 */
#include "core/session/time_manager.h"
#include "support/decoration_test.h"

namespace doorstep {
namespace {

using BackpackTest = DecorationTest;

TEST_F(BackpackTest, CountsPiecesAndFindsThemAgain) {
  EXPECT_EQ(Held(), (Counts{{kChair, 1}}));
  // The table adds up to 6, while the wallpaper, held without limit, stays at 3 when added again.
  for (const int piece : {kTable, kTable, kWallpaper, kWallpaper, kCat}) {
    Backpack().AddFurnitureIntoBackPack(piece, 3);
  }
  EXPECT_TRUE(Backpack().RemoveFurnitureFromBackPack(kTable));
  EXPECT_TRUE(Backpack().RemoveFurnitureFromBackPack(kChair));
  EXPECT_FALSE(Backpack().RemoveFurnitureFromBackPack(kChair));
  // A piece without limit isn't used up by being placed, so nothing is removed and its 3 stays.
  EXPECT_FALSE(Backpack().RemoveFurnitureFromBackPack(kWallpaper));
  EXPECT_TRUE(Backpack().DeleteFurnitureFromBackPack(kCat, 5));
  const Counts expected{{kTable, 5}, {kWallpaper, 3}};
  EXPECT_EQ(Held(), expected);
  Backpack().LoadLocalSaveData();
  EXPECT_EQ(Held(), expected);

  EXPECT_TRUE(Backpack().DeleteFurnitureFromBackPack(kWallpaper, 1));
  // The wallpaper goes whole though only 1 was asked for. The default of -1 tells a saved 0 from a
  // missing key.
  EXPECT_EQ(Prefs::GetInt("BackpackFurniture3", -1), 0);
}

TEST(ThemeOffer, IsRenewedAtThreeAndFifteen) {
  // Days count from 1 within 2027, so day 366 is 1 January 2028. The hours 16 to 2 share a window
  // from day 100 to 101, but 16 to 1 over the new year don't.
  const auto at = [](int day, int hour) { return DateTime(2027, 1, 1, hour).AddDays(day - 1); };
  const struct {
    DateTime drawn, now;
    bool stands;
  } kCases[] = {{at(100, 16), at(101, 2), true},  {at(100, 16), at(101, 3), false},
                {at(100, 0), at(100, 2), true},   {at(100, 2), at(100, 3), false},
                {at(100, 3), at(100, 14), true},  {at(100, 14), at(100, 15), false},
                {at(100, 16), at(102, 1), false}, {at(365, 16), at(366, 1), false}};
  for (const auto& [drawn, now, stands] : kCases) {
    EXPECT_EQ(IsSameThemeWindow(ThemeStamp(drawn), now), stands) << now.ToString();
  }
  // The stamp packs year, three digits of day and two of hour: 2027, 100 and 16 give 202710016.
  EXPECT_EQ(ThemeStamp(at(100, 16)), 2027'100'16);
  EXPECT_FALSE(IsSameThemeWindow(0, at(1, 0)));
}

TEST_F(BackpackTest, TheThemeShopNeverOffersAPieceTwice) {
  BackpackLocalData::ThemeSlotCount.Set(2);
  EXPECT_TRUE(Backpack().RefreshThemeFurniture());
  EXPECT_FALSE(Backpack().RefreshThemeFurniture());
  EXPECT_EQ(Backpack().CurThemeFurnitureList().size(), 2U);
  // Two slots are filled, so one more draw finds the third piece, and the next has none left and
  // returns -1.
  EXPECT_GT(Backpack().RefreshOneThemeFurnitureId(), 0);
  EXPECT_EQ(Backpack().RefreshOneThemeFurnitureId(), -1);
  Backpack().LoadLocalSaveData();
  EXPECT_THAT(Backpack().CurThemeFurnitureList(), testing::UnorderedElementsAre(5, 6, 7));

  // An entry that is no number is dropped on loading, and the others keep their order.
  Backpack().SetThemeFurnitureList("7|x|5");
  Backpack().LoadLocalSaveData();
  EXPECT_THAT(Backpack().CurThemeFurnitureList(), testing::ElementsAre(7, 5));
}

}  // namespace
}  // namespace doorstep
