// A visitor in service: the record of the visit, the roles of its characters, and the animated
// parts of the point that serves it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/tween.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "tables/common_queue_animation.h"
#include "tables/common_regular_consume_info.h"

namespace doorstep {

class CommonCdShow;
class CommonEmotion;
class ConsumePointBase;
class EffectObjShow;
class InteractionMoodStaff;
class InteractionRole;
class InteractionServerStaff;
class InteractionServiceBase;
class RenterStateData;
class RoleStateData;
class SkeletonAnimation;
struct RenterAnimCompleteEvent;

enum class RenterInConsumePointState {
  InValid = 0,
  ServerEndForAngry = 1,
  MoveToTargetPoint = 2,
  WaitForMoving = 3,
  CheckNextState = 4,
  JustWaiting = 5,
  InterActing = 6,
  NeedEndServer = 7,
  WaitEndServer = 8,
  WaitToAddNextInteractionPoint = 9,
  None = 10,  // Left alone by the point; whoever set it moves the record on.
};

enum class RoleInteractionStatus {
  None = 0,
  WaitingRndEvent = 1,
  WaitingPathFindingEnd = 2,
  WaitingServe = 3,
  PlayInteractionAnim = 4,
  WaitingAnimEnd = 5,
  WaitingAnimEndForTime = 6,
  WaitingEnd = 7,
  Nothing = 8,
};

enum class ConsumePointAnimationStatus {
  None = 0,  // Idle.
  PlayServeAnim = 1,
  WaitingAnimEnd = 2,
  WaitingAnimEndForTime = 3,
};

// One visit at one point, from the pool. It goes from point to point along a chain of steps,
// taking its countdown with it, and goes back to the pool when the visit is over.
class InteractionData {
 public:
  using ExitCallback = std::function<void(InteractionData&, bool release)>;

  InteractionData();
  ~InteractionData();

  void OnBeginServer(std::unique_ptr<InteractionRole> main_role, Ref<ConsumePointBase> point,
                     Ref<InteractionServerStaff> staff, std::unique_ptr<InteractionRole> partner,
                     std::vector<Ref<InteractionMoodStaff>> mood_staff);
  void SetExitCallback(ExitCallback callback) { exit_callback_ = std::move(callback); }
  // Shares the visit's time among the steps of its chain, as far as the stage allows.
  void RefreshInteractionInfo(InteractionServiceBase& first_service);
  float GetInteractionWaitTime(int cfg_id) const;
  bool HasNextInteractionService(const InteractionServiceBase& cur_service) const;
  bool HasPauseCdShow() const;
  // Leaves its point: for good with release, or on to the next step without.
  void OnExitServer(bool release);
  bool HasValidRole() const;
  void Release();
  // The tenant whose visit this is.
  Ref<RenterStateData> Renter() const;

  RenterInConsumePointState CurState = RenterInConsumePointState::InValid;
  Ref<ConsumePointBase> ConsumePoint;
  std::unique_ptr<InteractionRole> MainRole;
  std::unique_ptr<InteractionRole> PartnerRole;
  Ref<InteractionServerStaff> ServerStaff;
  std::vector<Ref<InteractionMoodStaff>> MoodServerStaff;
  Ref<CommonCdShow> CdShow;
  double NextActionTime = 0;
  Ref<EffectObjShow> ChangeEffectShow;
  double LastPlayEffectTime = 0;
  bool WaitingMoveForEndRndEvent = false;
  float CurInteractTime = 0;

 private:
  std::map<int, float> interaction_service_time_dic_;
  ExitCallback exit_callback_;
};

// Drives one character of a visit at its point: the walk there, the wait, the clips of the
// beginning, the service and the end, and the notices of its clips.
class InteractionRole : public Tracked {
 public:
  InteractionRole(InteractionServiceBase& step, Ref<ConsumePointBase> point,
                  Ref<RoleStateData> character, bool is_main_role, bool auto_play_anim);
  ~InteractionRole() override;

  Ref<RoleStateData> CurRoleData() const { return cur_role_data_; }
  RoleInteractionStatus Status() const { return cur_status_; }
  bool AutoPlayAnim() const { return auto_play_anim_; }
  bool IsMainRole() const { return is_main_role_; }

  void UpdateRoleState(InteractionData& data);
  virtual void MoveToServePoint();
  void OnPathFindingFinish();

