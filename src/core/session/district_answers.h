// What a feature asks of the district's root, the shell's GameApp, which stands above it. The shell
// answers once for the program, since a district's objects ask as they are made, before any step of
// the district has run. While no district stands, or in a program without the shell, the quiet
// answer holds.
#pragma once

#include "platform/base/signal.h"

namespace doorstep {

struct DistrictAnswers {
  bool (*stands)() = nullptr;
  // The rest are asked only while a district stands.
  bool (*ready)() = nullptr;
  bool (*is_day)() = nullptr;
  bool (*native_ads_shown)() = nullptr;
  bool (*first_login_on_day)() = nullptr;
  void (*open_next_pop_up)() = nullptr;
  void (*save_session)() = nullptr;
  void (*close)() = nullptr;
};

// Returns true, so that it can initialise a static.
bool AnswerDistrict(DistrictAnswers answers);

bool DistrictStands();
// Restored, with its tutorial under way: a journey to it has arrived.
bool DistrictReady();
// Both are false while no district stands.
bool IsDaytime();
bool IsNighttime();
// Whether the server lets the district show its native ads.
bool NativeAdsShown();
// The first entry of the server day: the pop-ups that greet a day show.
bool FirstLoginOnDay();
// Every start-up pop-up calls this as it closes.
void OpenNextPopUp();
// Saves the clock and the speed-up gauge, unless either is not in use.
void SaveSession();
// Takes the root down at once, as the game goes back to the title: the clock stops being stepped,
// and the session is counted.
void CloseDistrict();

// Raised as the saved volumes are applied: on entering a district, and as the player moves the
// sound slider. It lasts for the run; each listener goes with its owner.
Signal<>& VolumesChanged();

}  // namespace doorstep
