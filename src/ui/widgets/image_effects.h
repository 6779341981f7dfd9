#pragma once

#include "platform/canvas/image.h"
#include "platform/scene/parts.h"

namespace doorstep {

namespace ImageExtend {

// Gives an image its picture's size. If a side is then out of range, it is scaled so that the
// longer side is `max_size`.
void SetNativeSize(Image& img, float max_size, float min_size);

}  // namespace ImageExtend

// Swings the colour of the image on its object between two.
class ImageBreathLight final : public Component {
 public:
  void SetEffctive(bool effective) { effctive_ = effective; }

 private:
  void OnUpdate() override;

  Child<Image> image_{this, "."};
  Value<Color> start_color_{this, "startColor", kWhite.WithAlpha(0.5f)};
  Value<Color> end_color_{this, "endColor", kWhite.WithAlpha(0.5f)};
  Value<float> intervals_{this, "intervals", 0.5f};
  Value<bool> effctive_{this, "effective", true};
  float passtime_ = 0;
};

// Turns the object that `target` names ("." for its own) by `speed` degrees a frame.
class RotateTransform final : public Component {
 private:
  void OnUpdate() override;

  Link<Object> target_trans_{this, "target"};
  Value<float> speed_{this, "speed", 3};
};

}  // namespace doorstep
