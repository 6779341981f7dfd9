#pragma once

#include <optional>

#include "platform/canvas/rect_transform.h"
#include "platform/scene/component.h"

namespace doorstep {

// A sheet stands on the bottom edge, its lower border out of sight, while it spans the screen as
// on a phone. On a wider screen that would leave it hanging cut off, so there it stands whole, a
// little above the edge, and shorter by as much, so that its top stays where it was.
class SheetStand final : public Component {
 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Fit();

  float rest_y_ = 0;
  std::optional<float> rest_height_;
  float rest_most_ = 0;
  Edges rest_padding_;
};

}  // namespace doorstep
