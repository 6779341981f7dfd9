/*
 * Turns a written target into scene objects or a screen point, and works out where a press must
 * land to hit it. The constructor sorts the text into a pixel, a label or a list of steps, and the
 * lookups start from those fields. No found object is kept: Matches walks the live scene on each
 * call, so two calls can differ if the scene changes between them. Best, Reach and Obstacle build
 * on Matches, while ReachPoint tries points by asking ObjectAt what lies there.
 */
#include "playtest/target.h"

#include "platform/base/strings.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/inspect.h"
#include "platform/canvas/text.h"
#include "platform/render/collider.h"
#include "platform/render/screen.h"
#include "platform/render/view.h"
#include "playtest/script_line.h"

namespace doorstep {
namespace {

constexpr std::string_view kTextMark = "text:";
constexpr std::string_view kCloneMark = "(Clone)";
constexpr std::string_view kAnyName = "*";
// Where a box is tried, as shares of its size: the middle first.
constexpr float kProbes[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

std::string_view WithoutClone(std::string_view name) {
  while (name.ends_with(kCloneMark)) name.remove_suffix(kCloneMark.size());
  return name;
}

// Among the active siblings of that name, or of any name for the wildcard.
int IndexAmongNamesakes(const Object& object, bool any_name) {
  // An object without a parent is counted among the roots of the scene.
  const Ref<Object> parent = object.Parent();
  int index = 0;
  for (const Object* sibling : parent ? parent->ChildView() : Object::Roots()) {
    if (sibling == &object) break;
    index += sibling->Active() &&
             (any_name || WithoutClone(sibling->Name()) == WithoutClone(object.Name()));
  }
  return index;
}

bool StepMatches(std::string_view step, const Object& object) {
  const std::string_view name = WithoutClone(object.Name());
  if (step == name || step == object.Name() || step == kAnyName) return true;
  if (!step.ends_with(']')) return false;
  // The step starts with "*" and ends with "]", so it has at least two characters and this index
  // is in range.
  if (step.starts_with(kAnyName) && step[kAnyName.size()] == '[') {
    return step == fmt::format("{}[{}]", kAnyName, IndexAmongNamesakes(object, true));
  }
  // The index is compared as text, so "Cell[2]" matches but "Cell[02]" does not. The prefix test
  // comes first to spare most objects the count of their siblings.
  return step.starts_with(name) &&
         step == fmt::format("{}[{}]", name, IndexAmongNamesakes(object, false));
}

bool IsWildcard(std::string_view step) { return step.starts_with(kAnyName); }

// Whether the steps occur, in order, on the way from the top of the scene down to `object`. Steps
// may be left out, but not above a wildcard: "List/*[2]" is the third child of the list itself,
// not of something in it. `here` says that the last step must be `object` itself.
bool LiesUnder(std::span<const std::string> steps, const Object* object, bool here = false) {
  // One climb is enough here. For "A/B" and an object at A/X/B, B uses up the last step, X is
  // passed over and A uses up the first. `here` binds only the starting object and is dropped
  // after it.
  if (std::ranges::none_of(steps, IsWildcard)) {
    // Then the nearest match of each step is as good as any.
    for (; object && !steps.empty(); object = object->Parent().Get(), here = false) {
      if (StepMatches(steps.back(), *object)) {
        steps = steps.first(steps.size() - 1);
      } else if (here) {
        return false;
      }
    }
    return steps.empty();
  }
  if (steps.empty()) return true;
  if (!object) return false;
  const Object* parent = object->Parent().Get();
  if (StepMatches(steps.back(), *object) &&
      LiesUnder(steps.first(steps.size() - 1), parent, IsWildcard(steps.back()))) {
    return true;
  }
  return !here && LiesUnder(steps, parent);
}

void Collect(std::span<const std::string> steps, std::span<Object* const> objects,
             std::vector<Ref<Object>>& found) {
  for (Object* object : objects) {
    // An inactive object hides its whole subtree, as its children are not visited either.
    if (!object->Active()) continue;
    // The last step must be the object itself, or everything beneath a match would be found too. A
    // canvas object must also be shown, while for a world object being active is enough.
    if (StepMatches(steps.back(), *object) && LiesUnder(steps, object, true) &&
        (!IsOnCanvas(*object) || IsShown(*object))) {
      found.push_back(object);
    }
    Collect(steps, object->ChildView(), found);
  }
}

std::vector<Ref<Object>> FindLabels(std::span<const std::string> steps, const std::string& wanted) {
  std::vector<Ref<Object>> same, containing;
  for (const auto& label : VisibleTexts()) {
    // Without steps this holds for any label, so a plain "text:" target searches all visible
    // texts.
    if (!LiesUnder(steps, &label->GetObject())) continue;
    const std::string text = label->PlainContent();
    if (Contains(text, wanted)) (text == wanted ? same : containing).push_back(label->ObjectRef());
  }
  return same.empty() ? containing : same;
}

// The nearest object at or above this one that hears presses or clicks.
const Object* PressReceiver(const Object& object) {
  const Object* each = &object;
  while (each && !each->Get<ClickHandler>() && !each->Get<PressHandler>()) {
    each = each->Parent().Get();
  }
  return each;
}

// A press on a button's label lands on the button, or on any other piece of it.
bool Reaches(const Object& hit, Object& target) {
  if (hit.IsInside(target)) return true;
  // The hit may also be an ancestor of the target, such as the button behind a label, but this
  // counts on a canvas only.
  if (target.IsInside(hit)) return IsOnCanvas(hit);
  // Otherwise the hit must be a sibling piece: inside the object that hears the target's presses,
  // with no nearer receiver of its own to take the press first.
  const Object* receiver = PressReceiver(target);
  return receiver && hit.IsInside(*receiver) && PressReceiver(hit) == receiver;
}

}  // namespace

Rect WholeScreen() { return {{0, 0}, Screen::Size()}; }

bool IsOnCanvas(const Object& object) { return static_cast<bool>(object.GetInParent<Canvas>()); }

Rect ScreenBox(Object& object) {
  if (const std::optional<Rect> rect = ScreenRectOf(object)) return *rect;
  const View view = View::Current();
  // The first enabled collider alone gives the box; several are not merged.
  for (const Ref<Collider>& collider : object.GetAllInChildren<Collider>()) {
    if (!collider->Enabled()) continue;
    const Rect world = collider->WorldBounds();
    return {view.WorldToScreen(world.min), view.WorldToScreen(world.max)};
  }
  return Rect::Around(view.WorldToScreen(object.Position()), Vec2(1));
}

Rect SeenBox(Object& object) {
  return ScreenRectOf(object) ? VisibleScreenRectOf(object)
                              : ScreenBox(object).Intersection(WholeScreen());
}

Ref<Object> ObjectAt(Vec2 screen_point) {
  if (const Ref<Object> hit = EventSystem::Get().TopHit(screen_point)) return hit;
  const auto colliders = Collider::At(View::Current().ScreenToWorld(screen_point), 1);
  return colliders.empty() ? nullptr : colliders[0]->ObjectRef();
}

std::optional<Vec2> ReachPoint(Object& object) {
  const Rect box = SeenBox(object);
  if (box.Empty()) return std::nullopt;
  // A press that lands on a child which takes presses itself does something else; the last resort.
  std::optional<Vec2> through_child;
  const Object* receiver = PressReceiver(object);
  // Up to 25 points are tried, row by row from the middle one. In a box from x = 100 to 200 the
  // order along a row is 150, 130, 170, 110, 190.
  for (float y : kProbes) {
    for (float x : kProbes) {
      const Vec2 point = box.min + box.Size() * Vec2(x, y);
      const Ref<Object> hit = ObjectAt(point);
      if (!hit || !Reaches(*hit, object)) continue;
      // A point is taken at once if it hits the object itself or something with the same receiver,
      // which includes both having none. Otherwise the first point that merely reaches is
      // remembered, and the search goes on for a better one.
      if (hit.Get() == &object || PressReceiver(*hit) == receiver) return point;
      if (!through_child) through_child = point;
    }
  }
  return through_child;
}

Target::Target(std::string text) : written_(std::move(text)) {
  if (const auto numbers = Split(written_, ','); numbers.size() == 2) {
    const auto x = TryParseFloat(numbers[0]), y = TryParseFloat(numbers[1]);
    // Aims at the centre of the pixel and turns y round, as the screen's y grows upwards. On a
    // screen 960 high, "270,480" becomes (270.5, 479.5).
    if (x && y) point_ = Vec2(*x + 0.5f, Screen::Height() - *y - 0.5f);
  }
  const size_t mark = written_.find(kTextMark);
  if (mark != std::string::npos) label_ = written_.substr(mark + kTextMark.size());
  // A pixel leaves its own text here as a step, which keeps the check below from throwing. Matches
  // and Holds must therefore test point_ before they use the steps.
  steps_ = SplitNonEmpty(written_.substr(0, mark), '/');
  if (steps_.empty() && !label_) throw ScriptError("the target is empty");
}

std::vector<Ref<Object>> Target::Matches() const {
  if (label_) return FindLabels(steps_, *label_);
  std::vector<Ref<Object>> found;
  if (!point_) Collect(steps_, Object::Roots(), found);
  return found;
}

bool Target::Holds(const Object& object) const {
  return !point_ && !label_ && LiesUnder(steps_, &object);
}

Ref<Object> Target::Best() const {
  const std::vector<Ref<Object>> matches = Matches();
  if (matches.empty()) throw ScriptError(Obstacle());
  const auto reachable =
      std::ranges::find_if(matches, [](auto& match) { return ReachPoint(*match).has_value(); });
  // When no match can be reached the first one is still returned, so having a result does not mean
  // that a press would land.
  return reachable == matches.end() ? matches.front() : *reachable;
}

std::optional<Vec2> Target::Reach() const {
  if (point_) return WholeScreen().Contains(*point_) ? point_ : std::nullopt;
  // Goes through the matches in the same order as Best, so both settle on the same object while
  // the scene stands still.
  for (const Ref<Object>& match : Matches()) {
    if (const std::optional<Vec2> point = ReachPoint(*match)) return point;
  }
  return std::nullopt;
}

std::string Target::Obstacle() const {
  if (point_) return written_ + " is off screen";
  const std::vector<Ref<Object>> matches = Matches();
  if (matches.empty()) return written_ + " is absent";
  // Explains the first match only, judged at the middle of its visible box, though ReachPoint
  // tries other points as well.
  const Rect box = SeenBox(*matches[0]);
  if (box.Empty()) return matches[0]->Path() + " is off screen";
  const Ref<Object> hit = ObjectAt(box.Center());
  if (!hit || matches[0]->IsInside(*hit)) return matches[0]->Path() + " takes no press there";
  return matches[0]->Path() + " is covered by " + hit->Path();
}

Vec2 Target::Place() const {
  // The pixel has to be tested first, because Matches is empty for one and Best would throw.
  const Vec2 place = point_ ? *point_ : ScreenBox(*Best()).Center();
  if (!WholeScreen().Contains(place)) throw ScriptError(written_ + " is off screen");
  return place;
}

}  // namespace doorstep
