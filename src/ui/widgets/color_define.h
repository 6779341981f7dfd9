#pragma once

#include "platform/base/math.h"

// For a count that the player has too little of, or enough.
namespace doorstep::ColorDefine {

inline constexpr Color kRedColor = Color::Rgb(0xC32B30);
inline constexpr Color kGreenColor = Color::Rgb(0x57AF0E);

}  // namespace doorstep::ColorDefine
