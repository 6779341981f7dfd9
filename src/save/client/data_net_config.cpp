/*
 * Keeps the service addresses and fills them from one server address, with the content address
 * chosen at each read.
 */
#include "save/client/data_net_config.h"

#include "core/vals.h"
#include "platform/base/per_run.h"
#include "platform/base/strings.h"
#include "wire/protocol.h"

namespace doorstep {

DataNetConfig& DataNetConfig::Instance() { return PerRun<DataNetConfig>(); }

void DataNetConfig::UseServer(std::string url) {
  // Final slashes go first, so kContentRoot is never joined on after a doubled one.
  server_url = id_verify_url = TrimEnd(url, "/");
  cos_browser_url = cos_browser_url_debug = server_url + std::string(protocol::kContentRoot);
}

const std::string& DataNetConfig::CosBrowserUrl() const {
  return Vals::Instance().debug_mod ? cos_browser_url_debug : cos_browser_url;
}

}  // namespace doorstep
