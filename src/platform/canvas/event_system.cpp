/*
 * Turns each frame's pointer state into calls on handlers found by climbing from the object that
 * was hit. Step leads a press through Press, Move and Release; the press, click and drag targets
 * are chosen at the press and held until the release, though a drag may change the last two. Hits
 * come from the canvases in sorting order, after the layouts are settled, so that they match this
 * frame's positions.
 */
#include "platform/canvas/event_system.h"

#include <algorithm>

#include "platform/base/per_run.h"
#include "platform/canvas/inspect.h"
#include "platform/render/screen.h"
#include "platform/scene/input.h"

namespace doorstep {
namespace {

// In canvas units; a tap that wanders less than this is still a tap.
constexpr float kDragThreshold = 16;

template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const Ref<Object>& object) {
  // A list of its own, so handlers may add or remove components while Send goes through it.
  std::vector<Ref<Handler>> handlers;
  if (!object || !object->Active() || object->Doomed()) return handlers;
  for (const auto& component : object->Components()) {
    const Ref<Handler> handler = Ref<Component>(component.get()).As<Handler>();
    if (handler && component->Enabled()) handlers.push_back(handler);
  }
  return handlers;
}

template <class Handler>
Ref<Object> Nearest(Ref<Object> object) {
  while (object && HandlersOn<Handler>(object).empty()) object = object->Parent();
  return object;
}

template <class Handler, class... Params, class... Args>
void Send(const Ref<Object>& object, void (Handler::*method)(Params...), Args... args) {
  for (const Ref<Handler>& handler : HandlersOn<Handler>(object)) {
    // Checked again, since an earlier handler may have destroyed this one.
    if (handler) Guarded("input", [&] { (handler.Get()->*method)(args...); });
  }
}

Ref<Object> ChooseDragTarget(const Ref<Object>& nearest, Vec2 direction) {
  const auto wants = [&](const Ref<DragHandler>& handler) { return handler->WantsDrag(direction); };
  // Climbs until the handlers on an object want this direction, so a sideways drag can pass from
  // an upright list to a sideways one around it. If none wants it, the nearest keeps it.
  for (Ref<Object> each = nearest; each; each = Nearest<DragHandler>(each->Parent())) {
    if (std::ranges::all_of(HandlersOn<DragHandler>(each), wants)) return each;
  }
  return nearest;
}

}  // namespace

void LayOutCanvases() {
  Canvas::FollowCamera();
  SettleLayouts();
}

EventSystem& EventSystem::Get() { return PerRun<EventSystem>(); }

std::vector<Hit> EventSystem::HitsAt(Vec2 screen) const {
  LayOutCanvases();
  std::vector<Ref<Canvas>> canvases = Canvas::All();
  // Highest key first, to have the topmost canvas's hits in front.
  std::ranges::sort(canvases, std::greater(), [](const auto& canvas) { return canvas->Key(); });
  std::vector<Hit> hits;
  for (const Ref<Canvas>& canvas : canvases) {
    std::ranges::move(canvas->HitsAt(screen), std::back_inserter(hits));
  }
  return hits;
}

Ref<Object> EventSystem::TopHit(Vec2 screen) const {
  const std::vector<Hit> hits = HitsAt(screen);
  return hits.empty() ? nullptr : hits.front().object;
}

Ref<Object> EventSystem::Receiver(Vec2 screen) const {
  const std::vector<Hit> hits = HitsAt(screen);
  // An inert hit on top stops the press here, yet still counts in IsOverUI.
  return hits.empty() || hits.front().inert ? nullptr : hits.front().object;
}

bool EventSystem::IsPointerOverUI() const { return IsOverUI(Input::PointerPosition()); }

void EventSystem::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled && pressing_) Release(true);
}

void EventSystem::Click(Ref<Object> target) {
  const Vec2 position = Input::PointerPosition();
  Send(Nearest<ClickHandler>(target), &ClickHandler::OnPointerClick,
       PointerEvent{position, {}, position, target});
}

