/*
 * Registers the valley's manager as a component that scenes can hold.
 */
#include "city/environment/env4_manager.h"

namespace doorstep {

REGISTER_COMPONENT(Env4Manager);

}  // namespace doorstep
