#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace doorstep {

enum class LogLevel { kDebug, kInfo, kWarning, kError, kOff };

void LogLine(LogLevel level, std::string_view text);

// Lines below this level are not printed. The default is kWarning.
void SetLogLevel(LogLevel level);

// Hears every line of this run, whatever its level.
void SetLogListener(std::function<void(LogLevel, std::string_view)> listener);

template <class... Args>
void LogDebug(fmt::format_string<Args...> pattern, Args&&... args) {
  LogLine(LogLevel::kDebug, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void LogInfo(fmt::format_string<Args...> pattern, Args&&... args) {
  LogLine(LogLevel::kInfo, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> pattern, Args&&... args) {
  LogLine(LogLevel::kWarning, fmt::format(pattern, std::forward<Args>(args)...));
}

// An error line is not by itself a fault; see fault.h.
template <class... Args>
void LogError(fmt::format_string<Args...> pattern, Args&&... args) {
  LogLine(LogLevel::kError, fmt::format(pattern, std::forward<Args>(args)...));
}

}  // namespace doorstep
