#pragma once

#include "config/enum_names.h"

namespace doorstep {

// The display languages. The numbers are saved.
enum class LanguageType {
  Chinese_CHS,
  Chinese_TC,
  English,
  Japanese,
  Korean,
  Vietnamese,
  French,
  Thai,
  German,
  Spanish,
  Portuguese,
  Italian,
  Arabic,
  Russian,
  Turkey,
};

std::span<const EnumEntry> EnumEntries(LanguageType);

}  // namespace doorstep
