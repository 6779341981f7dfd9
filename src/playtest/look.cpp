#include "playtest/look.h"

#include "platform/base/format.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/scroll_view.h"
#include "platform/render/view.h"
#include "playtest/player.h"
#include "playtest/script_line.h"
#include "playtest/target.h"

namespace doorstep {
namespace {

constexpr int kMostDrags = 80;
constexpr int kMostSearchDrags = 1000;
// A drag covers at most this share of the list or of the screen.
constexpr float kStride = 0.4f;
// A list ignores a finger until it has moved a few pixels.
constexpr float kShortestDrag = 40;
constexpr float kStandstill = 2;
constexpr double kSettleSeconds = 0.4;

Rect Shrunk(const Rect& rect, float share) {
  return Rect::Around(rect.Center(), rect.Size() * share);
}

Vec2 Stride(Vec2 wanted, const Rect& room) {
  if (glm::length(wanted) < kShortestDrag) wanted = Normalized(wanted) * kShortestDrag;
  return glm::clamp(wanted, -room.Size() * kStride, room.Size() * kStride);
}

Rect Viewport(ScrollView& list) { return SeenBox(list.Viewport().GetObject()); }

// Returns whether the list moved.
bool Scroll(Player& player, Ref<ScrollView> list, Vec2 wanted) {
  const std::optional<Vec2> grip = ReachPoint(list->GetObject());
  const Vec2 axes(list->Scrolls(kHorizontal), list->Scrolls(kVertical));
  // A drag too short to be one would be a tap.
  if (!grip || glm::length(wanted * axes) < kStandstill) return false;
  const Vec2 before = ScreenBox(list->Content().GetObject()).max;
  player.Drag(*grip, *grip + Stride(wanted * axes, Viewport(*list)));
  player.Wait(kSettleSeconds);
  return list && glm::distance(before, ScreenBox(list->Content().GetObject()).max) > kStandstill;
}

// A recycling list has no objects for what is out of view: go back to its start, then through it.
void SearchLists(Player& player, const Target& target) {
  for (const Ref<ScrollView>& list : FindAllOfType<ScrollView>()) {
    for (const Vec2 way : {Vec2(1, -1), Vec2(-1, 1)}) {
      for (int drags = 0; drags < kMostSearchDrags && list; ++drags) {
        if (!target.Matches().empty()) return;
        if (!Scroll(player, list, way * Viewport(*list).Size())) break;
      }
    }
  }
}

// A place near the middle of the screen where a finger lands on the world.
Vec2 FreeSpot() {
  for (float y : {0.5f, 0.6f, 0.4f, 0.7f, 0.3f, 0.8f}) {
    for (float x : {0.5f, 0.3f, 0.7f}) {
      const Vec2 point = WholeScreen().Size() * Vec2(x, y);
      if (!EventSystem::Get().TopHit(point)) return point;
    }
  }
  // Name what lies over the middle, so that a round that fails here says what it met.
  const Ref<Object> cover = EventSystem::Get().TopHit(WholeScreen().Center());
  std::string names;
  for (const Object* each = cover.Get(); each; each = each->Parent().Get()) {
    names = names.empty() ? each->Name() : Concat(each->Name(), "/", names);
  }
  throw ScriptError(Concat("the world is covered by ", names, ", so the camera cannot be dragged"));
}

// Returns whether the camera moved.
bool Pan(Player& player, Vec2 wanted) {
  const View before = View::Current();
  const Vec2 grip = FreeSpot();
  player.Drag(grip, grip + Stride(wanted, WholeScreen()));
  return glm::distance(before.center, View::Current().center) * before.PixelsPerUnit() >
         kStandstill;
}

bool FollowsCamera(const Object& object) {
  for (const Object* each = &object; each; each = each->Parent().Get()) {
    if (const Ref<Canvas> canvas = each->Get<Canvas>(); canvas && canvas->IsOnScreen()) return true;
  }
  return false;
}

// Makes one drag towards the object; false when it is well in view or can come no closer.
bool Approach(Player& player, Object& object) {
  const Vec2 place = ScreenBox(object).Center();
  for (Ref<Object> above = object.Parent(); above; above = above->Parent()) {
    const Ref<ScrollView> list = above->Get<ScrollView>();
    if (!list) continue;
    const Rect viewport = Viewport(*list);
    if (Shrunk(viewport, 0.8f).Contains(place)) continue;
    const Ref<Object> kept(&object);
    if (Scroll(player, list, viewport.Center() - place) || !kept) return true;
  }
  if (object.GetInParent<ScrollView>() || FollowsCamera(object)) return false;
  return !Shrunk(WholeScreen(), 0.5f).Contains(place) &&
         Pan(player, WholeScreen().Center() - place);
}

}  // namespace

void Look(Player& player, const Target& target) {
  if (target.Matches().empty()) SearchLists(player, target);
  for (int drags = 0; drags < kMostDrags && Approach(player, *target.Best()); ++drags) {
  }
  const Ref<ScrollView> list = target.Best()->GetInParent<ScrollView>();
  if (!(list ? Viewport(*list) : WholeScreen()).Contains(target.Place())) {
    throw ScriptError(target.Written() + " cannot be brought into view");
  }
}

}  // namespace doorstep
