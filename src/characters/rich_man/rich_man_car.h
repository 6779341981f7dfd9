#pragma once

#include <string>

#include "platform/animation/skeleton_animation.h"
#include "platform/audio/audio_emitter.h"
#include "platform/base/ref.h"
#include "platform/render/renderer.h"
#include "platform/scene/parts.h"

namespace doorstep {

// Where the rich man's car has got to.
enum class RichManCarStateType { None, Come, Wait, Leave };

// The car that brings the rich man to a district and takes him away. Its route is in its clips:
// "1" drives to the kerb (he gets out at its event "xc"), "2" idles there, "3" drives off. Its
// child "Follow" keeps to the body, for the engine's sound and the glow of its lights.
class RichManCar final : public Component {
 public:
  static constexpr std::string_view kTemplate = "RichManCar";

  // Drives up; `reached` runs once it has stopped.
  void RichManCarCome(Action reached);
  void RichManCarWait();
  void RichManCarLeave();

 private:
  void OnCreate() override;
  void OnLateUpdate() override;
  void OnEvent(const std::string& name);
  void OnComplete(const std::string& clip);
  void Engine(bool running);

  Child<SkeletonAnimation> skeleton_{this, "Car"};
  Child<Object> follow_{this, "Follow"};
  OptionalChild<SortingGroup> body_{this, "Body"};
  OptionalChild<AudioEmitter> engine_{this, "Engine"};
  Action car_reach_callback_;
};

}  // namespace doorstep
