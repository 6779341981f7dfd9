// A place in a room for one piece of pet furniture. Its piece is saved under the district, the
// room and the slot's number, from 1; 0 is an empty slot.
#pragma once

#include "platform/scene/parts.h"

namespace doorstep {

class PetFurnitureInfo;
class RoomInfo;

// Attribute: direction, "LEFT" or "RIGHT" (mirrored). Children: SlotObj, the empty marker, and
// PetFurnitureParent, which holds the piece.
class PetFurnitureSlot final : public Component {
 public:
  void InitSlot(Ref<RoomInfo> room, int slot_id);
  int SlotId() const { return slot_id_; }
  int NeedProsperityLevel() const { return need_prosperity_level_; }
  Ref<RoomInfo> Room() const { return room_; }

  // These save, with a flush. A placement over a piece replaces it; id 0 or below does nothing,
  // and so does a removal from an empty slot.
  void OnPlacePetFurniture(int id);
  void OnRemovePetFurniture();
  int CurSlotPetFurnitureId() const;
  Ref<PetFurnitureInfo> CurPetFurnitureInfo() const { return cur_piece_; }
  int GetPetFurnitureId() const;
  void SavePetFurnitureId(int id, bool flush) const;
  void ResetOriMat() {}
  void SetSelectState() {}

 private:
  void RefreshPetFurnitureSlot(int id, bool for_build);
  void SetSorting();

  Child<Object> slot_obj_{this, "SlotObj"};
  Child<Object> pet_furniture_parent_{this, "PetFurnitureParent"};
  Value<std::string> slot_direction_{this, "direction", "LEFT"};
  Ref<RoomInfo> room_;
  Ref<PetFurnitureInfo> cur_piece_;
  int slot_id_ = 0;
  int need_prosperity_level_ = 0;
};

}  // namespace doorstep
