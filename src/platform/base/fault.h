#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

// A fault is something that should never happen: an exception out of a callback, or a missing
// template, picture, sound or text. A player sees the game go on; a test or play script fails.

namespace doorstep {

void ReportFault(std::string message);

template <class... Args>
void Fault(fmt::format_string<Args...> pattern, Args&&... args) {
  ReportFault(fmt::format(pattern, std::forward<Args>(args)...));
}

// Reports the exception that is being handled.
void ReportException(std::string_view where);

// Runs a callback; an exception out of it becomes a fault. Returns whether it ended normally.
template <class F>
bool Guarded(std::string_view where, F&& callback) {
  try {
    callback();
    return true;
  } catch (...) {
    ReportException(where);
    return false;
  }
}

bool HasFaults();

// The faults since the last call. They outlast the run, so that its last moments are heard too.
std::vector<std::string> TakeFaults();

}  // namespace doorstep
