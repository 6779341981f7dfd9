/*
 * Hands out template handles by path and passes the copying on to TemplateBuilder. Load, Find and
 * ParseValue share one cache of parsed trees, so handles for the same path point at the same
 * nodes. FromXml bypasses that cache and parses at each call.
 */
#include "platform/scene/template.h"

#include <map>
#include <optional>

#include "platform/base/assets.h"
#include "platform/base/fault.h"
#include "platform/base/per_run.h"
#include "platform/base/type_name.h"
#include "platform/scene/template_builder.h"
#include "platform/scene/template_node.h"

namespace doorstep {
namespace {

// Nothing for a file that is missing; null for one that is broken.
using Parsed = std::optional<std::shared_ptr<const TemplateNode>>;

// Missing and broken results are cached too, so neither file is read again. The reference stays
// good as the cache grows, since map entries do not move.
const Parsed& ParsedAt(std::string_view path) {
  struct Cache : std::map<std::string, Parsed, std::less<>> {};
  Cache& cache = PerRun<Cache>();
  if (const auto at = cache.find(path); at != cache.end()) return at->second;
  const std::string file = std::string(path) + ".xml";
  const auto xml = Assets::Read(file);
  return cache[std::string(path)] = xml ? Parsed(ParseTemplate(*xml, file)) : std::nullopt;
}

}  // namespace

Template Template::Load(std::string_view path) {
  // Only a missing file faults here. A broken one is an optional that holds null, which
  // ParseTemplate reported when it was first read.
  if (!ParsedAt(path)) Fault("there is no template \"{}\"", path);
  return Find(path);
}

Template Template::Find(std::string_view path) {
  return Template(ParsedAt(path).value_or(nullptr));
}

Template Template::FromXml(std::string_view xml, std::string_view name) {
  return Template(ParseTemplate(xml, std::string(name) + ".xml"));
}

Ref<Object> Template::Instantiate(Ref<Object> parent) const {
  return TemplateBuilder::Copy(root_, parent, std::nullopt);
}

Ref<Object> Template::InstantiateInactive(Ref<Object> parent) const {
  return TemplateBuilder::Copy(root_, parent, false);
}

bool ParseValue(std::string_view path, Template& value) {
  // Missing and broken paths both give false and leave an empty handle in value.
  value = Template::Find(path);
  return static_cast<bool>(value);
}

Ref<Object> Clone(const Object& original, Ref<Object> parent) {
  return TemplateBuilder::Clone(original, parent);
}

void detail::ReportLacking(const Object& copy, const std::type_info& type) {
  Fault("{} has no {}", copy.Path(), TypeName(type));
}

}  // namespace doorstep
