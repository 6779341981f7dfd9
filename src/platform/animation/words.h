#pragma once

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>

namespace doorstep {

// Reads a text piece by piece without copying it: the lines of a rig, the keys of a curve, or the
// words of either.
class Words {
 public:
  explicit Words(std::string_view text, char separator = ' ')
      : rest_(text), separator_(separator) {}

  bool Done() const { return rest_.find_first_not_of(kBlanks) == std::string_view::npos; }
  std::string_view Rest() const { return rest_; }

  // Throws when there is nothing left.
  std::string_view Next() {
    if (Done()) throw std::invalid_argument("a value is missing");
    rest_.remove_prefix(rest_.find_first_not_of(kBlanks));
    const std::string_view piece = rest_.substr(0, rest_.find(separator_));
    rest_.remove_prefix(std::min(piece.size() + 1, rest_.size()));
    return piece.substr(0, piece.find_last_not_of(kBlanks) + 1);
  }

  float Number() {
    const std::string_view word = Next();
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) {
      throw std::invalid_argument("'" + std::string(word) + "' is not a number");
    }
    return value;
  }

 private:
  static constexpr std::string_view kBlanks = " \t\r\n";

  std::string_view rest_;
  char separator_;
};

}  // namespace doorstep
