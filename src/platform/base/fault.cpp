#include "platform/base/fault.h"

#include <algorithm>
#include <utility>

#include "platform/base/log.h"

namespace doorstep {
namespace {

// Nobody collects faults while a player plays, so the list is bounded.
constexpr size_t kMostKept = 200;

std::vector<std::string>& Faults() {
  static auto* faults = new std::vector<std::string>();
  return *faults;
}

}  // namespace

void ReportFault(std::string message) {
  std::vector<std::string>& faults = Faults();
  // A fault in a per-frame step would otherwise fill the log.
  if (std::ranges::find(faults, message) != faults.end()) return;
  LogError("fault: {}", message);
  if (faults.size() == kMostKept) faults.erase(faults.begin());
  faults.push_back(std::move(message));
}

void ReportException(std::string_view where) {
  try {
    throw;
  } catch (const std::exception& error) {
    Fault("{}: {}", where, error.what());
  } catch (...) {
    Fault("{}: unknown exception", where);
  }
}

bool HasFaults() { return !Faults().empty(); }

std::vector<std::string> TakeFaults() { return std::exchange(Faults(), {}); }

}  // namespace doorstep
