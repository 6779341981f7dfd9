#include "shell/boot/game.h"

#include <unistd.h>

#include <cstdio>

#include "platform/audio/audio.h"
#include "platform/render/window.h"
#include "platform/scene/engine.h"

namespace doorstep {

int RunInWindow(LaunchOptions options) {
  options.windowed = true;
  try {
    const std::unique_ptr<Engine> engine = Launch(options);
    Window window(*engine, "门前小区 Doorstep");
    Audio::OpenDevice();
    window.Run();
    engine->Quit();
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    // Whoever started the game from a terminal has just read it there.
    if (!isatty(STDERR_FILENO)) Window::ShowError("Doorstep", error.what());
    return 1;
  }
}

}  // namespace doorstep
