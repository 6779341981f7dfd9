#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace doorstep {

class Painter;
struct KeptSteps;

// From back to front. "WorldUI" is for canvases that stand in the world, "UI" for those that follow
// the camera, and "Top" for what must cover them all.
inline constexpr std::array<std::string_view, 18> kSortingLayers{
    "Ground", "Default", "Floor0", "Floor1",  "Floor2",  "Floor3", "Floor4",  "Floor5", "Floor6",
    "Floor7", "Floor8",  "Floor9", "Floor10", "Floor11", "Sky",    "WorldUI", "UI",     "Top"};

// A layer's place in that order, "Default" being 0. The empty name is "Default"; any other unknown
// name is a fault.
int SortingLayerValue(std::string_view name);

// Where something comes in the drawing order: by layer, then order, then from the top of the screen
// down, then by age. The greater key is drawn later, in front.
struct SortKey {
  int layer = 0;
  int order = 0;
  float nearness = 0;
  uint32_t serial = 0;

  auto operator<=>(const SortKey&) const = default;
};

// A component with a place in the drawing order. Attributes: layer, order, and sortOffset, which is
// added to the object's y for sorting.
class Sortable : public Component {
 public:
  Sortable();

  std::string_view SortingLayer() const;
  void SetSortingLayer(std::string_view name) { SetKey(layer_, SortingLayerValue(name)); }
  int SortingOrder() const { return order_; }
  void SetSortingOrder(int order) { SetKey(order_, order); }
  void SetSortOffset(float offset) { SetKey(sort_offset_, offset); }
  SortKey Key() const;

 protected:
  void Load(const Attributes& attributes) override;
  // Canvases that follow the camera say no.
  virtual bool SortsByY() const { return true; }
  // Tells what is in view that this one's place in the order changed.
  virtual void KeyChanged();

 private:
  // A new place in the drawing order is a change of the scene.
  template <class T>
  void SetKey(T& field, T value) {
    if (field == value) return;
    field = value;
    Object::MarkSceneChanged();
    KeyChanged();
  }

  int layer_ = 0;
  int order_ = 0;
  float sort_offset_ = 0;
  uint32_t serial_;
};

// Makes the renderers on and under its object sort as one thing, at the group's place; their own
// layers and orders then count only among themselves. Groups nest.
class SortingGroup : public Sortable {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// The base of everything that is drawn: sprites, tile maps, particles, skeletons and canvases.
// While enabled it is culled by its bounds, sorted with all the others and asked to draw. A
// subclass that overrides Load, OnEnable or OnDisable calls the base's. Attributes: those of
// Sortable, and lit.
class Renderer : public Sortable {
 public:
  // The box around what Draw paints, in the world. With none it is never culled.
  virtual std::optional<Rect> WorldBounds() const { return std::nullopt; }
  // Must not create, destroy, enable or disable anything.
  virtual void Draw(Painter& painter) = 0;
  // Canvases say no: they sort by their own layer and order wherever they hang, and the particles
  // and sprites under them are drawn just above them, unlit.
  virtual bool JoinsSortingGroups() const { return true; }
  // Whether what it draws is small pieces spread wide that move in every frame, such as falling
  // snow: the picture under them is then kept apart, and each frame puts it back only where they
  // were and draws them over it.
  virtual bool Drifts() const { return false; }
  // Whether its bounds and its place in the order change only with its object's transform and what
  // it marks with MarkChanged: what is in view then looks at it again only when one of them
  // changed, not whenever anything in the scene moved.
  virtual bool KeepsItsPlace() const { return false; }

  // Whether the day and night tint applies. Lamps and canvases are unlit.
  bool Lit() const { return lit_; }
  void SetLit(bool lit) {
    lit_ = lit;
    MarkChanged();
  }

  // A renderer that says yes draws from nothing but what its setters mark with MarkChanged, its
  // object's transform and the painter's view, clip, light and pictures: a frame in which none of
  // them changed adds the steps it recorded last instead of asking it to draw again. Every setter
  // of what Draw reads must then mark; Load and enabling mark already.
  virtual bool ReportsChanges() const { return false; }
  // Changes with every change marked; one that draws from more, such as a canvas from its tree,
  // folds that in.
  virtual uint64_t Changes() const { return changes_; }
  // What it recorded last, for the frame's recording to keep.
  KeptSteps& Kept();

 protected:
  void Load(const Attributes& attributes) override;
  void OnEnable() override;
  void OnDisable() override;
  void MarkChanged() {
    ++changes_;
    Object::MarkSceneChanged();
    if (keeps_place_) NoteMarked();
  }
  void KeyChanged() override;

 private:
  void NoteMarked();

  bool lit_ = true;
  // Listed and keeping its place: what it marks is told to what is in view.
  bool keeps_place_ = false;
  uint32_t changes_ = 0;
  std::shared_ptr<KeptSteps> kept_;
};

}  // namespace doorstep
