/*
 * Calls a startup step and catches any std::exception from it, logging the fault and then the
 * error's text before returning normally.
 */
#include "core/framework/launch_step.h"

#include "core/lc_helper.h"
#include "platform/base/fault.h"

namespace doorstep {

void RunLaunchStep(const Action& step) {
  try {
    step();
  } catch (const std::exception& error) {
    ReportException("[Launch]exception");
    LC_Helper::SendGameKeyPointLog("[exception]", error.what());
  }
}

}  // namespace doorstep
