#pragma once

#include <filesystem>
#include <string>

namespace doorstep {

// Chooses the run's server, as the option --server says. Call it before the first request.
//   ""      starts the game's own, as the program offered; without an offer the run has no network,
//           and the fault says why
//   "none"  no network
//   a URL   a server that runs elsewhere
// Throws std::invalid_argument for anything else.
void ConnectToServer(const std::string& choice, const std::filesystem::path& profile);

// The game's own server is the programs' to start, for they stand above the game: one that has it
// offers, once and before its first run, how to start it for a run with its data in `profile`, and
// to give its address (apps/own_server.h). Returns true, so that it can initialise a static.
using OwnServerStart = std::string (*)(const std::filesystem::path& profile);
bool OfferOwnServer(OwnServerStart start);

}  // namespace doorstep
