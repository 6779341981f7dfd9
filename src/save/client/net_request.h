#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "platform/base/json.h"
#include "platform/base/ref.h"

namespace doorstep {

class Sprite;

// Plain GETs of content files: no codec and no time-out. The callbacks run in a later frame, and
// not at all once the owner is gone. Queries and bodies can hold tokens, so neither is logged.
namespace NetRequest {

using ErrorCallback = std::function<void(const std::string& error)>;

// `read` throws FormatError if the body does not suit it, and otherwise gives what to do next.
void Fetch(Owner owner, const std::string& url, std::function<Action(const std::string& body)> read,
           ErrorCallback on_error);

// Reads the body into a record, or into a Json. A body of another shape is an error.
template <class T>
void GetRequest(Owner owner, const std::string& url,
                std::type_identity_t<std::function<void(const T&)>> on_success,
                ErrorCallback on_error) {
  const auto read = [on_success](const std::string& body) -> Action {
    const Json json = Json::Parse(body);
    if (json.IsNull()) throw JsonError("JSON: expected a value");
    return [on_success, value = FromJson<T>(json)] { Call(on_success, value); };
  };
  Fetch(owner, url, read, std::move(on_error));
}

// Calls back only with a picture.
void GetTexture(Owner owner, const std::string& url, std::function<void(const Sprite&)> callback);

}  // namespace NetRequest
}  // namespace doorstep
