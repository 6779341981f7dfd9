/*
 * Holds authored values as pairs of language and value, filled from attribute text by ParseValue
 * and searched front to back by Find, so an empty optional tells the caller that the language was
 * not listed.
 */
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/language/language_manager.h"
#include "platform/scene/attributes.h"

namespace doorstep {

// An authored value that differs by language, written "English 32, Thai 30".
template <class T>
struct PerLanguage {
  // The first entry of a language.
  std::optional<T> Find(LanguageType language) const {
    for (const auto& [type, value] : entries) {
      if (type == language) return value;
    }
    return std::nullopt;
  }
  std::optional<T> Current() const { return Find(LanguageManager::Instance().CurLanguageType()); }

  std::vector<std::pair<LanguageType, T>> entries;
};

template <class T>
bool ParseValue(std::string_view text, PerLanguage<T>& values) {
  for (std::string_view entry : detail::SplitList(text, ",")) {
    // The first space ends the language, so a value may hold spaces of its own; an entry without
    // one fails the whole parse.
    const size_t space = entry.find(' ');
    auto& [language, value] = values.entries.emplace_back();
    if (space == std::string_view::npos || !ParseValue(entry.substr(0, space), language) ||
        !ParseValue(entry.substr(space + 1), value)) {
      return false;
    }
  }
  return true;
}

}  // namespace doorstep
