/*
 * Both questions go through one lookup by name, which raises a fault for a moment that is absent
 * or has no steps.
 */
#include "config/guide_moments.h"

#include "platform/base/fault.h"
#include "tables/guide_moment.h"

namespace doorstep {
namespace {

GuideMomentRow Moment(std::string_view name) {
  const GuideMomentRow moment = GuideMomentReps().GetByPK(name);
  if (!moment || moment.Steps().empty()) Fault("the tutorial has no moment {}", name);
  return moment;
}

}  // namespace

bool IsGuideMoment(std::string_view moment, int step) {
  const GuideMomentRow row = Moment(moment);
  // Should Fault return, a missing row answers false here and 0 below.
  return row && row.Steps().Contains(step);
}

int GuideMomentStart(std::string_view moment) {
  const GuideMomentRow row = Moment(moment);
  return row && !row.Steps().empty() ? row.Steps().front() : 0;
}

}  // namespace doorstep
