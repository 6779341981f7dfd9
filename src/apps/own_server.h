// The game's own server, as the programs that play the game start it for a run: on a free loopback
// port, with its data in the profile and on the game's clock, and with the calendar's rule and the
// festivals' skins found as the game finds its content, overlays first. It stops with the run.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "platform/base/assets.h"
#include "platform/base/clock.h"
#include "platform/base/per_run.h"
#include "server/game_server.h"
#include "wire/protocol.h"

namespace doorstep {

// The festivals that the game's content has a skin for, by name: the calendar may name only those.
inline std::set<std::string, std::less<>> FestivalSkinNames() {
  std::set<std::string, std::less<>> names;
  for (const std::filesystem::path skin : Assets::List(protocol::kFestivalSkins)) {
    names.insert(skin.stem().string());
  }
  return names;
}

inline std::string StartOwnServer(const std::filesystem::path& profile) {
  const auto clock = [ticks = Clock::SharedUtcTicks()] {
    const int64_t seconds = (ticks() - Clock::kUnixEpochTicks) / Clock::kTicksPerSecond;
    return server::Time(std::chrono::seconds(seconds));
  };
  server::ServerOptions options{.data_dir = profile / "server",
                                .content_dir = Assets::ProgramDir() / "content" / "server",
                                .schedule_rule = Assets::Find("server/schedule.json").value_or(""),
                                .festival_skins = FestivalSkinNames(),
                                .clock = clock};
  return PerRun<std::optional<server::GameServer>>().emplace(options).Url();
}

}  // namespace doorstep
