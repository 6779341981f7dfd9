#pragma once

// Private to the platform.

namespace doorstep {

class Gpu;

// While a scene's load is held (its bar showing), has the drawings that its template names made on
// the texture cache's threads, after whatever the current frame needs: the world's at the scale of
// the scene's camera, nearest to where it looks first, and the screen canvases' before them. The
// scene's first frame then finds them ready. What its code adds once it is built is not known yet.
void LookAheadAtHeldScene(Gpu& gpu);

}  // namespace doorstep
