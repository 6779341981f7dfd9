/*
 * Gives two guests at one cafe table paired clips in place of their separate ones. A newcomer
 * whose neighbour is being served starts Greet, and its later PlayRandomAnim calls start Chat
 * until the count on its chair runs out. Both go through the table, which plays a clip on each
 * chair's guest by way of PlayTableAnim. The chat state lives on the consume point, not the guest,
 * so it has to be reset when a guest finishes.
 */
#include "facilities/queue/outdoor_cafe.h"

#include <array>

#include "characters/role_state_data.h"
#include "core/util/ut_helper.h"
#include "facilities/queue/queue_utility.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/base/random.h"

namespace doorstep {
namespace {

constexpr std::array<const char*, 3> kLeftAnims = {"ss_kfd_2_sj1", "ss_kfd_2_sj2", "ss_kfd_2_sj3"};
constexpr std::array<const char*, 3> kRightAnims = {"ss_kfd_3_sj1", "ss_kfd_3_sj2", "ss_kfd_3_sj3"};
// One weight per clip pair, 40, 40 and 20 out of 100. The length must match both clip lists, since
// the drawn index goes into each of them.
const std::vector<int> kChatWeights = {40, 40, 20};

// The guest being served at a chair, if it is a cafe guest.
OutdoorCafeInteractionRole* GuestAt(const Ref<ConsumePointBase>& chair) {
  // Gives null for an empty chair and for a role of another class, such as a partner's, so Play
  // then does nothing.
  return chair ? dynamic_cast<OutdoorCafeInteractionRole*>(chair->GetInteractingRole()) : nullptr;
}

void Play(const Ref<ConsumePointBase>& chair, const std::string& name) {
  if (OutdoorCafeInteractionRole* guest = GuestAt(chair)) guest->PlayTableAnim(name);
}

}  // namespace

void ConsumeGroupItemOutdoorCafe::OnConsumePointAddGroup(Ref<ConsumePointBase> point) {
  (point->Index() % 2 == 0 ? left_consume_point_ : right_consume_point_) = point;
}

// The newcomer's side decides both clips: Index 3 is odd, so the right chair plays "ss_kfd_rc2_b"
// and the left one "ss_kfd_2_01".
void ConsumeGroupItemOutdoorCafe::Greet(const ConsumePointBase& newcomer) const {
  const bool came_left = newcomer.Index() % 2 == 0;
  Play(left_consume_point_, came_left ? "ss_kfd_rc2" : "ss_kfd_2_01");
  Play(right_consume_point_, came_left ? "ss_kfd_2_01b" : "ss_kfd_rc2_b");
}

void ConsumeGroupItemOutdoorCafe::Chat() const {
  const int i = UT_Helper::GetRndWeightIndex(kChatWeights);
  Play(left_consume_point_, kLeftAnims.at(i));
  Play(right_consume_point_, kRightAnims.at(i));
}

Ref<OutdoorCafeConsumePoint> OutdoorCafeInteractionRole::OwnerConsumePoint() const {
  return consume_point_.As<OutdoorCafeConsumePoint>();
}

void OutdoorCafeInteractionRole::PlayRcAnim() {
  const Ref<OutdoorCafeConsumePoint> point = OwnerConsumePoint();
  const Ref<ConsumeGroupItemOutdoorCafe> table = point ? point->Table() : nullptr;
  // A table is found only through a point, so `point` is set once this test is passed.
  if (!is_main_role_ || !table || !table->NeighborHasInteractingPlayer(point->Index())) {
    return InteractionRole::PlayRcAnim();
  }
  if (cur_role_data_) cur_role_data_->SetPosition(point->GetMainRoleAnimPos());
  RegisterAnimCallback();
  point->is_new_player = true;
  point->interact_count = Random::Range(1, 3);
  table->Greet(*point);
}

void OutdoorCafeInteractionRole::PlayRandomAnim() {
  const Ref<OutdoorCafeConsumePoint> point = OwnerConsumePoint();
  const Ref<ConsumeGroupItemOutdoorCafe> table = point ? point->Table() : nullptr;
  if (!point || !table || !table->NeighborHasInteractingPlayer(point->Index())) {
    // With nobody opposite the chats lapse, and those left over are not resumed with a later
    // neighbour.
    if (point) point->is_new_player = false;
    return InteractionRole::PlayRandomAnim();
  }
  // Only the newcomer's chair counts down, and each Chat moves both guests. With a count of 2
  // there are two chats, then its own clips.
  if (point->is_new_player && point->interact_count > 0) {
    --point->interact_count;
    return table->Chat();
  }
  InteractionRole::PlayRandomAnim();
}

void OutdoorCafeInteractionRole::PlayTableAnim(const std::string& name) {
  const float length = QueueUtility::GetAnimDuration(cur_role_data_.Get(), name);
  // Names the base version on purpose: the override could call Chat, which would come straight
  // back here with another clip.
  if (length <= 0) return InteractionRole::PlayRandomAnim();
  if (cur_role_data_) cur_role_data_->PlayAnim(name, 1, cur_role_data_->Position(), false);
  WaitThen(length, RoleInteractionStatus::PlayInteractionAnim);
}

void OutdoorCafeConsumePoint::PlayEndServeAnim() {
  // The chair outlasts its guest, so the next one must not inherit the chats.
  is_new_player = false;
  NormalConsumePoint::PlayEndServeAnim();
}

std::unique_ptr<InteractionRole> OutdoorCafeConsumePoint::GetInteractionRoleData(
    Ref<RoleStateData> character, bool is_main_role, bool auto_play_anim) {
  // Partners get the ordinary role, which keeps them out of the greeting and the chats.
  if (!is_main_role) {
    return NormalConsumePoint::GetInteractionRoleData(character, is_main_role, auto_play_anim);
  }
  return std::make_unique<OutdoorCafeInteractionRole>(*OwnerService(), this, character, true,
                                                      auto_play_anim);
}

Ref<ConsumeGroupItemOutdoorCafe> OutdoorCafeConsumePoint::Table() const {
  return OwnerGroup.As<ConsumeGroupItemOutdoorCafe>();
}

REGISTER_COMPONENT(OutdoorCafeConsumePoint);

}  // namespace doorstep
