/*
 * Works out where objects land on the screen and whether a player could see or press them. A
 * rectangle starts as the laid-out world rectangle, is projected through the current view and is
 * then cut by the screen and by masks; the lists filter the components of a type with those tests.
 */
#include "platform/canvas/inspect.h"

#include "platform/canvas/event_system.h"
#include "platform/canvas/text.h"
#include "platform/render/screen.h"
#include "platform/render/view.h"

namespace doorstep {

std::optional<Rect> ScreenRectOf(const Object& object) {
  const Ref<RectTransform> rect = object.Get<RectTransform>();
  if (!rect) return std::nullopt;
  Canvas::FollowCamera();
  const Rect world = rect->WorldRect();
  const View view = View::Current();
  return Rect{view.WorldToScreen(world.min), view.WorldToScreen(world.max)};
}

Rect VisibleScreenRectOf(const Object& object) {
  Rect visible = ScreenRectOf(object).value_or(Rect{}).Intersection({{0, 0}, Screen::Size()});
  for (const Object* each = &object; each; each = each->Parent().Get()) {
    const Ref<RectTransform> rect = each->Get<RectTransform>();
    if (!rect) continue;
    // An object's own mask does not cut the object itself, only what lies below it.
    if (each != &object && rect->roles.mask) visible = visible.Intersection(*ScreenRectOf(*each));
    // A canvas that sorts itself ends the walk, so masks further up do not cut what is on it.
    if (rect->roles.canvas && rect->roles.canvas->SortsItself()) break;
  }
  return visible;
}

bool IsShown(const Object& object) {
  const Ref<Canvas> canvas = object.GetInParent<Canvas>();
  return object.Active() && canvas && canvas->Enabled() && InheritedAlpha(object) > 0;
}

std::vector<Ref<Text>> VisibleTexts() {
  std::vector<Ref<Text>> texts = FindAllOfType<Text>();
  std::erase_if(texts, [](const Ref<Text>& text) {
    // The rectangle comes last because it walks the ancestors; a label that fails an earlier test
    // is spared that.
    return !text->Enabled() || text->Content().empty() || text->Alpha() <= 0 ||
           !IsShown(text->GetObject()) || VisibleScreenRectOf(text->GetObject()).Empty();
  });
  return texts;
}

std::vector<Ref<Object>> ClickableObjects() {
  std::vector<Ref<Object>> clickable;
  for (const Ref<ClickHandler>& handler : FindAllOfType<ClickHandler>()) {
    const Ref<Component> component = handler.As<Component>();
    const Ref<Object> object = component->ObjectRef();
    if (!component->Enabled() || !IsShown(*object)) continue;
    // Compares with the last entry only, so an object with two click handlers is listed once when
    // they follow each other in the search result.
    if (!clickable.empty() && clickable.back() == object) continue;
    clickable.push_back(object);
  }
  return clickable;
}

bool IsUncovered(const Object& object) {
  const Rect visible = VisibleScreenRectOf(object);
  const Ref<Object> top = visible.Empty() ? nullptr : EventSystem::Get().TopHit(visible.Center());
  // A hit on a descendant counts, such as the label on a button. With no visible part there is
  // nothing to hit, and the answer is no.
  return top && top->IsInside(object);
}

std::vector<Ref<Object>> TappableObjects() {
  std::vector<Ref<Object>> tappable = ClickableObjects();
  std::erase_if(tappable, [](const Ref<Object>& object) { return !IsUncovered(*object); });
  return tappable;
}

}  // namespace doorstep
