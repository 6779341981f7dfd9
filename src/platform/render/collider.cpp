/*
 * Finds the enabled colliders under a world point and turns pointer input into their signals.
 * Enabling and disabling maintain a per-run list, which At filters and ranks; DispatchPointer
 * presses the first of that ranking and holds it until a later press or release ends it. Hit tests
 * carry the point back into the shape's own space, where each kind applies its own geometry.
 */
#include "platform/render/collider.h"

#include <tuple>

#include "platform/base/per_run.h"
#include "platform/render/polygon.h"
#include "platform/render/view.h"
#include "platform/scene/attributes.h"
#include "platform/scene/input.h"

namespace doorstep {
namespace {

struct Colliders {
  std::vector<Ref<Collider>> enabled;
  Ref<Collider> held;
  std::vector<Ref<Collider>> under_press;
};

}  // namespace

std::vector<Ref<Collider>> Collider::AllEnabled() { return PerRun<Colliders>().enabled; }

std::vector<Ref<Collider>> Collider::At(Vec2 world, int limit) {
  std::vector<Ref<Collider>> hits;
  for (const Ref<Collider>& collider : PerRun<Colliders>().enabled) {
    if (!collider->GetObject().Doomed() && collider->Contains(world)) hits.push_back(collider);
  }
  // Equal keys stay in the order of enabling. The area is that of the world bounding box, not the
  // shape: priority 1 with area 6 gives (-1, 6) and precedes priority 0 with area 2, (0, 2).
  std::ranges::stable_sort(hits, {}, [](const Ref<Collider>& collider) {
    const Rect bounds = collider->WorldBounds();
    return std::tuple(-collider->priority_, bounds.Width() * bounds.Height());
  });
  if (std::ssize(hits) > limit) hits.resize(limit);
  return hits;
}

void Collider::DispatchPointer(bool covered) {
  if (!Input::PointerDown() && !Input::PointerUp()) return;
  const Vec2 world = View::Current().ScreenToWorld(Input::PointerPosition());
  // Emptied before any signal goes out, so a press is released at most once, and a new press first
  // ends the old one.
  const Ref<Collider> held = std::exchange(PerRun<Colliders>().held, nullptr);
  if (held && held->ActiveAndEnabled() && !held->GetObject().Doomed()) {
    // Decided before `released` goes out, since its handlers may move the collider; `held` is
    // tested again afterwards because they may also destroy it.
    const bool is_click = !Input::PointerCancelled() && held->Contains(world);
    held->released.Emit();
    if (held && is_click) held->clicked.Emit();
  }
  if (!Input::PointerDown()) return;
  std::vector<Ref<Collider>>& under = PerRun<Colliders>().under_press;
  under.clear();
  if (covered) return;
  // Stored before `pressed` goes out, so that its handlers can already read UnderPress.
  under = At(world);
  if (under.empty()) return;
  const Ref<Collider> pressed = under.front();
  PerRun<Colliders>().held = pressed;
  pressed->pressed.Emit();
}

const std::vector<Ref<Collider>>& Collider::UnderPress() { return PerRun<Colliders>().under_press; }

// The offset applies first, in the object's space, so it turns and scales with the object.
Affine Collider::ShapeToWorld() const { return GetObject().ToWorld() * Affine{.origin = offset_}; }

bool Collider::Contains(Vec2 world) const {
  const Affine to_world = ShapeToWorld();
  // A shape scaled to nothing has no inverse and contains no point.
  return to_world.Determinant() != 0 && ContainsLocal(to_world.Inverse().Point(world));
}

Rect Collider::WorldBounds() const { return ShapeToWorld().Bounds(LocalBounds()); }

void Collider::Load(const Attributes& attributes) {
  attributes.Read("offset", offset_);
  attributes.Read("priority", priority_);
}

void Collider::OnEnable() { PerRun<Colliders>().enabled.push_back(this); }
void Collider::OnDisable() { std::erase(PerRun<Colliders>().enabled, Ref<Collider>(this)); }

void BoxCollider::Load(const Attributes& attributes) {
  Collider::Load(attributes);
  attributes.Read("size", size_);
}

void CircleCollider::Load(const Attributes& attributes) {
  Collider::Load(attributes);
  attributes.Read("radius", radius_);
}

void PolygonCollider::Load(const Attributes& attributes) {
  Collider::Load(attributes);
  if (std::string points; attributes.Read("points", points)) points_ = ParsePoints(points);
}

Rect PolygonCollider::LocalBounds() const { return BoundsOf(points_); }
bool PolygonCollider::ContainsLocal(Vec2 point) const { return PolygonContains(points_, point); }

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(CircleCollider);
REGISTER_COMPONENT(PolygonCollider);

}  // namespace doorstep
