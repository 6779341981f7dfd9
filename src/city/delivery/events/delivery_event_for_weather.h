#pragma once

#include <cstdint>
#include <string>

#include "city/delivery/events/delivery_event_rules.h"
#include "tables/delivery_event.h"
#include "tables/delivery_goods.h"
#include "tables/facility.h"

namespace doorstep {

// The district's weather-driven delivery event, or none (id -1): after its row's lead of days, and
// for its length, tenants order more or less of one shop's goods. Days are the clock's day count.
// An id that names no row behaves as no event in every answer, and ends at the first day check.
class DeliveryEventForWeather {
 public:
  DeliveryEventForWeather() = default;
  // Looks the row up and runs the day check against today.
  DeliveryEventForWeather(int64_t begin_game_day, int event_cfg_id, int64_t today);

  int EventCfgId() const { return event_cfg_id_; }
  int64_t BeginGameDay() const { return begin_game_day_; }
  const DeliveryEventRow& EventCfg() const { return event_cfg_; }
  bool IsEventValid() const { return event_cfg_id_ != -1; }

  // Ends the event once its effect is over, and tells whether it did so now.
  bool CheckEventForDayChanged(int64_t today);
  // The order quantity in percent for that shop's row.
  int GetBuyCountFactor(int facility_id, int64_t today) const;
  bool IsEventEffect(int64_t day_after, int64_t today) const;

  // Texts. Each is empty without an event, and when the shop's or its goods' row is missing.
  std::string GetEventTipStr(int64_t day_after, int64_t today) const;
  std::string GetEventBriefStr() const;
  std::string GetEventDetailFormatStr() const;
  std::string GetEventDetailStr() const;

  // The rows behind the texts; logged as errors when missing.
  FacilityRow Facility() const;
  DeliveryGoodsRow Goods() const;
  bool RaisesDemand() const { return event_cfg_ && event_cfg_.BuffType() > 0; }

 private:
  EventTerms Terms() const;
  std::string TrendText() const;
  std::string ValueText() const;

  int64_t begin_game_day_ = 0;
  int event_cfg_id_ = -1;
  DeliveryEventRow event_cfg_;
};

}  // namespace doorstep
