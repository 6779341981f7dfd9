// Tenants' names. Each has two parts, which are kept as text keys so that they follow the language.
#pragma once

#include <string>
#include <string_view>

namespace doorstep {

inline constexpr int kFemale = 0;
inline constexpr int kMale = 1;

struct RenterNameKeys {
  std::string first;
  std::string last;
};

// The given name suits the gender. It is the first part in English, and otherwise the last.
RenterNameKeys GetRandomRenterName(int gender);
std::string AnyFirstName();
std::string AnyLastName();

std::string ComposeRenterName(std::string_view first_key, std::string_view last_key);

}  // namespace doorstep
