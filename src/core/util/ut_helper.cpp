/*
 * Turns compact table texts into numbers, vectors and lists, and adds a few helpers for logging,
 * object search, looping time and weighted draws. The fixed-size parsers share Leading, which
 * fills missing numbers with 0; Exactly adds a check on the count. The list parsers first split
 * the text into entries and then parse each one.
 */
#include "core/util/ut_helper.h"

#include <algorithm>

#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/scene/object.h"

namespace doorstep::UT_Helper {
namespace {

// The first N pieces as numbers, and 0 for those that are not there.
template <size_t N, class T>
std::array<T, N> Leading(std::string_view text, char separator, T (*parse)(std::string_view)) {
  std::array<T, N> numbers{};
  // An empty text must not reach the parser, which throws on a piece that is no number.
  if (text.empty()) return numbers;
  const std::vector<std::string> pieces = Split(text, separator);
  // Pieces beyond N are not parsed, so they can't throw either.
  for (size_t i = 0; i < std::min(N, pieces.size()); ++i) numbers[i] = parse(pieces[i]);
  return numbers;
}

template <class Result, size_t N>
Result Exactly(std::string_view text, char separator) {
  // N numbers have N - 1 separators between them: "1,2,3" has two and fits three. Any other count
  // is passed on as an empty text, which yields zeros.
  const bool fits = std::ranges::count(text, separator) == N - 1;
  return std::make_from_tuple<Result>(Leading<N>(fits ? text : "", separator, ParseFloat));
}

}  // namespace

void DebugLog(LogLevel level, std::string_view text) {
  // The text goes in as an argument and not as the format, so braces in it are printed as they
  // are.
  if (level == LogLevel::LL_WARNING) LogWarning("{}", text);
  if (level == LogLevel::LL_ERROR) LogError("{}", text);
}

std::optional<std::vector<int>> ParseIntegerParamterList(std::string_view text, char separator) {
  if (text.empty() || text == INVALID_STRING) return std::nullopt;
  std::vector<int> numbers;
  for (const std::string& piece : Split(text, separator)) numbers.push_back(ParseInt(piece));
  return numbers;
}

Vec2 ParseVector2Parameter(std::string_view text, std::string_view separators) {
  std::string uniform(text);
  // Every separator becomes a line break, so that a single split is enough. With ",;" as
  // separators, "3;4" and "3,4" both give 3 and 4.
  for (char separator : separators) std::ranges::replace(uniform, separator, '\n');
  const auto [x, y] = Leading<2>(uniform, '\n', ParseFloat);
  return {x, y};
}

glm::vec3 ParseVector3Parameter(std::string_view text, char separator) {
  return Exactly<glm::vec3, 3>(text, separator);
}

glm::vec4 ParseVector4Parameter(std::string_view text, char separator) {
  return Exactly<glm::vec4, 4>(text, separator);
}

Color ParseColorParameter(std::string_view text, char separator) {
  return Exactly<Color, 4>(text, separator);
}

ST_Vector3Int_PB ParseVectorInt3Parameter(std::string_view text) {
  const auto [x, y, z] = Leading<3>(text, ' ', ParseInt);
  return {x, y, z};
}

std::vector<ST_Vecto2Int_PB> ParseVectorInt2List(std::string_view text, char split_char) {
  std::vector<ST_Vecto2Int_PB> pairs;
  for (const std::string& entry : SplitNonEmpty(text, split_char)) {
    const auto [x, y] = Leading<2>(entry, ' ', ParseInt);
    pairs.push_back({x, y});
  }
  return pairs;
}

std::vector<ST_Vector3Int_PB> ParseVectorInt3List(std::string_view text) {
  std::vector<ST_Vector3Int_PB> triples;
  for (const std::string& entry : SplitNonEmpty(text, ';')) {
    triples.push_back(ParseVectorInt3Parameter(entry));
  }
  return triples;
}

std::vector<std::pair<std::string, std::vector<std::string>>> ParseParameterList(
    std::string_view text) {
  std::vector<std::pair<std::string, std::vector<std::string>>> parameters;
  for (const std::string& entry : SplitNonEmpty(text, ';')) {
    const std::vector<std::string> sides = Split(entry, '=');
    // An entry needs exactly one '='. "a=1;b;c=3" yields only a, because reading stops at b and c
    // is not reached.
    if (sides.size() != 2) break;
    parameters.emplace_back(sides[0], Split(sides[1], '|'));
  }
  return parameters;
}

// The root must not be null. The search goes depth first, so a deep match under an early child
// wins over a shallow one under a later sibling.
Ref<Object> FindChildRecursive(Ref<Object> root, std::string_view name) {
  if (Ref<Object> found = root->Find(name)) return found;
  for (Object* child : root->ChildView()) {
    if (Ref<Object> found = FindChildRecursive(child, name)) return found;
  }
  return nullptr;
}

std::string AppendString(std::initializer_list<std::optional<FormatArg>> pieces) {
  std::string text;
  for (const std::optional<FormatArg>& piece : pieces) {
    // Pieces after an absent one are dropped even if they are present.
    if (!piece) break;
    piece->AppendTo(text);
  }
  return text;
}

float GetGeneralTimeLerpPrecent(float loop_seconds) {
  // A length of zero or less counts as one second, which avoids dividing by zero. At 10 seconds, a
  // loop of 4 is at 2.5 rounds and gives 0.5.
  const auto loops = static_cast<float>(Clock::Now() / (loop_seconds > 0 ? loop_seconds : 1));
  return loops - std::trunc(loops);
}

int GetRndWeightIndex(const std::vector<int>& weights, const std::vector<int>& except) {
  const auto weight_of = [&](int index) {
    // An excluded index weighs 0 but keeps its place, so the result still refers to the caller's
    // list.
    return std::ranges::find(except, index) == except.end() ? weights[index] : 0;
  };
  int sum = 0;
  for (int i = 0; i < std::ssize(weights); ++i) sum += weight_of(i);
  int left = Random::Range(0, sum);
  for (int i = 0; i < std::ssize(weights); ++i) {
    left -= weight_of(i);
    // Weights {2, 0, 3} sum to 5. Draws 0 and 1 fall below zero at index 0, and draws 2 to 4 at
    // index 2. An entry of weight 0 can't be the one that crosses zero, so it is never picked.
    if (left < 0) return i;
  }
  return -1;
}

}  // namespace doorstep::UT_Helper
