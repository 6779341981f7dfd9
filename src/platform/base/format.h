// Numbers to and from text. Nothing here depends on the locale, so the results are fit to be saved
// and sent as well as shown.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace doorstep {

// Thrown for a text that is not the number, date or encoding it should be.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Anything that can be printed: a number, an enumerator (as its number), a bool ("True", "False"),
// a character or a text. It borrows its text, so use it only as a parameter.
class FormatArg {
 public:
  template <typename T>
  requires std::integral<T> || std::is_enum_v<T> FormatArg(T value)
      : value_(static_cast<int64_t>(value)) {}
  FormatArg(float value) : value_(value) {}
  FormatArg(double value) : value_(value) {}
  FormatArg(char value) : value_(value) {}
  FormatArg(bool value) : value_(std::string_view(value ? "True" : "False")) {}
  FormatArg(const char* text) : value_(std::string_view(text)) {}
  FormatArg(std::string_view text) : value_(text) {}
  FormatArg(const std::string& text) : value_(std::string_view(text)) {}

  void AppendTo(std::string& out, std::string_view style = {}) const;

 private:
  std::variant<int64_t, float, double, char, std::string_view> value_;
};

// With no style a real prints in the shortest form that reads back to the same value. Styles:
//   N0, N1   1,235  1,234.6    group separators, that many decimals
//   F2, f2   1234.57           that many decimals
//   D2       07                at least that many digits
//   0.##     1.5               "0" is a digit always written, "#" one written when needed
// A style takes halves away from zero.
std::string ToString(FormatArg value, std::string_view style = {});

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args);
std::string ConcatList(std::initializer_list<FormatArg> pieces);

// Fills "{0}" and "{1:N0}". Spare arguments are ignored and a missing one throws. "{{" and "}}" are
// braces, and a named placeholder such as "{PetName}" is left for Replace.
template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return FormatList(pattern, {FormatArg(args)...});
}

// Concat("scene", 2, "Coin") is "scene2Coin".
template <typename... Pieces>
std::string Concat(const Pieces&... pieces) {
  return ConcatList({FormatArg(pieces)...});
}

// A number may have a sign and white space around it. One that does not fit its type is refused.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
std::optional<bool> TryParseBool(std::string_view text);  // "true" or "false", in any case

// The same, throwing FormatError.
int ParseInt(std::string_view text);
int64_t ParseInt64(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBool(std::string_view text);

// Rounds to a number of decimals, taking halves to the even neighbour.
float RoundHalfEven(float value, int decimals = 0);
double RoundHalfEven(double value, int decimals = 0);

// Whole numbers from reals. Unlike a cast, these stop at the ends of int's range; NaN gives 0.
int RoundToInt(double value);  // halves to even
int FloorToInt(double value);
int CeilToInt(double value);
int TruncateToInt(double value);

}  // namespace doorstep
