/*
 * Checks the jigsaw's two chest rules, reading the amounts from a text and deciding whether a
 * chest may open, as plain calls with no game running.
 */
#include "events/activities/table/jigsaw/puzzle_rules.h"

#include <gtest/gtest.h>

namespace doorstep {
namespace {

TEST(PuzzleRulesTest, AChestWhoseAmountIsMissingOrUnreadableHoldsNoDiamonds) {
  struct Case {
    std::string_view params;
    std::vector<int> amounts;
  };
  // Amounts keep their places: in "30||x|7" the empty second and the unreadable third become 0,
  // and the fourth has no chest to go to.
  for (const Case& c : std::vector<Case>{{"30|60|100", {30, 60, 100}},
                                         {"30|60", {30, 60, 0}},
                                         {"", {0, 0, 0}},
                                         {"30||x|7", {30, 0, 0}},
                                         {"-5|2.5|40", {0, 0, 40}},
                                         {"1|2|3|4", {1, 2, 3}}}) {
    EXPECT_EQ(PuzzleChestAmounts(c.params, kPuzzleChests), c.amounts) << c.params;
  }
}

TEST(PuzzleRulesTest, AChestOpensOnceAndOnlyForAFinishedPicture) {
  EXPECT_TRUE(PuzzleChestCanOpen(0, 0, 1));
  EXPECT_FALSE(PuzzleChestCanOpen(0, 1, 1));
  // Bit 0 marks chest 0 as opened, so two finished pictures leave only chest 1 to open.
  EXPECT_FALSE(PuzzleChestCanOpen(0b01, 0, 2));
  EXPECT_TRUE(PuzzleChestCanOpen(0b01, 1, 2));
  EXPECT_FALSE(PuzzleChestCanOpen(0b11, 2, 2));
  EXPECT_FALSE(PuzzleChestCanOpen(0, -1, 3));
}

}  // namespace
}  // namespace doorstep
