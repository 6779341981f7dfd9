#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/signal.h"

namespace doorstep {

struct DesignEvent {
  std::string name;
  std::optional<float> value;

  bool operator==(const DesignEvent&) const = default;
};

// Design events go nowhere but to "analytics.log" in the profile. A full log becomes
// "analytics.old.log" and a new one is begun, so the two never grow past twice the limit.
class Analytics {
 public:
  static constexpr size_t kLogLimit = 256 * 1024;

  // Nothing is written before this, which waits for the player's consent.
  static void Initialize();
  static void NewDesignEvent(std::string_view name, std::optional<float> value = {});

  // The last few hundred events, oldest first.
  static const std::deque<DesignEvent>& Recent();
  // Each event as it is made, for a tool that must act within the same frame.
  static Signal<const DesignEvent&>& Made();
};

}  // namespace doorstep
