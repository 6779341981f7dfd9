/*
 * Adds to the general room panel what a water or electric room supplies, as a total and for the
 * piece on show. InitUI lets the base set up the room first, then fills in the total and starts
 * the hum at the player's sound volume. The two final panels differ here only in the reason they
 * give for an upgrade's cost.
 */
#include "city/panels/supply_update_ui.h"

#include "city/supply/supply_rooms.h"
#include "economy/currency_reasons.h"
#include "platform/audio/audio_emitter.h"
#include "save/values/settings.h"

namespace doorstep {

REGISTER_COMPONENT(WaterUpdateUI);
REGISTER_COMPONENT(ElectricUpdateUI);

void SupplyUpdateUI::InitUI(int room_id, Ref<Upgradable> room_info, bool conduct) {
  UpdatableUI::InitUI(room_id, room_info, conduct);
  // Reads Room(), so it has to follow the base call that is handed the room.
  RefreshRoomTotalInfo();
  event_emitter_->SetVolume(GameDataManager::SoundVolumes());
  event_emitter_->Play();
  PlayClickSound();
}

void SupplyUpdateUI::InitAttribute(FurnitureRow, FurnitureLevelUpRow level,
                                   FurnitureLevelUpRow next_level) {
  if (!level) return;
  const int supply = level.SupplyWaterOrElectric();
  // With a next level the text shows the present supply and the gain: 40 now and 55 next reads
  // 40+15. At the last level the supply stands alone, in the colour used for gains.
  piece_supply_->SetContent(next_level
                                ? Format("<color=#EE8C14>{0}</color><color=#87CF27>+{1}</color>",
                                         supply, next_level.SupplyWaterOrElectric() - supply)
                                : Format("<color=#87CF27>{0}</color>", supply));
}

void SupplyUpdateUI::RefreshRoomTotalInfo() {
  total_supply_->SetContent(ToString(Room()->TotalSupplyWaterOrElectric()));
}

void SupplyUpdateUI::ReleaseRoomState() {
  UpdatableUI::ReleaseRoomState();
  // The cast relies on this panel being opened for supply rooms only.
  Room().As<SupplyRoom>()->RefreshRoomState(true);
}

std::string_view WaterUpdateUI::UpgradeReason() const { return GoldReason::WaterUpdate; }

std::string_view ElectricUpdateUI::UpgradeReason() const { return GoldReason::ElecUpdate; }

}  // namespace doorstep
