/*
 * Turns the tables into a chat and judges it, with no screen involved. Careers and lines are read
 * into owned strings, seven careers of different classes are drawn, and their topics become the
 * five steps. While the chat runs, the remaining functions grade a click and choose the texts and
 * the reward group.
 */
#include "events/board/minigames/talk_rules.h"

#include <algorithm>

#include "config/po_repository_manager.h"
#include "platform/base/random.h"
#include "tables/profession.h"

namespace doorstep::chess {
namespace {

template <class List>
std::vector<std::string> Keys(const List& list) {
  return {list.begin(), list.end()};
}

// A key drawn evenly; "" from an empty list, which the content's rules never ship.
std::string AnyOf(const std::vector<std::string>& keys) {
  return keys.empty() ? "" : Random::Pick(keys);
}

}  // namespace

TalkLines TalkLines::FromGlobal() {
  const GlobalRow global = PoRepositoryManager::Global();
  return {Keys(global.ChessPrologue1()),       Keys(global.ChessPrologue2()),
          Keys(global.ChessPrologue3()),       Keys(global.ChessFeedbackLike()),
          Keys(global.ChessFeedbackDislike()), Keys(global.ChessEndingLike()),
          Keys(global.ChessEndingDislike()),   Keys(global.ChessEnding()),
          Keys(global.ChessResultGood()),      Keys(global.ChessResultNotGood())};
}

std::vector<TalkCareer> TalkCareers() {
  std::vector<TalkCareer> careers;
  for (const ProfessionRow row : ProfessionReps()) {
    careers.push_back({row.Id(), row.ClassesId(), Keys(row.ChessEnjoyTopic())});
  }
  return careers;
}

// Both haves and renter_index are positions in careers, not ids. An empty haves gives false, so
// the first draw is open to all classes.
bool IsProfessionContainClasses(std::span<const TalkCareer> careers, const std::vector<int>& haves,
                                int renter_index) {
  return std::ranges::any_of(
      haves, [&](int have) { return careers[have].classes == careers[renter_index].classes; });
}

std::vector<int> DrawCareers(std::span<const TalkCareer> careers, std::optional<int> first) {
  const int count = static_cast<int>(careers.size());
  std::vector<int> drawn;
  if (first && *first >= 0 && *first < count && !careers[*first].topics.empty()) {
    drawn.push_back(*first);
  }
  // Drawing among the careers still open, rather than drawing again on a clash, ends at once on
  // a table of too few classes.
  while (static_cast<int>(drawn.size()) < kTalkCareers) {
    // Each pass adds a class not yet drawn. The draw is even among careers, not classes, so a
    // class with more careers comes up more often.
    std::vector<int> open;
    for (int i = 0; i < count; ++i) {
      if (!careers[i].topics.empty() && !IsProfessionContainClasses(careers, drawn, i)) {
        open.push_back(i);
      }
    }
    if (open.empty()) break;
    drawn.push_back(Random::Pick(open));
  }
  return drawn;
}

std::vector<TalkData> GenerateTalk(std::span<const TalkCareer* const> seven,
                                   const TalkLines& lines) {
  const std::vector<std::string>& own = seven[0]->topics;
  // With one or two topics, all three questions ask about the first. With more, three different
  // places are taken: five shuffled into 3, 0, 4, 1, 2 give 3, 0 and 4. The speaker needs at least
  // one topic, which DrawCareers sees to.
  std::array<int, 3> mine{0, 0, 0};
  if (own.size() > 2) {
    std::vector<int> places(own.size());
    for (int i = 0; i < static_cast<int>(places.size()); ++i) places[i] = i;
    Random::Shuffle(places);
    std::copy_n(places.begin(), 3, mine.begin());
  }
  const auto other = [&](int k) { return AnyOf(seven[k]->topics); };
  std::vector<TalkData> talk;
  talk.push_back({AnyOf(lines.prologue1), {AnyOf(lines.prologue2), "", ""}, -1});
  for (int question = 0; question < MAX_LEVEL_MINIGAME_TALKING; ++question) {
    // Question 0 offers careers 1 and 2, question 1 careers 3 and 4, question 2 careers 5 and 6,
    // so none supplies two wrong answers.
    talk.push_back({question == 0 ? AnyOf(lines.prologue3) : "",
                    {own[mine[question]], other(1 + 2 * question), other(2 + 2 * question)},
                    0});
  }
  talk.push_back({"", {AnyOf(lines.ending), "", ""}, -1});
  return talk;
}

std::string GetFeedLanguageKey(const TalkLines& lines, bool right) {
  return AnyOf(right ? lines.feedbackLike : lines.feedbackDislike);
}

std::string GetEndingLanguageKey(const TalkLines& lines, bool right) {
  return AnyOf(right ? lines.endingLike : lines.endingDislike);
}

std::string ReactionKey(const TalkLines& lines, bool right, int graded) {
  return graded > 2 ? GetEndingLanguageKey(lines, right) : GetFeedLanguageKey(lines, right);
}

std::string ResultKey(const TalkLines& lines, int right) {
  return AnyOf(right == MAX_LEVEL_MINIGAME_TALKING ? lines.resultGood : lines.resultNotGood);
}

int AnswerValue(int right_index, int my_index) {
  // Tested first: the greeting's one answer has place 0, which would otherwise be compared with -1
  // and count as wrong.
  if (right_index == -1) return 0;
  return right_index == my_index ? 1 : -1;
}

// The inner max matters when there are no groups: it keeps the upper bound from falling below 0,
// which std::clamp does not allow.
int PaidGroup(int right, int groups) { return std::clamp(right, 0, std::max(groups - 1, 0)); }

}  // namespace doorstep::chess
