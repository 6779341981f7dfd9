/*
 * Moves an old account's copy into this game through a chain of server replies: check the account,
 * prove ownership, sign in as the old account, download, record the move, apply. Each step starts
 * the next from its callback, and a failure ends in a dialog that retries from the top or gives
 * up. signed_in_as_old_ records whether the current account has been signed out, which decides if
 * giving up needs a restart. The cloud controller does the signing in, loading and applying, so
 * its callbacks are borrowed and must be handed back empty.
 */
#include "cloud/transfer/server_data_transfer_helper.h"

#include "platform/base/log.h"
#include "save/client/net_dao.h"
#include "ui/base/tr.h"
#include "ui/dialogs/second_confirm_ui.h"
#include "ui/dialogs/wait_ui.h"
#include "ui/feedback/common_tips_ui.h"
#include "wire/system_code.h"

namespace doorstep {

REGISTER_COMPONENT(ServerDataTransferHelper);

namespace {

ServerDataHelper& Cloud() { return *ServerDataHelper::Instance(); }

bool CloudIdle() {
  const ServerDataHelper& cloud = Cloud();
  // A sign-in counts as busy because its success starts a load.
  return cloud.CurServerSaveState() == eServerSaveDataState::Idle && !cloud.Applying() &&
         cloud.CurAccountState() != eServerAccountState::AccountLogin;
}

void CloseWait() {
  if (!WaitUI::InstanceIsNull()) WaitUI::Instance()->CloseWaitUI();
}

}  // namespace

void ServerDataTransferHelper::OnCreate() { GetObject().SetName("ServerDataTransfer"); }

void ServerDataTransferHelper::TransferData(const std::string& open_id, const std::string& code) {
  // Stays true while an error dialog is open, so a second request cannot overwrite the ids that a
  // retry uses.
  if (transferring_) return;
  if (!CloudIdle()) {
    // A save or load under way would go on as the old account.
    ShowTip(Tr("DataTransfer_Busy"));
    return;
  }
  _oldOpenId = open_id;
  // Must be read now: signing in as the old account resets the platform user from which this name
  // is built.
  _newUserAccount = ServerDataHelper::CurAccount();
  transfer_code_ = code;
  transferring_ = true;
  signed_in_as_old_ = false;
  Begin();
}

// Also the entry for a retry, which reuses the stored ids and code and leaves signed_in_as_old_ as
// it was.
void ServerDataTransferHelper::Begin() {
  WaitUI::Instance()->InitUI(false);
  LoginNetDao::CheckAccount(_oldOpenId + "scene1",
                            Bind(this, &ServerDataTransferHelper::OnCheckAccount));
}

void ServerDataTransferHelper::OnCheckAccount(int code) {
  if (code == SystemCode::ACCOUNT_BAN)
    return ShowErrorTipsConfirm(Tr("DataTransfer_Banned"), false);
  if (code == SystemCode::ACCOUNT_NOT_EXIST) {
    // False on a first pass, when nothing has changed on the device and closing the dialog is
    // enough; true on a retry made after the sign-out.
    return ShowErrorTipsConfirm(Tr("DataTransfer_NoAccount"), signed_in_as_old_);
  }
  if (code != SystemCode::SUCCESS) return OnNetworkError(signed_in_as_old_);
  // The old account's owner proves that it may be taken with the code its account view shows.
  TransferNetDao::Prove(_oldOpenId + "scene1", transfer_code_,
                        Bind(this, &ServerDataTransferHelper::OnProveOwnership));
}

void ServerDataTransferHelper::OnProveOwnership(int code) {
  if (code == SystemCode::TRANSFER_CODE_WRONG) {
    return ShowErrorTipsConfirm(Tr("DataTransfer_WrongCode"), signed_in_as_old_);
  }
  if (code == SystemCode::TRANSFER_LOCKED) {
    return ShowErrorTipsConfirm(Tr("DataTransfer_Locked"), signed_in_as_old_);
  }
  if (code != SystemCode::SUCCESS) return OnNetworkError(signed_in_as_old_);
  // The current account is signed out only after the proof, so a wrong code on the first pass
  // costs the player nothing.
  LoginOldAccount();
}

void ServerDataTransferHelper::LoginOldAccount() {
  signed_in_as_old_ = true;
  ServerDataHelper& cloud = Cloud();
  // Resetting also empties LastSaveAccount, which keeps this device's game from uploading itself
  // to the old account. It comes before the load callback is set, so that a sequence ended here is
  // not taken for a failed transfer.
  cloud.Reset();
  cloud.OnLoadCallback = Bind(this, &ServerDataTransferHelper::OnLoadCallback);
  cloud.LoginAccount(_oldOpenId + "scene1", false,
                     Bind(this, &ServerDataTransferHelper::OnLoginStateChange));
}

void ServerDataTransferHelper::OnLoginStateChange(eServerAccountState state) {
  // Success needs no step here: the controller then loads by itself, and OnLoadCallback carries
  // on.
  if (state == eServerAccountState::AccountLoginFail) OnNetworkError(true);
}

void ServerDataTransferHelper::OnLoadCallback(int code) {
  if (code != SystemCode::SUCCESS) return OnNetworkError(true);
  const ServerDataHelper& cloud = Cloud();
  // Reset cleared the time and only a load that found an archive sets it, so an empty one means
  // that the account never uploaded.
  if (cloud.LastSaveTime().empty() || !cloud.NewestServerData()) {
    return ShowErrorTipsConfirm(Tr("DataTransfer_NoData"), true);
  }
  if (cloud.NewestServerData()->SerialId > 1) {
    return ShowErrorTipsConfirm(Tr("DataTransfer_CannotMove"), true);
  }
  // Read and written while signed in as the old account, so the record of where it moved stays
  // with that account.
  DataNetDao::Load(kBindNewAccount, Bind(this, &ServerDataTransferHelper::OnLoadBindRecord));
}

void ServerDataTransferHelper::OnLoadBindRecord(int code,
                                                const std::optional<UserDataEntity>& record) {
  if (code != SystemCode::SUCCESS) return OnNetworkError(true);
  // A second move to the same account is allowed.
  if (record && !record->content.empty() && record->content != _newUserAccount) {
    return ShowErrorTipsConfirm(Tr("DataTransfer_Moved"), true);
  }
  DataNetDao::Save(kBindNewAccount, _newUserAccount,
                   Bind(this, &ServerDataTransferHelper::OnSaveBindRecord));
}

void ServerDataTransferHelper::OnSaveBindRecord(int code) {
  if (code != SystemCode::SUCCESS) return OnNetworkError(true);
  // The move is recorded before it is applied. If the apply then fails, a new attempt to the same
  // account still gets through the check above.
  Apply();
}

void ServerDataTransferHelper::Apply() {
  ServerDataHelper& cloud = Cloud();
  // Both handlers are emptied first, because Reset reports a change of state and neither may call
  // back into a transfer that is ending.
  cloud.AccountLoginStateChangeHandle = {};
  cloud.OnLoadCallback = {};
  cloud.Reset();
  CloseWait();
  if (!cloud.ApplyServerGameData()) {
    // The copy was checked above, so this is a fault; the old account is still signed in.
    LogError("The moved copy could not be applied");
    return OnFailTransfer();
  }
  // After the restart the current account signs in, and its first automatic check uploads.
  ServerDataHelper::LastSaveAccount.Set(_newUserAccount);
  cloud.SaveDataNextFrame();
  Forget();
}

void ServerDataTransferHelper::OnNetworkError(bool restart_game) {
  CloseWait();
  const std::string text = Tr("DataTransfer_NetworkError");
  LogError("{}", text);
  SecondConfirmUI::Instance()->InitUI(ConfirmMessageType::ConfirmCancel, Tr("DataTransfer_Title"),
                                      text, Tr("DataTransfer_Retry"), Tr("Common_Cancel"),
                                      Bind(this, [this, restart_game](bool retry) {
                                        // Starts again at the account check, whichever step
                                        // failed.
                                        if (retry) return Begin();
                                        if (restart_game) return OnFailTransfer();
                                        Forget();
                                      }));
}

void ServerDataTransferHelper::ShowErrorTipsConfirm(const std::string& tip, bool restart_game) {
  CloseWait();
  LogError("{}", tip);
  SecondConfirmUI::Instance()->InitUI(ConfirmMessageType::Confirm, Tr("DataTransfer_Title"), tip,
                                      Tr("DataTransfer_Confirm"), "",
                                      Bind(this, [this, restart_game](bool) {
                                        // The dialog has a single button, so its answer is
                                        // ignored: asking again would not change a refusal of this
                                        // kind.
                                        if (restart_game) return OnFailTransfer();
                                        Forget();
                                      }));
}

void ServerDataTransferHelper::OnFailTransfer() {
  ServerDataHelper& cloud = Cloud();
  cloud.AccountLoginStateChangeHandle = {};
  cloud.OnLoadCallback = {};
  // Signs out of the old account and leaves no last account, so the restart does not sign in by
  // itself. The saved game has not been replaced, and the title starts from it.
  cloud.Reset();
  Forget();
  cloud.RestartGame();
}

void ServerDataTransferHelper::Forget() {
  transferring_ = false;
  signed_in_as_old_ = false;
  // The code serves one transfer and is not kept; the two account names may stay, as the next
  // TransferData overwrites them.
  transfer_code_.clear();
}

}  // namespace doorstep
