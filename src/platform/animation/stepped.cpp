/*
 * Keeps a list of animations for each phase and steps it in order of joining. An animation
 * remembers its slot, so it can leave without a search.
 */
#include "platform/animation/stepped.h"

#include <array>
#include <vector>

#include "platform/base/fault.h"
#include "platform/base/per_run.h"

namespace doorstep {
namespace {

// One who leaves leaves a gap, so that a list can change while it is walked.
struct StepLists {
  std::vector<Stepped*>& Of(AnimationPhase phase) { return lists[static_cast<int>(phase)]; }

  std::array<std::vector<Stepped*>, 3> lists;
};

}  // namespace

void Stepped::StartStepping() {
  if (IsStepping()) return;
  std::vector<Stepped*>& list = PerRun<StepLists>().Of(phase_);
  index_ = static_cast<int>(list.size());
  list.push_back(this);
}

void Stepped::StopStepping() {
  if (!IsStepping()) return;
  if (auto* lists = PerRunIfMade<StepLists>()) lists->Of(phase_)[index_] = nullptr;
  index_ = -1;
}

void StepAnimations(AnimationPhase phase) {
  std::vector<Stepped*>& list = PerRun<StepLists>().Of(phase);
  if (std::erase(list, nullptr) > 0) {
    // Closing the gaps moves the others down, and with a stale index StopStepping would blank the
    // wrong slot.
    for (size_t i = 0; i < list.size(); ++i) list[i]->index_ = static_cast<int>(i);
  }
  // Walks by index up to the old count, since a Step that starts another animation may reallocate
  // the list.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Stepped* item = list[i];
    if (!item) continue;
    try {
      item->Step();
    } catch (...) {
      ReportException(fmt::format("animation of {}", item->Describe()));
    }
  }
}

}  // namespace doorstep
