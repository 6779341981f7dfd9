// The quiz's conversation, as plain functions: which careers take part, what the tenant asks and
// offers at each of the five steps, how it reacts, and which reward group the right answers earn.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace doorstep::chess {

// The questions asked, and so the most right answers.
inline constexpr int MAX_LEVEL_MINIGAME_TALKING = 3;
// The speaking tenant's career and the six whose topics are the wrong answers.
inline constexpr int kTalkCareers = 7;

// One step: what the tenant says (empty for a reaction to the answer just given), up to three
// answers (an empty one shows no button), and the right one's position, or -1 for a step that
// is not graded.
struct TalkData {
  std::string questionKey;
  std::array<std::string, 3> answerKeys;
  int rightIndex = -1;
};

// A career as the quiz sees it.
struct TalkCareer {
  int id = 0;
  int classes = 0;
  std::vector<std::string> topics;
};

// The lines of the Global row, each a list of text keys.
struct TalkLines {
  std::vector<std::string> prologue1, prologue2, prologue3;
  std::vector<std::string> feedbackLike, feedbackDislike;
  std::vector<std::string> endingLike, endingDislike, ending;
  std::vector<std::string> resultGood, resultNotGood;

  static TalkLines FromGlobal();
};

// The careers of the table, in its order.
std::vector<TalkCareer> TalkCareers();

// Whether a career already listed shares the class of the one at `renter_index`.
bool IsProfessionContainClasses(std::span<const TalkCareer> careers, const std::vector<int>& haves,
                                int renter_index);

// Positions of seven careers of seven classes, each with topics to talk of: `first` (when it is
// such a career) leads, the others are drawn evenly. A table with fewer classes gives fewer, and
// the quiz does not start.
std::vector<int> DrawCareers(std::span<const TalkCareer> careers, std::optional<int> first);

// The five steps with the first of `seven` speaking: the opening, three questions on its topics
// beside those of two other careers each (the right answer first), and the closing.
std::vector<TalkData> GenerateTalk(std::span<const TalkCareer* const> seven,
                                   const TalkLines& lines);

// The reaction to an answer: feedback to the first two, and the closing like or dislike to the
// third (`graded` counts it).
std::string GetFeedLanguageKey(const TalkLines& lines, bool right);
std::string GetEndingLanguageKey(const TalkLines& lines, bool right);
std::string ReactionKey(const TalkLines& lines, bool right, int graded);

// The result's text key.
std::string ResultKey(const TalkLines& lines, int right);

// 0 for an answer of a step that is not graded, 1 for the right answer, -1 for a wrong one.
int AnswerValue(int right_index, int my_index);

// The reward group that `right` answers earn; a map with fewer groups pays its last.
int PaidGroup(int right, int groups);

}  // namespace doorstep::chess
