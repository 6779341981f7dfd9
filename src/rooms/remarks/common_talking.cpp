#include "rooms/remarks/common_talking.h"

#include <algorithm>

#include "core/framework/hud_clearance.h"
#include "platform/base/format.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"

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
  balloon_->SetAnchoredX(0);
  const Rect balloon = balloon_->WorldRect();
  const float scale = balloon.Width() / std::max(balloon_->Width(), 1.f);
  if (scale <= 0) return;  // Still opening from nothing.
  // No further than keeps the tail under the balloon: a speaker off the screen stays off it.
  const HudClearance clear =
      ClearOfTheHud(balloon, std::max(balloon.Width() / 2 - 40 * scale, 0.f));
  if (clear.shift != 0) balloon_->SetAnchoredX(clear.shift / scale);
  if (const Ref<CanvasGroup> group = GetObject().Get<CanvasGroup>())
    group->SetAlpha(clear.covered ? 0 : 1);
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
