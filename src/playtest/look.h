#pragma once

namespace doorstep {

class Player;
class Target;

// Scrolls the target's list, or drags the camera, until the target is in view. One that does not
// exist yet is looked for along the lists within reach, which may make their cells on demand.
// Throws ScriptError if it cannot be brought into view.
void Look(Player& player, const Target& target);

}  // namespace doorstep
