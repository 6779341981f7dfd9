#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/object.h"

namespace doorstep {

// What a line of a play script points at. It is one of:
//
//   PrivacyUI/EnterGame   object names; steps may be left out and "(Clone)" is optional
//   List/Cell[2]/Buy      "[2]" is the third active sibling of that name
//   List/*[2]/Buy         "*" is any name, so "*[2]" is the third active child of the list
//   text:招募             a visible label that reads so, or failing that, one that contains it
//   ShopUI/text:招募      the same, under an object
//   270,480               a pixel, from the top left as in a screenshot
class Target {
 public:
  explicit Target(std::string text);

  const std::string& Written() const { return written_; }
  // The matching objects that are shown, on the screen or not, in the scene's order.
  std::vector<Ref<Object>> Matches() const;
  // The first match, preferring one that a finger can reach; throws ScriptError if there is none.
  Ref<Object> Best() const;
  // A screen point at which a real press reaches the target, if there is one.
  std::optional<Vec2> Reach() const;
  // Why there is none.
  std::string Obstacle() const;
  // The target's middle on the screen, covered or not; throws ScriptError if it is off the screen.
  Vec2 Place() const;
  bool IsPoint() const { return point_.has_value(); }
  // Whether the object is a match or lies within one; a pixel or a text holds nothing.
  bool Holds(const Object& object) const;

 private:
  std::string written_;
  std::optional<Vec2> point_;
  std::vector<std::string> steps_;
  std::optional<std::string> label_;
};

bool IsOnCanvas(const Object& object);
// A canvas object's rectangle; a world object's collider, or else just its place.
Rect ScreenBox(Object& object);
// The part of that which masks and the edges of the screen leave.
Rect SeenBox(Object& object);
// What a press at this screen point goes to: the topmost canvas object, or else a collider's.
Ref<Object> ObjectAt(Vec2 screen_point);
// A screen point at which a press reaches `object`.
std::optional<Vec2> ReachPoint(Object& object);
Rect WholeScreen();

}  // namespace doorstep
