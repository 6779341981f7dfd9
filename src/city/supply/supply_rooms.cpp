/*
 * Opens the supply rooms' upgrade panels and adds up what their machines give. The two HUD buttons
 * look for the water room or the electric supplier in the scene and do nothing if there is none.
 * Showing a panel also switches the room to its open look, while Init starts it closed.
 */
#include "city/supply/supply_rooms.h"

#include "city/panels/supply_update_ui.h"
#include "config/po_repository_manager.h"
#include "core/framework/hud_buttons.h"
#include "core/session/supply_shares.h"
#include "platform/base/strings.h"
#include "tables/furniture_level_up.h"
#include "tables/room.h"

namespace doorstep {

DOORSTEP_HUD_BUTTON(Water, "Water", [] {
  if (const Ref<WaterRoomInfo> room = FindOfType<WaterRoomInfo>()) room->ShowUpdateUI();
});
DOORSTEP_HUD_BUTTON(Power, "Power", [] {
  if (const Ref<IElectricSystem> supplier = FindOfType<IElectricSystem>()) supplier->OpenUpdateUI();
});

void SupplyRoom::Init() {
  Upgradable::Init();
  RefreshRoomState(true);
}

// Just one of the two objects is active at a time.
void SupplyRoom::RefreshRoomState(bool close) {
  close_obj_->SetActive(close);
  open_obj_->SetActive(!close);
}

// Reads the room table's list, not the saved furniture. An unknown room gives 0, and a piece
// without a level-up row adds nothing.
int SupplyRoom::OriginSupply() const {
  const RoomRow room = RoomReps().GetByPK(RoomID());
  if (!room) return 0;
  int supply = 0;
  for (const int id : SplitValidInts(room.FurnitureList(), '|')) {
    const FurnitureLevelUpRow values = FurnitureLevelUpReps().GetByPK(
        PoRepositoryManager::Instance().GetFurnitureLevelUpTblID(RoomID(), id));
    if (values) supply += values.SupplyWaterOrElectric();
  }
  return supply;
}

void WaterRoomInfo::ShowUpdateUI() {
  WaterUpdateUI::Instance()->InitUI(RoomID(), this, false);
  RefreshRoomState(false);
}

void ElectricRoomInfo::ShowUpdateUI() {
  ElectricUpdateUI::Instance()->InitUI(RoomID(), this, false);
  RefreshRoomState(false);
}

REGISTER_COMPONENT(WaterRoomInfo);
REGISTER_COMPONENT(ElectricRoomInfo);

// The water room's supply. The electric system's, a room's or a power plant's, the game manager
// asks of it directly (core/session/electric_system.h).
DOORSTEP_SUPPLY_SHARE(WaterRoom, [] {
  // Looked up at each call, so a district without a water room simply reports 0.
  const Ref<WaterRoomInfo> water = FindOfType<WaterRoomInfo>();
  return SupplyShare{.water = water ? water->GetSupplyWater() : 0};
});

}  // namespace doorstep
