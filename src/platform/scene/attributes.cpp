/*
 * Reads typed values from authored text and looks up a template element's attributes for one
 * component. The ParseValue overloads return false on text they cannot read, which the header's
 * Read turns into a fault through RejectValue. Find marks the attributes it matches as used, so
 * even a lookup that ignores the value counts as asking for it.
 */
#include "platform/scene/attributes.h"

#include <charconv>

#include "platform/base/fault.h"
#include "platform/scene/template_node.h"

namespace doorstep {
namespace {

// The whole text must be the number: "12px" fails, as does "1.5" for an int or a value out of
// range. A failure may still have written `value`, as 12 in the first case.
template <class T>
bool ParseNumber(std::string_view text, T& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

template <class Vector>
bool ParsePair(std::string_view text, Vector& value) {
  const size_t space = text.find(' ');
  if (space == std::string_view::npos)
    return ParseNumber(text, value.x) && (value.y = value.x, true);
  // Skips repeated spaces. For "3 " nothing follows, and the clamp makes the second part empty,
  // which fails to parse; substr would throw on npos.
  const size_t second = std::min(text.find_first_not_of(' ', space), text.size());
  return ParseNumber(text.substr(0, space), value.x) && ParseNumber(text.substr(second), value.y);
}

}  // namespace

bool ParseValue(std::string_view text, int& value) { return ParseNumber(text, value); }
bool ParseValue(std::string_view text, float& value) { return ParseNumber(text, value); }
bool ParseValue(std::string_view text, Vec2& value) { return ParsePair(text, value); }
bool ParseValue(std::string_view text, Vec2i& value) { return ParsePair(text, value); }

bool ParseValue(std::string_view text, bool& value) {
  value = text == "true";
  return value || text == "false";
}

bool ParseValue(std::string_view text, std::string& value) {
  value = text;
  return true;
}

bool ParseValue(std::string_view text, Color& value) {
  const auto color = Color::Parse(text);
  if (color) value = *color;
  return color.has_value();
}

// The items are views into `text`, which must outlive them. Blank items are dropped, so "1, 2"
// split at commas and spaces gives two items despite the empty one between comma and space.
std::vector<std::string_view> detail::SplitList(std::string_view text,
                                                std::string_view separators) {
  constexpr std::string_view kBlank = " \t\r\n";
  std::vector<std::string_view> items;
  while (!text.empty()) {
    const std::string_view item = text.substr(0, text.find_first_of(separators));
    // Takes the separator along with the item; the last item may have none, hence the limit.
    text.remove_prefix(std::min(item.size() + 1, text.size()));
    const size_t first = item.find_first_not_of(kBlank);
    if (first == std::string_view::npos) continue;
    items.push_back(item.substr(first, item.find_last_not_of(kBlank) - first + 1));
  }
  return items;
}

const TemplateNode::Attribute* TemplateNode::Find(std::string_view wanted) const {
  for (const Attribute& attribute : attributes) {
    if (attribute.name == wanted) return &attribute;
  }
  return nullptr;
}

// The component's own form wins wherever it stands in the list, so a plain match is only
// remembered while the search goes on. For `color` on Image, "Image.color" has 5 + 1 + 5
// characters with the dot at index 5; checking the length first keeps that index in range.
std::optional<std::string_view> Attributes::Find(std::string_view name) const {
  std::optional<std::string_view> shared;
  for (const TemplateNode::Attribute& attribute : node_->attributes) {
    const std::string_view full = attribute.name;
    if (full == name) {
      attribute.used = true;
      shared = attribute.value;
    } else if (full.size() == component_.size() + 1 + name.size() &&
               full[component_.size()] == '.' && full.starts_with(component_) &&
               full.ends_with(name)) {
      attribute.used = true;
      return attribute.value;
    }
  }
  return shared;
}

std::string_view Attributes::Tag() const { return node_->tag; }
std::string_view Attributes::Body() const { return node_->body; }
std::string Attributes::Where() const { return node_->source.Text(); }
void Attributes::Fail(std::string_view problem) const { Fault("{}: {}", Where(), problem); }

std::vector<Attributes> Attributes::Data(std::string_view tag) const {
  std::vector<Attributes> found;
  for (const auto& child : node_->data) {
    // Children keep the component's name, so qualified attributes work on them too.
    if (child->tag == tag) found.emplace_back(*child, component_);
  }
  return found;
}

// node_->Find matches whole names only, so a value written just in the qualified form is reported
// at the element's place.
void Attributes::RejectValue(std::string_view name) const {
  const TemplateNode::Attribute* attribute = node_->Find(name);
  Fault("{}: cannot read {}=\"{}\"", attribute ? attribute->source.Text() : Where(), name,
        Find(name).value_or(""));
}

}  // namespace doorstep
