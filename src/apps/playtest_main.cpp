// doorstep-playtest: the whole game with no window, on simulated time, driven by a play script.

#include <iostream>
#include <iterator>

#include "core/boot/command_line.h"
#include "platform/base/assets.h"
#include "playtest/runner.h"

int main(int argc, char** argv) {
  using namespace doorstep;

  LaunchOptions options = LaunchOptions::Repeatable();
  std::string path;
  if (const auto status = ParseCommandLine({argv + 1, argv + argc}, options, &path)) return *status;

  const std::optional<std::string> script =
      path == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : ReadFile(path);
  if (!script) {
    std::cerr << "Cannot read the script " << path << "\n";
    return 1;
  }
  return PlayWholeRun(options, *script, path) ? 0 : 1;
}
