/*
 * Answers questions about a career or a pet by its table row, with recruit totals taken from the
 * current district's save and stars from RenterStarManager. Sprites are found by picking a
 * position in the row's list and loading the name there. The lookups keep no state of their own.
 */
#include <algorithm>

#include "platform/base/format.h"
#include "platform/render/sprite.h"
#include "rooms/career_lookups.h"
#include "rooms/district_state.h"
#include "rooms/tenants/renter_manager.h"
#include "rooms/tenants/renter_star_manager.h"
#include "save/scene/zones.h"
#include "tables/pet.h"
#include "tables/profession.h"

namespace doorstep {
namespace {

// The index must lie within the career's list of head icons.
Sprite HeadIcon(ProfessionRow career, int index) {
  return Sprite::Load(Concat("Common/roleicon/", career.HeadIconSprite()[index]));
}

}  // namespace

int RenterManager::GetZhaoMuTotalNum(int career) {
  return CommonSceneData::GetZhaoMuTotalNum(static_cast<RenterType>(career), CurrentDistrictID());
}

// Reads the total and sets the sum, both for the current district: a total of 3 and an amount of 1
// sets 4.
void RenterManager::AddZhaomuTotalNum(int career, int amount) {
  CommonSceneData::SetZhaomuTotalNum(CurrentDistrictID(), static_cast<RenterType>(career),
                                     GetZhaoMuTotalNum(career) + amount);
}

// A PetID of -1 means no pet. The empty row tests false, and callers rely on that to skip the pet.
PetRow RenterManager::GetRenterPetConfig(int career) {
  const ProfessionRow row = ProfessionReps().GetByPK(career);
  return row && row.PetID() != -1 ? PetReps().GetByPK(row.PetID()) : PetRow();
}

int RenterManager::GetRenterMatchFurnitureType(int career) {
  const ProfessionRow row = ProfessionReps().GetByPK(career);
  return row ? row.FurnitureType() : -1;
}

int RenterManager::GetRenterFurnitureAddition(int career, int furniture_type) {
  // The test for -1 comes first because an unknown career also matches as -1. Past this line the
  // career's row is sure to exist.
  if (furniture_type == -1 || furniture_type != GetRenterMatchFurnitureType(career)) return 0;
  const int stars = RenterStarManager::Instance().GetStarNumByRenterType(career);
  // Stars count from 1 and the list from 0, so three stars read entry 2.
  return ProfessionReps().GetByPK(career).FurnitureAddition()[stars - 1];
}

Sprite RenterManager::GetRenterIconSprite(int career, std::string_view skin) {
  const ProfessionRow row = ProfessionReps().GetByPK(career);
  // An empty list leaves nothing to choose from, so it is caught before SkinIndex is given its
  // size.
  if (!row || row.HeadIconSprite().empty()) return {};
  return HeadIcon(row, LC_Helper::SkinIndex(skin, row.HeadIconSprite().size()));
}

Sprite RenterManager::GetRenterIconSprite(int career, int gender) {
  const ProfessionRow row = ProfessionReps().GetByPK(career);
  if (!row) return {};
  // The first icon of that gender wins, and icon 0 stands in if there is none. Genders 1, 0, 0
  // asked for 0 give icon 1.
  for (int i = 0; i < std::ssize(row.HeadIconGender()); ++i) {
    if (row.HeadIconGender()[i] == gender) return HeadIcon(row, i);
  }
  return HeadIcon(row, 0);
}

Sprite RenterManager::GetRenterBodySprite(int career, int index) {
  const ProfessionRow row = ProfessionReps().GetByPK(career);
  return row ? Sprite::Load(Concat("Common/RoleBodyIcon/", row.BodyIconSprite()[index])) : Sprite();
}

Sprite RenterManager::GetPetIconSprite(int pet_id, std::string_view skin) {
  const PetRow pet = PetReps().GetByPK(pet_id);
  if (!pet) return {};
  if (pet.HeadIconSprite().empty()) return {};
  const int index = LC_Helper::SkinIndex(skin, pet.HeadIconSprite().size());
  return Sprite::Load(Concat("Common/PetIcon/", pet.HeadIconSprite()[index]));
}

}  // namespace doorstep
