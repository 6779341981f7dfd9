/*
 * Takes a pet through the spa's pool, while a tenant falls through to the common InteractionRole
 * code. MoveToServePoint and PlayRcAnim ask the SpaConsumePoint whether it lies into or out of the
 * pool, and then run glides in a chain, each begun when the one before completes. WaitThen finally
 * hands the role on to PlayInteractionAnim.
 */
#include "facilities/queue/spa.h"

#include "characters/role_state_data.h"
#include "facilities/queue/queue_utility.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/base/clock.h"

namespace doorstep {
namespace {

constexpr const char* kSwimClip = "ss_spa_Swimming";

}  // namespace

Ref<SpaConsumePoint> SpaInteractionRole::Spa() const {
  return consume_point_.As<SpaConsumePoint>();
}

void SpaInteractionRole::Swim(Vec2 to, Action then) {
  if (const Ref<SkeletonAnimation> figure = Figure(); figure && figure->HasAnimation(kSwimClip)) {
    figure->SetAnimation(0, kSwimClip, true);
    // A swim to the left uses scale 1 and one to the right -1: going from x = 5 to x = 2 gives 1.
    // The position is read before the glide starts to change it.
    figure->SetScaleX(to.x < GetRolePosition().x ? 1.f : -1.f);
  }
  // The glide runs even if the figure lacks the clip, so the follow-up is still called and the
  // chain does not stall.
  Glide(cur_role_data_, to, kSwimmingTime).OnComplete(std::move(then));
}

void SpaInteractionRole::MoveToServePoint() {
  // A pet already in the pool swims on to the point past it; it does not walk on the water.
  const Ref<SpaConsumePoint> spa = Spa();
  if (IsPet() && spa && spa->OutOfThePool()) {
    service_pos_ = spa->EndSwimPos();
    return PlayRcAnim();
  }
  InteractionRole::MoveToServePoint();
}

void SpaInteractionRole::PlayRcAnim() {
  const Ref<SpaConsumePoint> spa = Spa();
  if (!IsPet() || !spa) return InteractionRole::PlayRcAnim();
  if (spa->OutOfThePool()) {
    RegisterAnimCallback();
    cur_status_ = RoleInteractionStatus::Nothing;
    Swim(spa->EndSwimPos(), [this] {
      // The point is looked up again because it may be gone when the swim ends; then the chain
      // stops here.
      const Ref<SpaConsumePoint> spa = Spa();
      if (!spa) return;
      const float length = QueueUtility::PlayNewQueueRcAnim(anim_cfg_, Figure().Get());
      service_pos_ = spa->WaitingPos();
      Glide(cur_role_data_, service_pos_, length).SetEase(Ease::kOutQuint);
      WaitThen(kSwimmingTime + length, RoleInteractionStatus::PlayInteractionAnim);
    });
    return;
  }
  if (spa->IntoThePool()) {
    RegisterAnimCallback();
    const float length = QueueUtility::PlayNewQueueRcAnim(anim_cfg_, Figure().Get());
    // With no clip to time the first leg, both legs are skipped and the role goes straight on.
    if (length <= 0) return PlayRandomAnim();
    Glide(cur_role_data_, spa->StartSwimPos(), length).SetEase(Ease::kInQuint).OnComplete([this] {
      if (const Ref<SpaConsumePoint> spa = Spa()) {
        service_pos_ = spa->SwimmingPos();
        // Beside its tenant it turns to face the same way.
        Swim(service_pos_, [this] {
          if (const Ref<SkeletonAnimation> figure = Figure()) figure->SetScaleX(1);
        });
      }
    });
    // Covers both legs: a 0.7 s clip and the 1.3 s swim make 2 s, so the pet is beside its tenant
    // when the interaction clip starts.
    WaitThen(length + kSwimmingTime, RoleInteractionStatus::PlayInteractionAnim);
  }
  // A pet at any other point of the spa just waits beside its tenant.
}

void SpaInteractionRole::OnWaitingEnd() {
  if (!IsPet()) InteractionRole::OnWaitingEnd();
}

std::unique_ptr<InteractionRole> SpaConsumePoint::GetInteractionRoleData(
    Ref<RoleStateData> character, bool is_main_role, bool auto_play_anim) {
  // The role takes the step by reference, so OwnerService() must be set before a role is asked
  // for.
  return std::make_unique<SpaInteractionRole>(*OwnerService(), this, character, is_main_role,
                                              auto_play_anim);
}

REGISTER_COMPONENT(SpaConsumePoint);
REGISTER_COMPONENT(SpaNoPartnerPosConsumePoint);

}  // namespace doorstep
