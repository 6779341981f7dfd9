#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "platform/scene/routine.h"
#include "platform/scene/template.h"
#include "ui/base/asyn_resource_loader.h"
#include "ui/base/pool_obj.h"
#include "ui/base/singleton.h"

namespace doorstep {

// Destroys its own object, a pool, once its target is gone.
class ComponentPoolListener : public Component {
 public:
  Owner listen_target;

 private:
  void OnUpdate() override {
    if (!listen_target) DestroyObject();
  }
};

namespace detail {

// The idle copies of one template, waiting switched off under the pool's object. Every kind of
// pool is one or more of these.
class IdleList {
 public:
  // The copy released longest ago, or a new one; inactive either way.
  Ref<Object> Take(const Template& model);
  void Put(Object& object, Ref<Object> parent, int limit);
  void Clear();

 private:
  std::deque<Ref<Object>> idle_;
};

inline Object& ObjectOf(IPoolObj& pooled) { return dynamic_cast<Component&>(pooled).GetObject(); }

// Hands out a copy that will find its way back to `pool`, or destroy itself if that is gone.
template <class T, class Pool>
Ref<T> HandOut(Ref<Object> copy, Pool* pool) {
  const Ref<T> pooled = RequireOn<T>(copy);
  if (!pooled) return nullptr;
  pooled->SetReleaseFun([home = Ref<Pool>(pool)](IPoolObj& released) {
    home ? home->OnRelease(released) : ObjectOf(released).Destroy();
  });
  return pooled;
}

inline constexpr int kPoolSize = 30;

}  // namespace detail

// A scene's pool of copies of one template. `Pool` is the subclass, and T the pooled component.
template <class Pool, class T>
class AMonoPool : public SingletonScript<Pool> {
 public:
  // Inactive: the caller parents, places and activates it. None if the template is missing.
  Ref<T> GetFromPool() { return detail::HandOut<T>(pool_.Take(base_obj_), this); }
  void OnRelease(IPoolObj& pooled) {
    pool_.Put(detail::ObjectOf(pooled), this->ObjectRef(), size_);
  }
  void ClearAll() { pool_.Clear(); }
  void Listen(Owner target) {
    this->GetObject().template GetOrAdd<ComponentPoolListener>()->listen_target = target;
  }
  int Size() const { return size_; }
  void SetSize(int size) { size_ = size; }

  // Makes the pool without loading its template in this frame.
  static Routine AsyPreload() {
    if (AMonoPool::Cached()) co_return;
    const Ref<Pool> pool = Object::Create(TypeName<Pool>(), nullptr, false)->template Add<Pool>();
    co_await doorstep::StartRoutine(pool, pool->AsyPreloadPrefab());
    if (!pool) co_return;
    if (AMonoPool::Cached()) {
      pool->DestroyObject();
      co_return;
    }
    AMonoPool::Cached() = pool;
    pool->SetActive(true);
  }

  Routine AsyPreloadPrefab() {
    const auto loaded = std::make_shared<std::optional<Template>>();
    AsynResourceLoader::Instance()->Load<Template>(PrefabPath(),
                                                   [loaded](Template model) { *loaded = model; });
    while (!*loaded) co_await NextFrame();
    if (!base_obj_) base_obj_ = **loaded;
  }

 protected:
  virtual std::string PrefabPath() const = 0;
  virtual void Init() {}

 private:
  void OnCreate() final {
    if (!base_obj_) base_obj_ = Template::Load(PrefabPath());
    Init();
  }

  Template base_obj_;
  detail::IdleList pool_;
  int size_ = detail::kPoolSize;
};

// The same for several templates, whose names follow PrefabPath.
template <class Pool, class T>
class DicMonoPool : public SingletonScript<Pool> {
 public:
  Ref<T> GetFromPool(const std::string& name) {
    return detail::HandOut<T>(dic_pool_[name].Take(Template::Load(PrefabPath() + name)), this);
  }

  void OnRelease(IPoolObj& pooled) {
    const auto list = dic_pool_.find(pooled.GetPoolObjName());
    if (list == dic_pool_.end()) return detail::ObjectOf(pooled).Destroy();
    list->second.Put(detail::ObjectOf(pooled), this->ObjectRef(), size_);
  }

  int Size() const { return size_; }
  void SetSize(int size) { size_ = size; }

 protected:
  virtual std::string PrefabPath() const = 0;

 private:
  std::map<std::string, detail::IdleList> dic_pool_;
  int size_ = detail::kPoolSize;
};

// A pool that is a plain member of whoever needs one.
template <class T>
class ComponentPool : public Tracked {
 public:
  ComponentPool(Template model, Ref<Object> parent, int max_size)
      : base_obj_(std::move(model)),
        pool_parent_(parent ? parent : Object::Create(TypeName<T>())),
        max_size_(max_size) {}
  ComponentPool(Template model, std::string name, int max_size)
      : ComponentPool(std::move(model), Object::Create(std::move(name)), max_size) {}

  Ref<T> GetFromPool() {
    return pool_parent_ ? detail::HandOut<T>(pool_.Take(base_obj_), this) : nullptr;
  }
  void OnRelease(IPoolObj& pooled) { pool_.Put(detail::ObjectOf(pooled), pool_parent_, max_size_); }
  void ClearAll() { pool_.Clear(); }
  void DestroyPool() {
    if (pool_parent_) std::exchange(pool_parent_, nullptr)->Destroy();
    ClearAll();
  }
  void SetBaseObj(Template model) { base_obj_ = std::move(model); }
  void SetParent(Ref<Object> parent) { pool_parent_->SetParent(parent); }
  void Listen(Owner target) {
    pool_parent_->template GetOrAdd<ComponentPoolListener>()->listen_target = target;
  }

 private:
  Template base_obj_;
  Ref<Object> pool_parent_;
  detail::IdleList pool_;
  int max_size_;
};

}  // namespace doorstep
