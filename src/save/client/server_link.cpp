#include "save/client/server_link.h"

#include <optional>
#include <stdexcept>

#include "platform/base/assets.h"
#include "platform/base/clock.h"
#include "platform/base/fault.h"
#include "platform/base/per_run.h"
#include "platform/net/http.h"
#include "save/client/data_net_config.h"
#include "server/game_server.h"

namespace doorstep {
namespace {

std::string StartEmbeddedServer(const std::filesystem::path& profile) {
  const auto clock = [ticks = Clock::SharedUtcTicks()] {
    const int64_t seconds = (ticks() - Clock::kUnixEpochTicks) / Clock::kTicksPerSecond;
    return server::Time(std::chrono::seconds(seconds));
  };
  const server::ServerOptions options{.data_dir = profile / "server",
                                      .content_dir = Assets::ProgramDir() / "content" / "server",
                                      .clock = clock};
  return PerRun<std::optional<server::GameServer>>().emplace(options).Url();
}

}  // namespace

void ConnectToServer(const std::string& choice, const std::filesystem::path& profile) {
  if (choice == "none") return;
  std::string url = choice;
  if (choice.empty()) {
    // The game can be played without it.
    if (!Guarded("starting the server", [&] { url = StartEmbeddedServer(profile); })) return;
  } else if (!choice.starts_with("http://") && !choice.starts_with("https://")) {
    throw std::invalid_argument("--server takes an http or https address, or \"none\"");
  }
  DataNetConfig::Instance().UseServer(url);
  Http::SetReachable(true);
}

}  // namespace doorstep
