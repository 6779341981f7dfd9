/*
 * Turns rows of the queue tables into calls on track 0 of a skeleton. The row-level methods take
 * clip names from a row, either a whole list played in order or one drawn by ChooseByWeight, and
 * pass them on to SetAnimByName or PlayRoleAnimByList. The list players also answer the summed
 * length in seconds, by which the spa and swimming roles time their glides and waits. Nothing is
 * kept between calls; what changes is the skeleton or character passed in. An empty row, a null
 * skeleton or an unknown clip starts nothing.
 */
#include "facilities/queue/queue_utility.h"

#include "characters/role_state_data.h"
#include "core/util/ut_helper.h"
#include "facilities/queue/interaction_data.h"
#include "facilities/queue/interaction_service.h"
#include "facilities/queue/new_common_points_queue.h"
#include "facilities/queue/queue_info.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/base/format.h"
#include "tables/common_queue_animation.h"
#include "tables/common_queue_consume.h"
#include "tables/common_queue_employee.h"

namespace doorstep {
namespace {

float Length(SkeletonAnimation& skeleton, const std::string& name) {
  return skeleton.HasAnimation(name) ? skeleton.Duration(name) : 0;
}

}  // namespace

void QueueUtility::GoInteractionPos(RoleStateData* character, Vec2 position) {
  if (character) character->GoToPositionByPosList({position});
}

float QueueUtility::GetAnimDuration(RoleStateData* character, const std::string& name) {
  const Ref<SkeletonAnimation> skeleton = character ? character->SkeletonAnim() : nullptr;
  return skeleton ? Length(*skeleton, name) : 0;
}

float QueueUtility::GetAnimationTime(SkeletonAnimation* skeleton,
                                     const std::vector<std::string>& names) {
  float seconds = 0;
  if (skeleton) {
    for (const std::string& name : names) seconds += Length(*skeleton, name);
  }
  return seconds;
}

void QueueUtility::SetAnimByName(SkeletonAnimation* skeleton, const std::string& name, bool loop,
                                 float scale_x, float speed) {
  // A missing clip returns before anything is touched, so the clip, speed and facing already set
  // stay as they are.
  if (!skeleton || !skeleton->HasAnimation(name)) return;
  skeleton->SetAnimation(0, name, loop);
  skeleton->SetTrackSpeed(0, speed);
  skeleton->SetScaleX(scale_x);
}

void QueueUtility::PlayRoleAnimByList(SkeletonAnimation* skeleton,
                                      const std::vector<std::string>& names, bool last_anim_loop,
                                      float scale_x) {
  if (!skeleton || names.empty()) return;
  bool first = true;
  for (size_t i = 0; i < names.size(); ++i) {
    if (!skeleton->HasAnimation(names[i])) continue;
    // The loop goes by place in the list, not by what the rig has: with names {a, b} and no b in
    // the rig, a still plays once although last_anim_loop is true.
    const bool loop = last_anim_loop && i + 1 == names.size();
    // The first clip found replaces what the track plays and sets facing and speed; later ones
    // queue behind it. The flag follows found clips and not the index, so when names[0] is missing
    // names[1] still replaces the old clip.
    if (first) {
      SetAnimByName(skeleton, names[i], loop, scale_x, 1);
      first = false;
    } else {
      skeleton->AddAnimation(0, names[i], loop);
    }
  }
}

float QueueUtility::PlayQueueAnimByList(const std::vector<std::string>& names,
                                        SkeletonAnimation* skeleton, bool last_anim_loop,
                                        float scale_x) {
  if (names.empty()) return 0;
  // The sum skips the same missing clips as the player below, so it matches what is played: 0.5 s,
  // a missing clip and 1 s give 1.5 s. A looping last clip counts for one pass.
  const float seconds = GetAnimationTime(skeleton, names);
  PlayRoleAnimByList(skeleton, names, last_anim_loop, scale_x);
  return seconds;
}

float QueueUtility::PlayNewQueueRcAnim(const CommonQueueAnimationRow& row,
                                       SkeletonAnimation* skeleton) {
  if (!row) return 0;
  return PlayQueueAnimByList(row.RcAnim(), skeleton, false, static_cast<float>(row.ScaleX()));
}

float QueueUtility::PlayNewQueueTcAnim(const CommonQueueAnimationRow& row,
                                       SkeletonAnimation* skeleton) {
  if (!row) return 0;
  return PlayQueueAnimByList(row.TcAnim(), skeleton, row.LastTcAnimLoop() == 1,
                             static_cast<float>(row.ScaleX()));
}

std::string QueueUtility::ChooseByWeight(const std::vector<std::string>& names,
                                         const std::vector<int>& weights) {
  if (names.empty()) return {};
  if (names.size() == 1) return names[0];
  // The draw sees the weights alone and knows nothing of how many names there are. An index that
  // is negative or past the names falls back to the first one.
  const int index = UT_Helper::GetRndWeightIndex(weights);
  return index >= 0 && index < static_cast<int>(names.size()) ? names[index] : names[0];
}

void QueueUtility::PlayNewQueueRandomAnim(const InteractionServiceBase& step,
                                          const CommonQueueAnimationRow& row,
                                          SkeletonAnimation* skeleton,
                                          const InteractionData* data) {
  if (!row || !data || row.InteractionAnim().empty()) return;
  const std::vector<std::string> names = row.InteractionAnim();
  std::string name = ChooseByWeight(names, row.InteractionAnimWeight());
  const IQueueInfo& owner = step.QueueInfo();
  if (owner.GetQueueType() == QueueType::Facility) {
    // The drawn name is a pattern here, filled in with the owner's stage. This has to come before
    // the clip is looked up below, since the rig is asked for the finished name.
    name = Format(name, owner.GetQueueOwnerStage());
  }
  const bool single = names.size() == 1;
  // A lone clip without a stretch entry loops. A lone clip with one plays once, fitted to the
  // step's time, and one drawn from several plays once at normal speed.
  const bool stretched = single && !row.Stretch().empty();
  float speed = 1;
  if (stretched) {
    const float step_time = data->GetInteractionWaitTime(step.Id());
    // Guards the division below; a step without a time leaves the speed at 1.
    if (step_time > 0) {
      const float length =
          skeleton && skeleton->HasAnimation(name) ? skeleton->Duration(name) : step_time;
      // A 3 s clip in a 2 s step plays at 1.5, and in a 6 s step at 0.5, so it ends with the step.
      // If the rig lacks the clip, step_time stands in for its length and the speed comes out as
      // 1.
      speed = length / step_time;
    }
  }
  SetAnimByName(skeleton, name, single && row.Stretch().empty(), static_cast<float>(row.ScaleX()),
                speed);
}

void QueueUtility::PlayQueueAnim(const CommonQueueAnimationRow& row, RoleStateData* character) {
  if (!row || !character || row.InteractionAnim().empty()) return;
  const std::vector<std::string> names = row.InteractionAnim();
  SetAnimByName(character->SkeletonAnim().Get(), ChooseByWeight(names, row.InteractionAnimWeight()),
                true, static_cast<float>(row.ScaleX()), 1);
}

void QueueUtility::PlayStaffIdleAnim(const CommonQueueEmployeeRow& row, SkeletonAnimation* skeleton,
                                     int staff_index) {
  if (!row || row.IdleAnim().empty()) return;
  const auto scales = row.ScaleX();
  // Each member of staff has a scale by index; an index outside the list gets 1.
  const float facing =
      staff_index >= 0 && staff_index < scales.size() ? static_cast<float>(scales[staff_index]) : 1;
  const std::vector<std::string> names = row.IdleAnim();
  // Only a lone idle clip loops. One drawn from several plays once, which leaves its end free for
  // another draw.
  SetAnimByName(skeleton, ChooseByWeight(names, row.IdlenAnimWeight()), names.size() == 1, facing,
                1);
}

void QueueUtility::PlayConsumeIdleAnim(const CommonQueueConsumeRow& row,
                                       SkeletonAnimation* skeleton, int renderer_index,
                                       bool append) {
  // The index selects one of the row's two sets of clips and weights, 0 or 1; anything else is
  // ignored.
  if (!row || !skeleton || renderer_index < 0 || renderer_index > 1) return;
  const std::vector<std::string> names =
      renderer_index == 0 ? row.IdleAnim().ToVector() : row.Renderer2IdleAnim().ToVector();
  if (names.empty()) return;
  const std::string name = ChooseByWeight(
      names, renderer_index == 0 ? row.IdlenAnimWeight() : row.Renderer2IdlenAnimWeight());
  if (!skeleton->HasAnimation(name)) return;
  // An appended clip waits for the one playing and loops even when drawn from several, and the
  // facing and speed set before are left alone. Played at once, below, it loops only when it is
  // the sole name.
  if (append) return skeleton->AddAnimation(0, name, true);
  SetAnimByName(skeleton, name, names.size() == 1, 1, 1);
}

}  // namespace doorstep
