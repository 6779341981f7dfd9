// What the weather tells those who show it. The signal lasts for the run.
#pragma once

#include "platform/base/signal.h"
#include "tables/enums.h"

namespace doorstep::WeatherEvents {

// The day's weather is set: at its start in the district and at each new day.
Signal<EWeatherType>& Changed();

}  // namespace doorstep::WeatherEvents
