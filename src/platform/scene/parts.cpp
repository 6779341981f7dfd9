/*
 * Resolves the declared members of a component against the object tree: the owner's chain of parts
 * is walked, and each part's Fill uses these lookups to turn names into objects.
 */
#include "platform/scene/parts.h"

#include "platform/base/fault.h"
#include "platform/base/type_name.h"
#include "platform/scene/stage.h"

namespace doorstep::detail {

void Part::FillAll(Component& owner, const Attributes* attributes) {
  const Source source{owner, attributes};
  // The constructor links each part in at the front, so the last one declared is filled first.
  for (Part* part = owner.parts_; part; part = part->next_) part->Fill(source);
}

Ref<Object> Part::Source::Below(std::string_view path) const {
  return path == "." ? owner.ObjectRef() : owner.GetObject().Search(path);
}

Ref<Object> Part::Source::Nearby(std::string_view path) const {
  if (Ref<Object> found = Below(path)) return found;
  for (Ref<Object> above = owner.GetObject().Parent(); above; above = above->Parent()) {
    if (Ref<Object> found = above->Search(path)) return found;
  }
  return Stage::Get().Root().Search(path);
}

std::vector<std::string_view> Part::Source::Paths(std::string_view attribute) const {
  // Null attributes read as an empty value, just as an absent attribute does.
  return SplitList(attributes ? attributes->Find(attribute).value_or("") : "", ",");
}

void Part::Source::Missing(std::string_view path, const std::type_info& type) const {
  Fault("{}: {} finds no {} \"{}\"", attributes ? attributes->Where() : owner.GetObject().Path(),
        TypeName(typeid(owner)), TypeName(type), path);
}

}  // namespace doorstep::detail
