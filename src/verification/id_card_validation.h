#pragma once

#include <string_view>

// Whether a text is a well-formed resident identity number. Only the server can say whose it is.
namespace doorstep::IDCardValidation {

bool CheckIDCard(std::string_view id_number);
// Region, date of birth, serial number and check character.
bool CheckIDCard18(std::string_view id_number);
// The older form, with a two-digit year and no check character.
bool CheckIDCard15(std::string_view id_number);

}  // namespace doorstep::IDCardValidation
