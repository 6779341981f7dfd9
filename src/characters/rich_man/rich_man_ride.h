#pragma once

#include <string>
#include <string_view>

#include "platform/animation/skeleton_animation.h"
#include "platform/audio/audio_emitter.h"
#include "platform/base/ref.h"
#include "platform/render/renderer.h"
#include "platform/scene/parts.h"

namespace doorstep {

// What the rich man's car and his yacht share: a route of three clips (come up, wait, go off), a
// child "Follow" that keeps to the moving body, for the engine's sound and the glow of its lights,
// and the moment he steps out, with its horn.
class RichManRide : public Component {
 public:
  // The clips of the route and the horn sounded as he steps out.
  struct Route {
    std::string_view arrive;
    std::string_view wait;
    std::string_view leave;
    std::string_view horn;
  };

 protected:
  // `body` names the child with the skeleton; both it and `route` must outlive the ride.
  RichManRide(std::string_view body, Route route) : skeleton_{this, body}, route_(route) {}

  void OnCreate() override;
  void OnLateUpdate() override;

  // Comes up; `reached` runs once it has stopped.
  void Come(Action reached);
  void Wait();
  void Leave();

  // Sounds the horn and makes him, who then walks off to his visit.
  void StepOut();
  // Runs the callback given to Come, once.
  void Reached();

  virtual void OnArrived() = 0;

  Child<SkeletonAnimation> skeleton_;

 private:
  void OnComplete(const std::string& clip);
  void Engine(bool running);

  Child<Object> follow_{this, "Follow"};
  OptionalChild<SortingGroup> body_{this, "Body"};
  OptionalChild<AudioEmitter> engine_{this, "Engine"};
  Route route_;
  Action reach_callback_;
};

}  // namespace doorstep
