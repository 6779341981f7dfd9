#pragma once

#include <string>

namespace doorstep {

// Where the outside services are. The program builds in no address: they are all empty until the
// launch names a server.
struct DataNetConfig {
  static DataNetConfig& Instance();

  // Points every address at one server that offers all three services, as ours does.
  void UseServer(std::string url);

  // The content store's base address, ending in a slash.
  const std::string& CosBrowserUrl() const;

  std::string server_url;
  std::string id_verify_url;
  std::string cos_browser_url;
  std::string cos_browser_url_debug;
  int default_time_out = 10;  // Seconds.
};

}  // namespace doorstep
