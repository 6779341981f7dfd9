#include "wire/response_data_domain.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "wire/security_util.h"

namespace doorstep {
namespace {

// A code that were cut down to 32 bits could turn into 0 and pass for success.
bool FitsInt(const nlohmann::json& number) {
  if (number.is_number_unsigned()) return std::in_range<int>(number.get<uint64_t>());
  return number.is_number_integer() && std::in_range<int>(number.get<int64_t>());
}

}  // namespace

std::optional<ResponseDataDomain> ResponseDataDomain::FromBody(std::string body) {
  auto json = nlohmann::json::parse(SecurityUtil::DecodeBytes_bs1(std::move(body)), nullptr,
                                    /*allow_exceptions=*/false);
  if (!json.is_object() || !FitsInt(json["code"])) return std::nullopt;
  ResponseDataDomain reply{json["code"].get<int>()};
  const nlohmann::json& message = json["msg"];
  if (message.is_null()) return reply;
  if (!message.is_string()) return std::nullopt;
  try {
    reply.msg = SecurityUtil::ParseBase64(message.get_ref<const std::string&>());
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
  return reply;
}

std::string ResponseDataDomain::ToBody() const {
  // Base64 needs no escaping, so a large archive is spared a pass through the JSON writer.
  std::string json = R"({"code":)" + std::to_string(code);
  if (!msg.empty()) json += R"(,"msg":")" + SecurityUtil::ToBase64(msg) + '"';
  json += '}';
  return SecurityUtil::EncodeBytes_bs1(std::move(json));
}

}  // namespace doorstep
