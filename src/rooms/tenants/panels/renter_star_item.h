#pragma once

#include "ui/framework/panel.h"

namespace doorstep {

// One of a career's stars, lit or dark.
class RenterStarItem final : public UIItemBase {
 public:
  // At a scale of 1 or more a dark star is black, for the collection's silhouettes.
  void Init(bool lit, bool shown, float scale);
  // The angle, in degrees, is added to the present one.
  void ChangePositionAndRotate(Vec2 position, float angle);

 private:
  Child<Image> star_{this, "Star"};
  Value<Color> dark_color_{this, "darkColor", Color::Rgb(0xC8C8BA)};
  Value<Color> light_color_{this, "lightColor", Color::Rgb(0xE2B42E)};
};

}  // namespace doorstep
