/*
 * Holds back the Continue button while a countdown runs, then leads on to the panel that asks for
 * the old account. Init arms the countdown, OnUpdate runs it, and _bTimer marks it as unfinished
 * for both the update and the click.
 */
#include "cloud/transfer/data_transfer_attention_ui.h"

#include "cloud/transfer/data_transfer_ui.h"
#include "core/sound/sound_manager.h"
#include "platform/base/clock.h"
#include "ui/base/tr.h"

namespace doorstep {

REGISTER_COMPONENT(DataTransferAttentionUI);

void DataTransferAttentionUI::OnCreate() {
  comfirm_buttom_->OnClick(this, &DataTransferAttentionUI::OnConfirmTransferClick);
  cancel_->OnClick(this, &DataTransferAttentionUI::OnCancelClick);
}

void DataTransferAttentionUI::Init() {
  comfirm_buttom_->SetInteractable(false);
  _bTimer = true;
  _lastCheckTime = 1;
  ShowWaitTime();
}

void DataTransferAttentionUI::ShowWaitTime() {
  comfirm_button_text_->SetContent(_waitTime > 0 ? Tr("DataTransfer_ContinueIn", _waitTime)
                                                 : Tr("DataTransfer_Continue"));
}

void DataTransferAttentionUI::OnUpdate() {
  if (!_bTimer) return;
  // Counted in the frames' own time, so that a paused game still lets the player on.
  _lastCheckTime -= Clock::UnscaledDelta();
  // Takes off at most one per frame and drops the remainder, so a step lasts slightly over a
  // second and a three-second frame still counts as one. From 5 the label goes 4, 3, 2, 1, then
  // plain Continue.
  if (_lastCheckTime < 0 && _waitTime > 0) {
    _lastCheckTime = 1;
    --_waitTime;
    ShowWaitTime();
  }
  if (_waitTime <= 0) {
    _bTimer = false;
    comfirm_buttom_->SetInteractable(true);
  }
}

void DataTransferAttentionUI::OnConfirmTransferClick() {
  // Guards the public handler as well as the disabled button.
  if (_bTimer) return;
  PlayClickSound();
  DataTransferUI::Instance()->Init();
  Close();
}

void DataTransferAttentionUI::OnCancelClick() {
  SoundManager::PlaySound("UI/UI_click_normal");
  Close();
}

}  // namespace doorstep
