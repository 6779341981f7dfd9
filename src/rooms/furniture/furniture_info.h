#pragma once

#include "platform/scene/parts.h"
#include "rooms/furniture/furniture_item_base.h"
#include "tables/enums.h"

namespace doorstep {

// A building owns the sorting orders from its offset times this; its tenants stand this much
// higher.
inline constexpr int kOrdersPerLayerOffset = 20;

// One level of a piece of furniture, standing in a room. The room fills in what it is and yields.
// Attributes: parts, the objects that hop, and needExitAnim.
class FurnitureInfo : public FurnitureItemBase {
 public:
  void OnEnter() override { DropIn(animation_part_obj_); }
  void OnExit(Action on_finish) override { LiftOut(animation_part_obj_, std::move(on_finish)); }
  bool NeedExitAnim() const { return need_exit_anim_; }

  // Each call adds the offset again.
  void RefreshFurnitureSortingLayer(BuildingLayer room_layer, int layer_offset);

  // What the camera looks at: its first moving part, or else itself.
  Ref<Object> FollowTarget() const;
  // These two may be none.
  Ref<Object> GetUpdateEffectTrans() const { return GetObject().Find("UpdateEffectTrans"); }
  Ref<Object> GetInteractionTrans() const { return GetObject().Find("InteractionTrans"); }

  FurnitureType cur_furniture_type = FurnitureType::Null1;
  int cur_furniture_id = 0;
  int next_furniture_id = 0;
  int cur_furniture_level = 0;
  int use_energy = 0;
  int use_water = 0;
  int coin_earnings = 0;  // Hundredths of a coin each game hour.
  int supply_water_or_electric = 0;
  int function_data = 0;
  bool special = false;

 private:
  Links<Object> animation_part_obj_{this, "parts"};
  Value<bool> need_exit_anim_{this, "needExitAnim", true};
};

}  // namespace doorstep
