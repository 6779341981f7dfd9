#include "city/environment/lamp.h"

#include "core/session/district_answers.h"
#include "core/session/time_manager.h"

namespace doorstep {

REGISTER_COMPONENT(Lamp);

void Lamp::OnStart() {
  TimeManager& clock = TimeManager::Instance();
  clock.OnHourChangeHandler.Add(this, &Lamp::OnHourChanged);
  // The reset puts the clock anywhere in the day, and sets the district's day or night first.
  clock.OnTimeResetHandler.Add(this, &Lamp::ChangeLamp);
  ChangeLamp();
}

void Lamp::ChangeLamp() { light_go_->SetActive(IsNighttime()); }

void Lamp::CloseLamp() { light_go_->SetActive(false); }

bool Lamp::IsLit() const { return light_go_->ActiveSelf(); }

void Lamp::OnHourChanged() {
  TimeManager& clock = TimeManager::Instance();
  const int64_t hour = clock.Time().hour;
  if (hour == clock.DayToNight()) {
    light_go_->SetActive(true);
  } else if (hour == clock.NightToDay()) {
    clock.RegisterDelayFuncEvent(this, kSecondsLitAfterDawn, &Lamp::CloseLamp);
  }
}

}  // namespace doorstep
