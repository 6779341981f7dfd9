/*
 * Draws a slot's button from the values passed to RefreshItem and keeps them for whoever handles
 * the press, since the callback receives the button itself. CalculateIdx picks the pictures
 * without touching the button.
 */
#include "rooms/pets/panels/pet_furniture_item.h"

#include "city/prosperity/prosperity_level_manager.h"
#include "tables/pet_furniture.h"

namespace doorstep {
namespace {

constexpr float kChosenScale = 1.18f;
constexpr Color kChosenInk = Color::Rgb(0x654C15);

}  // namespace

// Being chosen outranks holding a piece, which outranks being locked. Unchosen slots give
// background and front 1/1 with a piece, 0/3 when empty and locked, and 0/0 when empty and open.
// The results index bgSprites and frontSprites, so those need at least 3 and 4 entries.
SlotLook CalculateIdx(bool chosen, bool has, bool cant_build) {
  if (chosen) return {.background = 2, .front = has || cant_build ? 2 : 0};
  return {.background = has ? 1 : 0, .front = has ? 1 : cant_build ? 3 : 0};
}

void PetFurnitureItem::RefreshItem(int slot_id, int need_prosperity_level, int choose_slot_id,
                                   int pet_furniture_id) {
  slot_id_ = slot_id;
  need_prosperity_level_ = need_prosperity_level;
  pet_furniture_id_ = pet_furniture_id;
  const int level = ProsperityLevelManager::Instance()->CurProsperityLevel();
  const bool chosen = slot_id == choose_slot_id;
  const bool has = pet_furniture_id > 0;
  const bool cant_build = level < need_prosperity_level;
  look_ = CalculateIdx(chosen, has, cant_build);
  bg_img_->SetSprite(bg_sprites_->at(look_.background));
  front_img_->SetSprite(front_sprites_->at(look_.front));
  front_img_->SetActive(pet_furniture_id == 0);
  cant_build_tip_img_->SetActive(cant_build);
  item_slot_id_->SetContent(ToString(slot_id));
  item_slot_id_->SetActive(!has);
  pet_furniture_icon_->SetActive(has);
  // Scale and colours are set in both cases, so a button that loses the choice goes back to
  // normal.
  GetObject().SetLocalScale(chosen ? kChosenScale : 1.f);
  const Color ink = chosen ? kChosenInk : kWhite;
  pet_furniture_icon_->SetColor(chosen ? Color::Rgb(0xFFF3DC) : kWhite);
  item_slot_id_->SetColor(ink);
  // If the piece has no row in the table, the icon keeps the sprite it had.
  if (const PetFurnitureRow row = PetFurnitureReps().GetByPK(pet_furniture_id); has && row) {
    pet_furniture_icon_->SetSprite(Concat("Common/PetFurnitureIcon/", row.ItemIcon()));
  }
}

REGISTER_COMPONENT(PetFurnitureItem, Button, Image);

}  // namespace doorstep
