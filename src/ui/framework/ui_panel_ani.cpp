/*
 * Starts one of two fixed clips for a panel's opening or closing, and fades canvas groups with
 * tweens. A close is timed by a fixed delay and not by the clip, so the panel stays active until
 * kCloseSeconds have passed.
 */
#include "ui/framework/ui_panel_ani.h"

#include "platform/animation/clip_player.h"
#include "platform/animation/tween.h"
#include "platform/canvas/graphic.h"
#include "ui/base/delay.h"

namespace doorstep::UIPanelAni {
namespace {

void PlayClip(Object& panel, const Ref<Object>& ani_root, std::string_view clip) {
  const Ref<ClipPlayer> player = (ani_root ? *ani_root : panel).GetOrAdd<ClipPlayer>();
  player->SetAutoPlay(false);
  player->Play(clip);
}

void Fade(const Ref<CanvasGroup>& group, float from, float to, float seconds) {
  // A fade still running would go on writing the alpha against the new one.
  Tweens::Kill(group);
  group->SetAlpha(from);
  Tweens::Fade(group, to, seconds);
}

}  // namespace

void OpenPanel(Object& panel, Ref<Object> ani_root) {
  // Before the clip, so that it plays on an active panel.
  panel.SetActive(true);
  PlayClip(panel, ani_root, "Animations/UI/UI_MoveIn");
}

void PlayCoseAni(Object& panel, Ref<Object> ani_root, Action on_finish) {
  PlayClip(panel, ani_root, "Animations/UI/UI_MoveOut");
  // Not on the district's clock: that stands still at times, and the panel would block all taps.
  DelayCallExtention::Delay(&panel, std::move(on_finish), kCloseSeconds);
}

void ClosePanel(Object& panel, Ref<Object> ani_root) {
  // The reference in the callback holds, since the delay ends with the panel.
  if (panel.Active()) PlayCoseAni(panel, ani_root, [&panel] { panel.SetActive(false); });
}

void ShowCanvasGroup(Ref<CanvasGroup> group) { Fade(group, 0, 1, kFadeInSeconds); }
void HideCanvasGroup(Ref<CanvasGroup> group) { Fade(group, 1, 0, kCloseSeconds); }

}  // namespace doorstep::UIPanelAni
