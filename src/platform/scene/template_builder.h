#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/template.h"

namespace doorstep {

// Makes objects from a template in three passes: all objects and components, then their parts and
// authored values, then their hooks.
class TemplateBuilder {
 public:
  static Ref<Object> Copy(const std::shared_ptr<const TemplateNode>& node, Ref<Object> parent,
                          std::optional<bool> active);
  static Ref<Object> Clone(const Object& original, Ref<Object> parent);
  // The root's children become top-level objects.
  static void BuildScene(const Template& scene);

 private:
  Object& Build(const std::shared_ptr<const TemplateNode>& node, Object* parent,
                std::optional<bool> active);
  void Load();

  std::vector<Object*> built_;  // Parents first, as a child's rectangle hangs on its parent's.
};

}  // namespace doorstep
