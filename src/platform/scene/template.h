#pragma once

#include <memory>
#include <string_view>

#include "platform/scene/component.h"

namespace doorstep {

// A tree of objects described in XML, read once and copied at will; docs/templates.md has the
// format. An empty handle is what a failed load gives, and its copies are none.
class Template {
 public:
  Template() = default;

  // The path has no extension. A missing or broken file is a fault.
  static Template Load(std::string_view path);
  // The same, but a missing file is quiet.
  static Template Find(std::string_view path);
  static Template FromXml(std::string_view xml, std::string_view name = "inline");

  explicit operator bool() const { return root_ != nullptr; }
  // The tree as it was read, for what looks over a template without building it.
  const TemplateNode* Root() const { return root_.get(); }

  // A copy named "<name>(Clone)", with its authored transform under `parent`. Its creation and
  // enable hooks run inside the call, unless it is inactive.
  Ref<Object> Instantiate(Ref<Object> parent = {}) const;
  // The same, switched off, so that it can be set up before any hook runs.
  Ref<Object> InstantiateInactive(Ref<Object> parent = {}) const;

 private:
  friend class TemplateBuilder;

  explicit Template(std::shared_ptr<const TemplateNode> root) : root_(std::move(root)) {}

  std::shared_ptr<const TemplateNode> root_;
};

// Lets a component declare Value<Template>, authored as a path.
bool ParseValue(std::string_view path, Template& value);

inline Ref<Object> Instantiate(std::string_view path, Ref<Object> parent = {}) {
  return Template::Load(path).Instantiate(parent);
}

// A copy of an object that came from a template, such as a list's model cell. The copy is as it
// was authored, whatever code has changed since, and is as active as the original is now.
Ref<Object> Clone(const Object& original, Ref<Object> parent = {});

namespace detail {
void ReportLacking(const Object& copy, const std::type_info& type);

template <class T>
Ref<T> RequireOn(Ref<Object> copy) {
  if (!copy) return nullptr;
  const Ref<T> found = copy->Get<T>();
  if (!found) ReportLacking(*copy, typeid(T));
  return found;
}
}  // namespace detail

// These two give the T on the copy's root; it is a fault if there is none.
template <class T>
Ref<T> Instantiate(std::string_view path, Ref<Object> parent = {}) {
  return detail::RequireOn<T>(Instantiate(path, parent));
}

template <class T>
Ref<T> Clone(const Ref<T>& original, Ref<Object> parent = {}) {
  if constexpr (std::is_same_v<T, Object>) {
    return Clone(*original, parent);
  } else {
    return detail::RequireOn<T>(Clone(original->GetObject(), parent));
  }
}

}  // namespace doorstep
