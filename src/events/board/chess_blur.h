#pragma once

#include "platform/render/renderer.h"

namespace doorstep {

// A screen effect of the board scene: while it is active and has its material, the finished world
// is blurred across and then down, by a share of the screen's width (`SetSize` takes a rate of
// the most, 0.01). Its state is the scene's: the board game itself sets none of it. It works on
// the processor, so it is for a moment only.
class ChessBlur final : public Renderer {
 public:
  static constexpr float MAX_BLUR_SIZE = 0.01f;

  // Without a material the picture goes through unchanged.
  void SetMaterial(bool material) { _material = material; }
  void SetSize(float rate) { _blurSize = rate * MAX_BLUR_SIZE; }
  void SetActive(bool active) { _isActive = active; }
  float BlurSize() const { return _blurSize; }

  void Draw(Painter& painter) override;

 private:
  void Load(const Attributes& attributes) override;

  float _blurSize = 0;
  bool _material = false;
  bool _isActive = false;
};

}  // namespace doorstep
