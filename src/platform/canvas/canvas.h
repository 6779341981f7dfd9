#pragma once

#include <optional>
#include <vector>

#include "platform/canvas/rect_transform.h"
#include "platform/render/renderer.h"

namespace doorstep {

// Something that a press at some point would land on.
struct Hit {
  Ref<Object> object;
  Ref<Canvas> canvas;
  // It hides what lies beneath, but reaches no control.
  bool inert = false;
};

// A component beside a Canvas that has the last word on its hits, which come topmost first.
class HitFilter {
 public:
  virtual void FilterHits(Vec2 screen, std::vector<Hit>& hits) = 0;

 protected:
  ~HitFilter() = default;
};

// Draws the graphics under its object in tree order and finds what a press lands on.
//
// A screen canvas covers the screen, never smaller than the reference size, and follows the camera;
// so what is on it has world positions like everything else. With space="world" it stays where its
// object is, and sorts under the screen's. One inside another canvas is just a rectangle, unless it
// has a layer or an order of its own. Attributes: space, layer, order, takesInput.
class Canvas final : public Renderer {
 public:
  // The enabled canvases, in no order.
  static const std::vector<Ref<Canvas>>& All();
  // Puts the screen canvases before the camera again, if it or the window has changed.
  static void FollowCamera();

  Canvas();

  bool IsOnScreen() const { return !in_world_ && !nested_; }
  // Whether it takes its own place in the drawing order.
  bool SortsItself() const { return !nested_ || overrides_sorting_; }
  void SetOverridesSorting(bool overrides) { overrides_sorting_ = overrides; }
  bool TakesInput() const { return takes_input_; }
  void SetTakesInput(bool takes) { takes_input_ = takes; }

  std::vector<Hit> HitsAt(Vec2 screen);

  void Draw(Painter& painter) override;
  bool JoinsSortingGroups() const override { return false; }
  // What it draws comes from its tree, whose every change is marked (Object::TreeChanges), and
  // the groups above it; while something in it moves of itself it draws every frame.
  bool ReportsChanges() const override { return !moving_; }
  uint64_t Changes() const override;

 private:
  void Load(const Attributes& attributes) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override { FindPlace(); }
  bool SortsByY() const override { return in_world_; }

  void FindPlace();
  void CoverScreen();

  // How it lay inside another canvas before it last left for the screen: a pooled copy goes back
  // to where it was authored when it comes out again.
  struct Layout {
    Vec2 anchor_min, anchor_max, size_delta, scale, position;
  };
  std::optional<Layout> nested_layout_;

  Child<RectTransform> rect_{this, "."};
  bool in_world_ = false;
  bool nested_ = false;
  bool names_layer_ = false;
  bool overrides_sorting_ = false;
  bool takes_input_ = true;
  // Whether a graphic that it drew last may look otherwise in the next frame unmarked.
  bool moving_ = false;
};

// How much the groups on and above an object let it show.
float InheritedAlpha(const Object& object);

}  // namespace doorstep
