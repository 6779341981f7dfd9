/*
 * Checks the form of an identity number in its 18- and 15-character versions, without asking any
 * service. Both need a known region prefix and a real calendar date; the longer one must also
 * match its check character.
 */
#include "verification/id_card_validation.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/base/date_time.h"
#include "platform/base/format.h"

namespace doorstep::IDCardValidation {
namespace {

constexpr std::array kRegions = {11, 12, 13, 14, 15, 21, 22, 23, 31, 32, 33, 34,
                                 35, 36, 37, 41, 42, 43, 44, 45, 46, 50, 51, 52,
                                 53, 54, 61, 62, 63, 64, 65, 71, 81, 82, 91};
constexpr std::array kWeights = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
constexpr std::string_view kCheckCharacters = "10x98765432";

// Tests all the characters given, not just the two of the region. CheckIDCard18 relies on this
// when it subtracts '0' from each of the first 17.
bool StartsWithRegion(std::string_view digits) {
  return digits.find_first_not_of("0123456789") == std::string_view::npos &&
         std::ranges::count(kRegions, ParseInt(digits.substr(0, 2))) > 0;
}

bool IsDate(std::string_view digits) {
  return DateTime::TryParseExact(digits, "yyyyMMdd").has_value();
}

}  // namespace

bool CheckIDCard(std::string_view id_number) {
  return CheckIDCard18(id_number) || CheckIDCard15(id_number);
}

bool CheckIDCard18(std::string_view id_number) {
  if (id_number.size() != 18 || !StartsWithRegion(id_number.substr(0, 17))) return false;
  int sum = 0;
  for (size_t i = 0; i < kWeights.size(); ++i) sum += (id_number[i] - '0') * kWeights[i];
  // The table holds a lower-case x, so a capital one is folded before comparing.
  const char check = id_number[17] == 'X' ? 'x' : id_number[17];
  // The remainder, 0 to 10, picks one of the 11 characters: a sum of 189 leaves 2, which calls for
  // 'x'.
  return IsDate(id_number.substr(6, 8)) && check == kCheckCharacters[sum % 11];
}

bool CheckIDCard15(std::string_view id_number) {
  // The century only decides whether "00" is a leap year, and it is taken for one.
  return id_number.size() == 15 && StartsWithRegion(id_number) &&
         IsDate(std::string("20").append(id_number.substr(6, 6)));
}

}  // namespace doorstep::IDCardValidation
