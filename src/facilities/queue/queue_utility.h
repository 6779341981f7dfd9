#pragma once

#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/base/ref.h"

namespace doorstep {

class CommonQueueAnimationRow;
class CommonQueueConsumeRow;
class CommonQueueEmployeeRow;
class InteractionData;
class InteractionServiceBase;
class RoleStateData;
class SkeletonAnimation;

// Sends characters to a place, and plays the clips that the queue's rows list, answering how long
// a list lasts so that the callers can time their states. A clip that a rig lacks lasts 0.
struct QueueUtility {
  static void GoInteractionPos(RoleStateData* character, Vec2 position);
  static float GetAnimDuration(RoleStateData* character, const std::string& name);
  static float GetAnimationTime(SkeletonAnimation* skeleton, const std::vector<std::string>& names);
  static void SetAnimByName(SkeletonAnimation* skeleton, const std::string& name, bool loop,
                            float scale_x, float speed);
  static void PlayRoleAnimByList(SkeletonAnimation* skeleton, const std::vector<std::string>& names,
                                 bool last_anim_loop, float scale_x = 1);
  static float PlayQueueAnimByList(const std::vector<std::string>& names,
                                   SkeletonAnimation* skeleton, bool last_anim_loop, float scale_x);
  static float PlayNewQueueRcAnim(const CommonQueueAnimationRow& row, SkeletonAnimation* skeleton);
  static float PlayNewQueueTcAnim(const CommonQueueAnimationRow& row, SkeletonAnimation* skeleton);
  static void PlayNewQueueRandomAnim(const InteractionServiceBase& step,
                                     const CommonQueueAnimationRow& row,
                                     SkeletonAnimation* skeleton, const InteractionData* data);
  // The waiting clip of someone in the line.
  static void PlayQueueAnim(const CommonQueueAnimationRow& row, RoleStateData* character);
  static void PlayStaffIdleAnim(const CommonQueueEmployeeRow& row, SkeletonAnimation* skeleton,
                                int staff_index);
  static void PlayConsumeIdleAnim(const CommonQueueConsumeRow& row, SkeletonAnimation* skeleton,
                                  int renderer_index, bool append);
  // One of several names by their weights; the only one, if there is one.
  static std::string ChooseByWeight(const std::vector<std::string>& names,
                                    const std::vector<int>& weights);
};

}  // namespace doorstep
