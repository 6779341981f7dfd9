/*
 * Counts updates and, once more than the update interval of real time has passed, turns the count
 * into an average rate; the text is rewritten on each update.
 */
#include "platform/base/clock.h"
#include "platform/base/format.h"
#include "platform/canvas/text.h"

namespace doorstep {
namespace {

// Writes the frame rate in the text on its object.
class FPS2 final : public Component {
  void OnStart() override { last_interval_ = Clock::RealNow(); }

  void OnUpdate() override {
    ++frames_;
    if (const double passed = Clock::RealNow() - last_interval_; passed > update_interval_) {
      // std::exchange restarts the count as it is read: 31 frames in 0.62 seconds give 50.
      fps_ = static_cast<float>(std::exchange(frames_, 0) / passed);
      last_interval_ += passed;
    }
    text_->SetContent(Format("FPS:{0:f2}", fps_));
  }

  Child<Text> text_{this, "."};
  Value<float> update_interval_{this, "updateInterval", 0.5f};
  double last_interval_ = 0;
  int frames_ = 0;
  float fps_ = 0;
};

REGISTER_COMPONENT(FPS2);

}  // namespace
}  // namespace doorstep
