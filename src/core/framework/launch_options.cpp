/*
 * Keeps one LaunchOptions in PerRun storage, which SetLaunchedWith overwrites whole, and builds
 * the fixed seed and start time of a repeatable run.
 */
#include "core/framework/launch_options.h"

#include "platform/base/date_time.h"
#include "platform/base/per_run.h"

namespace doorstep {

LaunchOptions LaunchOptions::Repeatable() {
  return {.seed = 1, .clock = DateTime(2027, 1, 4, 1).Ticks()};
}

const LaunchOptions& LaunchedWith() { return PerRun<LaunchOptions>(); }

void SetLaunchedWith(const LaunchOptions& options) { PerRun<LaunchOptions>() = options; }

}  // namespace doorstep
