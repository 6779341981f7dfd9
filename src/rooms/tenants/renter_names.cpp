/*
 * Draws the two text keys of a name from one table, and joins their translations for display.
 */
#include "rooms/tenants/renter_names.h"

#include "core/language/language_manager.h"
#include "platform/base/format.h"
#include "platform/base/random.h"
#include "tables/renter_name.h"

namespace doorstep {
namespace {

// The upper bound is never drawn, so the row is always in range.
RenterNameRow AnyRow() { return RenterNameReps().Item(Random::Range(0, RenterNameReps().Count())); }

// The table's first half serves gender 0 and its second half gender 1: of 10 rows, 0 draws from
// rows 0 to 4 and 1 from 5 to 9.
RenterNameRow RowOfGender(int gender) {
  const int half = RenterNameReps().Count() / 2;
  return RenterNameReps().Item(Random::Range(gender * half, (gender + 1) * half));
}

}  // namespace

RenterNameKeys GetRandomRenterName(int gender) {
  if (LanguageManager::Instance().CurLanguageType() == LanguageType::English) {
    return {RowOfGender(gender).FirstName(), AnyLastName()};
  }
  return {AnyFirstName(), RowOfGender(gender).LastName()};
}

std::string AnyFirstName() { return AnyRow().FirstName(); }

std::string AnyLastName() { return AnyRow().LastName(); }

std::string ComposeRenterName(std::string_view first_key, std::string_view last_key) {
  const bool spaced = LanguageManager::Instance().IsFirstNameSpaceLastName();
  // A key with no translation adds nothing to the name.
  return Concat(TryTr(first_key).value_or(""), spaced ? " " : "", TryTr(last_key).value_or(""));
}

}  // namespace doorstep
