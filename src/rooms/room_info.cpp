// A room's places, light, signs and taps. Its tenants are in room_info_renters.cpp.
#include "rooms/room_info.h"
#include "rooms/room_events.h"

#include <algorithm>
#include <numeric>
#include <span>

#include "characters/pet/pet_rules.h"
#include "characters/pet/pet_state_data.h"
#include "characters/tenant/renter_state_data.h"
#include "core/framework/guide_answers.h"
#include "core/lc_helper.h"
#include "core/session/game_manager.h"
#include "platform/animation/tween.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/render/collider.h"
#include "rooms/building_zone.h"
#include "rooms/district_state.h"
#include "rooms/landlord/landlord_talking_manager.h"
#include "rooms/panels/room_update_ui.h"
#include "rooms/pets/pet_furniture_info.h"
#include "rooms/pets/pet_furniture_slot.h"
#include "rooms/room_manager.h"
#include "rooms/tenants/renter_manager.h"
#include "rooms/tenants/renter_spawn_data.h"
#include "rooms/troubles/tree_hole_manager.h"
#include "save/values/game.h"
#include "tables/pet_furniture.h"
#include "tables/room.h"

namespace doorstep {
namespace {

constexpr float kLightFadeSeconds = 0.9f;

bool Holds(const std::vector<int>& list, int value) { return std::ranges::count(list, value) > 0; }

// An absent row serves no pet; otherwise both scale and attribute have to match.
bool ServesPet(const PetFurnitureRow& row, EPetAttribute attribute, EScaleType scale) {
  return row && row.FurnitureScale() == scale && Lists(row.FurnitureAttribute(), attribute);
}

void AddOnce(std::vector<int>& list, int value) {
  if (!Holds(list, value)) list.push_back(value);
}

}  // namespace

void RoomInfo::Init() {
  // The shell goes first: each piece sorts itself as it is placed.
  SetBaseSortingLayer();
  Upgradable::Init();
  // All cleaning places start out free: three of them give the list 0, 1, 2.
  clean_pos_idx_list_.resize(room_clean_trans_list_.size());
  std::iota(clean_pos_idx_list_.begin(), clean_pos_idx_list_.end(), 0);
  SetWaitForRenterState();
  InitAllPetFurnitureSlotDic();
  ShowPetBeds();
}

void RoomInfo::SetBaseSortingLayer() {
  for (const Ref<Renderer>& renderer : base_->GetAllInChildren<Renderer>(true)) {
    // Sprites tagged NoLight keep the layer and order they came with.
    if (renderer.As<SpriteRenderer>() && renderer->GetObject().Tag() == "NoLight") continue;
    renderer->SetSortingLayer(EnumName(RoomLayer()));
    // The shift is added to the order a renderer already has, which keeps the parts in order among
    // themselves. A second call would add it again, so this belongs in Init alone.
    renderer->SetSortingOrder(renderer->SortingOrder() +
                              RoomBaseLayerOffset() * kOrdersPerLayerOffset);
  }
}

void RoomInfo::OnUpdate() {
  Upgradable::OnUpdate();
  // The landlord hears only of rooms that are open, empty and in a zone the player has reached. He
  // is told again on each update for as long as that holds.
  if (!RoomIdle() || CurRoomState() != eRoomState::Open || belong_zone_id > OpenedZoneID()) return;
  if (const auto landlord = LandlordTalkingManager::Instance()) {
    landlord->AddUnrentedTalking(RoomID());
  }
}

bool RoomInfo::GetRoomIsOpened(int room_id) const {
  return RoomManager::Instance()->GetRoomIsOpened(room_id);
}

void RoomInfo::OnBuilt() {
  SetWaitForRenterState();
  RoomEvents::BuildStateChanged().Emit();
}

void RoomInfo::UpdateRoomBelongZoneOccupancyRate() const {
  if (const Ref<BuildingZone> zone = RoomManager::Instance()->GetZoneByRoomID(RoomID())) {
    zone->UpdateZoneOccupancyRate();
  }
}

// Taps

namespace {

// Whether a tenant is among what lies under the finger: any tenant takes the tap from its room, and
// one in trouble answers it.
RoomInfo::TenantUnderTap TenantAmong(std::span<const Ref<Collider>> hits) {
  RoomInfo::TenantUnderTap found;
  const Ref<TreeHoleManager> troubles = TreeHoleManager::Instance();
  for (const Ref<Collider>& hit :
       hits.first(std::min<size_t>(hits.size(), Collider::kMostAtATap))) {
    // Tenants are recognised by "Renter" in the name of the collider's object, so an object named
    // otherwise would let the tap through to the room.
    if (!hit || !Contains(hit->ObjectName(), "Renter")) continue;
    const Ref<RenterStateData> renter = hit->GetObject().Get<RenterStateData>();
    // Only the tenant whose id the trouble manager holds at the moment counts as troubled.
    if (renter && troubles && troubles->CurTroubleRenterId() == renter->UniqueID()) {
      found.troubled = renter;
    }
    // The first tenant among the hits decides, even if the troubled one lies further down the
    // list.
    found.any = true;
    return found;
  }
  return found;
}

}  // namespace

void RoomInfo::OnMousePressDown() {
  tenant_under_tap_ = TenantAmong(Collider::UnderPress());
  if (tenant_under_tap_.troubled) tenant_under_tap_.troubled->PlayInTroubleIconBeginAni();
}

// The tap ends on what lay under the finger as it began: the engine's one look at the colliders.
void RoomInfo::OnTap() {
  // Taking the record out also clears it, so a later tap cannot answer a tenant left over from an
  // earlier press.
  const TenantUnderTap tenant = std::exchange(tenant_under_tap_, {});
  // An unopened room shows its own UI, whoever was under the finger.
  if (!GetRoomIsOpened(RoomID())) return ShowUI();
  if (tenant.any) return AnswerTenant(tenant);
  OpenPanel();
}

// The tutorial, the list of rooms and the panel's arrows come here, and look for themselves.
void RoomInfo::ShowUpdateUI() {
  // While a panel blocks the world the colliders are not asked, or a tenant who happens to be
  // behind the panel would take the click.
  if (!PanelBlocksWorld()) {
    const TenantUnderTap tenant =
        TenantAmong(Collider::At(LC_Helper::GetMouseWorldPosition(), Collider::kMostAtATap));
    if (tenant.any) return AnswerTenant(tenant);
  }
  OpenPanel();
}

void RoomInfo::AnswerTenant(const TenantUnderTap& tenant) {
  if (!tenant.troubled) return;
  tenant.troubled->PlayInTroubleIconEndAni();
  TreeHoleManager::AskAboutTrouble(tenant.troubled);
}

void RoomInfo::OpenPanel() {
  RoomUpdateUI::Instance()->InitUI(RoomID(), this, false);
  SetLightState(true, false);
  SetWaitForRenterState();
}

// Light and signs

void RoomInfo::SetWaitForRenterState() {
  const bool finished = GetRoomIsOpened(RoomID());
  // The waiting sign needs an opened, empty room whose panel is closed. The other object follows
  // the opening alone, so it is also on while the room is empty.
  wait_for_renter_obj_->SetActive(finished && RoomIdle() && !open_update_ui_);
  have_rented_obj_->SetActive(finished);
}

void RoomInfo::SetLightState(bool light_on, bool animate, bool force) {
  // A call for darkness is overruled while anyone here is awake.
  const bool wanted = light_on || IsAnyoneAwake();
  if (wanted == turn_on_light_ && !force) return;
  turn_on_light_ = wanted;

  // The picture is the darkness itself, so alpha 0 means a lit room. Without power it stays dark,
  // while turn_on_light_ goes on holding what was wanted.
  const Color dark = kWhite.WithAlpha(wanted && GameManager::Instance()->HasPower() ? 0 : 1);
  // A fade still running would go on writing its own colour over the new one.
  Tweens::Kill(light_off_obj_);
  if (animate) {
    Tweens::Tint(light_off_obj_, dark, kLightFadeSeconds);
  } else {
    light_off_obj_->SetColor(dark);
  }
}

// The wanted state has not changed here, only the power, so without force the call could return
// before it touches the picture.
void RoomInfo::PowerSystemChange(bool) { SetLightState(turn_on_light_, false, true); }

// Places

Ref<Object> RoomInfo::FurnitureAnchor(FurnitureType type) const {
  // Anchors are found by the enum's own names, so the child objects must be named exactly like the
  // members of FurnitureType.
  return anchors_->Find(EnumName(type));
}

std::vector<Ref<Object>> RoomInfo::CanGoTransList() const {
  std::vector<Ref<Object>> places{room_center_};
  places.insert(places.end(), room_clean_trans_list_.begin(), room_clean_trans_list_.end());
  return places;
}

// Picks a free cleaning place at random and takes it off the free list; index tells which, and
// PushBackCleanIdx makes it free again. When none is free, default_index is used, or 0 if that is
// out of range, so two cleaners may share a place. A room without any cleaning place makes at()
// throw.
Vec2 RoomInfo::GetValidCleanPos(int default_index, int& index) {
  const auto count = std::ssize(room_clean_trans_list_);
  index = default_index >= 0 && default_index < count ? default_index : 0;
  if (!clean_pos_idx_list_.empty()) {
    index = Random::Pick(clean_pos_idx_list_);
    std::erase(clean_pos_idx_list_, index);
  }
  return room_clean_trans_list_.at(index)->Position();
}

// An index out of range is ignored, and a place given back twice is listed once.
void RoomInfo::PushBackCleanIdx(int index) {
  if (index >= 0 && index < std::ssize(room_clean_trans_list_)) AddOnce(clean_pos_idx_list_, index);
}

void RoomInfo::AddInUsingIdx(int index) { AddOnce(in_house_using_idx_list_, index); }

// Pets

Ref<Object> RoomInfo::GetPetBedTrans(int index) const {
  const bool listed = index >= 0 && index < std::ssize(pet_sleep_trans_list_);
  return listed ? pet_sleep_trans_list_.at(index) : nullptr;
}

// Every home carries the pictures of its pets' beds, sorted with the rest of its shell; only the
// districts with pets put them out, and each only while a tenant of its place keeps a pet, so that
// an empty room has no bed nobody sleeps in.
void RoomInfo::ShowPetBeds() {
  if (!GameDataManager::IsPetScene()) return;
  for (int place = 0; place < 2; ++place) {
    const Ref<Object> picture = base_->Find(Concat("Finished/PetBed", place));
    if (!picture) continue;
    picture->SetActive(std::ranges::any_of(Renters(), [place](const Ref<RenterStateData>& renter) {
      const auto& record = renter->CurRenterSpawnData();
      return record && record->room_index == place &&
             static_cast<bool>(RenterManager::GetRenterPetConfig(renter->Career()));
    }));
  }
}

void RoomInfo::InitAllPetFurnitureSlotDic() {
  const auto levels = RoomReps().GetByPK(RoomID()).PetFunitureSlot();
  // Slot ids count from 1 and the places from 0, so slot 1 sits at pet_slot_trans_[0]. If the
  // table names more slots than the room has places, or there is no prefab, the rest are left out.
  for (int slot_id = 1; slot_id <= std::ssize(levels); ++slot_id) {
    if (slot_id > std::ssize(pet_slot_trans_) || !*pet_furniture_slot_prefab_) break;
    const Ref<Object> made = pet_furniture_slot_prefab_->Instantiate(pet_slot_trans_[slot_id - 1]);
    made->SetLocalPosition(Vec2(0));
    made->SetLocalScale(1);
    if (const auto slot = made->Get<PetFurnitureSlot>()) {
      slots_[slot_id] = slot;
      slot->InitSlot(this, slot_id);
    }
  }
}

// Picks at random among the free pieces that suit the pet. When it gives none, busy_seen tells
// why: true means that a suitable piece exists but is in use, false that the room has none. It may
// also be true next to a result, so test the result first.
Ref<PetFurnitureInfo> RoomInfo::GetCanInteractivePetFurniture(EPetAttribute attribute,
                                                              EScaleType scale,
                                                              bool& busy_seen) const {
  busy_seen = false;
  std::vector<Ref<PetFurnitureInfo>> free;
  for (const auto& [id, slot] : slots_) {
    const Ref<PetFurnitureInfo> piece = slot->CurPetFurnitureInfo();
    if (!piece || !ServesPet(piece->Row(), attribute, scale)) continue;
    if (piece->GetBusyState()) {
      busy_seen = true;
    } else {
      free.push_back(piece);
    }
  }
  return free.empty() ? nullptr : Random::Pick(free);
}

// Counts pieces in use as well, unlike GetCanInteractivePetFurniture.
bool RoomInfo::HasPetFurniture(EPetAttribute attribute, EScaleType scale) const {
  return std::ranges::any_of(slots_, [&](const auto& entry) {
    const Ref<PetFurnitureInfo> piece = entry.second->CurPetFurnitureInfo();
    return piece && ServesPet(piece->Row(), attribute, scale);
  });
}

bool RoomInfo::HasPet(EPetAttribute attribute) const {
  return std::ranges::any_of(Renters(), [&](const Ref<RenterStateData>& renter) {
    const Ref<PetStateData> pet = renter->renter_pet;
    // A pet whose table row is absent does not count.
    return pet && pet->CurPetCfg && Lists(pet->CurPetCfg.PetAttribute(), attribute);
  });
}

// Each id is kept once, so the list tells which pieces were added but not how many of each.
void RoomInfo::AddPetFurnitureId(int id) { AddOnce(pet_furniture_list_, id); }

bool RoomInfo::HasContainOnePetFurniture(int id) const { return Holds(pet_furniture_list_, id); }

REGISTER_COMPONENT(RoomInfo);

}  // namespace doorstep
