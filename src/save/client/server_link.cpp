#include "save/client/server_link.h"

#include <stdexcept>

#include "platform/base/fault.h"
#include "platform/net/http.h"
#include "save/client/data_net_config.h"

namespace doorstep {
namespace {

// Offered once, as the program starts, and kept for all its runs.
constinit OwnServerStart own_server = nullptr;

std::string StartOffered(const std::filesystem::path& profile) {
  if (!own_server) throw std::logic_error("this program has no server of its own");
  return own_server(profile);
}

}  // namespace

bool OfferOwnServer(OwnServerStart start) {
  own_server = start;
  return true;
}

void ConnectToServer(const std::string& choice, const std::filesystem::path& profile) {
  if (choice == "none") return;
  std::string url = choice;
  if (choice.empty()) {
    // The game can be played without it.
    if (!Guarded("starting the server", [&] { url = StartOffered(profile); })) return;
  } else if (!choice.starts_with("http://") && !choice.starts_with("https://")) {
    throw std::invalid_argument("--server takes an http or https address, or \"none\"");
  }
  DataNetConfig::Instance().UseServer(url);
  Http::SetReachable(true);
}

}  // namespace doorstep
