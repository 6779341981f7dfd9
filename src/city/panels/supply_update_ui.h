/*
 * Declares a shared supply panel and its two singleton forms, one for water and one for
 * electricity. The shared class overrides the base panel's steps and leaves UpgradeReason to the
 * final classes. Each of those also names its own prefab, and passes SupplyUpdateUI to the
 * singleton template as the base to build on.
 */
#pragma once

#include "rooms/panels/updatable_ui.h"

namespace doorstep {

class AudioEmitter;

// The panel of a supply room: its machines, what each gives, and their hum.
class SupplyUpdateUI : public UpdatableUI {
 public:
  void InitUI(int room_id, Ref<Upgradable> room_info, bool conduct) override;

 private:
  void InitAttribute(FurnitureRow piece, FurnitureLevelUpRow level,
                     FurnitureLevelUpRow next_level) override;
  void RefreshRoomTotalInfo() override;
  void ReleaseRoomState() override;

  Child<Text> total_supply_{this, "Summary/Supply/Value"};
  Child<Text> piece_supply_{this, "Piece/Supply/Value"};
  Child<AudioEmitter> event_emitter_{this, "Hum"};
};

class WaterUpdateUI final : public ABaseSingletonFloatCanvas<WaterUpdateUI, SupplyUpdateUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/WaterUpdateUI"};

 private:
  std::string_view UpgradeReason() const override;
};

class ElectricUpdateUI final : public ABaseSingletonFloatCanvas<ElectricUpdateUI, SupplyUpdateUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/ElectricUpdateUI"};

 private:
  std::string_view UpgradeReason() const override;
};

}  // namespace doorstep
