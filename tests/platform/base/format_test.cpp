/*
 * Checks number formatting, parsing, rounding and the string helpers against literal results,
 * several of them by a trip there and back. Bad text makes the throwing forms raise FormatError,
 * while the Try forms come back empty.
 */
#include "platform/base/format.h"

#include <gtest/gtest.h>

#include "platform/base/strings.h"

namespace doorstep {
namespace {

TEST(Format, FillsPatterns) {
  // A name in braces is no index and stays as written, and a spare argument is no fault.
  EXPECT_EQ(Format("{1}:{0:D2} {{x}} {PetName}", 7, "时", "spare"), "时:07 {x} {PetName}");
  // As a double 2.675 lies just under the half, so 2.68 shows that rounding does not go by the
  // exact binary value.
  EXPECT_EQ(Format("{0:N0} {1:N1} {2:f2}", -1234567, 999.95f, 2.675), "-1,234,567 1,000.0 2.68");
  // Here 2.5 goes up to 3, unlike RoundHalfEven below, and a value that rounds to zero loses its
  // minus sign.
  EXPECT_EQ(Format("{0:N0} {1:N0} {2:f2}", 2.5f, -0.2f, 0.004f), "3 0 0.00");
  EXPECT_EQ(Format("{0:##.##} {1:##.##} {2:0.#}", 12.5f, 3.0f, 0.04f), "12.5 3 0");
  EXPECT_THROW(Format("{1}", 0), FormatError);
  EXPECT_THROW(Format("{0:Q}", 0), FormatError);
}

TEST(Format, FloatsAreShortestAndRoundTrip) {
  EXPECT_EQ(Concat(0.1f, " ", 300.0f, " ", 0.0, " ", -0.00025f), "0.1 300 0 -0.00025");
  for (const float value : {1.0f / 3, 16777216.0f, 123456789.0f, 3.4e38f, -1e-20f}) {
    EXPECT_EQ(ParseFloat(ToString(value)), value);
  }
}

TEST(Format, ParsesWholeNumbersOnly) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  EXPECT_EQ(ParseInt64("-9223372036854775808"), INT64_MIN);
  // 2147483648 is one more than a 32-bit int holds.
  for (const char* bad : {"", "+", "+-1", "1.0", "1 2", "2147483648", "0x1"}) {
    EXPECT_FALSE(TryParseInt(bad)) << bad;
  }
  EXPECT_FALSE(TryParseFloat("nan"));
  EXPECT_THROW(ParseFloat("1e99"), FormatError);
}

TEST(Format, RoundsHalvesToEven) {
  // 2.5, -3.5 and 0.125 are exact in binary, so these are true ties.
  EXPECT_EQ(RoundHalfEven(2.5f), 2);
  EXPECT_EQ(RoundHalfEven(-3.5), -4);
  EXPECT_EQ(RoundHalfEven(0.125, 2), 0.12);
}

TEST(Strings, SplitsJoinsAndTrims) {
  EXPECT_EQ(Split("a||b|", '|'), (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_EQ(Join(SplitValidInts("|4|x|7", '|'), ","), "4,7");
  EXPECT_THROW(SplitInts("4|x", '|'), FormatError);
  // Replaced text is not searched again, or "aa" would keep growing.
  EXPECT_EQ(Replace("aXXa", "a", "aa"), "aaXXaa");
  EXPECT_EQ(Trim(" \n") + Trim("\t门 前 "), "门 前");
}

TEST(Strings, CountsCharacters) {
  const std::string text = "a门é😀";
  // The text has 1 + 3 + 2 + 4 = 10 bytes but four characters, and Substring counts characters
  // too.
  EXPECT_EQ(Utf8Length(text), 4);
  EXPECT_EQ(Substring(text, 1, 2), "门é");
  EXPECT_EQ(Truncate(text, 9), text);
  EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
  EXPECT_THROW(Substring(text, 3, 2), std::out_of_range);
  EXPECT_THROW(Substring(text, -1), std::out_of_range);
  // In turn: a sequence cut short, an overlong zero, a surrogate and a lone continuation byte.
  for (const char* bad : {"\xE9\x97", "\xC0\x80", "\xED\xA0\x80", "\x80"}) {
    EXPECT_FALSE(IsValidUtf8(bad));
  }
}

TEST(Strings, EncodesBytes) {
  for (const auto& [bytes, text] :
       std::vector<std::pair<std::string, std::string>>{{"", ""},
                                                        {"f", "Zg=="},
                                                        {"fo", "Zm8="},
                                                        {"foob", "Zm9vYg=="},
                                                        {"\xFF\xFE\xFD", "//79"}}) {
    EXPECT_EQ(ToBase64(bytes), text);
    EXPECT_EQ(FromBase64(text), bytes);
  }
  // Missing padding, too much padding, data after padding and a foreign character are all refused.
  for (const char* bad : {"Zg", "Z===", "Zg==Zg==", "Zm9!"}) EXPECT_FALSE(TryFromBase64(bad));
  EXPECT_EQ(ToHex(*TryFromHex("00fF10")), "00ff10");
  EXPECT_FALSE(TryFromHex("1g"));
}

}  // namespace
}  // namespace doorstep
