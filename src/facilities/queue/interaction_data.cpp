/*
 * Holds the state of one visit to a consume point and steps its characters and animated parts
 * through their clips. InteractionData owns the roles, staff and timers of the visit.
 * InteractionRole takes a character from the walk through waiting, entry clip, random clips and
 * exit clip, while InteractionConsume does much the same for a renderer of the point. Both are
 * state machines: a regular update handles the timed states, and clip-end callbacks handle the
 * open-ended ones. A visit has to leave through OnExitServer, which takes the callbacks off the
 * characters before the roles are destroyed.
 */
#include "facilities/queue/interaction_data.h"

#include "characters/path_finding.h"
#include "characters/pet/pet_state_data.h"
#include "characters/tenant/renter_state_data.h"
#include "facilities/points/consume_point_base.h"
#include "facilities/queue/interaction_service.h"
#include "facilities/queue/interaction_staff.h"
#include "facilities/queue/new_common_points_queue.h"
#include "facilities/queue/queue_info.h"
#include "facilities/queue/queue_utility.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/animation/tween.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "rooms/remarks/common_emotion.h"
#include "rooms/tenants/renter_manager.h"
#include "rooms/tenants/renter_spawn_data.h"
#include "ui/feedback/common_cd_show.h"
#include "ui/feedback/effect_obj_show.h"

