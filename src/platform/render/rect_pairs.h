#pragma once

// Private to the platform.

#include <SDL.h>

#include <vector>

#include "platform/base/math.h"

namespace doorstep {

// Software OpenGL fills two triangles that make an upright rect the quick way, a row of texels at a
// time with no shading of each pixel, and a tile of the screen holding only such rects with no
// shading at all; but only where the two are corners 6k to 6k + 5 of what it draws in one go, and
// only in a call with no corner off the screen: one with any is sent down its slow road a triangle
// at a time, and a triangle wholly off the screen is dropped there, putting every rect after it out
// of step. Calls with the same texture and blending are drawn in one go.
//
// Ends a shape of the call whose triangles these are: one with an odd number of them ends with one
// that has no area, so that the next starts in step.
void EndShapeInStep(std::vector<int>& indices);

// Readies a call's triangles (`indices` into `vertices`, which some may share) to be drawn inside
// `bounds`, whole pixels no larger than the target, drawing the same pixels there:
// - the last shape ends in step;
// - an upright rect of one colour that reaches past the bounds is cut at their edges, its texture
//   cut with it, onto corners of its own;
// - a triangle wholly outside them is replaced by one with no area inside them.
// Triangles not upright rects that cross the edge are left as they are.
void KeepRectsInStep(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices,
                     const Rect& bounds);

}  // namespace doorstep
