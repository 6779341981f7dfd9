#pragma once

#include <optional>
#include <string>

namespace doorstep {

// What the player has not yet been told about a damaged or unwritable saved game, in their
// language.
// TODO(ServerDataHelper): ask once a frame, and show the answer in a dialog.
std::optional<std::string> TakeStoreNoticeText();

}  // namespace doorstep
