// Reading the archive's members: each throws, naming the member, on one that is missing or of
// another kind, so that the parse stops there.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/json.h"
#include "platform/base/strings.h"

namespace doorstep::ArchiveJson {

inline const Json& Required(const Json& object, std::string_view name) {
  const Json* member = object.Find(name);
  if (!member) throw JsonError(Concat("missing ", name));
  return *member;
}

// Any JSON integer; a wider one keeps its low 32 bits.
inline int ReadInt(const Json& member, std::string_view name) {
  if (!member.IsInteger()) throw JsonError(Concat(name, " is not an integer"));
  return static_cast<int>(static_cast<uint32_t>(member.AsInt64()));
}

inline std::string ReadText(const Json& member, std::string_view name) {
  if (!member.IsString()) throw JsonError(Concat(name, " is not a string"));
  return member.AsString();
}

// A list travels as the text of a JSON array inside a JSON string.
inline std::string ListText(const std::vector<Json>& items) { return Json::Array(items).Dump(); }

inline std::vector<Json> ReadList(const Json& member, std::string_view name) {
  const std::optional<Json> items = Json::TryParse(ReadText(member, name));
  if (!items || !items->IsArray()) throw JsonError(Concat(name, " is not a JSON array"));
  return items->Items();
}

}  // namespace doorstep::ArchiveJson
