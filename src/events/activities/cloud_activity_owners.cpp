/*
 * Keeps one owner per activity type in a map filled by static initialisers and read by the
 * calendar's manager.
 */
#include "events/activities/cloud_activity_owners.h"

#include <map>

#include "platform/base/fault.h"

namespace doorstep {
namespace {

// Written while statics are made, read afterwards.
std::map<CloudActivityType, CloudActivityOwner>& Registry() {
  // Made at the first call, so registrations from other source files work in whatever order their
  // statics are initialised.
  static std::map<CloudActivityType, CloudActivityOwner> owners;
  return owners;
}

}  // namespace

bool RegisterCloudActivityOwner(std::string_view name, const CloudActivityOwner& owner) {
  // emplace leaves an existing entry untouched.
  if (!Registry().emplace(owner.type, owner).second) {
    Fault("{} owns the activity {}, which has an owner already", name,
          CloudActivityTypeName(owner.type));
  }
  return true;
}

const CloudActivityOwner* CloudActivityOwnerOf(CloudActivityType type) {
  const auto found = Registry().find(type);
  return found == Registry().end() ? nullptr : &found->second;
}

}  // namespace doorstep
