#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace doorstep::server {

using Time = std::chrono::sys_seconds;

// The server's one form of time, "yyyy-MM-dd HH:mm:ss".
std::string ToTimeText(Time time);
std::optional<Time> ParseTimeText(const std::string& text);

}  // namespace doorstep::server
