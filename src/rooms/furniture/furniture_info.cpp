/*
 * Moves a piece of furniture to its room's sorting layer and picks what the camera follows.
 */
#include "rooms/furniture/furniture_info.h"

#include "platform/render/sprite_renderer.h"

namespace doorstep {

void FurnitureInfo::RefreshFurnitureSortingLayer(BuildingLayer room_layer, int layer_offset) {
  for (const Ref<SpriteRenderer>& sprite : Sprites()) {
    sprite->SetSortingLayer(EnumName(room_layer));
    // The shift is relative, so sprites keep their order among themselves: with offset 2, orders 3
    // and 4 become 43 and 44.
    sprite->SetSortingOrder(sprite->SortingOrder() + layer_offset * kOrdersPerLayerOffset);
  }
}

Ref<Object> FurnitureInfo::FollowTarget() const {
  return animation_part_obj_.empty() ? ObjectRef() : animation_part_obj_.front();
}

REGISTER_COMPONENT(FurnitureInfo);

}  // namespace doorstep
