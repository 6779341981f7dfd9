#pragma once

#include <memory>

#include "core/framework/launch_options.h"

namespace doorstep {

class Engine;

// Starts a run: time and chance, content, profile, server and language, with the first scene due at
// the end of the first frame. The game, the play-script runner and the game's tests all start here.
// Throws if the profile or an option cannot be used; the message is for the player.
std::unique_ptr<Engine> Launch(const LaunchOptions& options);

}  // namespace doorstep
