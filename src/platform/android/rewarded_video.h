#pragma once

#include <string_view>

#include "platform/android/java.h"

namespace doorstep {

// Stands in for the wrapper of an advertising network. Nothing is fetched: a "video" is a card that
// covers the screen for four seconds of real time and says what it is. It can be closed early,
// which earns nothing. Like the wrapper, it answers only by messages, on later frames.
namespace RewardedVideo {

inline constexpr std::string_view kClass = "com.doorstep.sdk.AdWrapper";
// The object to which the messages are addressed.
inline constexpr std::string_view kListener = "zizoviravez";
inline constexpr float kSeconds = 4;

// The wrapper's methods.
JavaValue Init(const JavaArguments&);
JavaValue RequestAd(const JavaArguments&);
JavaValue ShowAd(const JavaArguments&);

// While it is, the back key is not the game's.
bool IsOnScreen();

}  // namespace RewardedVideo

}  // namespace doorstep
