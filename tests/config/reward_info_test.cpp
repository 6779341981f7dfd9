/*
 * Checks the text form of rewards, kind-count or kind-count-id joined by ampersands, in both
 * directions.
 */
#include "config/reward_info.h"

#include <gmock/gmock.h>

#include "platform/base/format.h"

namespace doorstep {
namespace {

using enum RewardType;

TEST(RewardInfoTest, TextsRoundTrip) {
  const std::vector<RewardInfo> rewards = {
      {Diamond, 20}, {Furniture, 1, 1203}, {Coin, 60}, {CollectionPack5, 2}};
  EXPECT_EQ(RewardInfo::ToNetData(rewards), "1-20&8-1-1203&0-60&15-2");
  EXPECT_EQ(RewardInfo::ConvertNetData("1-20&8-1-1203&0-60&15-2"), rewards);
}

TEST(RewardInfoTest, OddEntriesAreReadLeniently) {
  const std::vector<RewardInfo> rewards = {
      {Coin, 5}, {Furniture, 3}, {RenterExp, 40}, {Diamond, 2}};
  // Kind 16 is past the last one and becomes Coin. A third part is ignored unless the kind is
  // Furniture, and blanks and a plus sign are accepted around numbers.
  EXPECT_EQ(RewardInfo::ConvertNetData("16-5&8-3&2-40-x& 1 -+2"), rewards);
}

TEST(RewardInfoTest, AMalformedTextFailsWhole) {
  // One bad entry rejects the whole text, even after a good one. Furniture does read its third
  // part, so x fails there, and the last count does not fit an int.
  for (const char* text : {"", "1", "1-20&", "-1-5", "1--5", "1-20&8-1-x", "1-99999999999"}) {
    EXPECT_THROW(RewardInfo::ConvertNetData(text), FormatError) << text;
  }
}

}  // namespace
}  // namespace doorstep
