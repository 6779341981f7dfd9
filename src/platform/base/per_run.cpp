#include "platform/base/per_run.h"

#include <vector>

namespace doorstep {
namespace {

std::vector<void (*)()>& Releases() {
  static auto* releases = new std::vector<void (*)()>();
  return *releases;
}

}  // namespace

void detail::AtEndOfRun(void (*release)()) { Releases().push_back(release); }

void EndRun() {
  // A destructor may ask for something that is already gone; that joins the list again.
  while (!Releases().empty()) {
    const auto release = Releases().back();
    Releases().pop_back();
    release();
  }
}

}  // namespace doorstep
