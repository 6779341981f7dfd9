#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scene/attributes.h"
#include "platform/scene/component.h"

// Members through which a component declares, in a line each, what its template must give it:
//
//   Child<Text> amount_{this, "Amount"};        the descendant of that name or path
//   OptionalChild<Object> badge_{this, "New"};  the same, if there is one
//   Children<Image> stars_{this, "Stars"};      the children of that descendant
//   Link<Object> exit_{this, "exit"};           the object that the attribute exit="..." names
//   Links<Object> doors_{this, "doors"};        the same for doors="A, B"
//   Value<float> speed_{this, "speed", 2.f};    the attribute speed="...", or the default
//
// T is Object or a component on it. A path may leave steps out, and "." is the object itself. A
// link is looked for below the object first, then below each ancestor in turn, and is empty when
// its attribute is absent. All are filled before any hook runs; what is missing is a fault.

namespace doorstep {

namespace detail {

class Part {
 public:
  Part(const Part&) = delete;
  Part& operator=(const Part&) = delete;

  // `attributes` is null for a component that code added.
  static void FillAll(Component& owner, const Attributes* attributes);

 protected:
  struct Source {
    Component& owner;
    const Attributes* attributes;

    Ref<Object> Below(std::string_view path) const;
    Ref<Object> Nearby(std::string_view path) const;
    std::vector<std::string_view> Paths(std::string_view attribute) const;
    void Missing(std::string_view path, const std::type_info& type) const;

    template <class T>
    static Ref<T> On(Ref<Object> object) {
      if constexpr (std::is_same_v<T, Object>) {
        return object;
      } else {
        return object ? object->template Get<T>() : nullptr;
      }
    }

    template <class T>
    Ref<T> Require(Ref<Object> object, std::string_view path) const {
      const Ref<T> found = On<T>(object);
      if (!found) Missing(path, typeid(T));
      return found;
    }
  };

  Part(Component* owner, std::string_view name) : name_(name), next_(owner->parts_) {
    owner->parts_ = this;
  }
  ~Part() = default;

  virtual void Fill(const Source& source) = 0;

  std::string_view name_;

 private:
  Part* next_;
};

}  // namespace detail

template <class T>
class Child final : public Ref<T>, detail::Part {
 public:
  Child(Component* owner, std::string_view path) : Part(owner, path) {}

 private:
  void Fill(const Source& source) override {
    Ref<T>::operator=(source.Require<T>(source.Below(name_), name_));
  }
};

template <class T>
class OptionalChild final : public Ref<T>, detail::Part {
 public:
  OptionalChild(Component* owner, std::string_view path) : Part(owner, path) {}

 private:
  void Fill(const Source& source) override {
    Ref<T>::operator=(Source::On<T>(source.Below(name_)));
  }
};

template <class T>
class Children final : public std::vector<Ref<T>>, detail::Part {
 public:
  Children(Component* owner, std::string_view path) : Part(owner, path) {}

 private:
  void Fill(const Source& source) override {
    const Ref<Object> parent = source.Require<Object>(source.Below(name_), name_);
    if (!parent) return;
    for (Object* child : parent->ChildView()) {
      if (Ref<T> found = Source::On<T>(child)) this->push_back(found);
    }
  }
};

template <class T>
class Link final : public Ref<T>, detail::Part {
 public:
  Link(Component* owner, std::string_view attribute) : Part(owner, attribute) {}
  void Set(Ref<T> target) { Ref<T>::operator=(target); }

 private:
  void Fill(const Source& source) override {
    for (auto path : source.Paths(name_)) Set(source.Require<T>(source.Nearby(path), path));
  }
};

template <class T>
class Links final : public std::vector<Ref<T>>, detail::Part {
 public:
  Links(Component* owner, std::string_view attribute) : Part(owner, attribute) {}

 private:
  void Fill(const Source& source) override {
    for (auto path : source.Paths(name_)) {
      if (Ref<T> found = source.Require<T>(source.Nearby(path), path)) this->push_back(found);
    }
  }
};

template <class T>
class Value final : detail::Part {
 public:
  Value(Component* owner, std::string_view attribute, T fallback = {})
      : Part(owner, attribute), value_(std::move(fallback)) {}

  operator const T&() const { return value_; }
  const T& operator*() const { return value_; }
  T& operator*() { return value_; }
  const T* operator->() const { return &value_; }
  T* operator->() { return &value_; }
  Value& operator=(T value) {
    value_ = std::move(value);
    return *this;
  }

 private:
  void Fill(const Source& source) override {
    if (source.attributes) source.attributes->Read(name_, value_);
  }

  T value_;
};

}  // namespace doorstep
