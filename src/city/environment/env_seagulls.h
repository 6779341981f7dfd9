#pragma once

#include <string>
#include <vector>

#include "platform/animation/skeleton_animation.h"
#include "platform/audio/audio_emitter.h"
#include "platform/scene/parts.h"

namespace doorstep {

struct OnRoleBeginService;

// How many gulls a district's spots may hold: a few, and more while its gull park is busy. Those
// on the ground come by day only; those on railings and posts stay, and sleep at night.
class EnvSeagullIManager final : public Component {
 public:
  static constexpr int kGullParkId = 10010;  // The bay's gull park, whose visitors bring them.

  // The public service whose visitors bring the current district's gulls: its own gull park,
  // which is the bay's in a district without one.
  static int GullParkId();

  static Ref<EnvSeagullIManager> Instance() { return instance_; }

  // Whether one more may come; if so it is counted.
  bool CanAppearOneSeagull(bool is_ground);
  void OnOneSeagullDisappear(bool is_ground);
  void OnRoleBeginServiceChanged(const OnRoleBeginService& event);

  int GroundTarget() const { return ground_seagull_count_; }
  int FencingTarget() const { return fencing_seagull_count_; }
  int GroundCount() const { return cur_ground_seagull_count_; }
  int FencingCount() const { return cur_fencing_seagull_count_; }

 private:
  void OnStart() override;
  void OnDestroy() override;

  inline static Ref<EnvSeagullIManager> instance_;
  int ground_seagull_count_ = 3;
  int fencing_seagull_count_ = 3;
  int cur_ground_seagull_count_ = 0;
  int cur_fencing_seagull_count_ = 0;
};

enum class SeagullState { None = 0, Rc = 1, Random = 2, Tc = 3 };

// One spot where a gull may land, stay a day or two, and fly off. Each game hour a spot without a
// gull asks the manager for one.
class EnvSeagullItem final : public Component {
 public:
  void OnHourChanged();
  // Plays one of the clips, drawn by the weights if given, else evenly.
  void PlaySeagullAnimation(const std::vector<std::string>& names, const std::vector<int>& weights);
  void OnSeagullTc();

  bool Appeared() const { return appeared_; }
  bool Sleeping() const { return sleeping_; }
  SeagullState CurState() const { return cur_state_; }

 private:
  void OnStart() override;
  void OnComplete(const std::string& clip);

  Value<bool> is_ground_seagull_{this, "IsGroundSeagull"};
  Child<SkeletonAnimation> skeleton_{this, "Gull"};
  OptionalChild<AudioEmitter> sound_emitter_{this, "Cry"};
  Value<std::vector<std::string>> rc_anim_list_{this, "RcAnimList"};
  Value<std::vector<std::string>> tc_anim_list_{this, "TcAnimList"};
  Value<std::vector<std::string>> random_anim_list_{this, "RandomAnimList"};
  Value<std::vector<int>> random_weight_list_{this, "RandomWeightList"};
  Value<std::vector<std::string>> sleep_anim_list_{this, "SleepAnimList"};
  bool appeared_ = false;
  int exist_hours_ = 0;
  SeagullState cur_state_ = SeagullState::None;
  bool sleeping_ = false;
};

}  // namespace doorstep
