#pragma once

#include "platform/base/ref.h"

namespace doorstep {

class CanvasGroup;
class Object;

// The opening and closing that panels share. The clips play on `ani_root`, or with none on `panel`.
namespace UIPanelAni {

inline constexpr float kFadeInSeconds = 0.3f;
inline constexpr float kCloseSeconds = 0.9f;

void OpenPanel(Object& panel, Ref<Object> ani_root);
// `on_finish` vanishes with the panel.
void PlayCoseAni(Object& panel, Ref<Object> ani_root, Action on_finish);
// Plays the closing of an active panel, and then switches it off.
void ClosePanel(Object& panel, Ref<Object> ani_root);

void ShowCanvasGroup(Ref<CanvasGroup> group);
void HideCanvasGroup(Ref<CanvasGroup> group);

}  // namespace UIPanelAni
}  // namespace doorstep
