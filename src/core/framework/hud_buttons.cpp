/*
 * Keeps a program-wide list of buttons, sorted by path as they register, and the run's button
 * areas on the screen, fetched through a callback and cached by frame number.
 */
#include "core/framework/hud_buttons.h"

#include <algorithm>

#include "platform/base/clock.h"
#include "platform/base/fault.h"
#include "platform/base/per_run.h"

namespace doorstep {
namespace {

// Written while statics are made, read afterwards.
std::vector<HudButton>& Registry() {
  static std::vector<HudButton> buttons;
  return buttons;
}

// Asked once a frame, however many bubbles ask.
struct ButtonAreas {
  std::function<std::vector<Rect>()> answer;
  int64_t frame = -1;
  std::vector<Rect> areas;
};

}  // namespace

bool RegisterHudButton(std::string_view path, void (*on_click)()) {
  std::vector<HudButton>& buttons = Registry();
  const auto at = std::ranges::lower_bound(buttons, path, {}, &HudButton::path);
  if (at != buttons.end() && at->path == path) {
    Fault("The HUD's button {} is registered twice", path);
    return true;
  }
  buttons.insert(at, HudButton{path, on_click});
  return true;
}

const std::vector<HudButton>& HudButtons() { return Registry(); }

void AnswerHudButtonAreas(std::function<std::vector<Rect>()> areas) {
  // Replacing the whole struct sets frame back to -1, so the new callback is asked even if the old
  // one already answered in this frame.
  PerRun<ButtonAreas>() = {.answer = std::move(areas)};
}

const std::vector<Rect>& HudButtonAreas() {
  ButtonAreas& asked = PerRun<ButtonAreas>();
  if (asked.frame != Clock::Frame()) {
    asked.areas = asked.answer ? asked.answer() : std::vector<Rect>{};
    // Noted only after the answer has returned, so one that throws is asked again on the next
    // call.
    asked.frame = Clock::Frame();
  }
  return asked.areas;
}

}  // namespace doorstep
