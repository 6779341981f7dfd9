// The venues whose group step is a show: the cinema's screen, the club's lights and the concert's
// music follow the show of their own steps, from the gathering to the last bow.
#pragma once

#include <string>

#include "facilities/queue/new_common_points_queue.h"
#include "facilities/queue/queue_messages.h"
#include "platform/scene/parts.h"

namespace doorstep {

class AudioEmitter;
class PublicServiceBuild;
class SkeletonAnimation;

// A queue that hears the shows of its own steps, and of no other building's.
class TeamShowQueue : public NewCommonPointsQueue {
 public:
  void Init(Ref<IQueueInfo> queue_info) override;
  ServiceTeamState CurTeamState() const { return cur_team_state_; }

 protected:
  void OnDestroy() override;
  // A show of its own began, ended or moved on.
  virtual void OnTeamState(ServiceTeamState state) = 0;

  ServiceTeamState cur_team_state_ = ServiceTeamState::Idle;

 private:
  void OnTeamQueueStateChanged(const TeamQueueStateChangedEvent& event);
};

// The cinema: the screen lights up and plays a film, the speakers throb and the gate shuts while
// the audience watches; after the credits the screen idles and the gate opens again.
//
// Attributes, each optional: ScreenAnimation, AudioAnimationLeft, AudioAnimationRight,
// ZhajiAnimation.
class CinemaNewPointsQueue final : public TeamShowQueue {
 public:
  void Init(Ref<IQueueInfo> queue_info) override;

 private:
  void OnTeamState(ServiceTeamState state) override;
  void OnScreenComplete(const std::string& name);
  void OnSpeakerComplete(const Ref<SkeletonAnimation>& speaker,
                         const std::vector<std::string>& clips);

  Link<SkeletonAnimation> screen_{this, "ScreenAnimation"};
  Link<SkeletonAnimation> audio_left_{this, "AudioAnimationLeft"};
  Link<SkeletonAnimation> audio_right_{this, "AudioAnimationRight"};
  Link<SkeletonAnimation> zhaji_{this, "ZhajiAnimation"};
  Ref<PublicServiceBuild> owner_public_service_;
  bool listening_ = false;
};

// The club: its lights sweep while the floor dances, and go out when it stops.
//
// Attributes, each optional: Light1, Light2.
class ClubNewPointsQueue final : public TeamShowQueue {
 private:
  void OnTeamState(ServiceTeamState state) override;

  Link<SkeletonAnimation> light1_{this, "Light1"};
  Link<SkeletonAnimation> light2_{this, "Light2"};
};

// The concert: the band's set of its stage plays while the crowd dances, and the applause after.
//
// Attributes, each optional: EventEmitter_Start_1, EventEmitter_Start_2, EventEmitter_Start_3,
// EventEmitter_End.
class OutdoorConcertNewPointsQueue final : public TeamShowQueue {
 private:
  void OnTeamState(ServiceTeamState state) override;
  static void Switch(const Ref<AudioEmitter>& emitter, bool on);

  Link<AudioEmitter> start1_{this, "EventEmitter_Start_1"};
  Link<AudioEmitter> start2_{this, "EventEmitter_Start_2"};
  Link<AudioEmitter> start3_{this, "EventEmitter_Start_3"};
  Link<AudioEmitter> end_{this, "EventEmitter_End"};
};

}  // namespace doorstep
