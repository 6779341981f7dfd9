#pragma once

#include <string>
#include <string_view>

#include "platform/base/math.h"

// Gift codes. The server checks a code, then redeems it and lists what it gives.

namespace doorstep {

// Both requests and the grant belong to the run, so closing the panel loses nothing. Rewards fly in
// from `screen_position`, which stays put wherever the camera goes meanwhile.
void RedeemCode(std::string code, Vec2 screen_position);

// Grants the rewards of the server's JSON object. A value that cannot be read is skipped alone.
void ParseMsg(std::string_view message, Vec2 screen_position);

}  // namespace doorstep
