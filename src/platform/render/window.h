#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/base/math.h"

union SDL_Event;

namespace doorstep {

class Engine;

// The game's window and its main loop. It feeds Input, keeps Screen at the window's real pixel size
// and steps the engine sixty times a second whatever the display does, sleeping in between. While
// minimised the game is paused and nothing runs.
class Window {
 public:
  // Opens at the screen's size, or smaller if the desktop is. Throws if there is no display.
  Window(Engine& engine, const std::string& title);

  // Returns when the window is closed, the process is asked to end or the game asks to quit.
  // `after_frame`, if given, is told how long each step that drew took, in milliseconds, and may
  // feed Input for the next: how a benchmark plays in a real window.
  void Run(const std::function<void(double)>& after_frame = {});

  // Turns the input method on beside this part of the screen, or off. Harmless with no window.
  static void SetTextInput(std::optional<Rect> screen_rect);
  // Tells the player why the game cannot start. With no display it does nothing.
  static void ShowError(const std::string& title, const std::string& message);

 private:
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(int kind);
  void SetMinimised(bool is_minimised);

  Engine& engine_;
};

}  // namespace doorstep
