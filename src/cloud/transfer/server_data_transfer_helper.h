#pragma once

#include <optional>
#include <string>

#include "cloud/server_data_helper.h"
#include "save/client/net_dao.h"
#include "ui/base/singleton.h"

namespace doorstep {

// Moves the cloud copy of an old account onto the player's current one: checks the old account,
// proves with the code that its owner gave that it may be taken, signs in to it, downloads its
// copy, marks it as moved and applies the copy, which restarts the game. The first automatic
// upload after the restart goes to the current account. Before the sign-in every refusal leaves
// the game as it was; after it every way out restarts the game.
class ServerDataTransferHelper final
    : public DontDestroyOnLoadSingletonScript<ServerDataTransferHelper> {
 public:
  // The record, on the old account, that names the account it was moved to.
  static constexpr char kBindNewAccount[] = "BindNewAccount";

  // Starts only while the cloud save is idle and no transfer runs.
  void TransferData(const std::string& open_id, const std::string& code);
  bool Transferring() const { return transferring_; }

 private:
  void OnCreate() override;

  void Begin();
  void OnCheckAccount(int code);
  void OnProveOwnership(int code);
  void LoginOldAccount();
  void OnLoginStateChange(eServerAccountState state);
  void OnLoadCallback(int code);
  void OnLoadBindRecord(int code, const std::optional<UserDataEntity>& record);
  void OnSaveBindRecord(int code);
  void Apply();

  void OnNetworkError(bool restart_game);
  void ShowErrorTipsConfirm(const std::string& tip, bool restart_game);
  void OnFailTransfer();
  void Forget();

  std::string _oldOpenId;
  std::string _newUserAccount;
  std::string transfer_code_;
  bool transferring_ = false;
  bool signed_in_as_old_ = false;  // From here every way out restarts the game.
};

}  // namespace doorstep
