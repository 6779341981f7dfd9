#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/math.h"

namespace doorstep {

struct TemplateNode;

// How authored values are written. Overload ParseValue beside a type to make it authorable.
bool ParseValue(std::string_view text, int& value);
bool ParseValue(std::string_view text, float& value);
bool ParseValue(std::string_view text, bool& value);
bool ParseValue(std::string_view text, std::string& value);
bool ParseValue(std::string_view text, Vec2& value);  // "x y", or one number for both.
bool ParseValue(std::string_view text, Vec2i& value);
bool ParseValue(std::string_view text, Color& value);

namespace detail {
std::vector<std::string_view> SplitList(std::string_view text, std::string_view separators);
}

// Items are parted by commas; plain numbers by spaces too.
template <class T>
bool ParseValue(std::string_view text, std::vector<T>& values) {
  values.clear();
  for (std::string_view item : detail::SplitList(text, std::is_arithmetic_v<T> ? ", \n" : ",")) {
    T value{};
    if (!ParseValue(item, value)) return false;
    values.push_back(std::move(value));
  }
  return true;
}

// The attributes of one element of a template, as one of its components sees them. All components
// of an object share the list; `Image.color="..."` is for the Image alone. A value that cannot be
// read is a fault naming the file and line, and so is an attribute that no component asks for.
class Attributes {
 public:
  Attributes(const TemplateNode& node, std::string_view component)
      : node_(&node), component_(component) {}

  std::optional<std::string_view> Find(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name).has_value(); }

  // Leaves `value` as it is when the attribute is absent. Returns whether it was read.
  template <class T>
  bool Read(std::string_view name, T& value) const {
    const auto text = Find(name);
    if (!text) return false;
    T parsed{};
    if (!Parse(*text, parsed)) return RejectValue(name), false;
    value = std::move(parsed);
    return true;
  }

  template <class T>
  T Get(std::string_view name, T fallback = {}) const {
    Read(name, fallback);
    return fallback;
  }

  // Choice("align", Align::kLeft, {{"left", Align::kLeft}, {"right", Align::kRight}})
  template <class T>
  T Choice(std::string_view name, T fallback,
           std::initializer_list<std::pair<std::string_view, T>> choices) const {
    const auto text = Find(name);
    if (!text) return fallback;
    for (const auto& [word, value] : choices) {
      if (word == *text) return value;
    }
    return RejectValue(name), fallback;
  }

  std::string_view Tag() const;
  // The text between the element's tags.
  std::string_view Body() const;
  // Child elements whose tag starts in lower case are data, not objects.
  std::vector<Attributes> Data(std::string_view tag) const;

  // "file:line"
  std::string Where() const;
  // Reports a fault at this element.
  void Fail(std::string_view problem) const;

 private:
  // An enumeration with no ParseValue of its own is written as its number.
  template <class T>
  static bool Parse(std::string_view text, T& value) {
    if constexpr (requires { ParseValue(text, value); }) {
      return ParseValue(text, value);
    } else {
      static_assert(std::is_enum_v<T>, "declare ParseValue for this type");
      int number = 0;
      return ParseValue(text, number) && (value = static_cast<T>(number), true);
    }
  }

  void RejectValue(std::string_view name) const;

  const TemplateNode* node_;
  std::string_view component_;
};

}  // namespace doorstep
