#pragma once

#include <string>

#include "platform/animation/skeleton_animation.h"
#include "platform/audio/audio_emitter.h"
#include "platform/base/ref.h"
#include "platform/render/renderer.h"
#include "platform/scene/parts.h"

namespace doorstep {

// The yacht that brings the rich man to the bay and takes him away. Its route is in its clips:
// "rc" sails up to the quay, "xh" rocks there while he visits, "tc" sails off. Unlike the car he
// steps ashore only once it has tied up, when "rc" ends. Its child "Follow" keeps to the hull, for
// the engine's sound and the glow of its lights.
class RichManBoat final : public Component {
 public:
  static constexpr std::string_view kTemplate = "RichManBoat";

  // Sails up; `reached` runs once it has tied up, and he is made then.
  void RichManBoatCome(Action reached);
  void RichManBoatWait();
  void RichManBoatLeave();

 private:
  void OnCreate() override;
  void OnLateUpdate() override;
  void OnComplete(const std::string& clip);
  void Engine(bool running);

  Child<SkeletonAnimation> skeleton_{this, "Boat"};
  Child<Object> follow_{this, "Follow"};
  OptionalChild<SortingGroup> body_{this, "Body"};
  OptionalChild<AudioEmitter> engine_{this, "Engine"};
  Action boat_reach_callback_;
};

}  // namespace doorstep
