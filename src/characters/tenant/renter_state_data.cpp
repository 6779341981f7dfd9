/*
 * Ties a tenant's figure to its saved record and its room, and carries out what the states ask
 * for: place and sorting, light, skin, walk clips, effects and coins. OnCreate connects the input
 * and animation signals, and clip endings and events are passed on to callbacks that the present
 * state may set. The record has to be set before anything that needs the career or the room.
 * renter_in_room_ follows the tenant through the door and decides which walk is used.
 */
#include "characters/tenant/renter_state_data.h"

#include "characters/activities/sub_state.h"
#include "characters/grid/state_common_pathfinding_points.h"
#include "characters/tenant/renter_states.h"
#include "core/session/game_manager.h"
#include "core/sound/sound_manager.h"
#include "economy/currency_reasons.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "rooms/room_info.h"
#include "rooms/room_manager.h"
#include "rooms/tenants/renter_manager.h"
#include "rooms/tenants/renter_star_manager.h"
#include "tables/profession.h"
#include "ui/feedback/effect_money_bomb_num.h"
#include "ui/feedback/effect_obj_show.h"

namespace doorstep {
namespace {

constexpr int kStarsForSpecialAnimation = 2;

}  // namespace

RenterStateData::RenterStateData() = default;
RenterStateData::~RenterStateData() = default;

void RenterStateData::OnCreate() {
  AddRenterStates(*animator_);
  SetColliderState(false);
  renter_collider_->pressed.Add(this, &RenterStateData::OnPress);
  renter_collider_->released.Add(this, &RenterStateData::OnRelease);
  if (const auto figure = SkeletonAnim()) {
    figure->on_event.Add(this, &RenterStateData::OnAnimationEvent);
    // The callback is looked up each time a clip ends, so a state can set or clear
    // on_complete_anim_callback without subscribing again.
    figure->on_complete.Add(
        this, [this](const std::string& clip) { Call(on_complete_anim_callback, *this, clip); });
  }
}

// The record must not be null, as its name is read at once. It is shared, so changes such as a
// repaired skin name are made in the record itself.
void RenterStateData::SetCurRenterSpawnData(std::shared_ptr<RenterSpawnData> record) {
  record_ = std::move(record);
  renter_name_ = record_->renter_name;
}

int RenterStateData::UniqueID() const { return record_ ? record_->unique_id : 0; }

int RenterStateData::RoomID() const { return record_ ? record_->rent_room_id : 0; }

int RenterStateData::GetRenterCanAffordCoin() const {
  return ProfessionReps().GetByPK(Career()).RentRestric();
}

void RenterStateData::SetRenterSkin() {
  const auto figure = SkeletonAnim();
  // A damaged save may name a skin that the figure does not have.
  if (record_->skin_name.empty() || (figure && !figure->HasSkin(record_->skin_name))) {
    // The replacement is saved straight away, so the record no longer holds the unusable name.
    record_->skin_name = "1";
    record_->SaveRenterInfo();
  }
  if (figure) return figure->SetSkin(record_->skin_name);
  LogError("error rentertype:{}", record_->career_type);
  LogError("error renterskinname:{}", record_->skin_name);
}

Ref<RoomInfo> RenterStateData::OwnRoom() const {
  // The room is looked up once and kept. A lookup that finds nothing is not remembered, so the
  // next call tries again.
  if (!own_room_ && record_) {
    if (const auto rooms = RoomManager::Instance()) own_room_ = rooms->GetRoomByID(RoomID());
  }
  return own_room_;
}

Ref<Object> RenterStateData::WorkPosTrans() const {
  const auto& points = *StateCommonPathfindingPoints::Instance();
  const auto& exits = points.RenterWorkTrans(OwnRoom()->belong_zone_id);
  // A work_dir of 2 takes the second exit of the zone, and every other value takes the first.
  return exits.at(record_->work_dir == 2 ? 1 : 0);
}

void RenterStateData::SetRenterInRoom() {
  SetRendererLayer(OwnRoom()->RoomLayer(), OwnRoom()->RenterSortingOrder(), false);
}

// Puts the tenant in the middle of its room without a walk, and sets position, sorting, the indoor
// flag and the light together, so that they agree. No door sound is played.
void RenterStateData::SetRenterInHomeForFirst() {
  SetPosition(OwnRoom()->RoomCenter()->Position());
  SetRenterInRoom();
  renter_in_room_ = true;
  OwnRoom()->SetLightState(true, false);
}

void RenterStateData::OnEnterRoom() {
  renter_in_room_ = true;
  OwnRoom()->SetLightState(true, true);
  // Heard only if the room on the panel is this tenant's own, so arrivals elsewhere in the
  // building stay silent.
  if (PathFinding::RoomOnPanel() == OwnRoom()) SoundManager::PlaySound("NPCs/NPC_backhome");
}

void RenterStateData::OnExitRoom() {
  renter_in_room_ = false;
  OwnRoom()->SetLightState(false, true);
  if (PathFinding::RoomOnPanel() == OwnRoom()) SoundManager::PlaySound("NPCs/NPC_goout");
}

void RenterStateData::SetRenterSpawnState() {
  SetActive(false);
  SetPetForSpawnState();
}

RoleStateData::WalkClips RenterStateData::CurrentWalkClips() const {
  // Luggage comes before the indoor and outdoor choice, since it is carried on both sides of the
  // door.
  if (check_in || check_out_go_out_map) return {"RZ", "RZ_B"};
  return renter_in_room_ ? kIndoorWalk : kOutdoorWalk;
}

void RenterStateData::ExitSubState() {
  if (CurrentState()) CurrentState()->ExitSubState();
}

bool RenterStateData::CheckUseSpecialAnimation(FurnitureType type) const {
  // All three must hold: at least 2 stars for the career, this being the career's matching
  // furniture, and the piece being open in the room.
  return RenterStarManager::Instance().GetStarNumByRenterType(Career()) >=
             kStarsForSpecialAnimation &&
         RenterManager::GetRenterMatchFurnitureType(Career()) == static_cast<int>(type) &&
         OwnRoom()->IsFurnitureOpen(type);
}

void RenterStateData::OnAnimationEvent(const std::string& name) {
  if (name == "HC" && Random::Range(0, 2) == 1) {
    // The effect appears 0.1 to 0.5 to the side of the tenant, and is kept in the list until
    // ReleaseEffect.
    const Vec2 broom = Position() - Vec2(Random::Range(0.1f, 0.5f), 0);
    clean_effect_list_.push_back(EffectObjShowPool::Instance()->ShowAtPos(broom, "EffectClean"));
  }
  // Passed on for every event, including the one handled above.
  Call(one_event_anim_callback, *this, name);
}

void RenterStateData::ReleaseEffect() {
  // The list is emptied before the effects are released, so a further call finds nothing to
  // release twice.
  for (const Ref<EffectObjShow>& effect : std::exchange(clean_effect_list_, {})) {
    if (effect) effect->Release();
  }
}

void RenterStateData::ConsumeCoin(int coin, bool is_buff, int extra_coin) {
  // A base amount of 0 ends the call even if extra_coin is not 0.
  if (coin == 0 || GameManager::PlayerIsIdle()) return;
  // Base and extra are paid in as one sum but shown apart. With 10 and 3 and is_buff set, the
  // balance gets 13, a 10 appears 2 above the tenant and a 3 appears 3 above it.
  GameManager::Instance()->RefreshCoin(static_cast<float>(coin + extra_coin),
                                       GoldReason::StoreConsume);
  GiveLandMarkCoin(coin);
  if (is_buff) {
    EffectMoneyBombNum::ShowAt(Position() + Vec2(0, 3))->Init(static_cast<float>(extra_coin), true);
  }
}

// Shows the number and plays the sound without touching the balance, which ConsumeCoin changes
// before it calls this.
void RenterStateData::GiveLandMarkCoin(int coin) {
  if (coin == 0 || GameManager::PlayerIsIdle()) return;
  EffectMoneyBombNum::ShowAt(Position() + Vec2(0, 2))->Init(static_cast<float>(coin));
  SoundManager::PlaySound("UI/UI_coin_facility");
}

void RenterStateData::PlayQiPaoAnim(std::string_view skin_name) {
  // A figure without a bubble skeleton just shows nothing.
  if (!qi_pao_skeleton_anim_) return;
  qi_pao_skeleton_anim_->SetActive(true);
  qi_pao_skeleton_anim_->SetSkin(skin_name);
  qi_pao_skeleton_anim_->Play("qp");
}

REGISTER_COMPONENT(RenterStateData, Animator);

}  // namespace doorstep
