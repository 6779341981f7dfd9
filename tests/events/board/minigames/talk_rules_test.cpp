// The chat's rules without a scene: the draw of seven careers of seven classes, which ends even on
// a table of too few; the five steps and their answers; the reaction to the third answer; and the
// group that the right answers pay.

#include <gmock/gmock.h>

#include <set>

#include "events/board/minigames/talk_rules.h"
#include "platform/base/format.h"
#include "platform/base/random.h"

namespace doorstep::chess {
namespace {

// Careers numbered from 1, of the classes given, each with `topics` topics named after it.
std::vector<TalkCareer> Careers(std::vector<int> classes, int topics = 3) {
  std::vector<TalkCareer> careers;
  for (int i = 0; i < static_cast<int>(classes.size()); ++i) {
    TalkCareer career{i + 1, classes[i], {}};
    for (int t = 0; t < topics; ++t) career.topics.push_back(Concat("Topic_", i + 1, "_", t));
    careers.push_back(career);
  }
  return careers;
}

TalkLines Lines() {
  TalkLines lines;
  lines.prologue1 = {"P1"};
  lines.prologue2 = {"P2"};
  lines.prologue3 = {"P3"};
  lines.feedbackLike = {"Like"};
  lines.feedbackDislike = {"Dislike"};
  lines.endingLike = {"EndLike"};
  lines.endingDislike = {"EndDislike"};
  lines.ending = {"Bye"};
  lines.resultGood = {"Good"};
  lines.resultNotGood = {"NotGood"};
  return lines;
}

std::set<int> ClassesOf(const std::vector<TalkCareer>& careers, const std::vector<int>& drawn) {
  std::set<int> classes;
  for (const int i : drawn) classes.insert(careers[i].classes);
  return classes;
}

TEST(TalkRulesTest, SevenCareersOfSevenClassesAndNoEndlessDrawOnTooFew) {
  Random::Seed(7);
  // Ten careers over eight classes, three of them sharing one.
  const std::vector<TalkCareer> careers = Careers({1, 2, 2, 2, 3, 4, 5, 6, 7, 8});
  for (int round = 0; round < 50; ++round) {
    const std::vector<int> drawn = DrawCareers(careers, std::nullopt);
    ASSERT_EQ(drawn.size(), 7u);
    EXPECT_EQ(ClassesOf(careers, drawn).size(), 7u);
  }
  // The developer's pick leads; one out of the table is ignored.
  EXPECT_EQ(DrawCareers(careers, 2).front(), 2);
  for (const int bad : {-1, 10, 99}) {
    const std::vector<int> drawn = DrawCareers(careers, bad);
    EXPECT_EQ(drawn.size(), 7u) << bad;
    EXPECT_EQ(ClassesOf(careers, drawn).size(), 7u) << bad;
  }
  // Six classes cannot make a chat: the draw ends short rather than freezing the game.
  EXPECT_EQ(DrawCareers(Careers({1, 1, 2, 3, 4, 5, 6, 6}), std::nullopt).size(), 6u);
  EXPECT_TRUE(DrawCareers({}, std::nullopt).empty());
}

TEST(TalkRulesTest, FiveStepsWithTheTenantsOwnTopicsAsTheRightAnswers) {
  Random::Seed(3);
  const std::vector<TalkCareer> careers = Careers({1, 2, 3, 4, 5, 6, 7}, 5);
  std::vector<const TalkCareer*> seven;
  for (const TalkCareer& career : careers) seven.push_back(&career);
  const std::vector<TalkData> talk = GenerateTalk(seven, Lines());
  ASSERT_EQ(talk.size(), 5u);
  EXPECT_EQ(talk[0].questionKey, "P1");
  EXPECT_THAT(talk[0].answerKeys, testing::ElementsAre("P2", "", ""));
  EXPECT_EQ(talk[0].rightIndex, -1);
  EXPECT_EQ(talk[1].questionKey, "P3");
  std::set<std::string> own;
  for (int q = 1; q <= 3; ++q) {
    EXPECT_EQ(talk[q].rightIndex, 0);
    EXPECT_THAT(talk[q].answerKeys[0], testing::StartsWith("Topic_1_"));
    // The wrong answers are the topics of two other careers each, in order.
    EXPECT_THAT(talk[q].answerKeys[1], testing::StartsWith(Concat("Topic_", 2 * q, "_")));
    EXPECT_THAT(talk[q].answerKeys[2], testing::StartsWith(Concat("Topic_", 2 * q + 1, "_")));
    own.insert(talk[q].answerKeys[0]);
  }
  EXPECT_EQ(own.size(), 3u) << "three different topics of the tenant's";
  EXPECT_TRUE(talk[2].questionKey.empty() && talk[3].questionKey.empty());
  EXPECT_THAT(talk[4].answerKeys, testing::ElementsAre("Bye", "", ""));
  EXPECT_EQ(talk[4].rightIndex, -1);

  // A tenant with only two topics asks of its first every time.
  std::vector<TalkCareer> few = careers;
  few[0].topics.resize(2);
  seven[0] = &few[0];
  const std::vector<TalkData> short_talk = GenerateTalk(seven, Lines());
  for (int q = 1; q <= 3; ++q) EXPECT_EQ(short_talk[q].answerKeys[0], "Topic_1_0");
}

TEST(TalkRulesTest, ReactionsAnswersAndThePaidGroup) {
  const TalkLines lines = Lines();
  // The reaction shown with the closing step is to the third answer alone.
  EXPECT_EQ(ReactionKey(lines, true, 1), "Like");
  EXPECT_EQ(ReactionKey(lines, false, 2), "Dislike");
  EXPECT_EQ(ReactionKey(lines, true, 3), "EndLike");
  EXPECT_EQ(ReactionKey(lines, false, 3), "EndDislike");
  EXPECT_EQ(ResultKey(lines, 3), "Good");
  EXPECT_EQ(ResultKey(lines, 2), "NotGood");

  EXPECT_EQ(AnswerValue(-1, 0), 0) << "the opening and closing replies are not graded";
  EXPECT_EQ(AnswerValue(0, 0), 1);
  EXPECT_EQ(AnswerValue(0, 2), -1);

  struct Case {
    int right, groups, paid;
  };
  for (const Case& c :
       {Case{3, 4, 3}, Case{3, 3, 2}, Case{0, 6, 0}, Case{2, 2, 1}, Case{1, 1, 0}, Case{1, 0, 0}}) {
    EXPECT_EQ(PaidGroup(c.right, c.groups), c.paid) << c.right << " right of " << c.groups;
  }
}

}  // namespace
}  // namespace doorstep::chess
