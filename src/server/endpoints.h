#pragma once

#include <string_view>

#include "server/time_text.h"
#include "wire/form.h"
#include "wire/response_data_domain.h"

namespace doorstep::server {

class Catalog;
class Store;

// One decoded request, with all that is needed to answer it.
struct Call {
  const Form& form;
  std::string_view address;  // The caller's, as the network tells it.
  Time now;
  const Catalog& catalog;
  Store& store;
};

// The rules of the game server and the identity service. They know nothing of HTTP.
bool IsEndpoint(std::string_view path);
// A request that is refused gets its code; only a failure of the store throws.
ResponseDataDomain Answer(std::string_view path, const Call& call);

}  // namespace doorstep::server
