/*
 * Passes questions and requests about the current district to a table of function pointers that
 * AnswerDistrict fills. The wrappers check that a district stands before they use the other
 * pointers, and otherwise give false or do nothing.
 */
#include "core/session/district_answers.h"

#include "platform/base/per_run.h"

namespace doorstep {
namespace {

// Written once, as the program starts, like the components' registry.
DistrictAnswers& Answers() {
  static DistrictAnswers answers;
  return answers;
}

struct Volumes {
  Signal<> changed;
};

}  // namespace

bool AnswerDistrict(DistrictAnswers answers) {
  Answers() = answers;
  return true;
}

// Only this pointer is tested for null; a table that sets it must set the others too, as they are
// called without a test.
bool DistrictStands() { return Answers().stands && Answers().stands(); }

bool DistrictReady() { return DistrictStands() && Answers().ready(); }

bool IsDaytime() { return DistrictStands() && Answers().is_day(); }

bool IsNighttime() { return DistrictStands() && !Answers().is_day(); }

bool NativeAdsShown() { return DistrictStands() && Answers().native_ads_shown(); }
bool FirstLoginOnDay() { return DistrictStands() && Answers().first_login_on_day(); }

void OpenNextPopUp() {
  if (DistrictStands()) Answers().open_next_pop_up();
}

void SaveSession() {
  if (DistrictStands()) Answers().save_session();
}

void CloseDistrict() {
  if (DistrictStands()) Answers().close();
}

Signal<>& VolumesChanged() { return PerRun<Volumes>().changed; }

}  // namespace doorstep
