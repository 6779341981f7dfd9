#pragma once

// Drawing the scene: to the window, or into a picture. Drawing changes no game state, so a capture
// may be taken at any moment; at the end of a frame it shows just what the player sees.

#include <cstddef>

#include "platform/render/pixels.h"
#include "platform/render/view.h"

namespace doorstep {

// Draws the current view and shows it. Without a window it draws to a hidden one. Only what
// changed since the last frame is drawn again, and a frame that would look the same as the last is
// neither drawn nor shown.
void DrawFrame();
// Whether, while a panel covers the world but strips at the screen's edges, what changes in the
// world alone beside it is drawn at most five times a second; whatever the canvases show anew is
// drawn in its very frame. On in the game's window; off unless asked for.
void LetTheWorldWaitBesideCovers(bool on);
// Has the next frame drawn and shown whole, as when the window has been covered or restored.
void RedrawWhole();
// Whether each frame that adds the steps a renderer recorded before, since it marked no change,
// also has it draw afresh, and faults if it drew otherwise: for the tests that compare pictures.
void CheckKeptSteps(bool on);
// What the window shows, as the last DrawFrame left it; empty before the first.
Pixels CaptureShown();
// The current view drawn whole from what the texture cache holds, as DrawFrame would draw it with
// nothing kept: what CaptureShown must equal.
Pixels CaptureDrawnWhole();
// How many frames have been drawn and shown; those that would have looked as the last are not.
size_t FramesShown();
// How many frames were recorded to be compared with the last: one in which nothing marked a change
// is not, bar the check of CheckKeptSteps.
size_t FramesRecorded();
// Of those shown, how many a pan drew by moving the kept picture along, drawing only the strip that
// came into view and what changed besides.
size_t FramesMovedAlong();
// Of those shown, how many put the picture under what drifts, such as snow, back where it was and
// drew it over that, rather than drew all of it.
size_t FramesDrifted();
// Of those shown, how many put back the layer of what the frame began with as the last did and drew
// only what lies over it where something changed.
size_t FramesOnStillLayer();
// Of those a pan drew, how many put a panel's body back from a layer of its own rather than drew
// what lies on it.
size_t FramesWithBodyKept();

// Everything on the screen, canvases included.
Pixels CaptureScreen();
// The part of it in `screen_rect` (pixels from the bottom left; fractions are cut off).
Pixels CaptureScreen(const Rect& screen_rect);
// The world as `view` sees it, at the view's size, without the layers from "WorldUI" up.
Pixels CaptureWorld(const View& view);

// Texture memory in use; 0 until something has been drawn.
size_t TextureBytes();
// How many drawings a frame has had to rasterise itself, with none made ahead: what makes a frame
// long. 0 until something has been drawn.
size_t DrawingsMadeAtOnce();

}  // namespace doorstep
