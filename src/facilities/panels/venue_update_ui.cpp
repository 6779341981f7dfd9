/*
 * Fills the widgets of a venue's upgrade panel and has its button checked again at a steady
 * interval. ShowPieceCard puts a piece on the card and stores its price in need_coin_, and
 * ShowAffordable then colours that price and enables or disables the button. The purchase, the
 * stage change, the recheck and the closing are left to the derived panel, which OnCreate's
 * handlers, OnUpdate and OnPhysicsExitClick call into.
 */
#include "facilities/panels/venue_update_ui.h"

#include "core/camera/camera_move_controller.h"
#include "core/sound/sound_manager.h"
#include "platform/audio/audio_emitter.h"
#include "platform/base/clock.h"
#include "platform/base/strings.h"
#include "save/values/game.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace {

constexpr Color kAffordable = Color::Rgb(0x58AF0F);
constexpr Color kUnaffordable = Color::Rgb(0xAE1D24);
constexpr float kRefreshSeconds = 1;

}  // namespace

void VenueUpdateUI::OnCreate() {
  upgrade_btn_->OnClick(this, &VenueUpdateUI::OnUpdateFurnitureClick);
  stage_change_confirm_->OnClick(this, &VenueUpdateUI::OnClickComfirmUpgradeStage);
}

void VenueUpdateUI::Follow(Ref<Object> target) {
  if (target) CameraMoveController::Instance()->SetFollower(target);
}

Sprite VenueUpdateUI::FurnitureIcon(std::string_view name) {
  const std::string scene = ToString(GameDataManager::CurrentSceneID());
  // For scene 3 and the name "Sofa" this looks up "Scene3/FurnitureIcon/Sofa" first.
  if (const Sprite icon = Sprite::Find("Scene" + scene + "/FurnitureIcon/" + std::string(name))) {
    return icon;
  }
  return Sprite::Find("Common/FurnitureIcon/" + std::string(name));
}

void VenueUpdateUI::ShowCompletion(int percent, float fill) {
  progress_txt_->SetContent(ToString(percent) + "%");
  progress_img_->SetFillAmount(fill);
}

void VenueUpdateUI::ShowPieceCard(std::string_view name_key, std::string_view about_key,
                                  std::string_view icon, std::optional<float> next_price) {
  furniture_name_->SetContent(Tr(name_key));
  furniture_des_->SetContent(Tr(about_key));
  // With no picture under either path the card keeps the sprite it had.
  if (const Sprite picture = FurnitureIcon(icon)) furniture_icon_->SetSprite(picture);
  // The button and the top-level mark exclude each other: without a price the button hides and
  // need_coin_ becomes 0.
  upgrade_btn_->SetActive(next_price.has_value());
  top_level_->SetActive(!next_price);
  need_coin_ = next_price.value_or(0);
  need_coin_text_->SetContent(ToString(need_coin_, "N0"));
}

void VenueUpdateUI::ShowAffordable(bool affordable) {
  upgrade_btn_->SetInteractable(affordable);
  need_coin_text_->SetColor(affordable ? kAffordable : kUnaffordable);
}

void VenueUpdateUI::ReleaseSheet() {
  if (const Ref<CameraMoveController> camera = CameraMoveController::Instance()) {
    camera->SetFollower(nullptr);
  }
  event_emitter_->Stop();
  Close();
  SoundManager::PlaySound("UI/UI_click_normal");
}

void VenueUpdateUI::OnPhysicsExitClick() {
  stage_change_ui_->ActiveSelf() ? OnClickComfirmUpgradeStage() : OnCloseUIClick();
}

void VenueUpdateUI::OnUpdate() {
  update_time_ += Clock::Delta();
  if (update_time_ < kRefreshSeconds) return;
  // The overshoot is dropped, not carried over: with frames of 0.4 s the third reaches 1.2 and
  // refreshes, and counting starts again from 0.
  update_time_ = 0;
  RefreshUpdateBtnState();
}

}  // namespace doorstep
