#include "shell/hud/kept_button_areas.h"

#include "platform/canvas/button.h"
#include "platform/canvas/inspect.h"
#include "platform/scene/tree_members.h"

namespace doorstep {
namespace {

// What a button's place and whether it shows hang on, below the HUD: the changes marked on it and
// on every object above it. Each only goes up, so their sum moves with any of them.
uint32_t ChangesOnTheWayUp(const Object& button, const Object& hud) {
  uint32_t sum = 0;
  for (const Object* each = &button; each; each = each->Parent().Get()) {
    sum += each->OwnChanges();
    if (each == &hud) break;
  }
  return sum;
}

bool SameView(const View& a, const View& b) {
  return a.center == b.center && a.half_height == b.half_height && a.screen_size == b.screen_size;
}

}  // namespace

const std::vector<Rect>& KeptButtonAreas::Of(const Object& hud) {
  const View view = View::Current();
  const uint32_t changes = hud.TreeChanges();
  if (known_ && changes_ == changes && SameView(view_, view)) return areas_;
  const bool moved = !known_ || !SameView(view_, view);
  if (!known_ || members_ != TreeMembers(hud)) {
    buttons_.clear();
    for (const Ref<Button>& button : hud.GetAllInChildren<Button>()) buttons_.push_back({button});
    members_ = TreeMembers(hud);
  }
  known_ = true;
  changes_ = changes;
  view_ = view;
  areas_.clear();
  for (Kept& kept : buttons_) {
    if (!kept.button) continue;
    const Object& object = kept.button->GetObject();
    const uint32_t own = ChangesOnTheWayUp(object, hud);
    if (moved || !kept.worked_out || kept.changes != own) {
      kept.worked_out = true;
      kept.changes = own;
      kept.area.reset();
      if (kept.button->Enabled() && IsShown(object)) {
        if (const std::optional<Rect> area = ScreenRectOf(object)) {
          kept.area = Rect{glm::min(area->min, area->max), glm::max(area->min, area->max)};
        }
      }
    }
    if (kept.area) areas_.push_back(*kept.area);
  }
  return areas_;
}

}  // namespace doorstep
