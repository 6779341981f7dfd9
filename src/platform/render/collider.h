#pragma once

#include <climits>
#include <vector>

#include "platform/base/math.h"
#include "platform/base/signal.h"
#include "platform/scene/component.h"

namespace doorstep {

// An area of the world that can be found by point and pressed. A press that no canvas takes goes to
// the first collider under it. Every kind has the attributes offset and priority.
class Collider : public Component {
 public:
  // The enabled colliders at a world point, at most `limit`. Higher priorities come first, and then
  // smaller areas, so that a person is found before the room they stand in.
  static std::vector<Ref<Collider>> At(Vec2 world, int limit = INT_MAX);
  // How many of them a tap on the world looks through.
  static constexpr int kMostAtATap = 8;
  static std::vector<Ref<Collider>> AllEnabled();

  // The frame's call. `covered` says that a canvas is under the pointer.
  static void DispatchPointer(bool covered);
  // Everything under the last press that reached the world, in the order of At; the first was
  // pressed. Empty after a press that a canvas took. What the press reached asks here for what
  // else lay under the finger, rather than look again.
  static const std::vector<Ref<Collider>>& UnderPress();

  bool Contains(Vec2 world) const;
  Rect WorldBounds() const;

  Signal<> pressed;
  // Follows every press, wherever the pointer has gone meanwhile.
  Signal<> released;
  // Follows `released` if the pointer is still over the collider.
  Signal<> clicked;

 protected:
  void Load(const Attributes& attributes) override;
  void OnEnable() override;
  void OnDisable() override;

  virtual Rect LocalBounds() const = 0;
  virtual bool ContainsLocal(Vec2 point) const = 0;

 private:
  Affine ShapeToWorld() const;

  Vec2 offset_{0};
  int priority_ = 0;
};

//   <BoxCollider size="1 2.3" offset="0 1.15"/>
class BoxCollider : public Collider {
 public:
  void SetSize(Vec2 size) { size_ = size; }

 protected:
  void Load(const Attributes& attributes) override;
  Rect LocalBounds() const override { return Rect::Around({0, 0}, size_); }
  bool ContainsLocal(Vec2 point) const override { return LocalBounds().Contains(point); }

 private:
  Vec2 size_{1};
};

//   <CircleCollider radius="0.5"/>
class CircleCollider : public Collider {
 protected:
  void Load(const Attributes& attributes) override;
  Rect LocalBounds() const override { return {Vec2(-radius_), Vec2(radius_)}; }
  bool ContainsLocal(Vec2 point) const override { return glm::length(point) <= radius_; }

 private:
  float radius_ = 0.5f;
};

//   <PolygonCollider points="0,0 4,2 0,4 -4,2"/>
class PolygonCollider : public Collider {
 public:
  void SetPoints(std::vector<Vec2> points) { points_ = std::move(points); }

 protected:
  void Load(const Attributes& attributes) override;
  Rect LocalBounds() const override;
  bool ContainsLocal(Vec2 point) const override;

 private:
  std::vector<Vec2> points_;
};

}  // namespace doorstep
