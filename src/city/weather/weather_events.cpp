/*
 * Keeps the weather's change signal in per-run storage and hands out a reference to it.
 */
#include "city/weather/weather_events.h"

#include "platform/base/per_run.h"

namespace doorstep::WeatherEvents {
namespace {

struct Signals {
  Signal<EWeatherType> changed;
};

}  // namespace

Signal<EWeatherType>& Changed() { return PerRun<Signals>().changed; }

}  // namespace doorstep::WeatherEvents
