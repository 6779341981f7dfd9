/*
 * Writes numbers and text into strings and parses them back strictly. FormatList and ConcatList
 * pass each argument to the Append overload for the type it holds; a styled number then goes
 * through Decimal, ParseStyle and AppendStyled, which work on decimal digits. Each Try parser
 * returns nothing on bad input, and its partner throws FormatError through Required. RoundHalfEven
 * and RoundToInt round the binary value instead and send ties to the even neighbour, so they can
 * differ from what a style shows.
 */
#include "platform/base/format.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "platform/base/strings.h"

namespace doorstep {
namespace {

// A number as its decimal digits. Styles round these digits rather than the binary value, so 2.675
// shows as 2.68, as someone who has just seen it printed in full would expect.
struct Decimal {
  bool negative = false;
  std::string whole;  // no leading zeros
  std::string fraction;

  // Takes finite values; the floating-point Append filters out NaN and infinity beforehand. Zero
  // ends with both strings empty, and AppendStyled pads it back to "0" where the style asks for a
  // digit.
  template <typename Number>
  static Decimal Of(Number value) {
    char buffer[32];
    Decimal result;
    std::string_view text;
    int exponent = 0;
    if constexpr (std::integral<Number>) {
      text = {buffer, std::to_chars(buffer, std::end(buffer), value).ptr};
    } else {
      // Without a precision, to_chars gives the shortest digits that read back as the same value,
      // so a float 0.1 stays 0.1.
      text = {buffer,
              std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific).ptr};
      exponent = ParseInt(text.substr(text.find('e') + 1));
      text = text.substr(0, text.find('e'));
    }
    result.negative = text.starts_with('-');
    std::string digits(text.substr(result.negative ? 1 : 0));
    // Where the decimal point falls among the digits. 1234.5 is "1.2345e+03", so 1 + 3 = 4 gives
    // "1234" and "5". 0.05 is "5e-02", so 1 - 2 = -1 puts one zero in front, and the fraction is
    // "05". It is computed before the point is erased.
    int point = static_cast<int>(std::min(digits.find('.'), digits.size())) + exponent;
    std::erase(digits, '.');
    if (point < 0) digits.insert(0, static_cast<size_t>(-point), '0');
    const auto whole_size = static_cast<size_t>(std::max(point, 0));
    // Large numbers have fewer digits than places: "1e+21" is filled up to 22 digits.
    if (digits.size() < whole_size) digits.resize(whole_size, '0');
    result.whole = digits.substr(0, whole_size);
    result.whole.erase(0, result.whole.find_first_not_of('0'));
    result.fraction = digits.substr(whole_size);
    return result;
  }

  // Rounds the magnitude, halves upward, looking at the first dropped digit alone. 9.995 to two
  // decimals keeps "99" and carries through both nines and the 9 before the point, so the final
  // insert makes it 10.00.
  void Round(size_t decimals) {
    bool carry = fraction.size() > decimals && fraction[decimals] >= '5';
    fraction.resize(decimals, '0');
    for (std::string* part : {&fraction, &whole}) {
      for (auto digit = part->rbegin(); carry && digit != part->rend(); ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
      }
    }
    if (carry) whole.insert(0, 1, '1');
  }
};

struct NumberStyle {
  // With 0 here, a value without whole digits shows none before the point.
  size_t min_digits = 1;
  size_t min_decimals = 0;
  size_t max_decimals = 0;
  bool grouped = false;
};

// Reads either a picture of digits or a letter with an optional count. "#,##0.0#" means at least 1
// whole digit, 1 to 2 decimals, and grouping. The callers handle the empty style themselves, as it
// would pass here as a picture without digits.
NumberStyle ParseStyle(std::string_view style) {
  if (style.find_first_not_of("0#.,") == std::string_view::npos) {
    const std::string_view whole = style.substr(0, style.find('.'));
    const std::string_view fraction = style.substr(std::min(whole.size() + 1, style.size()));
    return {static_cast<size_t>(std::ranges::count(whole, '0')),
            static_cast<size_t>(std::ranges::count(fraction, '0')), fraction.size(),
            Contains(whole, ",")};
  }
  // A lone letter means two decimals for N and F, while a lone D means one digit. "N0" is grouped
  // without decimals, and "D3" pads 7 to "007".
  const std::optional<int> given = style.size() == 1 ? 2 : TryParseInt(style.substr(1));
  if (given && *given >= 0 && *given < 100) {
    const auto count = static_cast<size_t>(*given);
    const char letter = ToUpper(style.substr(0, 1))[0];
    if (letter == 'N' || letter == 'F') return {1, count, count, letter == 'N'};
    if (letter == 'D') return {style.size() == 1 ? 1 : std::max<size_t>(count, 1), 0, 0, false};
  }
  throw FormatError(Concat("unknown number style \"", style, "\""));
}

void AppendStyled(std::string& out, Decimal number, const NumberStyle& style) {
  number.Round(style.max_decimals);
  // When the fraction is all zeros, npos + 1 wraps to 0.
  const size_t needed_decimals = number.fraction.find_last_not_of('0') + 1;
  // Tested after rounding, so -0.004 in style "0.00" shows as "0.00" without a sign.
  if (number.negative && (!number.whole.empty() || needed_decimals > 0)) out += '-';
  number.fraction.resize(std::max(needed_decimals, style.min_decimals));
  const std::string whole = PadLeft(number.whole, static_cast<int>(style.min_digits), '0');
  for (size_t i = 0; i < whole.size(); ++i) {
    // Sets a comma where the digits still to come are a multiple of three: in 1234567 before the 2
    // and the 5. Padding zeros are already in place and are grouped as well.
    if (style.grouped && i > 0 && (whole.size() - i) % 3 == 0) out += ',';
    out += whole[i];
  }
  if (!number.fraction.empty()) out.append(".").append(number.fraction);
}

void Append(std::string& out, std::string_view text, std::string_view) { out += text; }
void Append(std::string& out, char character, std::string_view) { out += character; }

void Append(std::string& out, int64_t value, std::string_view style) {
  if (!style.empty()) return AppendStyled(out, Decimal::Of(value), ParseStyle(style));
  char buffer[24];
  out.append(buffer, std::to_chars(buffer, std::end(buffer), value).ptr);
}

template <std::floating_point Real>
void Append(std::string& out, Real value, std::string_view style) {
  const Real size = std::abs(value);
  // These two cases come first because their text has no digits or exponent for Decimal to take
  // apart.
  if (std::isnan(value)) {
    out += "NaN";
  } else if (std::isinf(value)) {
    out += value < 0 ? "-Infinity" : "Infinity";
  } else if (!style.empty()) {
    AppendStyled(out, Decimal::Of(value), ParseStyle(style));
  } else if (size != 0 && (size < Real(1e-4) || size >= Real(1e15))) {
    char buffer[32];
    char* end = std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific).ptr;
    out += ToUpper({buffer, end});
  } else {
    const Decimal number = Decimal::Of(value);
    // Allows as many decimals as the number has, so nothing is rounded away.
    AppendStyled(out, number, {.max_decimals = number.fraction.size()});
  }
}

