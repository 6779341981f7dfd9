#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace doorstep {

// The fields of a request, in the order they were added. On the wire they are URL-encoded
// name=value pairs, passed through the body codec.
class Form {
 public:
  struct Field {
    std::string name;
    std::string value;
    bool operator==(const Field&) const = default;
  };

  Form() = default;
  Form(std::initializer_list<Field> fields) : fields_(fields) {}

  // Nothing unless every pair is well formed and holds UTF-8 text.
  static std::optional<Form> Parse(std::string_view text);
  static std::optional<Form> FromBody(std::string body);
  std::string ToText() const;
  std::string ToBody() const;

  void AddField(std::string name, std::string value);
  // The first field of that name, or null.
  const std::string* Find(std::string_view name) const;

  bool operator==(const Form&) const = default;

 private:
  std::vector<Field> fields_;
};

}  // namespace doorstep
