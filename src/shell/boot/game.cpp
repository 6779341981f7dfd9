#include "shell/boot/game.h"

#include <unistd.h>

#include <cstdio>

#include "platform/audio/audio.h"
#include "platform/render/window.h"
#include "platform/scene/engine.h"
#include "platform/storage/profile.h"
#include "shell/boot/profile_in_use_ui.h"

namespace doorstep {
namespace {

// The game's own window tells it, as the desktop's message box may not be there.
void ShowProfileInUse(const LaunchOptions& options, const std::filesystem::path& folder) {
  try {
    const std::unique_ptr<Engine> engine = LaunchProfileInUse(options, folder);
    Window window(*engine, "门前小区 Doorstep");
    window.Run();
    engine->Quit();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
  }
}

}  // namespace

int RunInWindow(LaunchOptions options) {
  options.windowed = true;
  try {
    const std::unique_ptr<Engine> engine = Launch(options);
    Window window(*engine, "门前小区 Doorstep");
    Audio::OpenDevice();
    window.Run();
    engine->Quit();
    return 0;
  } catch (const ProfileInUseError& error) {
    fmt::print(stderr, "{}\n", error.what());
    if (!isatty(STDERR_FILENO)) ShowProfileInUse(options, error.Folder());
    return 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    // Whoever started the game from a terminal has just read it there.
    if (!isatty(STDERR_FILENO)) Window::ShowError("Doorstep", error.what());
    return 1;
  }
}

}  // namespace doorstep
