// A room's places, light, signs and taps. Its tenants are in room_info_renters.cpp.
#include "rooms/room_info.h"
#include "rooms/room_events.h"

#include <algorithm>
#include <numeric>
#include <span>

#include "characters/tenant/renter_state_data.h"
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
#include "rooms/room_manager.h"
#include "rooms/troubles/panels/trouble_ask_ui.h"
#include "rooms/troubles/tree_hole_manager.h"
#include "shell/guide/guide_ui.h"

namespace doorstep {
namespace {

constexpr float kLightFadeSeconds = 0.9f;

bool Holds(const std::vector<int>& list, int value) { return std::ranges::count(list, value) > 0; }

void AddOnce(std::vector<int>& list, int value) {
  if (!Holds(list, value)) list.push_back(value);
}

}  // namespace

void RoomInfo::Init() {
  // The shell goes first: each piece sorts itself as it is placed.
  SetBaseSortingLayer();
  Upgradable::Init();
  clean_pos_idx_list_.resize(room_clean_trans_list_.size());
  std::iota(clean_pos_idx_list_.begin(), clean_pos_idx_list_.end(), 0);
  SetWaitForRenterState();
  // TODO(PetFurnitureSlot): make one for each entry of the room's PetFunitureSlot.
}

void RoomInfo::SetBaseSortingLayer() {
  for (const Ref<Renderer>& renderer : base_->GetAllInChildren<Renderer>(true)) {
    if (renderer.As<SpriteRenderer>() && renderer->GetObject().Tag() == "NoLight") continue;
    renderer->SetSortingLayer(EnumName(RoomLayer()));
    renderer->SetSortingOrder(renderer->SortingOrder() +
                              RoomBaseLayerOffset() * kOrdersPerLayerOffset);
  }
}

void RoomInfo::OnUpdate() {
  Upgradable::OnUpdate();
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

constexpr int kMostCollidersAtAPoint = 8;

// Whether a tenant is among what lies under the finger: any tenant takes the tap from its room, and
// one in trouble answers it.
RoomInfo::TenantUnderTap TenantAmong(std::span<const Ref<Collider>> hits) {
  RoomInfo::TenantUnderTap found;
  const Ref<TreeHoleManager> troubles = TreeHoleManager::Instance();
  for (const Ref<Collider>& hit :
       hits.first(std::min<size_t>(hits.size(), kMostCollidersAtAPoint))) {
    if (!hit || !Contains(hit->ObjectName(), "Renter")) continue;
    const Ref<RenterStateData> renter = hit->GetObject().Get<RenterStateData>();
    if (renter && troubles && troubles->CurTroubleRenterId() == renter->UniqueID()) {
      found.troubled = renter;
    }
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
  const TenantUnderTap tenant = std::exchange(tenant_under_tap_, {});
  if (!GetRoomIsOpened(RoomID())) return ShowUI();
  if (tenant.any) return AnswerTenant(tenant);
  OpenPanel();
}

// The tutorial, the list of rooms and the panel's arrows come here, and look for themselves.
void RoomInfo::ShowUpdateUI() {
  if (!GuideUI::PanelBlocksWorld()) {
    const TenantUnderTap tenant =
        TenantAmong(Collider::At(LC_Helper::GetMouseWorldPosition(), kMostCollidersAtAPoint));
    if (tenant.any) return AnswerTenant(tenant);
  }
  OpenPanel();
}

void RoomInfo::AnswerTenant(const TenantUnderTap& tenant) {
  if (!tenant.troubled) return;
  tenant.troubled->PlayInTroubleIconEndAni();
  TroubleAskUI::Instance()->OpenUI(TreeHoleManager::CurRefreshTroubleID(), tenant.troubled);
}

void RoomInfo::OpenPanel() {
  RoomUpdateUI::Instance()->InitUI(RoomID(), this, false);
  SetLightState(true, false);
  SetWaitForRenterState();
}

// Light and signs

void RoomInfo::SetWaitForRenterState() {
  const bool finished = GetRoomIsOpened(RoomID());
  wait_for_renter_obj_->SetActive(finished && RoomIdle() && !open_update_ui_);
  have_rented_obj_->SetActive(finished);
}

void RoomInfo::SetLightState(bool light_on, bool animate, bool force) {
  const bool wanted = light_on || IsAnyoneAwake();
  if (wanted == turn_on_light_ && !force) return;
  turn_on_light_ = wanted;

  const Color dark = kWhite.WithAlpha(wanted && GameManager::Instance()->HasPower() ? 0 : 1);
  Tweens::Kill(light_off_obj_);
  if (animate) {
    Tweens::Tint(light_off_obj_, dark, kLightFadeSeconds);
  } else {
    light_off_obj_->SetColor(dark);
  }
}

void RoomInfo::PowerSystemChange(bool) { SetLightState(turn_on_light_, false, true); }

// Places

Ref<Object> RoomInfo::FurnitureAnchor(FurnitureType type) const {
  return anchors_->Find(EnumName(type));
}

std::vector<Ref<Object>> RoomInfo::CanGoTransList() const {
  std::vector<Ref<Object>> places{room_center_};
  places.insert(places.end(), room_clean_trans_list_.begin(), room_clean_trans_list_.end());
  return places;
}

Vec2 RoomInfo::GetValidCleanPos(int default_index, int& index) {
  const auto count = std::ssize(room_clean_trans_list_);
  index = default_index >= 0 && default_index < count ? default_index : 0;
  if (!clean_pos_idx_list_.empty()) {
    index = Random::Pick(clean_pos_idx_list_);
    std::erase(clean_pos_idx_list_, index);
  }
  return room_clean_trans_list_.at(index)->Position();
}

void RoomInfo::PushBackCleanIdx(int index) {
  if (index >= 0 && index < std::ssize(room_clean_trans_list_)) AddOnce(clean_pos_idx_list_, index);
}

void RoomInfo::AddInUsingIdx(int index) { AddOnce(in_house_using_idx_list_, index); }

// Pets

Ref<Object> RoomInfo::GetPetBedTrans(int index) const {
  return index < std::ssize(pet_sleep_trans_list_) ? pet_sleep_trans_list_.at(index) : nullptr;
}

void RoomInfo::AddPetFurnitureId(int id) { AddOnce(pet_furniture_list_, id); }

bool RoomInfo::HasContainOnePetFurniture(int id) const { return Holds(pet_furniture_list_, id); }

REGISTER_COMPONENT(RoomInfo);

}  // namespace doorstep
