#pragma once

#include <functional>
#include <string>

#include "platform/base/signal.h"
#include "platform/scene/component.h"

namespace doorstep {

// Something that a pool hands out, and that knows its own way back.
class IPoolObj {
 public:
  using ReleaseFun = std::function<void(IPoolObj&)>;

  virtual void SetReleaseFun(ReleaseFun release) = 0;
  virtual void Release() = 0;
  // Which of a keyed pool's lists it belongs to.
  virtual std::string GetPoolObjName() const = 0;

 protected:
  ~IPoolObj() = default;
};

template <class T>
class AComponentPoolObj : public Component, public IPoolObj {
 public:
  void SetReleaseFun(ReleaseFun release) override { release_fun_ = std::move(release); }
  std::string GetPoolObjName() const override { return {}; }

  // One that never came from a pool destroys itself.
  void Release() override {
    std::exchange(on_before_release, {}).Emit(static_cast<T*>(this));
    release_fun_ ? Call(release_fun_, *this) : DestroyObject();
  }

  // Heard once: the listeners are dropped at each release.
  Signal<Ref<T>> on_before_release;

 private:
  ReleaseFun release_fun_;
};

// The base of the game's pooled bubbles, tips and bars.
class CommonPoolObj : public AComponentPoolObj<CommonPoolObj> {
 protected:
  void OnEnable() override;
};

}  // namespace doorstep
