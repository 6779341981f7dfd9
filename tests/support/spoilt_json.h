#pragma once

#include <string_view>

#include "platform/base/json.h"

namespace doorstep {

// The record `sound` with the members of `fields` in place of its own, a null leaving one out: a
// table of outside input can name in each case only what spoils a record that reads.
inline Json Spoilt(std::string_view sound, std::string_view fields) {
  Json record = Json::Parse(sound);
  const Json spoilt = Json::Parse(fields);
  for (const auto& [name, value] : spoilt.Members()) {
    if (value.IsNull()) {
      record.Remove(name);
    } else {
      record.Set(name, value);
    }
  }
  return record;
}

}  // namespace doorstep
