#include "characters/activities/activity_factory.h"

namespace doorstep {

std::unique_ptr<ISubState> SubStateFactory(std::string_view /*state_name*/) {
  return nullptr;  // TODO(SubStateFurniture): the table of home activities.
}

std::unique_ptr<ISubState> MakeEmptyActivity() {
  return nullptr;  // TODO(SubStateEmpty)
}

std::unique_ptr<ISubState> MakeStroll() {
  return nullptr;  // TODO(SubStateStroll)
}

std::unique_ptr<ISubState> SubStateFactoryByFacilityType(EFacilityType /*type*/) {
  return nullptr;  // TODO(SubStateGoFacility)
}

std::unique_ptr<ISubState> MakePublicServiceVisit(EPublicServiceType /*type*/) {
  return nullptr;  // TODO(SubStateGoPublicService)
}

}  // namespace doorstep
