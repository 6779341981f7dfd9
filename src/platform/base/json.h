#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/format.h"

namespace doorstep {

// Thrown for a text that is not JSON, an absent member and a value of the wrong kind.
class JsonError : public FormatError {
 public:
  using FormatError::FormatError;
};

// A JSON value. Objects keep their members in order, and integers, 64-bit integers and reals stay
// apart through writing and reading.
//
//   Json reply = Json::Object({{"code", 0}, {"msg", text}});
//   int code = Json::Parse(body)["code"].AsInt();
//
// A record maps itself in one line a field, and ToJson, FromJson and their text forms do the rest:
//
//   struct Gift {
//     int id = 0;
//     std::vector<Reward> rewards;
//     void MapJson(JsonFields& field) {
//       field("Id", id);
//       field("Rewards", rewards);
//     }
//   };
//   auto gifts = FromJsonText<std::vector<Gift>>(text);
class Json {
 public:
  using Member = std::pair<std::string, Json>;
  static constexpr int kMaxDepth = 64;

  Json() = default;  // null
  Json(std::nullptr_t) {}
  Json(bool value) : value_(value) {}
  template <typename T>
  requires std::integral<T> || std::is_enum_v<T> Json(T value)
      : value_(static_cast<int64_t>(value)) {}
  Json(float value);  // written in the float's own shortest form
  Json(double value) : value_(value) {}
  Json(const char* text) : value_(std::string(text)) {}
  Json(std::string_view text) : value_(std::string(text)) {}
  Json(std::string text) : value_(std::move(text)) {}
  static Json Array(std::vector<Json> items = {});
  static Json Object(std::vector<Member> members = {});

  static Json Parse(std::string_view text);
  static std::optional<Json> TryParse(std::string_view text);
  // Compact, or with members on lines of their own when an indent is given.
  std::string Dump(int indent = 0) const;

  bool IsNull() const { return Holds<std::monostate>(); }
  bool IsBool() const { return Holds<bool>(); }
  bool IsInt() const;    // an integer that fits 32 bits
  bool IsInt64() const;  // an integer that does not
  bool IsInteger() const { return Holds<int64_t>(); }
  bool IsReal() const { return Holds<double>(); }
  bool IsNumber() const { return IsInteger() || IsReal(); }
  bool IsString() const { return Holds<std::string>(); }
  bool IsArray() const { return Holds<std::vector<Json>>(); }
  bool IsObject() const { return Holds<std::vector<Member>>(); }

  // A narrower number may be read as a wider one, never the other way round.
  bool AsBool() const;
  int AsInt() const;
  int64_t AsInt64() const;
  float AsFloat() const;
  double AsDouble() const;
  const std::string& AsString() const;
  const std::vector<Json>& Items() const;
  const std::vector<Member>& Members() const;
  // A string's own text, and the JSON text of anything else.
  std::string ToString() const { return IsString() ? AsString() : Dump(); }

  int Size() const;  // of an array or an object; 0 for anything else
  const Json& operator[](int index) const;
  const Json& operator[](std::string_view name) const;
  // Null when the member is absent, or this is no object.
  const Json* Find(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  // The member read as a T, or the fallback when it is absent or null.
  template <typename T>
  T Get(std::string_view name, T fallback) const;
  std::string Get(std::string_view name, const char* fallback) const;

  // A null value becomes an array or an object on first use. Both return the stored value.
  Json& Add(Json item);
  Json& Set(std::string_view name, Json value);
  void Remove(std::string_view name);

  bool operator==(const Json& other) const;

 private:
  class Builder;

  template <typename T>
  bool Holds() const {
    return std::holds_alternative<T>(value_);
  }

  std::variant<std::monostate, bool, int64_t, double, std::string, std::vector<Json>,
               std::vector<Member>>
      value_;
};

// Fields may be bools, numbers, enums, strings, Json, records and values of their own reading, or
// vectors, maps, optionals and shared_ptrs of those. Reading null or an absent member leaves a
// field as it was.
template <typename T>
Json ToJson(const T& value);
template <typename T>
void ReadJson(const Json& json, T& value);

// What a record's MapJson is given: it either writes each field it is shown, or reads it.
class JsonFields {
 public:
  JsonFields(const Json* source, Json* target) : source_(source), target_(target) {}

