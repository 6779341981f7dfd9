// The camera game's numbers, as plain functions: the focus sweep's curves, the viewfinder's
// colours, the live blur's cross-fade, and the photo's date.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/language/language_type.h"
#include "platform/base/date_time.h"
#include "platform/base/math.h"
#include "platform/render/pixels.h"

namespace doorstep::chess {

inline constexpr float MAX_BLUR_SIZE = 5.0f;    // the blur size at rate 1
inline constexpr float WAITTING_START = 1.3f;   // before the shutter works
inline constexpr float MOVE_DURATION = 2.0f;    // one sweep into focus or out of it
inline constexpr float kFlashTime = 0.2f;       // each flash of the frame in the sharp window
inline constexpr float kSharpWindow = 0.99f;    // five flashes
inline constexpr float kBadShotBlur = 2.06f;    // the blur size of a shot out of focus
inline constexpr float kDistanceOffset = 0.2f;  // the zoom at the sweep's far end
// The live blur: the scene caught at half size, at these radii of a full-size pixel.
inline constexpr std::array<float, 3> kBlurLevels{3.f, 8.f, 16.f};

// Over the focus progress t, from 0 (blurred) to 1 (sharp): the blur rate, the zoom offset and the
// frame's growth.
float BlurCurve(float t);
float DistanceCurve(float t);
float SqureCurve(float t);

// "#f4f031", "0xf4f031" or "f4f031cc": red, green, blue and an alpha only with eight digits.
Color HexToColor(std::string_view hex);

// How opaque each caught level lies over the live scene at a blur size of 0 to MAX_BLUR_SIZE:
// the two levels around the size are faded into each other.
std::array<float, 3> BlurLevelAlphas(float size);

// Half as wide and high, each pixel the average of four.
Pixels Halved(const Pixels& pixels);

// The photo's date, in the culture of the language: "2027/1/4" in Chinese, "1/4/2027" in English.
std::string PhotoDate(const DateTime& local, LanguageType language);

}  // namespace doorstep::chess