namespace doorstep {
namespace {

constexpr float kEmotionSeconds = 2;

}  // namespace

InteractionPool<InteractionData>& InteractionServiceDataPool::InteractionDataPool() {
  return PerRun<InteractionPool<InteractionData>>();
}

InteractionPool<QueueInfoData>& InteractionServiceDataPool::QueueInfoDataPool() {
  return PerRun<InteractionPool<QueueInfoData>>();
}

// The record

InteractionData::InteractionData() = default;
InteractionData::~InteractionData() = default;

// Takes ownership of the roles and sets the counters back, since a record may have served an
// earlier visit. The step times, the exit callback and CdShow are left as they are.
void InteractionData::OnBeginServer(std::unique_ptr<InteractionRole> main_role,
                                    Ref<ConsumePointBase> point, Ref<InteractionServerStaff> staff,
                                    std::unique_ptr<InteractionRole> partner,
                                    std::vector<Ref<InteractionMoodStaff>> mood_staff) {
  ConsumePoint = point;
  MainRole = std::move(main_role);
  PartnerRole = std::move(partner);
  ServerStaff = staff;
  MoodServerStaff = std::move(mood_staff);
  LastPlayEffectTime = 0;
  NextActionTime = 0;
  WaitingMoveForEndRndEvent = false;
  CurInteractTime = 0;
  CurState = RenterInConsumePointState::MoveToTargetPoint;
}

// Splits the owner's total interaction time over the chain of steps by weight. A total of 30 with
// weights 1, 2 and 3 gives 5, 10 and 15.
void InteractionData::RefreshInteractionInfo(InteractionServiceBase& first_service) {
  interaction_service_time_dic_.clear();
  const IQueueInfo& owner = first_service.QueueInfo();
  const CommonQueueInteractionRegularRow& first = first_service.InteractionRegularCfg();
  const float total = owner.GetQueueInteractionTime(first.FacilityUpgradeType());
  std::vector<std::pair<int, int>> weights{{first.Id(), first.TimeWeight()}};
  int sum = first.TimeWeight();
  for (int next = first.NextId(); next > 0;) {
    InteractionServiceBase* step =
        first_service.CommonPointsQueue().GetNextInteractionService(next);
    // A missing or still locked step ends the chain, even if later ones are unlocked. Its weight
    // is not counted, so the steps before it share the whole total.
    if (!step || owner.GetQueueOwnerStage() < step->InteractionRegularCfg().UnlockStage()) break;
    // A chain that came back on itself ends here.
    if (std::ranges::any_of(weights, [&](const auto& each) { return each.first == next; })) break;
    weights.emplace_back(next, step->InteractionRegularCfg().TimeWeight());
    sum += step->InteractionRegularCfg().TimeWeight();
    next = step->InteractionRegularCfg().NextId();
  }
  for (const auto& [id, weight] : weights) {
    // If the weights add up to 0, each step gets 0 rather than a division by zero.
    interaction_service_time_dic_[id] =
        sum > 0 ? total * static_cast<float>(weight) / static_cast<float>(sum) : 0;
  }
}

// A step outside the chain of the last RefreshInteractionInfo has a wait of 0.
float InteractionData::GetInteractionWaitTime(int cfg_id) const {
  const auto found = interaction_service_time_dic_.find(cfg_id);
  return found == interaction_service_time_dic_.end() ? 0 : found->second;
}

// Looks in the computed times and not just at the id, so a next step that was locked at the last
// refresh counts as none.
bool InteractionData::HasNextInteractionService(const InteractionServiceBase& cur_service) const {
  const int next = cur_service.InteractionRegularCfg().NextId();
  return next > 0 && interaction_service_time_dic_.contains(next);
}

bool InteractionData::HasPauseCdShow() const { return CdShow && CdShow->Pause(); }

// Ends the visit at its point. With release the cooldown display goes away; without it the display
// is only paused and stays with the record.
void InteractionData::OnExitServer(bool release) {
  if (ChangeEffectShow) ChangeEffectShow->Release();
  ChangeEffectShow = nullptr;
  if (release) {
    if (CdShow) CdShow->Release();
    CdShow = nullptr;
  } else if (CdShow) {
    CdShow->SetPauseState(true);
  }
  // Taken first: the callback may hand the record to the pool.
  const Ref<ConsumePointBase> point = ConsumePoint;
  // The callback is emptied before it is called, so it cannot run twice even if it leads back
  // here. It still sees the roles and staff, and the null checks after it allow for a record it
  // has already cleared.
  if (auto callback = std::exchange(exit_callback_, nullptr)) callback(*this, release);
  // The role must undo its hooks on the character before it is destroyed on the next line.
  if (MainRole) MainRole->OnExitServer();
  MainRole.reset();
  if (PartnerRole) PartnerRole->OnExitServer();
  PartnerRole.reset();
  if (ServerStaff && point) ServerStaff->OnExitServer(*point);
  ServerStaff = nullptr;
  for (const Ref<InteractionMoodStaff>& mood : MoodServerStaff) {
    if (mood && point) mood->OnExitServer(*point);
  }
  MoodServerStaff.clear();
  ConsumePoint = nullptr;
  CurState = RenterInConsumePointState::InValid;
  WaitingMoveForEndRndEvent = false;
  CurInteractTime = 0;
}

// A partner is optional, but one that is there must still have its character.
bool InteractionData::HasValidRole() const {
  return MainRole && MainRole->CurRoleData() && (!PartnerRole || PartnerRole->CurRoleData());
}

// Only lets go of what the record holds: neither roles nor staff are told, and the exit callback
// is dropped without being called. A visit under way should go through OnExitServer first.
void InteractionData::Release() {
  interaction_service_time_dic_.clear();
  exit_callback_ = nullptr;
  MainRole.reset();
  PartnerRole.reset();
  ServerStaff = nullptr;
  MoodServerStaff.clear();
  if (CdShow) CdShow->Release();
  CdShow = nullptr;
  ConsumePoint = nullptr;
  CurState = RenterInConsumePointState::InValid;
}

Ref<RenterStateData> InteractionData::Renter() const {
  return MainRole ? MainRole->GetRenterObject() : nullptr;
}

// The role of one character

InteractionRole::InteractionRole(InteractionServiceBase& step, Ref<ConsumePointBase> point,
                                 Ref<RoleStateData> character, bool is_main_role,
                                 bool auto_play_anim)
    : owner_service_(step),
      cur_role_data_(character),
      consume_point_(point),
      is_main_role_(is_main_role),
      auto_play_anim_(auto_play_anim) {
  int anim_id = 0;
  // Tenants take their clips by point and by whether it is a random one, pets from the point's
  // consume info. Any character given here needs a point, as its index is read. An id of 0 leaves
  // the clip row empty.
  if (character.As<RenterStateData>()) {
    anim_id = step.GetRenterAnimCfgId(point->Index(), point->IsRandomConsumePoint);
  } else if (character) {
    anim_id = step.ConsumeInfo(point->Index()).PetAnimId();
  }
  if (anim_id > 0) anim_cfg_ = CommonQueueAnimationReps().GetByPK(anim_id);
  if (anim_cfg_) {
    const EventAnimPair skin = anim_cfg_.RenterQPSkin();
    // Keyed by the clip event that triggers it; RenterAnimEvent looks the name up as the clip
    // plays.
    if (skin && !skin.EventName().empty()) event_qp_skin_dic_[skin.EventName()] = skin.AnimName();
  }
}

InteractionRole::~InteractionRole() = default;

Ref<SkeletonAnimation> InteractionRole::Figure() const {
  return cur_role_data_ ? cur_role_data_->SkeletonAnim() : nullptr;
}

// Any character that is not a tenant counts as a pet; a role without a character does not.
bool InteractionRole::IsPet() const {
  return cur_role_data_ && !cur_role_data_.As<RenterStateData>();
}

// The switch happens in UpdateRoleState, so even a wait of 0 takes effect at the next update and
// not inside this call.
void InteractionRole::WaitThen(float seconds, RoleInteractionStatus next) {
  next_state_time_ = Clock::Now() + seconds;
  cur_status_ = RoleInteractionStatus::WaitingAnimEndForTime;
  next_status_ = next;
}

// Handles the states that end by time, by a finished walk or at once. WaitingAnimEnd is left to
// the clip callbacks, and WaitingServe to whoever starts the service.
void InteractionRole::UpdateRoleState(InteractionData& /*data*/) {
  if (emotion_show_ && Clock::Now() - show_emotion_time_ > kEmotionSeconds) ReleaseEmotion();
  switch (cur_status_) {
    case RoleInteractionStatus::WaitingAnimEndForTime:
      if (Clock::Now() >= next_state_time_) {
        cur_status_ = std::exchange(next_status_, RoleInteractionStatus::None);
        // The character goes back to its service spot only if it walked to one, since service_pos_
        // is not set otherwise, and not while a random event has it elsewhere.
        if (cur_status_ == RoleInteractionStatus::WaitingEnd && !in_random_event_ &&
            consume_point_ && consume_point_->HasMoveTargetTrans(is_main_role_)) {
          OnWaitingEnd();
        }
      }
      break;
    case RoleInteractionStatus::PlayInteractionAnim:
      // This sets WaitingAnimEnd, so one clip is started per pass and not one per update.
      PlayRandomAnim();
      break;
    case RoleInteractionStatus::WaitingPathFindingEnd:
      if (cur_role_data_ && !cur_role_data_->IsPlayerInPathFinding()) OnPathFindingFinish();
      break;
    default:
      break;
  }
}

void InteractionRole::MoveToServePoint() {
  // A point without a move target starts its visit right where the character stands.
  if (!consume_point_ || !consume_point_->HasMoveTargetTrans(is_main_role_)) {
    return OnPathFindingFinish();
  }
  service_pos_ = is_main_role_ ? consume_point_->GetMainRoleInteractivePos()
                               : consume_point_->GetPartnerInteractivePos();
  if (is_main_role_ && cur_role_data_) {
    walk2_server_point_anim_id_ =
        owner_service_.GetRenterWalk2ServerAnimCfgId(consume_point_->Index());
    // The walk clips are replaced before the walk begins. Without a row of its own the hook is
    // cleared, so none from an earlier step stays on the character.
    if (walk2_server_point_anim_id_ > 0) {
      cur_role_data_->set_walk_animation_action =
          Bind(this, [this](bool back, bool flip_x) { OverrideSetRenterWalkAnim(back, flip_x); });
    } else {
      cur_role_data_->set_walk_animation_action = nullptr;
    }
  }
  QueueUtility::GoInteractionPos(cur_role_data_.Get(), service_pos_);
  cur_status_ = RoleInteractionStatus::WaitingPathFindingEnd;
}

void InteractionRole::OverrideSetRenterWalkAnim(bool back, bool flip_x) {
  const CommonQueueAnimationRow row =
      CommonQueueAnimationReps().GetByPK(walk2_server_point_anim_id_);
  const Ref<SkeletonAnimation> figure = Figure();
  if (!row || !figure) return;
  const auto clips = row.InteractionAnim();
  // The first clip of the row is for walking forward, the second for walking back. With only one
  // clip listed, walking back changes nothing.
  const int which = back ? 1 : 0;
  if (which >= clips.size()) return;
  const std::string clip = clips[which];
  if (!figure->HasAnimation(clip)) return;
  if (figure->AnimationName() != clip || !figure->IsLooping()) figure->SetAnimation(0, clip, true);
  figure->SetScaleX(flip_x ? -1 : 1);
}

void InteractionRole::OnPathFindingFinish() {
  if (cur_role_data_ && consume_point_ && consume_point_->HasMoveTargetTrans(is_main_role_)) {
    // Puts the character on the exact spot, wherever the path finder stopped it.
    cur_role_data_->SetPosition(service_pos_);
  }
  auto_play_anim_ ? PlayRcAnim() : PlayWaitingEmployeeAnim();
}

void InteractionRole::OnWaitingEnd() {
  if (cur_role_data_) cur_role_data_->SetPosition(service_pos_);
}

void InteractionRole::PlayWaitingEmployeeAnim() {
  float wait = 0;
  if (anim_cfg_) {
    if (is_main_role_ && anim_cfg_.UseAnimPosWhenWait() == 1 && cur_role_data_ && consume_point_) {
      cur_role_data_->SetPosition(consume_point_->GetMainRoleAnimPos());
    }
    wait = QueueUtility::PlayQueueAnimByList(anim_cfg_.WaitAnim(), Figure().Get(), true,
                                             static_cast<float>(anim_cfg_.ScaleX()));
  }
  // With no clip row the wait is 0. No update leads out of WaitingServe, so the role stays there
  // until PlayRcAnim is called.
  WaitThen(wait, RoleInteractionStatus::WaitingServe);
}

void InteractionRole::PlayRcAnim() {
  if (is_main_role_ && cur_role_data_ && consume_point_) {
    cur_role_data_->SetPosition(consume_point_->GetMainRoleAnimPos());
  }
  RegisterAnimCallback();
  const float length = QueueUtility::PlayNewQueueRcAnim(anim_cfg_, Figure().Get());
  // With no entry clip the random clips start at once. Otherwise the clock times the entry, and
  // the clip's own end does not advance the role.
  if (length <= 0) return PlayRandomAnim();
  WaitThen(length, RoleInteractionStatus::PlayInteractionAnim);
}

void InteractionRole::PlayRandomAnim() {
  const ConsumePointBase::Record first =
      consume_point_ ? consume_point_->GetFirstPointData() : nullptr;
  QueueUtility::PlayNewQueueRandomAnim(owner_service_, anim_cfg_, Figure().Get(), first.get());
  cur_status_ = RoleInteractionStatus::WaitingAnimEnd;
}

void InteractionRole::PlayTcAnim() {
  const float length = QueueUtility::PlayNewQueueTcAnim(anim_cfg_, Figure().Get());
  // An exit clip of length 0 still goes through the timed state, so OnWaitingEnd gets its turn on
  // that path too.
  WaitThen(length, RoleInteractionStatus::WaitingEnd);
}

// A tenant's callbacks are plain slots that may be set again at any time. The pet's branch also
// adds an event listener, and listens_ keeps that from being added twice. Through it the pet hears
// when tenants' clips end.
void InteractionRole::RegisterAnimCallback() {
  if (const Ref<RenterStateData> tenant = cur_role_data_.As<RenterStateData>()) {
    tenant->on_complete_anim_callback =
        Bind(this, [this](RenterStateData&, const std::string& name) { RenterAnimComplete(name); });
    tenant->one_event_anim_callback =
        Bind(this, [this](RenterStateData&, const std::string& name) { RenterAnimEvent(name); });
  } else if (cur_role_data_ && !listens_) {
    if (const Ref<PetStateData> pet = cur_role_data_.As<PetStateData>()) {
      pet->OnCompleteAnimCallback =
          Bind(this, [this](PetStateData&, const std::string& name) { PetAnimComplete(name); });
      pet->OnEventAnimCallback =
          Bind(this, [this](PetStateData&, const std::string& name) { PetAnimEvent(name); });
    }
    EventDispatchers::AddEventListener<RenterAnimCompleteEvent>(
        NewQueueMessageCenter::Instance(), this, &InteractionRole::OnRenterAnimCompleteEvent);
    listens_ = true;
  }
}

void InteractionRole::UnRegisterAnimCallback() {
  if (const Ref<RenterStateData> tenant = cur_role_data_.As<RenterStateData>()) {
    tenant->on_complete_anim_callback = nullptr;
    tenant->one_event_anim_callback = nullptr;
  }
  if (const Ref<PetStateData> pet = cur_role_data_.As<PetStateData>()) {
    pet->OnCompleteAnimCallback = nullptr;
    pet->OnEventAnimCallback = nullptr;
  }
  // Removes the listener only if it was added, and clears the flag so that a later registration
  // works again.
  if (std::exchange(listens_, false)) {
    EventDispatchers::RemoveEventListener<RenterAnimCompleteEvent>(
        NewQueueMessageCenter::Instance(), this, &InteractionRole::OnRenterAnimCompleteEvent);
  }
}

void InteractionRole::RenterAnimComplete(const std::string& anim_name) {
  const Ref<RenterStateData> tenant = GetRenterObject();
  // Sent for each finished clip, whatever the state, because pets listen for it even when this
  // role does not move on.
  DispatchQueueEvent(RenterAnimCompleteEvent{
      .AnimName = anim_name, .ConsumePoint = consume_point_, .ServiceBase = &owner_service_});
  if (cur_status_ != RoleInteractionStatus::WaitingAnimEnd) return;
  // A single clip with several stretch entries is not followed by another: the role rests in
  // Nothing until something else moves it.
  if (anim_cfg_ && anim_cfg_.InteractionAnim().size() == 1 && anim_cfg_.Stretch().size() > 1) {
    cur_status_ = RoleInteractionStatus::Nothing;
    return;
  }
  cur_status_ = RoleInteractionStatus::PlayInteractionAnim;
  // A random point does not trigger a further random event, so these events do not nest.
  if (!consume_point_ || consume_point_->IsRandomConsumePoint) return;
  const ConsumePointBase::Record data = consume_point_->GetPointData(tenant);
  if (!data) return;
  // The two points are linked both ways, and the role waits in WaitingRndEvent until
  // ResumePlayRandomAnim. This overrides the PlayInteractionAnim set above.
  if (const Ref<ConsumePointBase> side = owner_service_.TryTriggerRandomEvent(tenant, *data)) {
    in_random_event_ = true;
    side->OwnerConsumePoint = consume_point_;
    consume_point_->TriggerRandomConsumePoint = side;
    cur_status_ = RoleInteractionStatus::WaitingRndEvent;
  }
}

void InteractionRole::RenterAnimEvent(const std::string& event_name) {
  // Goes out before the skin lookup, so the machines that follow a tenant's clip events get the
  // ones without a skin entry too.
  DispatchQueueEvent(RenterAnimEventEvent{
      .EventName = event_name, .ConsumePoint = consume_point_, .ServiceBase = &owner_service_});
  const auto skin = event_qp_skin_dic_.find(event_name);
  if (skin == event_qp_skin_dic_.end()) return;
  const Ref<RenterStateData> tenant = GetRenterObject();
  if (skin->second == "showPetEmotion") {
    if (is_main_role_ && tenant && tenant->HasPartner()) ShowPetEmotion();
  } else if (skin->second == "SS_ZXG_1" || skin->second == "SS_ZXG_2") {
    LogWarning("RenterAnimEvent {}", skin->second);
  } else if (tenant) {
    tenant->PlayQiPaoAnim(skin->second);
  }
}

void InteractionRole::PetAnimComplete(const std::string& /*anim_name*/) {
  if (cur_status_ == RoleInteractionStatus::WaitingAnimEnd) {
    cur_status_ = RoleInteractionStatus::PlayInteractionAnim;
  }
}

void InteractionRole::OnRenterAnimCompleteEvent(const RenterAnimCompleteEvent& event) {
  if (event.ServiceBase != &owner_service_ || !cur_role_data_) return;
  // The first name must match exactly, the second only be contained, so numbered forms such as
  // "ss_dy_sg1" count as well. The pet's own clips are not sent out as this event and cannot set
  // it off again.
  if (event.AnimName == "ss_dy_sj1") {
    PlayPetDyInteractionAnim(false);
  } else if (event.AnimName.find("ss_dy_sg") != std::string::npos) {
    PlayPetDyInteractionAnim(true);
  }
}

void InteractionRole::PlayPetDyInteractionAnim(bool success) {
  // The pet joins in about half the time; otherwise its current clip and state go on untouched.
  if (Random::Range(0, 100) >= 50) return;
  // Under Nothing, PetAnimComplete ignores the end of each clip in the list, so no random clip
  // cuts in before the timer below is done.
  cur_status_ = RoleInteractionStatus::Nothing;
  const std::vector<std::string> clips{"ss_dy_zh2", success ? "ss_dy_sg" : "ss_dy_sb", "ss_dy_zh1"};
  const float length = QueueUtility::PlayQueueAnimByList(clips, Figure().Get(), false, 1);
  Tweens::After(this, length, [this] {
    cur_status_ = RoleInteractionStatus::PlayInteractionAnim;
  }).SetUnscaled();
}

void InteractionRole::ShowPetEmotion() {
  // Drops the bubble still showing, so a role has at most one at a time.
  ReleaseEmotion();
  const Ref<RenterStateData> tenant = GetRenterObject();
  const Ref<PetStateData> pet = tenant ? tenant->renter_pet : nullptr;
  if (pet && pet->CurPetCfg && cur_role_data_) {
    emotion_show_ = CommonEmotionPool::Instance()->ShowAtPos(
        cur_role_data_->ObjectRef(),
        RenterManager::GetPetIconSprite(pet->CurPetCfg.Id(), pet->PetData().pet_skin_name), 0.4f);
  }
  show_emotion_time_ = Clock::Now();
}

void InteractionRole::ReleaseEmotion() {
  if (emotion_show_) emotion_show_->Release();
  emotion_show_ = nullptr;
}

// Takes up the clips again after a random event. A tenant has one slot for each callback, which
// another role may have set or cleared meanwhile, so they are set again before the next clip
// starts.
void InteractionRole::ResumePlayRandomAnim() {
  in_random_event_ = false;
  if (cur_role_data_.As<RenterStateData>()) RegisterAnimCallback();
  PlayRandomAnim();
}

// Undoes what the role put on its character: walk hook, bubble, callbacks and buff effect. The
// hooks lead back to this role, so this comes before its destruction.
void InteractionRole::OnExitServer() {
  if (cur_role_data_) cur_role_data_->set_walk_animation_action = nullptr;
  ReleaseEmotion();
  UnRegisterAnimCallback();
  if (cur_role_data_) cur_role_data_->ShowBuffVFX(false);
}

void InteractionRole::FaceToStaff(Vec2 position) {
  if (cur_role_data_ && cur_role_data_->CurrentState()) {
    cur_role_data_->CurrentState()->FaceTarget(position - cur_role_data_->Position());
  }
}

// Without a character the answer is the origin, which looks the same as a real position there.
Vec2 InteractionRole::GetRolePosition() const {
  return cur_role_data_ ? cur_role_data_->Position() : Vec2(0);
}

// For a pet this is its owner, so callers get the tenant of the visit from either role.
Ref<RenterStateData> InteractionRole::GetRenterObject() const {
  if (const Ref<RenterStateData> tenant = cur_role_data_.As<RenterStateData>()) return tenant;
  if (const Ref<PetStateData> pet = cur_role_data_.As<PetStateData>()) return pet->OwnerRenter;
  return nullptr;
}

// The tween belongs to this role, while the character is read and moved through its own reference.
// Both steps test that reference, as it may become empty during the glide.
Tween InteractionRole::Glide(Ref<RoleStateData> character, Vec2 to, float seconds) {
  return Tweens::To(
      this, [character] { return character ? character->Position() : Vec2(0); },
      [character](Vec2 at) {
        if (character) character->SetPosition(at);
      },
      to, seconds);
}

void InteractionRole::PlayAnim(const std::string& name, int scale_x, Vec2 position, bool loop) {
  if (cur_role_data_) cur_role_data_->PlayAnim(name, scale_x, position, loop);
}

// The animated parts of a point

InteractionConsume::InteractionConsume(ConsumePointBase& point, Ref<SkeletonAnimation> renderer,
                                       int index)
    : consume_renderer_(renderer), owner_(point), renderer_index_(index) {}

void InteractionConsume::OnConsumeOpenStateChanged(bool open) {
  if (!consume_renderer_) return;
  if (open) {
    // A handle of 0 means no listener. Opening twice therefore adds only one, and closing resets
    // the handle so that the next opening adds it again.
    if (!complete_listener_) {
      complete_listener_ = consume_renderer_->on_complete.Add(
          this, [this](const std::string& name) { StateComplete(name); });
    }
    PlayIdleAnim(false);
  } else {
    if (complete_listener_) consume_renderer_->on_complete.Remove(complete_listener_);
    complete_listener_ = 0;
    cur_status_ = ConsumePointAnimationStatus::None;
  }
}

void InteractionConsume::PlayIdleAnim(bool append) {
  QueueUtility::PlayConsumeIdleAnim(owner_.ConsumeCfg(), consume_renderer_.Get(), renderer_index_,
                                    append);
}

void InteractionConsume::PlayBeginServeAnim(InteractionServiceBase& step) {
  owner_service_ = &step;
  const CommonRegularConsumeInfoRow info = step.ConsumeInfo(owner_.Index());
  // The first renderer has its own clip row and every other index shares the second one. An id of
  // 0 or less leaves the renderer in the clip it is playing.
  const int anim_id = renderer_index_ == 0 ? info.ConsumeAnimId() : info.ConsumeRenderer2AnimId();
  if (anim_id <= 0) return;
  anim_cfg_ = CommonQueueAnimationReps().GetByPK(anim_id);
  PlayRcAnim();
}

void InteractionConsume::PlayRcAnim() {
  const float length = QueueUtility::PlayNewQueueRcAnim(anim_cfg_, consume_renderer_.Get());
  if (length <= 0) return PlayRandomAnim();
  next_state_time_ = Clock::Now() + length;
  cur_status_ = ConsumePointAnimationStatus::WaitingAnimEndForTime;
  next_status_ = ConsumePointAnimationStatus::PlayServeAnim;
}

void InteractionConsume::PlayRandomAnim() {
  if (owner_service_) {
    const ConsumePointBase::Record first = owner_.GetFirstPointData();
    QueueUtility::PlayNewQueueRandomAnim(*owner_service_, anim_cfg_, consume_renderer_.Get(),
                                         first.get());
  }
  // Set even when there is no service to play for, so the end of the current clip leads to another
  // try.
  cur_status_ = ConsumePointAnimationStatus::WaitingAnimEnd;
}

void InteractionConsume::StateComplete(const std::string& /*name*/) {
  // Only marks the next step. The clip itself starts in UpdateConsumePointState, outside the
  // renderer's callback, and a locked point does not go on.
  if (owner_.IsUnlock() && cur_status_ == ConsumePointAnimationStatus::WaitingAnimEnd) {
    cur_status_ = ConsumePointAnimationStatus::PlayServeAnim;
  }
}

// A timed entry clip takes two updates to hand over: the first turns its end into PlayServeAnim,
// the next starts a random clip.
void InteractionConsume::UpdateConsumePointState() {
  if (cur_status_ == ConsumePointAnimationStatus::PlayServeAnim) {
    PlayRandomAnim();
  } else if (cur_status_ == ConsumePointAnimationStatus::WaitingAnimEndForTime &&
             Clock::Now() >= next_state_time_) {
    cur_status_ = std::exchange(next_status_, ConsumePointAnimationStatus::None);
  }
}

void InteractionConsume::PlayTcAnim() {
  const float length = QueueUtility::PlayNewQueueTcAnim(anim_cfg_, consume_renderer_.Get());
  // The idle clip is queued behind an exit clip, or replaces the serving clip at once if there is
  // none.
  PlayIdleAnim(length > 0);
  if (length > 0) {
    next_state_time_ = Clock::Now() + length;
    cur_status_ = ConsumePointAnimationStatus::WaitingAnimEndForTime;
    next_status_ = ConsumePointAnimationStatus::None;
  } else {
    cur_status_ = ConsumePointAnimationStatus::None;
  }
}

void InteractionConsume::PlayEndServeAnim() {
  // The exit clip is read from anim_cfg_, so the row may be cleared only afterwards.
  PlayTcAnim();
  anim_cfg_ = {};
}

}  // namespace doorstep