template <typename Number>
std::optional<Number> TryParse(std::string_view padded) {
  const std::string trimmed = Trim(padded);
  std::string_view text = trimmed;
  // std::from_chars refuses a leading plus, so it is removed here. "+-5" keeps its plus and fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used: "12px" is refused, as are empty text and values out of range.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if constexpr (std::floating_point<Number>) {
    // std::from_chars accepts "inf" and "nan" as floating-point text.
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

template <typename T>
T Required(std::optional<T> value, std::string_view text, std::string_view kind) {
  if (!value) throw FormatError(Concat("\"", text.substr(0, 60), "\" is not ", kind));
  return *value;
}

}  // namespace

void FormatArg::AppendTo(std::string& out, std::string_view style) const {
  std::visit([&](auto value) { Append(out, value, style); }, value_);
}

std::string ToString(FormatArg value, std::string_view style) {
  std::string out;
  value.AppendTo(out, style);
  return out;
}

std::string ConcatList(std::initializer_list<FormatArg> pieces) {
  std::string out;
  for (const FormatArg& piece : pieces) piece.AppendTo(out);
  return out;
}

// Replaces fields such as "{0}" or "{1:N0}", counted from 0. A brace that is neither doubled nor
// the start of a closed field with a digit is copied as it stands, so "{name}" survives.
std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args) {
  std::string out;
  for (size_t at = 0; at < pattern.size(); ++at) {
    const std::string_view rest = pattern.substr(at);
    const size_t close = rest[0] == '{' ? rest.find('}') : std::string_view::npos;
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      // The increment here and the one in the loop together step over both braces.
      out += pattern[at++];
    } else if (close != std::string_view::npos && rest[1] >= '0' && rest[1] <= '9') {
      const std::string_view field = rest.substr(1, close - 1);
      const size_t colon = std::min(field.find(':'), field.size());
      const auto index = static_cast<size_t>(ParseInt(field.substr(0, colon)));
      if (index >= args.size()) {
        throw FormatError(Concat("no argument ", index, " for \"", pattern, "\""));
      }
      // For "{0:N0}" the field is "0:N0", the colon is at 1 and the style is "N0". Without a colon
      // the start is cut to the field's size, which gives an empty style.
      std::data(args)[index].AppendTo(out, field.substr(std::min(colon + 1, field.size())));
      // Moves to the closing brace; the loop then steps past it.
      at += close;
    } else {
      out += rest[0];
    }
  }
  return out;
}

std::optional<int> TryParseInt(std::string_view text) { return TryParse<int>(text); }
std::optional<int64_t> TryParseInt64(std::string_view text) { return TryParse<int64_t>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return TryParse<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return TryParse<double>(text); }

// Ignores case and surrounding blanks, but takes no other words or numbers: "1" gives nothing.
std::optional<bool> TryParseBool(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

int ParseInt(std::string_view text) { return Required(TryParseInt(text), text, "an integer"); }
int64_t ParseInt64(std::string_view text) {
  return Required(TryParseInt64(text), text, "an integer");
}
float ParseFloat(std::string_view text) { return Required(TryParseFloat(text), text, "a number"); }
double ParseDouble(std::string_view text) {
  return Required(TryParseDouble(text), text, "a number");
}
bool ParseBool(std::string_view text) {
  return Required(TryParseBool(text), text, "true or false");
}

double RoundHalfEven(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // std::nearbyint follows the current rounding mode, by default ties to even: 0.125 to two
  // decimals is 12.5, then 12, so 0.12, whereas the style "0.00" shows 0.13.
  return std::nearbyint(value * scale) / scale;
}

float RoundHalfEven(float value, int decimals) {
  return static_cast<float>(RoundHalfEven(static_cast<double>(value), decimals));
}

// Drops the fraction and saturates: 3e9 gives INT_MAX. The clamp must come before the cast, which
// is undefined for values outside int, and NaN needs its own case because a clamp does not remove
// it.
int TruncateToInt(double value) {
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}
int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

}  // namespace doorstep
