/*
 * Picks the district's delivery event from the table and carries it to and from the scene's save
 * data. RefreshDeliveryEvent lets a finished event end first, then draws from the rows that
 * EventCandidates lets through and saves the result at once, and RestoreDeliveryEvent reads that
 * text back. The event and the day come from the caller.
 */
#include "city/delivery/events/delivery_event_choice.h"

#include "city/prosperity/prosperity_level_manager.h"
#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "platform/base/random.h"
#include "save/scene/delivery.h"

namespace doorstep {

EventPlace EventPlace::Current() {
  const Ref<GameManager> game = GameManager::Instance();
  // Without a running game, scene and zone fall back to 0, while the level and the day are still
  // read.
  return {.scene_id = game ? game->CurSceneID() : 0,
          .zone_id = game ? game->CurSceneOpenedZoneID() : 0,
          .prosperity_level = ProsperityLevelManager::Instance()->CurProsperityLevel(),
          .today = TimeManager::Instance().GetTotalDayOfGame()};
}

std::vector<DeliveryEventRow> EventCandidates(int event_type, const EventPlace& place) {
  std::vector<DeliveryEventRow> found;
  for (const DeliveryEventRow row : DeliveryEventPoReps()) {
    if (row.ZoneId() == place.zone_id && row.BuffType() == event_type &&
        row.NeedProsperityLv() <= place.prosperity_level) {
      found.push_back(row);
    }
  }
  return found;
}

bool RefreshDeliveryEvent(DeliveryEventForWeather& current, int event_type,
                          const EventPlace& place) {
  current.CheckEventForDayChanged(place.today);
  // Type 0 returns after the day check above, so a finished event is dropped even when no new one
  // is asked for.
  if (event_type == 0 || current.IsEventValid()) return false;
  const std::vector<DeliveryEventRow> candidates = EventCandidates(event_type, place);
  if (candidates.empty()) return false;
  // Today goes in twice: as the begin day, and as the day the constructor checks against.
  current = DeliveryEventForWeather(place.today, Random::Pick(candidates).Id(), place.today);
  SaveDeliveryEventInfo(place.scene_id, current);
  return true;
}

void SaveDeliveryEventInfo(int scene_id, const DeliveryEventForWeather& event) {
  CommonSceneData::SetDeliveryEventInfo(
      scene_id, FormatSavedEvent({event.EventCfgId(), event.BeginGameDay()}));
}

DeliveryEventForWeather RestoreDeliveryEvent(int scene_id, int64_t today) {
  const std::optional<SavedEvent> saved =
      ParseSavedEvent(CommonSceneData::GetDeliveryEventInfo(scene_id), today);
  if (!saved) return {};
  return DeliveryEventForWeather(saved->begin_day, saved->id, today);
}

}  // namespace doorstep
