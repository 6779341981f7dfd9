#pragma once

#include <functional>
#include <string_view>

#include "platform/base/per_run.h"
#include "platform/canvas/graphic.h"
#include "platform/scene/parts.h"
#include "platform/scene/template.h"

namespace doorstep {

// Something that can be shown and hidden, and says when it has gone.
class ICanvas {
 public:
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual const Action& HideFun() const = 0;
  virtual void SetHideFun(Action on_hide) = 0;

 protected:
  ~ICanvas() = default;
};

// The base of every window that opens over the game. While active it is on the list of shown
// panels (FloatCanvasEvent); it closes by destroying its object. A subclass overrides OnCreate,
// OnDestroy and the hooks below freely: none has a base to call.
class AFloatCanvas : public Component, public ICanvas {
 public:
  // The panel stays, and stays on the list, until the end of the frame.
  void Close() { DestroyObject(); }

  // The theme's close button, and a tap outside where the template allows it: Close, with a click.
  virtual void OnCloseButtonClick();
  // The back key reached this panel, which ignores it unless it overrides this.
  virtual void OnPhysicsExitClick() {}
  virtual void OnEscKey() { Hide(); }

  // Showing and hiding are animated, and keep the object. Showing cancels a hide under way.
  void Show() override;
  void Show(Action on_hide);
  void ShowNoSound();
  void Hide() override;
  // Runs once, when the panel is next hidden or closed.
  const Action& HideFun() const final { return on_hide_; }
  void SetHideFun(Action on_hide) final { on_hide_ = std::move(on_hide); }

 protected:
  static void PlayClickSound();

  // Right after the panel has joined the list, and has left it.
  virtual void OnShown() {}
  virtual void OnHidden() {}
  virtual void PlayShowSound() {}
  virtual void AfterHideAni() { SetActive(false); }

 private:
  void OnEnable() final;
  void OnDisable() final;
  virtual void BecomeInstance() {}
  void SetBanned(bool banned);

  Link<Object> root_{this, "root"};
  Links<CanvasGroup> groups_{this, "cGroups"};
  Action on_hide_;
  bool dressed_ = false;
  bool hiding_ = false;
  // Tells the hide that is under way from those that were cancelled.
  int hide_serial_ = 0;
};

// Where a panel's template lies.
struct PathAttribute {
  std::string_view path;
  // Used instead where the game says so (AnswerSecondPanels): in the pet district.
  std::string_view path2 = {};
  // The panel is made switched off.
  bool no_active = false;

  std::string_view Path() const;
  // The panel's object is named after its template.
  std::string_view Name() const { return Path().substr(Path().rfind('/') + 1); }
};

// Whether the panels that have a second template show it, which is the district's to say: the game
// answers for the run, and until it does every panel shows its first.
void AnswerSecondPanels(std::function<bool()> shows_second);

// A panel of which there is one at most. T declares `static constexpr PathAttribute kPath`. Panels
// that share their workings keep them in a Base of their own.
template <class T, class Base = AFloatCanvas>
class ABaseSingletonFloatCanvas : public Base {
 public:
  // Opens the panel unless it exists. A template that is missing is a fault and gives none.
  static Ref<T> Instance() {
    Ref<T>& instance = Cached();
    if (!instance) instance = FindOfType<T>();
    if (instance) return instance;
    const PathAttribute& path = GetAssetPathAtt();
    instance = detail::RequireOn<T>(Template::Load(path.Path()).InstantiateInactive());
    if (instance && !path.no_active) instance->GetObject().SetActive(true);
    return instance;
  }

  static bool InstanceIsNull() { return !Cached(); }
  static bool InstanceIsActive() { return Cached() && Cached()->GetObject().Active(); }
  static const PathAttribute& GetAssetPathAtt() { return T::kPath; }

 private:
  struct Slot {
    Ref<T> instance;
  };

  static Ref<T>& Cached() { return PerRun<Slot>().instance; }
  void BecomeInstance() final {
    if (!Cached()) Cached() = static_cast<T*>(this);
  }
};

}  // namespace doorstep
