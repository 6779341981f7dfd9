/*
 * Keeps the features sorted by name and, for a given step, picks those that have it, orders them
 * by priority and runs or queries them. Registration must be over before the pointers from
 * FeaturesWith are used, since they point into the registry's vector, whose elements an insert can
 * move.
 */
#include "core/framework/feature.h"

#include <algorithm>

#include "platform/base/fault.h"

namespace doorstep {
namespace {

// The registry: written while statics are made, read afterwards.
std::vector<Feature>& Registry() {
  // Built on the first call, so a static in another file can register whatever order the files are
  // initialised in.
  static std::vector<Feature> features;
  return features;
}

}  // namespace

bool RegisterFeature(std::string_view name, const FeatureSteps& steps) {
  std::vector<Feature>& features = Registry();
  const auto at =
      std::lower_bound(features.begin(), features.end(), name,
                       [](const Feature& each, std::string_view n) { return each.name < n; });
  if (at != features.end() && at->name == name) {
    // The second set of steps is not stored; the first stands.
    Fault("The feature {} is registered twice", name);
    return true;
  }
  features.insert(at, Feature{name, steps});
  return true;
}

const std::vector<Feature>& Features() { return Registry(); }

template <class Step>
std::vector<const Feature*> FeaturesWith(Step FeatureSteps::*step) {
  std::vector<const Feature*> found;
  for (const Feature& feature : Registry()) {
    if (feature.steps.*step) found.push_back(&feature);
  }
  // Stable, and the registry is by name: equal priorities go by name.
  std::stable_sort(found.begin(), found.end(), [step](const Feature* a, const Feature* b) {
    return (a->steps.*step).priority < (b->steps.*step).priority;
  });
  return found;
}

// The template is defined here and not in the header, so each step type that other files ask for
// needs its line here.
template std::vector<const Feature*> FeaturesWith(FeatureStep FeatureSteps::*);
template std::vector<const Feature*> FeaturesWith(FeaturePopUp FeatureSteps::*);
template std::vector<const Feature*> FeaturesWith(FeatureArchive FeatureSteps::*);

void RunFeatureSteps(FeatureStep FeatureSteps::*step, const StepGuard& guard, Priorities range) {
  for (const Feature* feature : FeaturesWith(step)) {
    const FeatureStep& each = feature->steps.*step;
    // The range is half-open: with {.to = 0}, a step at -1 runs and one at 0 does not.
    if (range.Hold(each.priority)) guard(feature->name, each.run);
  }
}

void RunFeatureSteps(FeatureStep FeatureSteps::*step, Priorities range) {
  RunFeatureSteps(
      step, [](std::string_view name, void (*run)()) { Guarded(name, run); }, range);
}

Json WriteFeatureArchive(int scene_id) {
  std::vector<Json::Member> sections;
  for (const Feature* feature : FeaturesWith(&FeatureSteps::archive)) {
    // No null check is needed: FeaturesWith picks archives by their write, so it is set here.
    sections.emplace_back(std::string(feature->name), feature->steps.archive.write(scene_id));
  }
  return Json::Object(std::move(sections));
}

Json ParseFeatureArchive(int scene_id, const Json& district) {
  std::vector<Json::Member> sections;
  for (const Feature* feature : FeaturesWith(&FeatureSteps::archive)) {
    const FeatureArchive& section = feature->steps.archive;
    sections.emplace_back(std::string(feature->name),
                          section.parse ? section.parse(scene_id, district) : Json());
  }
  return Json::Object(std::move(sections));
}

void ReadFeatureArchive(int scene_id, const Json& archive) {
  for (const Feature* feature : FeaturesWith(&FeatureSteps::archive)) {
    const FeatureArchive& section = feature->steps.archive;
    // Selection went by write, so read can still be null.
    if (!section.read) continue;
    const Json* found = archive.IsObject() ? archive.Find(feature->name) : nullptr;
    // Guarded one by one, so a failure in one section leaves the later ones to be read.
    Guarded(feature->name, [&] { section.read(scene_id, found ? *found : Json()); });
  }
}

}  // namespace doorstep
