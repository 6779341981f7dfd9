/*
 * Splits a line into words in one pass on construction and throws if a quote is left open. The
 * accessors then check index and value on each call.
 */
#include "playtest/script_line.h"

#include <span>

#include "platform/base/strings.h"

namespace doorstep {

ScriptLine::ScriptLine(std::string_view text) {
  bool in_word = false;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (!quoted && kWhiteSpace.find(c) != std::string_view::npos) {
      in_word = false;
      continue;
    }
    if (!in_word && c == '#') break;
    // The opening quote itself starts a word, so "" gives an empty word, and text touching a quote
    // joins it: say "a b"c gives the two words say and a bc.
    if (!std::exchange(in_word, true)) words_.emplace_back();
    if (c == '"') {
      quoted = !quoted;
    } else if (quoted && c == '\\' && i + 1 < text.size()) {
      ++i;
      words_.back() += text[i] == 'n' ? '\n' : text[i];
    } else {
      words_.back() += c;
    }
  }
  if (quoted) throw ScriptError("a quote is not closed");
}

const std::string& ScriptLine::Word(size_t index) const {
  if (index >= words_.size()) throw ScriptError("the line is too short");
  return words_[index];
}

double ScriptLine::Number(size_t index) const {
  const std::optional<double> number = TryParseDouble(Word(index));
  if (!number || !std::isfinite(*number)) throw ScriptError(Word(index) + " is not a number");
  return *number;
}

double ScriptLine::Amount(size_t index) const {
  if (Number(index) < 0) throw ScriptError(Word(index) + " must not be negative");
  return Number(index);
}

std::string ScriptLine::Rest(size_t index) const {
  // Called only for its check: subspan must not be given an index past the end.
  Word(index);
  return Join(std::span(words_).subspan(index), " ");
}

}  // namespace doorstep
