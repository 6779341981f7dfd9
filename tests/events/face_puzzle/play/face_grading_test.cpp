// The face puzzle's grading and its choice of pictures, as plain functions.

#include "events/face_puzzle/play/face_grading.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "events/face_puzzle/play/level_modes.h"
#include "platform/base/random.h"

namespace doorstep::face_puzzle {
namespace {

using ::testing::UnorderedElementsAre;

// The grade is the number of thresholds the distance does not exceed. With 40 and 12, a distance
// of 12 exceeds neither and gives 2, 12.5 exceeds only the smaller and gives 1, and 40.5 exceeds
// both and gives 0.
TEST(FaceGradingTest, ThresholdsLargerFirstAndAnEqualDistanceDoesNotExceedIt) {
  const std::vector<float> checks = {40, 12};
  const struct {
    float distance;
    int grade;
  } cases[] = {{0, 2}, {12, 2}, {12.5f, 1}, {40, 1}, {40.5f, 0}, {500, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(GradeByChecks(c.distance, checks), c.grade) << c.distance;
    EXPECT_EQ(PositionGrade(false, c.distance, checks), c.grade) << c.distance;
    EXPECT_EQ(PositionGrade(true, c.distance, checks), 0) << "off the face: " << c.distance;
  }
  const std::vector<float> sizes = {0.2f, 0.05f};
  // The distance for a size is how far it lies from 1, on either side: 0.9 and 1.1 are both 0.1
  // off, beyond 0.05 but within 0.2, so both give grade 1.
  EXPECT_EQ(ScaleGrade(1, sizes), 2);
  EXPECT_EQ(ScaleGrade(0.9f, sizes), 1);
  EXPECT_EQ(ScaleGrade(1.1f, sizes), 1);
  EXPECT_EQ(ScaleGrade(1.3f, sizes), 0);
  EXPECT_EQ(ScaleGrade(0.5f, sizes), 0);
}

TEST(FaceGradingTest, TwoPartsAreRightOnlyTogether) {
  const struct {
    int first, second, total;
  } cases[] = {{2, 2, 2}, {2, 1, 1}, {1, 2, 1}, {1, 1, 1}, {0, 2, 0}, {2, 0, 0}, {0, 0, 0}};
  // The total is the lower of the two grades, so a 0 in one part cannot be made up by a 2 in the
  // other.
  for (const auto& c : cases) {
    EXPECT_EQ(TotalGrade(c.first, c.second), c.total) << c.first << " " << c.second;
  }
  EXPECT_EQ(StyleGrade(true), 2);
  EXPECT_EQ(StyleGrade(false), 0);
}

TEST(FaceGradingTest, ASubsetHoldsTheCorrectPictureAndNoTwoLookAlikes) {
  // The space after the comma in the second text must not matter to the parser.
  const std::string texts[] = {"0,1", "2, 3"};
  const Groups groups = ParseGroups(texts);
  ASSERT_EQ(groups, (Groups{{0, 1}, {2, 3}}));
  Random::Seed(5);
  std::set<int> places;
  for (int round = 0; round < 200; ++round) {
    // With 0 correct, picture 1 is barred, and 2 and 3 bar each other. That leaves just enough for
    // three others: 4, 5 and one of 2 or 3.
    const std::vector<int> subset = PickSubset(6, 0, groups, 3);
    ASSERT_EQ(subset.size(), 4u);
    const auto holds = [&](int i) { return std::ranges::find(subset, i) != subset.end(); };
    EXPECT_TRUE(holds(0));
    EXPECT_FALSE(holds(1)) << "1 looks like the correct 0";
    EXPECT_FALSE(holds(2) && holds(3));
    EXPECT_EQ(std::set<int>(subset.begin(), subset.end()).size(), subset.size());
    places.insert(static_cast<int>(std::ranges::find(subset, 0) - subset.begin()));
  }
  EXPECT_EQ(places.size(), 4u) << "the correct picture comes anywhere";
}

TEST(FaceGradingTest, ASubsetStopsWhenNoUnlikePictureIsLeft) {
  // Four pictures in two pairs: besides the correct one's pair, only one other can come.
  const std::string texts[] = {"0,1", "2,3"};
  // Three others are asked for, but 0 looks like the correct 1, and taking either 2 or 3 bars the
  // other. The subset comes out shorter instead of breaking the rule.
  const std::vector<int> subset = PickSubset(4, 1, ParseGroups(texts), 3);
  EXPECT_EQ(subset.size(), 2u);
  EXPECT_THAT(PickSubset(1, 0, {}, 2), UnorderedElementsAre(0));
}

TEST(FaceGradingTest, TheCycleShowsTheCorrectPictureAtItsSizeTheSetNumberOfTimes) {
  Random::Seed(11);
  const std::vector<int> subset = {4, 7, 9};
  const std::vector<float> wrong = {0.6f, 1.4f};
  const CycleCounts counts{
      .per_correct = 3, .correct_at_size = 1, .per_other = 2, .others_at_size = 0.5f};
  // Picture 7 comes three times, once at its own size. Pictures 4 and 9 come twice each, and the
  // half at size is taken over all four of those entries, which makes two.
  const std::vector<PictureScale> cycle = BuildCycle(subset, 7, counts, wrong);
  ASSERT_EQ(cycle.size(), 3u + 2 * 2);
  const auto count = [&](auto pick) { return std::ranges::count_if(cycle, pick); };
  EXPECT_EQ(count([](auto& e) { return e.picture == 7; }), 3);
  EXPECT_EQ(count([](auto& e) { return e.picture == 7 && e.scale == 1; }), 1);
  EXPECT_EQ(count([](auto& e) { return e.picture != 7 && e.scale == 1; }), 2) << "half of four";
  for (const PictureScale& entry : cycle) {
    EXPECT_TRUE(entry.scale == 1 || entry.scale == 0.6f || entry.scale == 1.4f);
  }
}

TEST(FaceGradingTest, AFallWithSizeStartsWhereItPassesItsPlaceAtTheRatio) {
  // Both cases fit a fall that ends at the first height and passes the second when the given share
  // of the way is done. From 400 to 0, a quarter of the way is at 300; from 300 to -100, half the
  // way is at 100.
  EXPECT_FLOAT_EQ(FacePuzzleLevel_PositionScale::StartHeight(0, 300, 0.25f), 400);
  EXPECT_FLOAT_EQ(FacePuzzleLevel_PositionScale::StartHeight(-100, 100, 0.5f), 300);
}

}  // namespace
}  // namespace doorstep::face_puzzle