void EventSystem::SetFocus(Ref<Object> object) {
  // Changed before the old holder is told, so that it already sees the new focus.
  const Ref<Object> before = std::exchange(focus_, object);
  if (before && before != object) before->Get<FocusHandler>()->OnFocusLost();
}

std::optional<Rect> EventSystem::TextInputArea() const {
  return focus_ ? ScreenRectOf(*focus_) : std::nullopt;
}

void EventSystem::Step() {
  if (!enabled_) return;
  event_.position = Input::PointerPosition();
  event_.delta = Input::PointerDelta();
  if (Input::PointerDown()) {
    Press();
  } else if (pressing_) {
    // Before the release, so the last stretch of movement still counts towards a drag.
    if (event_.delta != Vec2{0}) Move();
    // Asked again because a handler called by Move may have switched the system off, which
    // releases the press.
    if (pressing_ && !Input::PointerHeld()) Release(Input::PointerCancelled());
  }
  if (Input::Wheel() != 0) {
    Send(Nearest<WheelHandler>(Receiver(event_.position)), &WheelHandler::OnWheel, Input::Wheel());
  }
  if (focus_) Send(focus_, &FocusHandler::OnFocusedFrame);
}

void EventSystem::Press() {
  // A new press with the old one still open ends that one as cancelled, so its target gets its
  // pointer up but no click.
  if (pressing_) Release(true);
  const Ref<Object> hit = Receiver(event_.position);
  if (focus_ && !(hit && hit->IsInside(*focus_))) Guarded("input", [&] { SetFocus(nullptr); });
  if (!hit) return;

  pressing_ = inside_ = true;
  // Also clears `dragging` from the press before.
  event_ = {event_.position, {}, event_.position, hit};
  press_target_ = Nearest<PressHandler>(hit);
  click_target_ = Nearest<ClickHandler>(hit);
  drag_target_ = Nearest<DragHandler>(hit);
  Send(press_target_, &PressHandler::OnPointerDown, event_);
  Send(drag_target_, &DragHandler::OnPotentialDrag, event_);
}

void EventSystem::Move() {
  if (press_target_) {
    const Ref<Object> over = Receiver(event_.position);
    const bool inside = over && over->IsInside(*press_target_);
    if (std::exchange(inside_, inside) != inside) {
      Send(press_target_, inside ? &PressHandler::OnPointerEnter : &PressHandler::OnPointerExit,
           event_);
    }
  }
  if (!drag_target_) return;
  if (!event_.dragging) {
    const Vec2 travel = event_.position - event_.press_position;
    // Measured from where the press began, not from the last frame. At a canvas scale of 1.5 the
    // threshold is 24 pixels.
    if (glm::length(travel) < kDragThreshold * Screen::CanvasScale()) return;
    event_.dragging = true;
    drag_target_ = ChooseDragTarget(drag_target_, travel);
    // A drag takes the click away, unless the same object handles both.
    if (drag_target_ != click_target_) click_target_ = nullptr;
    Send(drag_target_, &DragHandler::OnBeginDrag, event_);
  }
  Send(drag_target_, &DragHandler::OnDrag, event_);
}

void EventSystem::Release(bool cancelled) {
  pressing_ = false;
  // All targets are let go before any handler runs, so one that switches the system off finds no
  // press to release twice.
  const Ref<Object> pressed = std::exchange(press_target_, nullptr);
  const Ref<Object> clicked = std::exchange(click_target_, nullptr);
  const Ref<Object> dragged = std::exchange(drag_target_, nullptr);
  // Settled before OnPointerUp, whose handlers may move or hide what lies under the pointer.
  const bool clicks =
      !cancelled && clicked && Nearest<ClickHandler>(Receiver(event_.position)) == clicked;
  Send(pressed, &PressHandler::OnPointerUp, event_);
  if (clicks) Send(clicked, &ClickHandler::OnPointerClick, event_);
  // Sent for a cancelled press too, so every begun drag is ended.
  if (event_.dragging) Send(dragged, &DragHandler::OnEndDrag, event_);
}

}  // namespace doorstep
