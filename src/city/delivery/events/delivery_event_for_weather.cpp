/*
 * Holds one event as a begin day, an id and the row found for that id, and answers for its days,
 * its effect on orders and its texts. Terms() hands the begin day and the row's lead and length to
 * the day rules. Goods() goes through Facility(), and the tip, brief and terms texts stay empty
 * when either row is missing.
 */
#include "city/delivery/events/delivery_event_for_weather.h"

#include "platform/base/format.h"
#include "platform/base/log.h"
#include "ui/base/tr.h"

namespace doorstep {

DeliveryEventForWeather::DeliveryEventForWeather(int64_t begin_game_day, int event_cfg_id,
                                                 int64_t today)
    : begin_game_day_(begin_game_day), event_cfg_id_(event_cfg_id) {
  // Id 0 would find the table's first row.
  if (event_cfg_id > 0) event_cfg_ = DeliveryEventPoReps().GetByPK(event_cfg_id);
  // A positive id without a row is reset to -1 here, and so is an event already over by today.
  CheckEventForDayChanged(today);
}

EventTerms DeliveryEventForWeather::Terms() const {
  return {begin_game_day_, event_cfg_.BuffPreTime(), event_cfg_.BuffTime()};
}

bool DeliveryEventForWeather::CheckEventForDayChanged(int64_t today) {
  if (!IsEventValid()) return false;
  // A row that has gone from the tables ends its event too, rather than haunt the district.
  if (event_cfg_ && !HasEnded(Terms(), today)) return false;
  // Id and row are cleared together: IsEventValid() reads the id, while the other answers read the
  // row.
  event_cfg_id_ = -1;
  event_cfg_ = {};
  return true;
}

int DeliveryEventForWeather::GetBuyCountFactor(int facility_id, int64_t today) const {
  // 100 percent leaves an order as it is, for other shops and for days outside the effect.
  if (!event_cfg_ || event_cfg_.FacilityID() != facility_id) return 100;
  if (!IsInEffect(Terms(), today)) return 100;
  return BuyCountPercent(event_cfg_.BuffType(), event_cfg_.BuffValue());
}

bool DeliveryEventForWeather::IsEventEffect(int64_t day_after, int64_t today) const {
  // With day_after 1, an event whose effect starts tomorrow already answers true.
  return event_cfg_ && IsInEffect(Terms(), today + day_after);
}

FacilityRow DeliveryEventForWeather::Facility() const {
  if (!event_cfg_) return {};
  const int facility_id = event_cfg_.FacilityID();
  const FacilityRow facility =
      facility_id > 0 ? FacilityReps().GetByPK(facility_id) : FacilityRow();
  // An id of 0 or less skips the lookup and is logged here just like an id without a row.
  if (!facility) {
    LogError("DeliveryEvent行{0}填的设施id{1}找不到对应表格", event_cfg_.Id(), facility_id);
  }
  return facility;
}

DeliveryGoodsRow DeliveryEventForWeather::Goods() const {
  const FacilityRow facility = Facility();
  if (!facility) return {};
  const int goods_id = facility.DeliveryGoods();
  const DeliveryGoodsRow goods =
      goods_id > 0 ? DeliveryGoodsPoReps().GetByPK(goods_id) : DeliveryGoodsRow();
  if (!goods) LogError("设施表{0}填的goods id{1}找不到对应表格", facility.Id(), goods_id);
  return goods;
}

std::string DeliveryEventForWeather::TrendText() const {
  return Tr(RaisesDemand() ? "EventFormat_Up" : "EventFormat_Down");
}

std::string DeliveryEventForWeather::ValueText() const {
  return Concat(event_cfg_.BuffValue(), '%');
}

std::string DeliveryEventForWeather::GetEventTipStr(int64_t day_after, int64_t today) const {
  // The lead days give no tip, since the event is not yet in effect.
  if (!IsEventEffect(day_after, today)) return "";
  const DeliveryGoodsRow goods = Goods();
  if (!goods) return "";
  return Tr("EventFormat_2", Tr(goods.Name()), TrendText(), ValueText());
}

std::string DeliveryEventForWeather::GetEventBriefStr() const {
  const DeliveryGoodsRow goods = Goods();
  // Past this check Facility() has a row too, because Goods() is empty without one.
  if (!goods) return "";
  return Tr("EventFormat_3", Tr(Facility().Name()), Tr(goods.Name()));
}

std::string DeliveryEventForWeather::GetEventDetailFormatStr() const {
  const DeliveryGoodsRow goods = Goods();
  if (!goods) return "";
  const auto days = [](int count) {
    // One day has a text without a number; other counts, 0 included, are passed into the second
    // text.
    return count == 1 ? Tr("EventFormat_OneDay") : Tr("EventFormat_Days", count);
  };
  return Tr("EventFormat_1", days(event_cfg_.BuffPreTime()), Tr(goods.Name()), TrendText(),
            ValueText(), days(event_cfg_.BuffTime()));
}

std::string DeliveryEventForWeather::GetEventDetailStr() const {
  // Comes from the event's row alone, so it needs neither the shop's row nor the goods'.
  return event_cfg_ ? Tr(event_cfg_.Describe()) : "";
}

}  // namespace doorstep
