#pragma once

#include <string>

#include "platform/storage/saved.h"

namespace doorstep {

class DateTime;

enum class VerifyState { kUnverified = 0, kAdult = 1, kMinor = 2 };

// What this device knows of its player's age, and its reports to the identity service of when play
// starts and stops.
namespace Veify {

inline constexpr Saved<VerifyState> IsVerified{"isVerified"};

std::string Account();

// The replies are ignored.
void Login();
void LogOut();

// Minors may start playing from 20:00 to 20:59 on Friday, Saturday and Sunday.
bool IsMinorsPlayTime(const DateTime& server_time);

}  // namespace Veify
}  // namespace doorstep
