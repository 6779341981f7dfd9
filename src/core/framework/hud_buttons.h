#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/base/math.h"

namespace doorstep {

// What a button of the HUD opens, declared once in the folder of the panel it opens, so that a new
// button edits no list of the HUD's:
//
//   DOORSTEP_HUD_BUTTON(Missions, "Missions", [] { MissionUI::Instance()->InitUI(); });
//
// The path is the button's below the HUD (Prefabs/UI/MainUI). The HUD binds every one as it is
// made; the buttons whose work is the HUD's own, it binds itself.
struct HudButton {
  std::string_view path;
  void (*on_click)();
};

// Lives for the whole program, as the components' registry does. Returns true, so that it can
// initialise a static.
bool RegisterHudButton(std::string_view path, void (*on_click)());

// Every registered button, by path.
const std::vector<HudButton>& HudButtons();

// Where the HUD's shown buttons are on the screen, in pixels. What floats over the world, as a
// speech bubble does, keeps clear of them. The HUD answers while it is up; with no HUD there are
// none.
void AnswerHudButtonAreas(std::function<std::vector<Rect>()> areas);
const std::vector<Rect>& HudButtonAreas();

// Write it once, at namespace scope in a .cpp file of the feature's own folder.
#define DOORSTEP_HUD_BUTTON(Name, path, ...)                          \
  [[maybe_unused]] static const bool hud_button_##Name##_registered = \
      ::doorstep::RegisterHudButton(path, __VA_ARGS__)

}  // namespace doorstep
