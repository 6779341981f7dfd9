/*
 * Keeps one slot of a room in step with the saved id of its pet furniture. InitSlot draws what is
 * saved; placing and removing write the save, update the room's list of ids and redraw.
 * RefreshPetFurnitureSlot alone makes and destroys pieces, so cur_piece_ changes nowhere else. The
 * saved id says what the slot should hold, cur_piece_ what stands in it.
 */
#include "rooms/pets/pet_furniture_slot.h"

#include "core/session/game_manager.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/template.h"
#include "rooms/furniture/furniture_info.h"
#include "rooms/pets/pet_furniture_info.h"
#include "rooms/room_info.h"
#include "save/scene/rooms.h"
#include "tables/room.h"

namespace doorstep {
namespace {

int SceneId() { return GameManager::Instance()->CurSceneID(); }

}  // namespace

void PetFurnitureSlot::InitSlot(Ref<RoomInfo> room, int slot_id) {
  room_ = room;
  slot_id_ = slot_id;
  const auto levels = RoomReps().GetByPK(room->RoomID()).PetFunitureSlot();
  // Slots count from 1 and the list from 0, so slot 2 reads levels[1]. A slot past the end of the
  // list needs level 0.
  need_prosperity_level_ = slot_id >= 1 && slot_id <= std::ssize(levels) ? levels[slot_id - 1] : 0;
  RefreshPetFurnitureSlot(GetPetFurnitureId(), false);
  SetSorting();
}

void PetFurnitureSlot::SetSorting() {
  for (const Ref<SpriteRenderer>& sprite : GetObject().GetAllInChildren<SpriteRenderer>(true)) {
    if (sprite->GetObject().Tag() == "NoLight") continue;
    sprite->SetSortingLayer(EnumName(room_->RoomLayer()));
    // The offset is added to each sprite's own order, which keeps the sprites in order among
    // themselves.
    sprite->SetSortingOrder(sprite->SortingOrder() +
                            room_->RoomBaseLayerOffset() * kOrdersPerLayerOffset);
  }
}

void PetFurnitureSlot::RefreshPetFurnitureSlot(int id, bool /*for_build*/) {
  slot_obj_->SetActive(id == 0);
  pet_furniture_parent_->SetActive(id > 0);
  GetObject().SetLocalScale(Vec2(*slot_direction_ == "RIGHT" ? -1.f : 1.f, 1.f));
  if (id > 0) {
    // A slot holds one piece: one that was there goes first.
    if (cur_piece_) cur_piece_->DestroyObject();
    cur_piece_ = nullptr;
    room_->AddPetFurnitureId(id);
    const PetFurnitureRow row = PetFurnitureReps().GetByPK(id);
    // With no row or no template the slot stays without a piece though its id is saved:
    // CurSlotPetFurnitureId then gives 0 while GetPetFurnitureId gives the id.
    if (!row) return;
    const Template piece =
        Template::Find(Concat("Scene", SceneId(), "/PetFurniture/", row.PrefabName()));
    if (!piece) return;
    const Ref<Object> made = piece.Instantiate(pet_furniture_parent_);
    made->SetLocalPosition(Vec2(0));
    made->SetLocalScale(1);
    cur_piece_ = made->Get<PetFurnitureInfo>();
    if (!cur_piece_) return;
    cur_piece_->Init(this, row);
    cur_piece_->SetBaseSortingLayer(*room_);
  } else if (cur_piece_) {
    // The user is told while the piece still exists, so this comes before the destroy.
    cur_piece_->OnFurnitureSell();
    cur_piece_->DestroyObject();
    cur_piece_ = nullptr;
  }
}

void PetFurnitureSlot::OnPlacePetFurniture(int id) {
  if (id <= 0) return;
  if (const int old = GetPetFurnitureId(); old > 0 && old != id) {
    // Clearing the slot first takes the branch that sends a playing pet away; drawing the new
    // piece directly would only destroy the old one. The old id is read before the save below
    // overwrites it.
    RefreshPetFurnitureSlot(0, false);
    room_->RemovePetFurnitureId(old);
  }
  SavePetFurnitureId(id, true);
  room_->AddPetFurnitureId(id);
  RefreshPetFurnitureSlot(id, true);
}

void PetFurnitureSlot::OnRemovePetFurniture() {
  const int id = GetPetFurnitureId();
  if (id <= 0) return;
  // The id was read above because the save now holds 0, and the room still has to drop the old
  // one.
  SavePetFurnitureId(0, true);
  room_->RemovePetFurnitureId(id);
  RefreshPetFurnitureSlot(0, false);
}

int PetFurnitureSlot::CurSlotPetFurnitureId() const {
  return cur_piece_ ? cur_piece_->CurPetFurnitureID() : 0;
}

int PetFurnitureSlot::GetPetFurnitureId() const {
  return CommonSceneData::GetPetFurnitureId(SceneId(), room_->RoomID(), slot_id_);
}

void PetFurnitureSlot::SavePetFurnitureId(int id, bool /*flush*/) const {
  // The store writes each frame's values together at its end.
  CommonSceneData::SavePetFacilityId(SceneId(), room_->RoomID(), slot_id_, id);
}

REGISTER_COMPONENT(PetFurnitureSlot);

}  // namespace doorstep
