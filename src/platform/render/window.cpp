#include "platform/render/window.h"

#include <algorithm>
#include <chrono>
#include <span>
#include <thread>

#include "platform/base/clock.h"
#include "platform/canvas/event_system.h"
#include "platform/render/draw.h"
#include "platform/render/gpu.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/input.h"

namespace doorstep {
namespace {

using Timer = std::chrono::steady_clock;

constexpr std::chrono::nanoseconds kStepTime(1'000'000'000 / Clock::kStepsPerSecond);
// Time lost beyond this many steps is given up, so that a stall is not followed by a rush.
constexpr int kMostStepsAtOnce = 6;
constexpr int kMinimisedWaitMilliseconds = 250;
// The canvas is at least 1920 units high, and the panels' smallest text 24 units: at 720 pixels it
// is 9 pixels high, and below that it can no longer be read. A desktop too low for that still gets
// a window as high as it has room for, down to the least that anything fits in.
constexpr Vec2i kSmallestReadable{405, 720};
constexpr Vec2i kSmallestSize{216, 384};
constexpr int kTitleBarAllowance = 48;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::kEscape},  {SDLK_AC_BACK, Key::kEscape},      {SDLK_RETURN, Key::kEnter},
    {SDLK_KP_ENTER, Key::kEnter}, {SDLK_BACKSPACE, Key::kBackspace}, {SDLK_DELETE, Key::kDelete},
    {SDLK_LEFT, Key::kLeft},      {SDLK_RIGHT, Key::kRight},         {SDLK_UP, Key::kUp},
    {SDLK_DOWN, Key::kDown},      {SDLK_HOME, Key::kHome},           {SDLK_END, Key::kEnd},
    {SDLK_TAB, Key::kTab}};
// Letters that tools read as keys, besides the text they type.
constexpr std::pair<SDL_Keycode, Key> kLetterKeys[] = {{SDLK_a, Key::kA}, {SDLK_d, Key::kD}};

SDL_Window* SdlWindow() { return Gpu::Get().SdlWindow(); }

// The desktop measures in points, which on a dense display are several pixels.
Vec2 PixelsPerPoint() {
  Vec2i points;
  SDL_GetWindowSize(SdlWindow(), &points.x, &points.y);
  return Screen::Size() / Vec2(glm::max(points, 1));
}

Vec2 ToScreen(int x, int y) {
  const Vec2 pixel = (Vec2(x, y) + 0.5f) * PixelsPerPoint();
  return {pixel.x, Screen::Height() - pixel.y};
}

void MeasureScreen() {
  Vec2i pixels;
  SDL_GetRendererOutputSize(Gpu::Get().SdlRenderer(), &pixels.x, &pixels.y);
  Screen::SetSize(pixels.x, pixels.y);
}

void FitDesktop() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(SdlWindow()), &desktop) != 0) return;
  const int height = desktop.h - kTitleBarAllowance;
  if (height >= Screen::Height()) return;
  SDL_SetWindowSize(SdlWindow(), Screen::Width() * height / Screen::Height(), height);
  SDL_SetWindowPosition(SdlWindow(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

Vec2i SmallestReadable() {
  Vec2i smallest = kSmallestReadable;
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(SdlWindow()), &desktop) == 0) {
    const int height = std::max(desktop.h - kTitleBarAllowance, kSmallestSize.y);
    if (height < smallest.y) {
      smallest = {height * kSmallestReadable.x / kSmallestReadable.y, height};
    }
  }
  return smallest;
}

void KeepReadable() {
  const Vec2i smallest = SmallestReadable();
  SDL_SetWindowMinimumSize(SdlWindow(), smallest.x, smallest.y);
}

// Asks for the window back at its smallest where it was made smaller.
void KeepReadableSize() {
  const Vec2i smallest = SmallestReadable();
  Vec2i size;
  SDL_GetWindowSize(SdlWindow(), &size.x, &size.y);
  if (size.x >= smallest.x && size.y >= smallest.y) return;
  SDL_SetWindowSize(SdlWindow(), std::max(size.x, smallest.x), std::max(size.y, smallest.y));
}

void FeedKey(const SDL_KeyboardEvent& event) {
  if (event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) Input::FeedKey(Key::kPaste);
  for (const auto& [code, key] : kKeys) {
    // Holding Escape must not close one panel after another.
    if (code == event.keysym.sym && !(event.repeat && key == Key::kEscape)) Input::FeedKey(key);
  }
  for (const auto& [code, key] : kLetterKeys) {
    if (code == event.keysym.sym) Input::FeedKey(key);
  }
}