  virtual void OnWaitingEnd();
  virtual void PlayWaitingEmployeeAnim();
  virtual void PlayRcAnim();
  virtual void PlayRandomAnim();
  virtual void PlayTcAnim();
  virtual void RenterAnimComplete(const std::string& anim_name);
  virtual void RenterAnimEvent(const std::string& event_name);
  virtual void PetAnimComplete(const std::string& anim_name);
  virtual void PetAnimEvent(const std::string& /*event_name*/) {}

  void RegisterAnimCallback();
  void UnRegisterAnimCallback();
  void OnExitServer();
  void ResumePlayRandomAnim();
  void FaceToStaff(Vec2 position);
  Vec2 GetRolePosition() const;
  // The tenant: the character itself, or the owner of a pet.
  Ref<RenterStateData> GetRenterObject() const;
  void ShowPetEmotion();
  void ReleaseEmotion();
  void OverrideSetRenterWalkAnim(bool back, bool flip_x);

  void BeginPlayRcAnim() { PlayRcAnim(); }
  void BeginPlayTcAnim() { PlayTcAnim(); }
  bool IsRoleInPosition() const { return cur_status_ == RoleInteractionStatus::WaitingServe; }
  bool IsRoleTcEnd() const { return cur_status_ == RoleInteractionStatus::WaitingEnd; }
  void ResetRoleState() { cur_status_ = RoleInteractionStatus::None; }
  void SetRoleState(RoleInteractionStatus status) { cur_status_ = status; }
  void PlayAnim(const std::string& name, int scale_x, Vec2 position, bool loop);
  // Moves the character there in a straight line; the move is the role's, so it stops when the
  // visit leaves the point.
  Tween Glide(Ref<RoleStateData> character, Vec2 to, float seconds);

 protected:
  // Waits so long, then takes the next status.
  void WaitThen(float seconds, RoleInteractionStatus next);
  Ref<SkeletonAnimation> Figure() const;
  bool IsPet() const;

  InteractionServiceBase& owner_service_;
  Ref<RoleStateData> cur_role_data_;
  RoleInteractionStatus cur_status_ = RoleInteractionStatus::None;
  RoleInteractionStatus next_status_ = RoleInteractionStatus::None;
  Ref<ConsumePointBase> consume_point_;
  bool is_main_role_;
  bool auto_play_anim_;
  double next_state_time_ = 0;
  Vec2 service_pos_{0};
  CommonQueueAnimationRow anim_cfg_;
  std::map<std::string, std::string> event_qp_skin_dic_;
  Ref<CommonEmotion> emotion_show_;
  double show_emotion_time_ = 0;
  bool in_random_event_ = false;
  int walk2_server_point_anim_id_ = 0;

 private:
  void OnRenterAnimCompleteEvent(const RenterAnimCompleteEvent& event);
  void PlayPetDyInteractionAnim(bool success);

  bool listens_ = false;
};

// Drives one animated part of a point: a machine, or a prop.
class InteractionConsume : public Tracked {
 public:
  InteractionConsume(ConsumePointBase& point, Ref<SkeletonAnimation> renderer, int index);

  void OnConsumeOpenStateChanged(bool open);
  void PlayIdleAnim(bool append);
  void PlayBeginServeAnim(InteractionServiceBase& step);
  void PlayEndServeAnim();
  void UpdateConsumePointState();
  bool IsConsumeIdle() const { return cur_status_ == ConsumePointAnimationStatus::None; }
  void ResetState() { cur_status_ = ConsumePointAnimationStatus::None; }
  void SetState(ConsumePointAnimationStatus status) { cur_status_ = status; }

 protected:
  virtual void PlayRcAnim();
  virtual void PlayRandomAnim();
  virtual void PlayTcAnim();
  virtual void StateComplete(const std::string& name);

  Ref<SkeletonAnimation> consume_renderer_;
  ConsumePointBase& owner_;
  Ref<InteractionServiceBase> owner_service_;
  CommonQueueAnimationRow anim_cfg_;
  ConsumePointAnimationStatus cur_status_ = ConsumePointAnimationStatus::None;
  ConsumePointAnimationStatus next_status_ = ConsumePointAnimationStatus::None;
  double next_state_time_ = 0;
  int renderer_index_;
  uint64_t complete_listener_ = 0;
};

}  // namespace doorstep
