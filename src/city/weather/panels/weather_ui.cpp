/*
 * Fills the seven-day forecast panel and keeps it in step with the clock. InitUI builds one item
 * per day from the weather cycle, chooses today's and subscribes to the day change. Choosing an
 * item comes back through SelectedCallBack to SetChooseItem, which moves the highlight and has
 * RefreshEventInfo redraw the details. At a new day RefreshWeatherUI drops the front item,
 * renumbers the rest and adds a new last one. The position in the queue is the day's distance from
 * today, and the renumbering relies on that.
 */
#include "city/weather/panels/weather_ui.h"

#include "city/delivery/delivery_center_manager.h"
#include "city/delivery/events/delivery_event_news.h"
#include "city/weather/panels/weather_item.h"
#include "city/weather/weather_system_manager.h"
#include "config/guide_moments.h"
#include "core/framework/hud_answers.h"
#include "core/framework/hud_buttons.h"
#include "core/session/time_manager.h"
#include "core/sound/sound_manager.h"
#include "facilities/facility_types.h"
#include "platform/scene/template.h"

namespace doorstep {

REGISTER_COMPONENT(WeatherUI);

DOORSTEP_HUD_BUTTON(WeatherClock, "WeatherClock", [] {
  if (WeatherUI::CanOpen()) WeatherUI::Instance()->InitUI();
});

bool WeatherUI::CanOpen() {
  // The delivery centres start the weather.
  const Ref<DeliveryCenterManager> deliveries = DeliveryCenterManager::Instance();
  return deliveries && deliveries->HasInit() && WeatherSystemManager::Instance();
}

void WeatherUI::InitUI() {
  InitWeatherUI();
  InitEventUI();
  // Removing first leaves one subscription however often InitUI runs, so a new day shifts the
  // queue once.
  TimeManager::Instance().OnDayChangeHandler.RemoveAll(this);
  TimeManager::Instance().OnDayChangeHandler.Add(this, &WeatherUI::RefreshWeatherUI);
}

Ref<WeatherItem> WeatherUI::MakeDay(int day_after) {
  const TimeManager& clock = TimeManager::Instance();
  const Ref<WeatherItem> item = Instantiate<WeatherItem>(*weather_item_obj_, weather_item_root_);
  item->GetObject().SetLocalScale(1);
  item->InitItem(clock.GetWeekendDayOfGame(day_after),
                 WeatherSystemManager::GetWeatherConfig(day_after).WeatherType(), this, day_after);
  // The callback holds the bare panel pointer, so an item must not call it after the panel is
  // gone.
  item->SelectedCallBack = [this](WeatherItem& chosen) { SetChooseItem(chosen); };
  item->RefreshClickItem(false);
  return item;
}

void WeatherUI::InitWeatherUI() {
  for (int day_after = 0; day_after < kDays; ++day_after) {
    const Ref<WeatherItem> item = MakeDay(day_after);
    seven_day_weather_queue_.push_back(item);
    if (day_after == 0) SetChooseItem(*item);
  }
}

void WeatherUI::SetChooseItem(WeatherItem& item) {
  SoundManager::PlaySound("UI/UI_weather_click");
  // Clearing the old highlight before setting the new one also works when the same item is chosen
  // twice: it ends up highlighted.
  if (current_weather_item_) current_weather_item_->RefreshClickItem(false);
  current_weather_item_ = &item;
  item.RefreshClickItem(true);
  RefreshEventInfo();
}

void WeatherUI::RefreshEventInfo() {
  if (!current_weather_item_) return;
  const WeatherItem& day = *current_weather_item_;
  event_title_->SetContent(day.DayName() + Tr("WeatherUI_Event"));
  const EWeatherType weather = day.GetWeatherType();
  price_info_low_->SetActive(weather == EWeatherType::Sun);
  price_info_mid_->SetActive(weather == EWeatherType::SmallSnow);
  price_info_high_->SetActive(weather == EWeatherType::BigSnow);

  const DeliveryEventForWeather& event = CurrentDeliveryEvent();
  const int64_t today = TimeManager::Instance().GetTotalDayOfGame();
  const bool in_effect = event.IsEventEffect(day.GetDayAfter(), today);
  event_text_->SetActive(in_effect);
  if (in_effect) event_text_->SetContent(event.GetEventTipStr(day.GetDayAfter(), today));
  // A day's event without a facility leaves the icon as it was.
  if (const FacilityRow facility = event.Facility()) {
    event_icon_->SetSprite(Sprite::Load(
        "Emotion/" + std::string(GetFacilityIconName(static_cast<int>(facility.FType())))));
    event_icon_->SetNativeSize();
    event_icon_->GetObject().SetLocalScale(1);
  }
}

void WeatherUI::RefreshWeatherUI() {
  if (seven_day_weather_queue_.empty()) return;
  // Must be asked before the front item is destroyed and popped. The six items left then move from
  // distances 1 to 6 down to 0 to 5, and the new one takes 6.
  const bool chosen_was_today = current_weather_item_ == seven_day_weather_queue_.front();
  seven_day_weather_queue_.front()->GetObject().Destroy();
  seven_day_weather_queue_.pop_front();
  for (int day_after = 0; day_after < std::ssize(seven_day_weather_queue_); ++day_after) {
    seven_day_weather_queue_[day_after]->RefreshDayAfter(day_after);
  }
  seven_day_weather_queue_.push_back(MakeDay(kDays - 1));
  if (chosen_was_today) {
    // The chosen item has just been destroyed, so it is forgotten before SetChooseItem would try
    // to clear its highlight.
    current_weather_item_ = nullptr;
    SetChooseItem(*seven_day_weather_queue_.front());
  } else {
    RefreshEventInfo();
  }
}

void WeatherUI::OnClickCloseButton() {
  Close();
  PlayClickSound();
}

void WeatherUI::OnPhysicsExitClick() {
  if (TutorialShowing()) return;
  OnClickCloseButton();
}

void WeatherUI::OnGuideTargetClick(int step) {
  if (IsGuideMoment("CloseWeatherForecast", step)) OnClickCloseButton();
}

}  // namespace doorstep
