#pragma once

#include <filesystem>
#include <string>

namespace doorstep {

// Chooses the run's server, as the option --server says. Call it before the first request.
//   ""      starts the game's own, on a free loopback port, with its data in the profile; it tells
//           the game's clock and stops with the run
//   "none"  no network
//   a URL   a server that runs elsewhere
// Throws std::invalid_argument for anything else.
void ConnectToServer(const std::string& choice, const std::filesystem::path& profile);

}  // namespace doorstep
