#pragma once

#include <climits>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/base/json.h"

namespace doorstep {

// Where a feature's step falls among the same step of the other features: lower goes first. Ties
// go by the feature's name, so the order never hangs on which file the linker met first.
using Priority = int;

// One step of a feature, run by the shell or the clock at its moment.
struct FeatureStep {
  Priority priority = 0;
  void (*run)() = nullptr;

  explicit operator bool() const { return run != nullptr; }
};

// A start-up pop-up: opens itself if it is due, and says whether the next must wait for it to
// close.
struct FeaturePopUp {
  Priority priority = 0;
  bool (*open)() = nullptr;

  explicit operator bool() const { return open != nullptr; }
};

// A feature's section of the cloud copy of one district: what it saved there, as JSON, and back.
// The cloud copy stands its members among the district's own, so a section is an object, or none
// where the district has nothing of the feature's (ask the district's row). `parse` picks the
// section out of a downloaded district's object, as `write` gave it, and throws JsonError on a
// member that cannot be read, so that the download is refused before anything is written; `read`
// writes what `parse` picked back into the saved game.
struct FeatureArchive {
  Priority priority = 0;
  Json (*write)(int scene_id) = nullptr;
  void (*read)(int scene_id, const Json& section) = nullptr;
  Json (*parse)(int scene_id, const Json& district) = nullptr;

  explicit operator bool() const { return write != nullptr; }
};

// What a feature of a district does at the moments that the shell and the clock walk through, each
// optional. A feature declares them once, in its own folder, and no hub names it:
//
//   DOORSTEP_FEATURE(Rooms, {.restore = {300, &RestoreRooms}, .hour = {100, &PayHourlyRent}});
//
// A step that does not apply where it runs (no such manager in this scene, an idle player) says so
// itself and returns. docs/architecture.md has the table of today's priorities.
struct FeatureSteps {
  FeatureStep restore;     // entering a district: restores the feature from the saved game
  FeatureStep clock_set;   // the clock has been set from the saved game and the time away; the
                           // clock's reset signal falls at kClockSetSignal among these
  FeatureStep hour;        // each game hour, where the shell hears the clock's hour signal
  FeatureStep day;         // each game day, where the shell hears the clock's day signal
  FeatureStep leave;       // leaving the district, or reloading the whole game
  FeaturePopUp pop_up;     // one of the pop-ups that greet the player on entering a district
  FeatureArchive archive;  // its section of each district's cloud copy
};

// The clock-set steps below it run before the listeners of the clock's reset signal hear it, and
// the others after.
inline constexpr Priority kClockSetSignal = 0;

// The priorities from `from` up to, but not including, `to`.
struct Priorities {
  Priority from = INT_MIN;
  Priority to = INT_MAX;

  bool Hold(Priority priority) const { return from <= priority && priority < to; }
};

struct Feature {
  std::string_view name;
  FeatureSteps steps;
};

// Lives for the whole program, as the components' registry does. Returns true, so that it can
// initialise a static.
bool RegisterFeature(std::string_view name, const FeatureSteps& steps);

// Write it once, at namespace scope in a .cpp file of the feature's own folder.
#define DOORSTEP_FEATURE(Name, ...)                                \
  [[maybe_unused]] static const bool feature_##Name##_registered = \
      ::doorstep::RegisterFeature(#Name, ::doorstep::FeatureSteps __VA_ARGS__)

// Every registered feature, by name.
const std::vector<Feature>& Features();

// The features that have the step, in its order.
template <class Step>
std::vector<const Feature*> FeaturesWith(Step FeatureSteps::*step);

// Runs that step of every feature that has it, in order. Each goes through `guard`, which gets the
// feature's name and the step to run, so that the caller says how a failure is told (a launch step
// logs it and goes on).
using StepGuard = std::function<void(std::string_view, void (*)())>;
void RunFeatureSteps(FeatureStep FeatureSteps::*step, const StepGuard& guard,
                     Priorities range = {});
// The same, each step guarded as a fault that leaves the others to run.
void RunFeatureSteps(FeatureStep FeatureSteps::*step, Priorities range = {});

// The features' sections of one district: an object with a member for each feature that has a
// section, by the feature's name. Parsing asks each feature for its section of a downloaded
// district's object, and lets a JsonError through; a feature without `parse` gets none. Reading
// hands each section to its feature, in order; a section that is missing is handed on as null.
Json WriteFeatureArchive(int scene_id);
Json ParseFeatureArchive(int scene_id, const Json& district);
void ReadFeatureArchive(int scene_id, const Json& archive);

}  // namespace doorstep
