#pragma once

#include <optional>
#include <string>

namespace doorstep {

// The answer to a request: a SystemCode and a message, empty when there is none. On the wire it is
// {"code": 0, "msg": "<base64>"}, passed through the body codec.
struct ResponseDataDomain {
  int code = 0;
  std::string msg = {};

  // Nothing when the body is not such an object.
  static std::optional<ResponseDataDomain> FromBody(std::string body);
  std::string ToBody() const;

  bool operator==(const ResponseDataDomain&) const = default;
};

}  // namespace doorstep
