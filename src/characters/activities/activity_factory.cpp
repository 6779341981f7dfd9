/*
 * Turns a key or a venue type into a fresh activity that the caller owns. Only "wander" is matched
 * here; every other key goes on to the furniture table, whose miss comes back as null, while the
 * other makers always return an object.
 */
#include "characters/activities/activity_factory.h"

#include "characters/activities/furniture_activity.h"
#include "characters/activities/idle_activities.h"
#include "characters/activities/venue_visits.h"

namespace doorstep {

std::unique_ptr<ISubState> SubStateFactory(std::string_view state_name) {
  if (state_name == "wander") return std::make_unique<SubStateWander>();
  return SubStateFurniture::Make(state_name);
}

std::unique_ptr<ISubState> MakeEmptyActivity() { return std::make_unique<SubStateEmpty>(); }

std::unique_ptr<ISubState> MakeStroll() { return std::make_unique<SubStateStroll>(); }

std::unique_ptr<ISubState> SubStateFactoryByFacilityType(EFacilityType type) {
  return std::make_unique<SubStateGoFacility>(type);
}

std::unique_ptr<ISubState> MakePublicServiceVisit(EPublicServiceType type) {
  return std::make_unique<SubStateGoPublicService>(type);
}

}  // namespace doorstep