  bool IsReading() const { return source_ != nullptr; }

  template <typename T>
  void operator()(std::string_view name, T& field) {
    if (!IsReading()) {
      target_->Set(name, ToJson(field));
    } else if (const Json* member = source_->Find(name)) {
      ReadJson(*member, field);
    }
  }

 private:
  const Json* source_;
  Json* target_;
};

template <typename T>
concept JsonRecord = requires(T record, JsonFields fields) {
  record.MapJson(fields);
};

// A type that is one value of its own reading and writing, such as a colour kept as text.
template <typename T>
concept JsonValue = requires(T value, const T& held, const Json& json) {
  { held.ToJsonValue() } -> std::same_as<Json>;
  value.ReadJsonValue(json);
};

template <typename T>
Json ToJson(const T& value) {
  if constexpr (JsonValue<T>) {
    return value.ToJsonValue();
  } else if constexpr (JsonRecord<T>) {
    Json object = Json::Object();
    JsonFields fields(nullptr, &object);
    const_cast<T&>(value).MapJson(fields);  // writing only looks at the fields
    return object;
  } else if constexpr (std::is_convertible_v<T, Json>) {
    return value;
  } else if constexpr (requires { typename T::mapped_type; }) {
    std::vector<Json::Member> members;
    for (const auto& [key, item] : value) members.emplace_back(ToString(key), ToJson(item));
    return Json::Object(std::move(members));
  } else if constexpr (requires { value.begin(); }) {
    Json array = Json::Array();
    for (const auto& item : value) array.Add(ToJson(item));
    return array;
  } else {
    return value ? ToJson(*value) : Json();
  }
}

template <typename T>
T FromJson(const Json& json) {
  T value{};
  ReadJson(json, value);
  return value;
}

template <typename T>
void ReadJson(const Json& json, T& value) {
  if (json.IsNull()) return;
  if constexpr (JsonValue<T>) {
    value.ReadJsonValue(json);
  } else if constexpr (JsonRecord<T>) {
    if (!json.IsObject()) throw JsonError("JSON: expected a record");
    JsonFields fields(&json, nullptr);
    value.MapJson(fields);
  } else if constexpr (std::same_as<T, Json>) {
    value = json;
  } else if constexpr (std::same_as<T, bool>) {
    value = json.AsBool();
  } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
    value = static_cast<T>(sizeof(T) > sizeof(int) ? json.AsInt64() : json.AsInt());
  } else if constexpr (std::same_as<T, float>) {
    value = json.AsFloat();
  } else if constexpr (std::same_as<T, double>) {
    value = json.AsDouble();
  } else if constexpr (std::same_as<T, std::string>) {
    value = json.AsString();
  } else if constexpr (requires { typename T::mapped_type; }) {
    value.clear();
    for (const auto& [name, item] : json.Members()) {
      if constexpr (std::same_as<typename T::key_type, std::string>) {
        ReadJson(item, value[name]);
      } else {
        ReadJson(item, value[static_cast<typename T::key_type>(ParseInt(name))]);
      }
    }
  } else if constexpr (requires { value.begin(); }) {
    value.clear();
    for (const Json& item : json.Items()) value.push_back(FromJson<typename T::value_type>(item));
  } else if constexpr (requires { typename T::element_type; }) {
    value = std::make_unique<typename T::element_type>();
    ReadJson(json, *value);
  } else {
    value = FromJson<typename T::value_type>(json);
  }
}

template <typename T>
std::string ToJsonText(const T& value) {
  return ToJson(value).Dump();
}

template <typename T>
T FromJsonText(std::string_view text) {
  return FromJson<T>(Json::Parse(text));
}

// Nothing when the text is not JSON, or not of T's shape.
template <typename T>
std::optional<T> TryFromJsonText(std::string_view text) {
  try {
    return FromJsonText<T>(text);
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

template <typename T>
T Json::Get(std::string_view name, T fallback) const {
  if (const Json* member = Find(name)) ReadJson(*member, fallback);
  return fallback;
}

}  // namespace doorstep
