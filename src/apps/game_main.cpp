// doorstep: the game in its window.

#include "apps/own_server.h"
#include "platform/storage/profile.h"
#include "save/client/server_link.h"
#include "shell/boot/command_line.h"
#include "shell/boot/game.h"

int main(int argc, char** argv) {
  using namespace doorstep;

  // The offer comes before RunInWindow. `argv + 1` leaves out the program's name, and a status
  // from the parser ends the run there.
  OfferOwnServer(&StartOwnServer);
  LaunchOptions options{.profile = Profile::DefaultDir()};
  if (const auto status = ParseCommandLine({argv + 1, argv + argc}, options)) return *status;
  return RunInWindow(options);
}
