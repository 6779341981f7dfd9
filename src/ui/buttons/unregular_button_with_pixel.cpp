#include "platform/canvas/image.h"

namespace doorstep {
namespace {

// Makes an oddly shaped picture pressable only where it is at least `hitAlpha` opaque.
class UnregularButtonWithPixel final : public Component {
  void OnStart() override { image_->SetAlphaHitThreshold(alpha_); }

  Child<Image> image_{this, "."};
  Value<float> alpha_{this, "hitAlpha", 0.1f};
};

}  // namespace

REGISTER_COMPONENT(UnregularButtonWithPixel, Image);

}  // namespace doorstep
