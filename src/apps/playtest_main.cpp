// doorstep-playtest: the whole game with no window, on simulated time, driven by a play script.

#include "apps/own_server.h"
#include "playtest/runner.h"
#include "save/client/server_link.h"
#include "shell/boot/command_line.h"

int main(int argc, char** argv) {
  using namespace doorstep;

  OfferOwnServer(&StartOwnServer);
  LaunchOptions options = LaunchOptions::Repeatable();
  std::string path;
  if (const auto status = ParseCommandLine({argv + 1, argv + argc}, options, &path)) return *status;

  const std::optional<std::string> script = ReadScript(path);
  return script && PlayWholeRun(options, *script, path) ? 0 : 1;
}
