#pragma once

#include <memory>
#include <string_view>

#include "characters/activities/sub_state.h"

namespace doorstep {

// A home activity by its key in a career's row; null for an unknown key.
std::unique_ptr<ISubState> SubStateFactory(std::string_view state_name);
// A moment of doing nothing, between two runs of one home activity.
std::unique_ptr<ISubState> MakeEmptyActivity();
std::unique_ptr<ISubState> MakeStroll();

std::unique_ptr<ISubState> SubStateFactoryByFacilityType(EFacilityType type);
std::unique_ptr<ISubState> MakePublicServiceVisit(EPublicServiceType type);

}  // namespace doorstep
