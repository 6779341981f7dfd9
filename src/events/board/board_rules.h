// The board's arithmetic: the squares' geometry, the hop that each step takes, the events that
// may be drawn, and the wheel's swing. Plain functions, tested without a scene.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "events/board/board_map.h"

namespace doorstep::chess {

inline constexpr int kLeftCorner = 6;
inline constexpr int kRightCorner = 22;
inline constexpr int kOrigin = 0;

bool IsOnOrigin(int index);
bool IsOnCorner(int index);
// The piece faces right on these squares.
bool IsRight(int index);
// The squares drawn facing left.
bool IsDrawnLeft(int index);
// The square after this one, round the loop.
int NextSquare(int index);
// Where a jump of that many steps from there ends.
int SquareAfter(int index, int steps);
// "change" onto a corner, "go" off the start, "up" otherwise.
std::string_view HopAnimation(int from, int to);

// The events that a landing may draw: a trip out whose worst outcome would take the player's
// coins below 0 is left out.
std::vector<const EventData*> DrawableEvents(const std::vector<EventData>& events, int coins);
// A developer's typed 1-based entry that replaces a draw among `count`: none when the text is no
// number, else the entry, held within the list.
std::optional<int> ForcedEntry(std::string_view typed, int count);

// The wheel: the resting angle of each section, the frames of a spin that comes to rest on it, and
// each frame's step.
inline constexpr float kSectionAngles[kWheelSections] = {90, 55, 18, -18, -55, -90};
inline constexpr float kSwingLimit = 100;
inline constexpr float kDegreesPerFrame = 5;
inline constexpr int kLastFrames = 30;
int SpinFrames(int section);
// The step of the frame after `frame` of `frames`, in the direction given by the sign of `step`.
float SpinStep(int frame, int frames, float step);

}  // namespace doorstep::chess
