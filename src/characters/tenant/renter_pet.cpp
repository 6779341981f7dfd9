// A tenant's side of life with a pet.

#include "characters/grid/state_common_pathfinding_points.h"
#include "characters/pet/pet_state_data.h"
#include "characters/pet/pet_states.h"
#include "characters/tenant/renter_home_states.h"
#include "characters/tenant/renter_state_data.h"
#include "platform/scene/template.h"
#include "rooms/tenants/renter_manager.h"
#include "rooms/tenants/renter_spawn_data.h"

namespace doorstep {
namespace {

// Where a new pet is put until something else places it.
constexpr Vec2 kOutOfSight{1000, 1000};

}  // namespace

// Gives up quietly if the record, its pet data, the career's pet row or the template is missing,
// and the tenant then simply has no pet. The other pet methods allow for that by testing
// renter_pet.
void RenterStateData::SpawnPet() {
  if (!record_ || !record_->pet_data) return;
  const PetRow row = RenterManager::GetRenterPetConfig(Career());
  if (!row) return;
  const Template pet_template = Template::Find(row.PrefabName());
  if (!pet_template) return;
  const Ref<Object> made =
      pet_template.Instantiate(StateCommonPathfindingPoints::Instance()->renter_parent_trans);
  const Ref<PetStateData> pet = made->Get<PetStateData>();
  // A template without the pet component would leave a stray object in the scene.
  if (!pet) return made->Destroy();
  // The row, owner and record are set before the skin, so the pet already knows them when it is
  // dressed.
  SetPetData(pet, row);
  pet->SetPetSkin();
  pet->SetPosition(kOutOfSight);
}

void RenterStateData::SetPetData(Ref<PetStateData> pet, const PetRow& row) {
  renter_pet = pet;
  pet->CurPetCfg = row;
  pet->OwnerRenter = this;
  pet->BelongRenterSpawnData = record_;
}

// For a pet that already lives here: it is initialised with the first-init flag on, whereas
// InitPetForCheckIn turns that flag off and marks a check-in.
void RenterStateData::InitPetForRoom() {
  if (!renter_pet) return;
  renter_pet->SetFirstInit(true);
  renter_pet->Init();
}

void RenterStateData::InitPetForCheckIn() {
  if (!renter_pet) return;
  // SetPetForSpawnState switched the pet off while its tenant was waiting to appear.
  renter_pet->SetActive(true);
  renter_pet->SetFirstInit(false);
  renter_pet->BCheckIn = true;
  renter_pet->Init();
}

void RenterStateData::SetPetForSpawnState() {
  if (renter_pet) renter_pet->SetActive(false);
}

// The pet is told before its object is destroyed. Both references are dropped after that, so
// HasPetGoOut and GetParnter report no pet.
void RenterStateData::LetPetLeave() {
  if (!renter_pet) return;
  renter_pet->OnPetLeave();
  renter_pet->DestroyObject();
  renter_pet = nullptr;
  pet_out_house_state = nullptr;
}

bool RenterStateData::HasPetGoOut() const {
  return renter_pet && renter_pet->Initialised() && renter_pet->CanGoOut();
}

// True only while the pet is really outdoors; a pet that merely could go out needs no settling.
bool RenterStateData::NeedSettlePetHome() const {
  return HasPetGoOut() && renter_pet->CurPetState() == PetStateType::OutHouse;
}

Ref<RoleStateData> RenterStateData::GetParnter() const {
  // The pet counts as a partner only during a shared outing, which pet_out_house_state marks.
  return pet_out_house_state ? Ref<RoleStateData>(renter_pet) : nullptr;
}

void RenterStateData::OnRenterPickupPet(const std::function<void(Ref<PetGoOutHouse>)>& out_action) {
  // The callback is still called, with null, so the caller can go on without a pet.
  if (!HasPetGoOut()) return out_action(nullptr);
  renter_pet->ForceInOutHouseState(out_action, PathSpeed());
}

void RenterStateData::OnRenterSettlePet() {
  if (renter_pet) renter_pet->SettlePetInHome();
  // Cleared even when the pet is gone, so that no outing is left open.
  pet_out_house_state = nullptr;
}

bool RenterStateData::CanPlayWithPet() const {
  // The home state alone is not enough, because the tenant may still be walking up from the
  // street.
  return renter_pet && CurrentState().As<RenterInHouse>() && renter_in_room_;
}

void RenterStateData::BeginPlayWithPet(Ref<PetFurnitureAnimInfo> place) {
  if (const auto at_home = CurrentState().As<RenterInHouse>()) {
    at_home->Change2PlayWithPetState(place);
  }
}

void RenterStateData::EndPlayWithPet() {
  if (const auto at_home = CurrentState().As<RenterInHouse>()) at_home->EndPlayWithPet();
}

bool RenterStateData::IsPlayingWithPet() const {
  const auto at_home = CurrentState().As<RenterInHouse>();
  return at_home && at_home->PlayingWithPet();
}

}  // namespace doorstep
