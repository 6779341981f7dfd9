// A shopkeeper's figure at the shop it works for: it walks on to its stand, serves while the
// queue is being served and idles while it is not, goes off at closing and comes back at opening,
// shows the working glow, and says the lines the display system gives it.
#pragma once

#include <string>
#include <string_view>

#include "platform/animation/skeleton_animation.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/parts.h"
#include "tables/leader.h"

namespace doorstep {

class AudioEmitter;
class FacilityBuild;

enum class LeaderAnimationTrigger {
  None = 0,
  ruchang = 1,   // walks on: the stand, then the figure
  tuichang = 2,  // leaves for good: the figure, then the stand
  shangban = 3,  // starts work
  xiaban = 4,    // goes off work; the stand stays
  youren = 5,    // serving
  meiren = 6,    // nobody to serve
  idle = 7,
};

class LeaderView final : public Component {
 public:
  void Init(int leader_id, Ref<FacilityBuild> facility_build);
  // Starts a phase; gives how long its clip runs, 0 when there is none.
  float SetAnimation(LeaderAnimationTrigger trigger);
  void ShowTalking(const std::string& text, bool is_cd);
  void PlayChangeEffect();
  void SetAnimation_InWork() { RunWorkingLoop(); }
  void ShowWorkingVFX(bool is_show);
  Ref<FacilityBuild> MyFacilityBuild() const { return my_facility_build_; }
  int LeaderId() const { return leader_id_; }

 private:
  void OnUpdate() override;

  float PlayOn(SkeletonAnimation& skeleton, const std::string& name, bool loop,
               bool complete_turn_idle);
  float PlayBody(const std::string& name, bool loop, bool complete_turn_idle);
  float SetAnimationTaizi(LeaderAnimationTrigger trigger);
  float PlayBody(LeaderAnimationTrigger trigger);
  void StateComplete(const std::string& name);
  void TaiziStateComplete(const std::string& name);
  void RunWorkingLoop();
  bool IsFacilityShut() const;
  // The row's sound for the clip, if it has one, from the figure's emitter.
  void Set3DMusicByAnimation(const std::string& name);
  void Set3DMusic(const std::string& event);
  // The elite's take, "1" or "2", on the serving and idle clips.
  std::string Take(std::string_view name) const;

  Link<SkeletonAnimation> my_skeleton_{this, "mySkeleton"};
  Link<SkeletonAnimation> taizi_skeleton_{this, "taiziSkeleton"};
  Link<SkeletonAnimation> texiao_skeleton_{this, "texiaoSkeleton"};
  Link<Object> talking_pos_{this, "TalkingPos"};
  Link<SpriteRenderer> my_head_sprite_{this, "myHeadSprite"};
  Link<AudioEmitter> music_{this, "Music"};
  Value<float> speaking_cd_{this, "speakingCD", 5.f};

  float cur_speaking_cd_time_ = 0;
  Ref<FacilityBuild> my_facility_build_;
  bool is_anim_loop_ = false;
  bool is_complete_turn_idle_ = false;
  bool is_ruchang_ = false;
  bool is_turn_on_ = false;
  int leader_id_ = 0;
  int random_index_for_best_animation_ = 1;
  LeaderRow config_;
  LeaderAnimationTrigger cur_animation_trigger_ = LeaderAnimationTrigger::None;
  int frame_index_ = 0;
};

}  // namespace doorstep
