// Texts for the player, by key, in the current language. They are written in content/texts/.
//
//   title_->SetContent(Tr("ShopUI_Title"));
//   price_->SetContent(Tr("ShopUI_Price", coins));  // "Costs {0:N0}"
//   name_->SetContent(Tr(room.Name()));
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/format.h"

namespace doorstep {

// A key with no text is a fault and gives "". The empty key just gives "".
std::string Tr(std::string_view key);

// The text as a pattern for Format.
template <class First, class... Rest>
std::string Tr(std::string_view key, const First& first, const Rest&... rest) {
  return Format(Tr(key), first, rest...);
}

// For a key that may have no text, such as a message from the server.
std::optional<std::string> TryTr(std::string_view key);

// The game's languages (core/language) answer for the whole program; until they do, no key has a
// text. Returns true, so that it can initialise a static.
bool AnswerTexts(std::optional<std::string> (*find)(std::string_view key));

}  // namespace doorstep
