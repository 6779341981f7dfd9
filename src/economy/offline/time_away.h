// What the time away comes to, once the clock has counted it.
#pragma once

namespace doorstep {

// Credits the time away to the pool and, while the HUD is up, offers what the pool holds: on the
// panel if it is open, or on a new one once the first lessons are over and no tutorial shows.
// Otherwise the start-up pop-ups go on.
void OpenOfflineUI(bool normal);

}  // namespace doorstep
