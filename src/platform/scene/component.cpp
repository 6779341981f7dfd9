/*
 * Fills a table of component types and answers look-ups in it, and passes a component's own
 * requests on to the stage and the routine runner. RegisterComponentType enters a type once by
 * name and once by C++ type, and the two FindComponentType overloads read those maps.
 */
#include "platform/scene/component.h"

#include <cstdio>
#include <cstdlib>
#include <typeindex>
#include <unordered_map>

#include "platform/scene/routine.h"
#include "platform/scene/stage.h"

namespace doorstep {
namespace {

// Filled before main and never changed.
struct Registry {
  std::unordered_map<std::string_view, detail::ComponentType> by_name;
  std::unordered_map<std::type_index, const detail::ComponentType*> by_type;
};

// Built on first use, because registrations run as static initializers of other files, in no fixed
// order between them.
Registry& Types() {
  static Registry registry;
  return registry;
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  // Before creation only the flag changes.
  if (std::exchange(enabled_, enabled) != enabled && created_) Stage::Get().Settle(*this);
}

void Component::DestroyComponent() { Stage::Get().Doom(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  // Set before the first step runs, so that a StopAllRoutines called within that step is not
  // skipped.
  has_routines_ = true;
  return doorstep::StartRoutine(this, std::move(routine));
}

void Component::StopAllRoutines() {
  if (std::exchange(has_routines_, false)) StopRoutines(this);
}

bool detail::RegisterComponentType(ComponentType type) {
  const auto [at, added] = Types().by_name.try_emplace(type.name, type);
  if (!added) {
    std::fprintf(stderr, "two components are registered as %s\n", type.name.data());
    std::abort();
  }
  // Elements of an unordered_map keep their address through a rehash, so this pointer stays good.
  Types().by_type[*type.type] = &at->second;
  return true;
}

const detail::ComponentType* detail::FindComponentType(std::string_view name) {
  const auto at = Types().by_name.find(name);
  return at == Types().by_name.end() ? nullptr : &at->second;
}

const detail::ComponentType* detail::FindComponentType(const std::type_info& type) {
  const auto at = Types().by_type.find(type);
  return at == Types().by_type.end() ? nullptr : at->second;
}

std::vector<Component*> detail::FindComponents(bool (*test)(Component*), bool include_inactive) {
  return Stage::Get().FindComponents(test, include_inactive);
}

}  // namespace doorstep
