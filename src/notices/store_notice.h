#pragma once

#include <optional>
#include <string>

namespace doorstep {

// What the player has not yet been told about a damaged or unwritable saved game, in their
// language.
std::optional<std::string> TakeStoreNoticeText();

// Puts that in a dialog, unless one is open already or the scene is about to go. Call it each
// frame.
void ShowStoreNotice();

}  // namespace doorstep
