#pragma once

#include "platform/canvas/rect_transform.h"

namespace doorstep {

class Painter;
struct Paint;

// The base of what a canvas draws; an object has one at most. A subclass that overrides Load,
// OnEnable or OnDisable calls the base's. Attributes: color, grey, hit.
class Graphic : public CanvasElement {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { Change(color_, color); }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { Change(color_.a, alpha); }
  bool Grey() const { return grey_; }
  void SetGrey(bool grey) { Change(grey_, grey); }
  // Whether presses land on this, even while it is transparent.
  bool TakesHits() const { return takes_hits_; }
  void SetTakesHits(bool takes) { takes_hits_ = takes; }

  // Asked for points inside the rectangle; no lets the press through.
  virtual bool IsSolidAt(Vec2 /*local*/) const { return true; }
  // `paint` is the colour, faded by the groups above. Must not change the scene.
  virtual void Draw(Painter& painter, const Affine& to_world, const Paint& paint) = 0;
  // Whether what the last Draw painted may change in the next frame with nothing marked, as an
  // animation does: its canvas then records itself again every frame.
  virtual bool Moving() const { return false; }

 protected:
  explicit Graphic(bool takes_hits = false) : takes_hits_(takes_hits) {}

  void Load(const Attributes& attributes) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Color color_;
  bool grey_ = false;
  bool takes_hits_;
};

// Fades everything on and under its object, and can make it all deaf or let presses through.
class CanvasGroup final : public CanvasElement {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) {
    if (*alpha_ == Clamp01(alpha)) return;
    alpha_ = Clamp01(alpha);
    MarkChanged();
  }
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  bool BlocksHits() const { return blocks_hits_; }
  void SetBlocksHits(bool blocks) { blocks_hits_ = blocks; }

 private:
  void OnEnable() override { GetRectTransform().roles.group = this; }
  void OnDisable() override { GetRectTransform().roles.group = nullptr; }

  Value<float> alpha_{this, "alpha", 1.f};
  Value<bool> interactable_{this, "interactable", true};
  Value<bool> blocks_hits_{this, "blocksHits", true};
};

// Keeps its children's drawing and hits inside its rectangle.
class Mask final : public CanvasElement {
 private:
  void OnEnable() override { GetRectTransform().roles.mask = this; }
  void OnDisable() override { GetRectTransform().roles.mask = nullptr; }
};

}  // namespace doorstep
