/*
 * Turns parsed nodes into live objects, for single copies and for whole scenes. Build makes the
 * tree and its components and lists the objects in built_; Load then goes through that list to
 * fill in authored values; Settle comes last, so that hooks find the whole tree loaded. A builder
 * serves one such run, as built_ is not emptied.
 */
#include "platform/scene/template_builder.h"

#include <algorithm>

#include "platform/base/fault.h"
#include "platform/scene/parts.h"
#include "platform/scene/stage.h"
#include "platform/scene/template_node.h"

namespace doorstep {
namespace {

void ReportUnusedAttributes(const TemplateNode& node) {
  for (const TemplateNode::Attribute& attribute : node.attributes) {
    // Nodes are shared by all copies of a template, so marking the attribute here means that it is
    // reported for the first copy only.
    if (std::exchange(attribute.used, true)) continue;
    Fault("{}: nothing on \"{}\" reads the attribute \"{}\"", attribute.source.Text(), node.name,
          attribute.name);
  }
}

}  // namespace

Ref<Object> TemplateBuilder::Copy(const std::shared_ptr<const TemplateNode>& node,
                                  Ref<Object> parent, std::optional<bool> active) {
  if (!node) return nullptr;
  TemplateBuilder builder;
  Object* const copy[] = {&builder.Build(node, parent.Get(), active)};
  copy[0]->name_ += "(Clone)";
  builder.Load();
  Stage::Get().Settle(copy);
  copy[0]->parent_->NotifyChildrenChanged();
  return copy[0];
}

Ref<Object> TemplateBuilder::Clone(const Object& original, Ref<Object> parent) {
  if (!original.source_) Fault("{} came from no template and cannot be copied", original.Path());
  // The active state is passed on explicitly, as the original may have been switched since it was
  // made.
  return Copy(original.source_, parent, original.active_self_);
}

void TemplateBuilder::BuildScene(const Template& scene) {
  TemplateBuilder builder;
  std::vector<Object*> roots;
  for (const auto& node : scene.root_->children) roots.push_back(&builder.Build(node, nullptr, {}));
  builder.Load();
  Stage::Get().Settle(roots);
}

Object& TemplateBuilder::Build(const std::shared_ptr<const TemplateNode>& node, Object* parent,
                               std::optional<bool> active) {
  const Attributes own(*node, "Object");
  Stage& stage = Stage::Get();
  Object& object = stage.NewObject(node->name, parent, active.value_or(own.Get("active", true)));
  // Kept so that Clone can copy from it later, and so that Load can find the attributes.
  object.source_ = node;
  own.Read("position", object.position_);
  own.Read("scale", object.scale_);
  own.Read("rotation", object.rotation_);
  own.Read("tag", object.tag_);
  for (const detail::ComponentType* type : node->components) {
    const auto is_type = [&](const auto& each) { return typeid(*each.get()) == *type->type; };
    // Attaching one component can bring in others it needs, so a type further down the list may be
    // there already. A type listed twice is also attached once.
    if (std::ranges::none_of(object.components_, is_type)) stage.Attach(object, type->make());
  }
  built_.push_back(&object);
  // The override of the active state is for the root of the copy; children go by their own
  // attribute.
  for (const auto& child : node->children) Build(child, &object, {});
  return object;
}

void TemplateBuilder::Load() {
  // Loading may add components; those are code's own and have no attributes.
  std::vector<std::pair<Component*, Attributes>> components;
  for (Object* object : built_) {
    for (const auto& component : object->components_) {
      const auto* type = detail::FindComponentType(typeid(*component.get()));
      components.emplace_back(component.get(), Attributes(*object->source_, type->name));
    }
  }
  for (auto& [component, attributes] : components) {
    attributes.Read("enabled", component->enabled_);
    // A component that throws is reported and the loop goes on, so the others still get their
    // values.
    try {
      detail::Part::FillAll(*component, &attributes);
      component->Load(attributes);
    } catch (...) {
      ReportException(attributes.Where());
    }
  }
  // Has to wait until the components have loaded, as reading an attribute is what marks it used.
  for (const Object* object : built_) ReportUnusedAttributes(*object->source_);
}

}  // namespace doorstep
