// The names of enumerators at run time. Every enumeration of "tables/enums.h" has them; any other
// gets them by declaring an EnumEntries overload beside itself.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/format.h"

namespace doorstep {

struct EnumEntry {
  std::string_view name;
  int value;
};

// A value with no name gives its number.
template <class Enum>
std::string EnumName(Enum value) {
  for (const EnumEntry& entry : EnumEntries(value)) {
    if (entry.value == static_cast<int>(value)) return std::string(entry.name);
  }
  return ToString(value);
}

template <class Enum>
std::optional<Enum> TryParseEnum(std::string_view name) {
  for (const EnumEntry& entry : EnumEntries(Enum{})) {
    if (entry.name == name) return static_cast<Enum>(entry.value);
  }
  return std::nullopt;
}

template <class Enum>
Enum ParseEnum(std::string_view name) {
  if (const std::optional<Enum> value = TryParseEnum<Enum>(name)) return *value;
  throw FormatError(Concat("no enumerator is called '", name, "'"));
}

// Lets a template write an enumerator by its name, or by its number.
template <class Enum, class = decltype(EnumEntries(Enum{}))>
bool ParseValue(std::string_view text, Enum& value) {
  const std::optional<int> number = TryParseInt(text);
  const std::optional<Enum> parsed = number ? static_cast<Enum>(*number) : TryParseEnum<Enum>(text);
  if (parsed) value = *parsed;
  return parsed.has_value();
}

template <class Enum>
std::vector<Enum> EnumValues() {
  std::vector<Enum> values;
  for (const EnumEntry& entry : EnumEntries(Enum{})) {
    values.push_back(static_cast<Enum>(entry.value));
  }
  return values;
}

}  // namespace doorstep
