/*
 * Turns taps on the landlord and his lodge into speech, and keeps the figures in the right skin. A
 * press stores the pointer's position and the release filters the tap; then the subclass may claim
 * it through TakeTap, and only an unclaimed tap plays the voice and shows a line. The lodge
 * dresses its figures again when it is enabled, when the language changes and when the day
 * changes.
 */
#include "rooms/landlord/landlord_room_info.h"

#include "characters/rich_man/rich_man_manager.h"
#include "core/language/language_manager.h"
#include "core/lc_helper.h"
#include "core/session/time_manager.h"
#include "core/sound/sound_manager.h"
#include "events/festivals/festival.h"
#include "events/festivals/festival_manager.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/base/clock.h"
#include "platform/base/strings.h"
#include "platform/render/collider.h"
#include "platform/scene/input.h"
#include "rooms/landlord/landlord_talking_manager.h"
#include "ui/framework/float_canvas_event.h"

namespace doorstep {
namespace {

constexpr double kSecondsBetweenTaps = 0.1;
constexpr float kTapSlack = 0.1f;  // Pixels.

std::string_view VoiceFor(LanguageType language) {
  switch (language) {
    case LanguageType::Chinese_CHS:
    case LanguageType::Chinese_TC:
      return "NPCs/NPC_Landlord_Click";
    case LanguageType::Japanese:
      return "NPCs/NPC_Landlord_Click_Japan";
    case LanguageType::Korean:
      return "NPCs/NPC_Landlord_Click_Korea";
    default:
      return "NPCs/NPC_Landlord_Click_Sea";
  }
}

}  // namespace

REGISTER_COMPONENT(LandlordStateData);
REGISTER_COMPONENT(LandlordRoomInfo);

void DressLandlord(Object& figure, bool festive) {
  const Ref<SkeletonAnimation> rig = figure.Get<SkeletonAnimation>();
  if (!rig) return;
  rig->SetSkin(festive ? "sd_bzp" : "bzp");
  // Slots keep the attachments they had until they are reset, so without this parts of the former
  // skin could stay on show.
  rig->SetSlotsToSetupPose();
}

void LandlordTapTarget::OnCreate() {
  collider_->pressed.Add(this, [this] { mouse_position_ = Input::PointerPosition(); });
  collider_->released.Add(this, &LandlordTapTarget::OnRelease);
}

void LandlordTapTarget::OnRelease() {
  // The time is stored only when he speaks, so a tap that was dropped or claimed does not delay
  // the next one.
  if (Clock::Now() - last_show_click_time_ < kSecondsBetweenTaps) return;
  if (Input::PointerCancelled()) return;
  // A pointer that moved between press and release was dragging, not tapping.
  if (glm::distance(Input::PointerPosition(), mouse_position_) > kTapSlack) return;
  // TakeTap must come last: it acts on the tap as well as answering, so it may not run for a tap
  // that belongs to the UI.
  if (FloatCanvasEvent::IsShowingCanvas() || LC_Helper::IsOverUIGameObject() || TakeTap()) return;
  SoundManager::PlaySound(VoiceFor(LanguageManager::Instance().CurLanguageType()));
  if (const auto landlord = LandlordTalkingManager::Instance()) landlord->ShowClickTalking();
  last_show_click_time_ = Clock::Now();
}

void LandlordStateData::RefreshLandlordSkin() {
  DressLandlord(GetObject(), FestivalManager::bFestivalTime());
}

// In festival time, until its gift is taken, she hands it out before she speaks.
bool LandlordStateData::TakeTap() { return OfferFestivalGift(); }

void LandlordRoomInfo::OnCreate() {
  // The base connects the collider; without this call the lodge would not react to taps.
  LandlordTapTarget::OnCreate();
  LanguageManager::Instance().on_language_change.Add(this, &LandlordRoomInfo::ResetSkeleton);
  TimeManager::Instance().OnDayChangeHandler.Add(this, &LandlordRoomInfo::RefreshSkin);
}

void LandlordRoomInfo::ResetSkeleton() {
  for (const Ref<LandlordStateData>& figure : charactors_) figure->SetActive(true);
  RefreshSkin();
}

void LandlordRoomInfo::RefreshSkin() {
  for (const Ref<LandlordStateData>& figure : charactors_) figure->RefreshLandlordSkin();
}

// The rich man goes first, and a tap on him is claimed even when there is no manager to open his
// panel. A tap that hits neither figure is left unclaimed, so the landlord speaks.
bool LandlordRoomInfo::TakeTap() {
  const bool rich_man = LC_Helper::CheckMouseClickTarget(
      [](const std::string& name, Collider&) { return Contains(name, "RichMan"); });
  if (rich_man) {
    if (const Ref<RichManManager> manager = RichManManager::Instance()) manager->ShowRichManUI();
    return true;
  }
  const bool landlord = LC_Helper::CheckMouseClickTarget(
      [](const std::string& name, Collider&) { return Contains(name, "LandLord"); });
  // The gift is offered only if the tap hit the landlord himself.
  return landlord && OfferFestivalGift();
}

}  // namespace doorstep
