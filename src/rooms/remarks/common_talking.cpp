#include "rooms/remarks/common_talking.h"

#include <algorithm>

#include "core/framework/hud_buttons.h"
#include "platform/base/format.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/render/camera.h"

namespace doorstep {
namespace {

constexpr float kAboveTenant = 3;
// Clear of a pet's head and of the puff that hides its jump off a piece, which an angry end makes
// just as the pet complains.
constexpr float kAbovePet = 2.2f;

std::string FacePath(const Speech& speech) {
  const char* speaker = !speech.pet_kind ? "Renter" : *speech.pet_kind == 0 ? "Cat" : "Dog";
  return Concat("UI/Talk/", speaker, speech.mood == Mood::Positive ? "Positive" : "Negative");
}

}  // namespace

REGISTER_COMPONENT(CommonTalking);

void CommonTalking::Show(Ref<Object> target, const Speech& speech) {
  Open(target, speech.pet_kind ? kAbovePet : kAboveTenant);
  talking_word_->SetContent(speech.text);
  emotion_icon_->SetActive(speech.mood != Mood::None);
  if (speech.mood != Mood::None) emotion_icon_->SetSprite(FacePath(speech));
  background_->SetSprite(speech.pet_kind ? "UI/Talk/PetBalloon" : "UI/Talk/Balloon");
  ShowBuff(speech.buff_rate);
  After(stay_time_, [this] { Release(); });
}

void CommonTalking::ShowBuff(std::optional<int> rate) {
  buff_trs_->SetActive(rate.has_value());
  if (rate) buff_text_->SetContent(Format("{0}%", *rate));
  const Color tint = rate ? *buff_color_ : *default_color_;
  background_->SetColor(tint);
  tail_->SetColor(tint);
}

void CommonTalking::OnFollowed() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  balloon_->SetAnchoredX(0);
  const Rect balloon = balloon_->WorldRect();
  const float scale = balloon.Width() / std::max(balloon_->Width(), 1.f);
  if (scale <= 0) return;  // Still opening from nothing.
  const View view = camera->CurrentView();
  const Rect seen = view.WorldRect();
  const float left = std::min(seen.min.x, seen.max.x);
  const float right = std::max(seen.min.x, seen.max.x);
  const float margin = 0.02f * (right - left);
  std::vector<Rect> buttons;
  for (const Rect& area : HudButtonAreas()) {
    const Vec2 a = view.ScreenToWorld(area.min);
    const Vec2 b = view.ScreenToWorld(area.max);
    buttons.push_back({glm::min(a, b) - margin, glm::max(a, b) + margin});
  }
  float shift = 0;
  if (balloon.Width() + 2 * margin <= right - left) {
    if (balloon.min.x < left + margin) shift = left + margin - balloon.min.x;
    if (balloon.max.x > right - margin) shift = right - margin - balloon.max.x;
    // Off the HUD's buttons too, towards the middle: the buttons stand along the edges.
    for (const Rect& button : buttons) {
      const Rect moved{balloon.min + Vec2(shift, 0), balloon.max + Vec2(shift, 0)};
      if (!moved.Overlaps(button)) continue;
      const bool on_the_right = button.min.x + button.max.x > left + right;
      shift += on_the_right ? button.min.x - moved.max.x : button.max.x - moved.min.x;
    }
    // No further than keeps the tail under the balloon: a speaker off the screen stays off it.
    const float most = std::max(balloon.Width() / 2 - 40 * scale, 0.f);
    shift = std::clamp(shift, -most, most);
    if (shift != 0) balloon_->SetAnchoredX(shift / scale);
  }
  // A line that would still lie over a button waits unseen until its speaker moves clear.
  const Rect moved{balloon.min + Vec2(shift, 0), balloon.max + Vec2(shift, 0)};
  const bool covers =
      std::ranges::any_of(buttons, [&](const Rect& b) { return moved.Overlaps(b); });
  if (const Ref<CanvasGroup> group = GetObject().Get<CanvasGroup>())
    group->SetAlpha(covers ? 0 : 1);
}

void CommonTalking::HoldIn(Owner holder, Ref<CommonTalking>& member) {
  member = this;
  on_before_release.Add(holder, [this, &member](Ref<CommonPoolObj>) {
    if (member == Ref<CommonTalking>(this)) member = nullptr;
  });
}

Ref<CommonTalking> CommonTalkingPool::ShowAtPos(Ref<Object> target, const Speech& speech) {
  const Ref<CommonTalking> bubble = GetFromPool();
  if (bubble) bubble->Show(target, speech);
  return bubble;
}

}  // namespace doorstep
