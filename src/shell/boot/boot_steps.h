// What must have happened before any scene of the game proper can open. The title screen does it
// behind its progress bar.
#pragma once

#include <string>

#include "platform/scene/routine.h"

namespace doorstep {

// Sound, the bridges to the platform and the back key. Later calls change nothing.
void StartRunServices();

// Starts loading the landlord's two rooms; the second tells how far that has come.
void LoadLandlordRooms();
bool LandlordRoomsAreLoaded();

// Does all that, fetches the server's time and opens a scene, with no title screen and no
// questions. It ends when the scene is ready to be played.
RoutineHandle BootStraightInto(std::string scene);

}  // namespace doorstep
