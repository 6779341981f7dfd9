/*
 * Passes the typed open id and code to the transfer helper, which does all the work and reports
 * the outcome.
 */
#include "cloud/transfer/data_transfer_ui.h"

#include "cloud/transfer/server_data_transfer_helper.h"
#include "core/sound/sound_manager.h"
#include "platform/base/strings.h"
#include "ui/base/tr.h"
#include "ui/dialogs/second_confirm_ui.h"

namespace doorstep {

REGISTER_COMPONENT(DataTransferUI);

void DataTransferUI::OnCreate() { confirm_->OnClick(this, &DataTransferUI::OnComfirmBtnClick); }

void DataTransferUI::OnComfirmBtnClick() {
  PlayClickSound();
  const std::string open_id = open_id_input_field_->Content();
  // Only the id is tested here; an empty code goes on and is left to the server's proof step. The
  // panel stays open, so the player can correct the entry.
  if (open_id.empty()) {
    SecondConfirmUI::Instance()->InitUI(ConfirmMessageType::Confirm, Tr("DataTransfer_Title"),
                                        Tr("DataTransfer_EnterOpenId"), Tr("DataTransfer_Confirm"),
                                        "");
    return;
  }
  ServerDataTransferHelper::Instance()->TransferData(open_id, code_input_field_->Content());
}

void DataTransferUI::OnCloseButtonClick() {
  SoundManager::PlaySound("UI/UI_click_normal");
  Close();
}

}  // namespace doorstep
