/*
 * Checks the small helpers for parsing, weighted draws, time texts, tree searches and curves,
 * mostly on inputs at the edge of what they accept. The expected values show how each one fails,
 * which differs from helper to helper: an exception, an empty optional, a zero value or -1. The
 * parts that compare against server time request it first.
 */
#include "core/session/time_manager.h"
#include "core/util/bezier.h"
#include "core/util/date_util.h"
#include "core/util/engine_helper.h"
#include "core/util/string_utility.h"
#include "core/util/ut_helper.h"
#include "support/engine_test.h"
#include "ui/widgets/count_down_text.h"

namespace doorstep {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Optional;
using testing::Pair;
using namespace UT_Helper;

using UtilTest = EngineTest;

TEST_F(UtilTest, ParsesCompactLists) {
  using Window = ST_Vecto2Int_PB;
  // Empty pieces are skipped, and a missing second number becomes 0.
  EXPECT_THAT(ParseVectorInt2List("2300 0700||900", '|'),
              ElementsAre(Window{2300, 700}, Window{900, 0}));
  // Text that is no number throws here, while the integer list below answers with nullopt.
  EXPECT_THROW(ParseVectorInt2List("none", '|'), FormatError);
  EXPECT_EQ(ParseVectorInt3List("1 2;;4 5 6").back().ToString(), "{ X:  4  Y: 5 Z: 6}");
  EXPECT_THAT(ParseIntegerParamterList("1,-2", ','), Optional(ElementsAre(1, -2)));
  EXPECT_EQ(ParseIntegerParamterList("xx", ','), std::nullopt);
  EXPECT_EQ(ParseVector2Parameter("1.5;2", ",;"), Vec2(1.5f, 2));
  EXPECT_EQ(ParseVector2Parameter("", ","), Vec2(0));
  // Too few parts give the zero vector and not a partly filled one; a colour with three parts
  // likewise becomes kClear.
  EXPECT_EQ(ParseVector3Parameter("1,2", ','), glm::vec3(0));
  EXPECT_EQ(ParseColorParameter("1,0,0,0.5", ','), (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(ParseColorParameter("1,0,0", ','), kClear);
  // Neither "b", which has no value, nor the "c=3" after it reaches the result.
  EXPECT_THAT(ParseParameterList("a=1|2;;b;c=3"), ElementsAre(Pair("a", ElementsAre("1", "2"))));
  // The missing value ends the joining, so "b" is left out.
  EXPECT_EQ(AppendString({"a", 1, std::nullopt, "b"}), "a1");
}

TEST_F(UtilTest, TheWeightedDrawFollowsItsWeights) {
  std::map<int, int> counts;
  // Weights 1 and 3 share 4000 draws as 1000 and 3000. The tolerance of 100 is over three standard
  // deviations, about 27 each. Indices of weight 0 must not turn up, so two entries remain.
  for (int i = 0; i < 4000; ++i) ++counts[GetRndWeightIndex({0, 1, 0, 3})];
  ASSERT_EQ(counts.size(), 2u);
  EXPECT_NEAR(counts[1], 1000, 100);
  EXPECT_NEAR(counts[3], 3000, 100);
  // The second list excludes indices, however heavy: without index 1 only 3 can be drawn. When
  // nothing with a weight is left, the answer is -1.
  EXPECT_EQ(GetRndWeightIndex({0, 500, 0, 1}, {1}), 3);
  EXPECT_EQ(GetRndWeightIndex({0, 5, 0, 5}, {1, 3}), -1);
  EXPECT_EQ(GetRndWeightIndex({}), -1);
}

TEST_F(UtilTest, TimeTextsAndStamps) {
  using Engine_Helper::GetRemainTimeString;
  // The fraction is cut off and minutes do not turn into hours: 6000 / 60 = 100.
  EXPECT_EQ(DateUtil::ToMSShowStr(6000.9f), "100:00");
  EXPECT_EQ(DateUtil::ToHMSShowStr(36549), "10:09:09");
  EXPECT_EQ(TwoUnitsOfTime(TimeSpan(29, 3, 0)), "1d5h");
  EXPECT_EQ(TwoUnitsOfTime(TimeSpan(2, 0, 59)), "2h0min");
  // Time that has run out is shown as zero, not as a negative amount.
  EXPECT_EQ(TwoUnitsOfTime(TimeSpan(0, 0, -5)), "0min0s");
  // The remaining time is counted from the server's time, which has to arrive before `now` is
  // taken.
  TimeManager::Instance().RequestServerTime();
  Step(2);
  const DateTime now = TimeManager::Instance().GetServerDateTime();
  EXPECT_EQ(GetRemainTimeString(now.AddSeconds(59)), "0min59s");
  EXPECT_EQ(Engine_Helper::GetRemainTimeString_ShowDetailed(now + TimeSpan(29, 3, 0)), "29:03:00");

  const DateTime date(2027, 1, 4, 1, 0, 10);
  // The date is taken as UTC: 3 days, 1 hour and 10 seconds after the year's start at
  // 1'798'761'600.
  EXPECT_EQ(DateUtil::GetTimeStamp_Second(date), 1'799'024'410);
  EXPECT_EQ(DateUtil::ParseTimeStamp_Second(1'799'024'410), date);
  EXPECT_EQ(DateUtil::ParseTimeStamp(DateUtil::GetTimeStamp(date)), date);
  EXPECT_EQ(DateUtil::ParseDateTimeOrZero(DateUtil::FormateDateTime(date)), date);
  bool parsed = true;
  // Unreadable text gives the current time, so the flag is what tells a failure from a date.
  EXPECT_EQ(DateUtil::ParseDateTimeOrNow("soon", &parsed), DateTime::Now());
  EXPECT_FALSE(parsed);
}

TEST_F(UtilTest, SearchesAndPrunesTheTree) {
  const Ref<Object> root = Object::Create("Root");
  // Builds the chain A, B, X below the root, with A as its first child.
  const Ref<Object> deep = Object::Create("X", Object::Create("B", Object::Create("A", root)));
  const Ref<Object> second = Object::Create("C", root);
  Object::Create("X", second);
  EXPECT_EQ(FindChildRecursive(root, "X"), deep) << "the first subtree wins, however deep";
  const Ref<Object> direct = Object::Create("X", root);
  // A direct child wins although it was added last: the children of a level are compared before
  // the search goes deeper.
  EXPECT_EQ(FindChildRecursive(root, "X"), direct);

  Engine_Helper::DeleteAllChildExceptFirst(root);
  // The children leave the tree at once but live until the next step. A is kept, and with it the X
  // far below.
  EXPECT_EQ(root->ChildCount(), 1);
  Step();
  EXPECT_FALSE(second);
  EXPECT_TRUE(deep);
}

TEST_F(UtilTest, OddsAndEnds) {
  // The start point is left out. Halfway, the weights 1/4, 1/2 and 1/4 give (2, 2), and the second
  // step is the end point.
  EXPECT_THAT(Bezier::Path2({0, 0}, {2, 4}, {4, 0}, 2), ElementsAre(Vec2(2, 2), Vec2(4, 0)));
  EXPECT_EQ(Bezier::Bezier3({0, 0}, {0, 4}, {4, 4}, {4, 0}, 0.5f), Vec2(2, 3));
  const std::vector subset = Engine_Helper::GetRandomSubSet<int>({1, 2, 3, 4, 5}, 2, 9);
  // The 9 is added to the 2 numbers drawn and does not take the place of one.
  EXPECT_EQ(subset.size(), 3u);
  EXPECT_THAT(subset, Contains(9));
  EXPECT_TRUE(StringUtility::IsEmail(" ann.lee@mail.example.org "));
  EXPECT_FALSE(StringUtility::IsEmail("ann@example"));
}

}  // namespace
}  // namespace doorstep
