/*
 * Closes the shop with a click sound, whichever of its ways out was used.
 */
#include "rooms/pets/panels/pet_furniture_shop_ui.h"

#include "core/sound/sound_manager.h"

namespace doorstep {

REGISTER_COMPONENT(PetFurnitureShopUI);

void PetFurnitureShopUI::OnClosePetFurnitureShopUIClick() {
  Close();
  SoundManager::PlaySound("UI/UI_click_normal");
}

}  // namespace doorstep
