#include "core/framework/feature.h"
#include "notices/compensation.h"

namespace doorstep {

// The first of the start-up pop-ups; it shows nothing that the next must wait for.
DOORSTEP_FEATURE(Compensation, {.pop_up = {100, [] {
                                             CompensationForRenterExp();
                                             return false;
                                           }}});

}  // namespace doorstep
