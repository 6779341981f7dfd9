// doorstep: the game in its window.

#include "core/boot/command_line.h"
#include "core/boot/game.h"
#include "platform/storage/profile.h"

int main(int argc, char** argv) {
  using namespace doorstep;

  LaunchOptions options{.profile = Profile::DefaultDir()};
  if (const auto status = ParseCommandLine({argv + 1, argv + argc}, options)) return *status;
  return RunInWindow(options);
}
