// The kit's own sounds, a tap on a close button or a page turned, which the game's sound manager
// plays at the player's volumes. It answers for the whole program; until it does they are silent.
#pragma once

#include <string_view>

namespace doorstep {

void PlayUiSound(std::string_view name);

// Returns true, so that it can initialise a static.
bool AnswerUiSounds(void (*play)(std::string_view name));

}  // namespace doorstep