void FeedKeyUp(const SDL_KeyboardEvent& event) {
  using Table = std::span<const std::pair<SDL_Keycode, Key>>;
  for (const Table table : {Table(kKeys), Table(kLetterKeys)}) {
    for (const auto& [code, key] : table) {
      if (code == event.keysym.sym) Input::FeedKeyUp(key);
    }
  }
}

}  // namespace

Window::Window(Engine& engine, const std::string& title) : engine_(engine) {
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  Gpu::OpenWindow(title, Screen::Width(), Screen::Height());
  // With no display SDL falls back to a driver that shows nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    throw std::runtime_error("Cannot open a window: there is no display");
  }
  KeepReadable();
  // Beside a panel over the world, the strips of it left are drawn five times a second.
  LetTheWorldWaitBesideCovers(true);
  SDL_StopTextInput();
  FitDesktop();
  MeasureScreen();
}

void Window::Run(const std::function<void(double)>& after_frame) {
  Timer::time_point next_step = Timer::now();
  std::optional<Rect> typing_area;
  while (true) {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    if (Engine::QuitRequested()) return;
    if (Engine::Paused()) {
      SDL_WaitEventTimeout(nullptr, kMinimisedWaitMilliseconds);
      next_step = Timer::now();
      continue;
    }

    const Timer::time_point now = Timer::now();
    next_step = std::max(next_step, now - (kMostStepsAtOnce - 1) * kStepTime);
    while (next_step <= now && !Engine::QuitRequested()) {
      next_step += kStepTime;
      const bool draws = next_step > now;
      engine_.Step(draws ? Action(DrawFrame) : Action());
      if (draws && after_frame) {
        after_frame(std::chrono::duration<double, std::milli>(Timer::now() - now).count());
      }
    }
    if (const auto area = EventSystem::Get().TextInputArea(); area != typing_area) {
      SetTextInput(typing_area = area);
    }
    std::this_thread::sleep_until(next_step);
  }
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:  // Also SIGINT and SIGTERM.
      return Engine::RequestQuit();
    case SDL_WINDOWEVENT:
      return HandleWindowEvent(event.window.event);
    case SDL_MOUSEMOTION:
      return Input::FeedMove(ToScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT) return;
      const Vec2 point = ToScreen(event.button.x, event.button.y);
      return event.button.state == SDL_PRESSED ? Input::FeedPress(point)
                                               : Input::FeedRelease(point);
    }
    case SDL_MOUSEWHEEL:
      return Input::FeedWheel(event.wheel.preciseY);
    case SDL_KEYDOWN:
      return FeedKey(event.key);
    case SDL_KEYUP:
      return FeedKeyUp(event.key);
    case SDL_TEXTINPUT:
      return Input::FeedText(event.text.text);
    case SDL_TEXTEDITING:
      return Input::FeedComposition(event.edit.text);
    case SDL_TEXTEDITING_EXT:
      Input::FeedComposition(event.editExt.text);
      return SDL_free(event.editExt.text);
  }
}

void Window::HandleWindowEvent(int kind) {
  switch (kind) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      // Where no window manager holds the window to its smallest size, the game asks for it. A
      // window manager that keeps it smaller all the same has the game drawn at the size it gave.
      KeepReadableSize();
      RedrawWhole();
      return MeasureScreen();
    // What the desktop kept of the window may be gone.
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
      return RedrawWhole();
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return Input::FeedCancel();
    case SDL_WINDOWEVENT_MINIMIZED:
      return SetMinimised(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      RedrawWhole();
      return SetMinimised(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return SetMinimised(false);
  }
}

void Window::SetMinimised(bool is_minimised) {
  if (is_minimised == Engine::Paused()) return;
  is_minimised ? engine_.Pause() : engine_.Resume();
}

void Window::ShowError(const std::string& title, const std::string& message) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

void Window::SetTextInput(std::optional<Rect> screen_rect) {
  if (!Gpu::Exists()) return;
  if (!screen_rect) return SDL_StopTextInput();
  const Vec2 scale = PixelsPerPoint();
  const Vec2i corner(Vec2(screen_rect->min.x, Screen::Height() - screen_rect->max.y) / scale);
  const Vec2i size(screen_rect->Size() / scale);
  const SDL_Rect rect{corner.x, corner.y, size.x, size.y};
  SDL_SetTextInputRect(&rect);
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

}  // namespace doorstep
