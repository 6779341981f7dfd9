/*
 * Runs the pool: the queue picks one of two steps for a tenant, and the swimmer's role glides
 * between edge and lane in time with its clips. When a swimmer goes to the juice stand,
 * SwimmingRndConsumePoint stores its place in the lane's OriPosition and sends it to the edge,
 * then on to the stand. OnSubRandomConsumePointEnd later reads that place to bring it back, and
 * IsRoleMoving answers true while the return glide runs.
 */
#include "facilities/queue/swimming.h"

#include <algorithm>

#include "characters/tenant/renter_state_data.h"
#include "facilities/queue/interaction_service.h"
#include "facilities/queue/queue_utility.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/animation/tween.h"
#include "platform/base/clock.h"

namespace doorstep {
namespace {

// Where a swimmer who comes back from the stand gets into the water: the ladder.
constexpr Vec2 kLadder{-1.6f, 78};
constexpr float kSecondsPerUnit = 0.3f;
constexpr int kFirstRightLane = 4;  // Lanes below it are swum to facing left.
constexpr int kChildCareers[] = {1014, 1015};

}  // namespace

bool SwimmingNewPointsQueue::IsChild(const RenterStateData& tenant) {
  return std::ranges::find(kChildCareers, tenant.Career()) != std::end(kChildCareers);
}

bool SwimmingNewPointsQueue::BeginServerOneRole(Ref<RenterStateData> tenant, bool from_queue) {
  // Index 1 is the children's step and 0 the other; a null tenant also counts as 0.
  const size_t which = tenant && IsChild(*tenant) ? 1 : 0;
  // A pool with a single step turns children away instead of serving them in the first step.
  if (which >= interaction_service_list_.size()) return false;
  return OfferTo(*interaction_service_list_[which], tenant, from_queue);
}

bool SwimmingNewPointsQueue::AddRoleToNextInteraction(Ref<RenterStateData> tenant, int /*idx*/) {
  Exit().OnExitOneRole(tenant);
  return true;
}

// The swimmer

void SwimmingInteractionRole::PlayRcAnim() {
  if (is_main_role_ && cur_role_data_ && consume_point_) {
    // The lane overrides GetMainRoleAnimPos to give the edge, so the swimmer starts there and the
    // glide to LanePos below has a distance to cover.
    cur_role_data_->SetPosition(consume_point_->GetMainRoleAnimPos());
  }
  RegisterAnimCallback();
  const float length = QueueUtility::PlayNewQueueRcAnim(anim_cfg_, Figure().Get());
  // Without a clip there is no time to glide in, so the swimmer stays at the edge and moves on at
  // once.
  if (length <= 0) return PlayRandomAnim();
  if (const auto lane = consume_point_.As<SwimmingConsumePoint>())
    Glide(cur_role_data_, lane->LanePos(), length);
  WaitThen(length, RoleInteractionStatus::PlayInteractionAnim);
}

void SwimmingInteractionRole::PlayTcAnim() {
  const float length =
      consume_point_ ? Swim2PoolSide(consume_point_->GetMainRoleInteractivePos()) : 0;
  WaitThen(length, RoleInteractionStatus::WaitingEnd);
}

float SwimmingInteractionRole::Swim2PoolSide(Vec2 side) {
  // The clips' length is also the glide's, so both end together. The juice stand relies on the
  // answer to know when the swimmer is out of the water.
  const float length = QueueUtility::PlayNewQueueTcAnim(anim_cfg_, Figure().Get());
  Glide(cur_role_data_, side, length).SetEase(Ease::kInQuad);
  return length;
}

// A lane

std::unique_ptr<InteractionRole> SwimmingConsumePoint::GetInteractionRoleData(
    Ref<RoleStateData> character, bool /*is_main_role*/, bool auto_play_anim) {
  // The role is made as a main role whatever the caller passed, and PlayRcAnim depends on that to
  // place the swimmer at the edge.
  return std::make_unique<SwimmingInteractionRole>(*OwnerService(), this, character, true,
                                                   auto_play_anim);
}

void SwimmingConsumePoint::OnSubRandomConsumePointEnd() {
  // Loops over a copy, so a change to interacting_list_ on the way cannot upset the iteration.
  for (const Record& data : std::vector(interacting_list_)) {
    if (!data->MainRole || !data->MainRole->CurRoleData()) continue;
    RoleStateData& swimmer = *data->MainRole->CurRoleData();
    swimmer.SetPosition(kLadder);
    if (const Ref<SkeletonAnimation> figure = swimmer.SkeletonAnim();
        figure && figure->HasAnimation("yc_y")) {
      figure->SetAnimation(0, "yc_y", true);
      figure->SetScaleX(Index() < kFirstRightLane ? -1.f : 1.f);
    }
    role_moving_for_rnd_ = true;
    // The time grows with the distance, which keeps the pace even: 10 units take 10 * 0.3 = 3 s.
    const float seconds = glm::distance(kLadder, OriPosition) * kSecondsPerUnit;
    // The swim back belongs to the visit: it stops if the swimmer leaves.
    if (auto* role = dynamic_cast<SwimmingInteractionRole*>(data->MainRole.get())) {
      role->Glide(role->CurRoleData(), OriPosition, seconds).OnComplete([this] {
        role_moving_for_rnd_ = false;
      });
    } else {
      // No glide was started for this kind of role, so nothing would clear the flag later.
      role_moving_for_rnd_ = false;
    }
    data->WaitingMoveForEndRndEvent = true;
  }
  TriggerRandomConsumePoint = nullptr;
}

void SwimmingConsumePoint::OnDestroy() {
  ConsumePointBase::OnDestroy();
  role_moving_for_rnd_ = false;
}

// The juice stand

void SwimmingRndConsumePoint::MoveToServePoint(InteractionData& data) {
  const Ref<SwimmingConsumePoint> lane = OwnerConsumePoint.As<SwimmingConsumePoint>();
  const Record visitor = lane ? lane->GetFirstPointData() : nullptr;
  auto* swimmer = visitor && visitor->MainRole
                      ? dynamic_cast<SwimmingInteractionRole*>(visitor->MainRole.get())
                      : nullptr;
  // Stays 0 when no swimmer is found in the lane, so the walk then starts without a swim before
  // it.
  float seconds = 0;
  if (swimmer && swimmer->CurRoleData()) {
    // Must be saved before the swim to the edge starts, or the way back would lead to some point
    // along it.
    lane->OriPosition = swimmer->CurRoleData()->Position();
    seconds = swimmer->Swim2PoolSide(lane->GetMainRoleInteractivePos());
  }
  data.CurState = RenterInConsumePointState::None;
  // Once out of the water it walks over. The wait is the role's, and ends with the visit here.
  if (!data.MainRole) return;
  // A weak pointer, so the timer does not keep a finished visit alive. When it fires, the walk
  // starts only if the record still exists, still belongs to this stand and is still in the None
  // state set above.
  const std::weak_ptr<InteractionData> held = GetPointData(data.Renter());
  Tweens::After(data.MainRole.get(), seconds, [this, held] {
    const Record record = held.lock();
    if (record && record->ConsumePoint.Get() == this &&
        record->CurState == RenterInConsumePointState::None) {
      // Names the base version on purpose: the override would start the swim over again.
      NormalConsumePoint::MoveToServePoint(*record);
    }
  }).SetUnscaled();
}

REGISTER_COMPONENT(SwimmingNewPointsQueue);
REGISTER_COMPONENT(SwimmingConsumePoint);
REGISTER_COMPONENT(SwimmingRndConsumePoint);

}  // namespace doorstep
