#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "bridges/user_info.h"
#include "cloud/archive/game_data.h"
#include "platform/base/signal.h"
#include "platform/scene/routine.h"
#include "platform/storage/saved.h"
#include "ui/base/singleton.h"

namespace doorstep {

enum class eServerAccountState { None, AccountLogin, AccountLoginSuccess, AccountLoginFail };
enum class eServerSaveDataState { LoadingData, LoadFail, SavingData, SaveFail, Idle };
enum class eServerWXState { None, WXLogin, WXLoginSuccess, WXLoginFail };

// The cloud-save controller, which lasts for the run. Each frame it follows a login to the
// platform's account with one to the game server, and sees whether an automatic upload is due.
class ServerDataHelper final : public DontDestroyOnLoadSingletonScript<ServerDataHelper> {
 public:
  using AccountCallback = std::function<void(eServerAccountState)>;

  // The account whose data this device last saved or applied. While empty nothing uploads itself.
  static constexpr SavedString LastSaveAccount{"LastSaveAccountKey"};

  // The platform's account

  // The answer is picked up in a later frame.
  void LoginWX();
  eServerWXState CurWXState() const { return cur_wx_state_; }
  void SetCurWXState(eServerWXState state) { cur_wx_state_ = state; }
  static const std::optional<UserInfo>& GetUserInfo();
  // The platform user's account on the game server, or "" with no user.
  static std::string CurAccount();
  // Signs out of both, on this device.
  void Reset();

  // The ways in which a login can fail.
  void WXLoginErrorCallback() { FailLogin("WXLoginErrorCall"); }
  void WXRequestLoginErrorCallback() { FailLogin("WXRequestLoginError"); }
  void WXRefreshAccessTokenErrorCallback() { FailLogin("WXRefreshAccessTokenError"); }
  void WXRequestUserInfoErrorCallback() { FailLogin("WXRequestUserInfoError"); }

  Action WXLoginSuccessCallback;
  Signal<> OnWXLoginErrorHandle;

  // The game server

  // The callback hears every change of state until the next sign-in.
  void LoginAccount(const std::string& account, bool need_tip, AccountCallback callback = {});
  // As the platform's user, unless there is none or a sign-in is under way.
  void LoginAccount();
  void LoginLastAccount();
  // At the start of every district.
  void InitWXSdk() { LoginLastAccount(); }
  eServerAccountState CurAccountState() const { return cur_account_state_; }
  void SetCurAccountState(eServerAccountState state);

  AccountCallback AccountLoginStateChangeHandle;

  // Uploads

  // After something that the player would hate to lose.
  void SaveDataByAuto();
  void SaveDataNextFrame() { seconds_since_check_ = interval_time_; }
  eServerSaveDataState CurServerSaveState() const { return cur_server_save_state_; }
  void SetCurServerSaveState(eServerSaveDataState state) { cur_server_save_state_ = state; }
  // When the copy last downloaded was made, in the server's words.
  const std::string& LastSaveTime() const { return last_save_time_; }
  void SetLastSaveTime(std::string time) { last_save_time_ = std::move(time); }
  static bool UserGZip() { return false; }

  // Uploads every record that changed and then the archive. Starts only when signed in and idle;
  // OnSaveCallback hears how it ended.
  void SaveData();
  // Downloads the archive and the records that changed, and touches nothing in the game. Starts
  // only when signed in and idle; OnLoadCallback hears how it ended.
  void LoadData();
  // Writes the newest copy into the saved game, behind the wait panel and with the clock stopped,
  // and starts again at the title. The saved game changes on the disk only as a whole, once the
  // title is loading. Refused without a copy, for a copy that was never uploaded, and while a save,
  // a load or another apply runs.
  bool ApplyServerGameData();
  bool Applying() const { return applying_; }
  // Declares that the server holds none of the records.
  void DefaultOtherData();

  bool HasNewestServerData() const { return newest_game_data_ != nullptr; }
  const GameData* NewestServerData() const { return newest_game_data_.get(); }
  // The newest copy's upload time, in binary date-time form; 0 with none.
  int64_t GetLastSaveTime() const;

  Action OnBeginApplyDataCallback;
  std::function<void(int)> OnLoadCallback;
  std::function<void(int)> OnSaveCallback;

  // The whole-game archive

  // Fills the save copy from the saved game and gives its text.
  std::string GetGameData();
  // Reads a downloaded archive, plain or compressed, into a scratch copy. Only when the whole text
  // reads does it become the newest copy and are the synced stamps it names taken: 0. Otherwise 1,
  // and the newest copy and the stamps are as they were.
  int ParseGameData(std::string_view text);
  // None until a save or a load has filled one.
  const GameData* SaveGameData() const { return save_game_data_.get(); }
  const GameData* NewestGameData() const { return newest_game_data_.get(); }
  // After a successful upload the newest copy is what was sent.
  void KeepUploadedGameData();

  // Starts the game again from the boot scene, which rebuilds everything from the saved game.
  void RestartGame();
  // "CommonTip_13" waits for the title screen that the restart after an apply opens.
  bool TipOnTitlePending() const { return tip_on_title_; }

  // Asks to join the players' group.
  void OneKeyAddGroup();

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void FollowPlatformLogin();
  void OnPlatformUser(const UserInfo& user);
  void FailLogin(std::string_view reason);
  bool CanAutoSave() const;
  void AskToAutoSave();
  void AutoSaveDataCallback(int result, const std::string& data);
  void ShowTipOnTitle();
  // A decoded archive read whole into a copy of the newest, or none.
  std::unique_ptr<GameData> ReadArchive(std::string_view plain) const;

  // The sequences. Each ends through its handler, which a sign-in calls with 1 at once.
  Routine StartSaveData(int serial);
  Routine StartLoadData(int serial);
  Routine ApplyRoutine(GameData copy);
  void OnSaveFinished(int code);
  void OnLoadFinished(int code);
  // Ends the save or load that runs, with 1.
  void EndSequence();
  bool SequenceLives(int serial) const { return serial == sequence_serial_; }

  eServerSaveDataState cur_server_save_state_ = eServerSaveDataState::Idle;
  eServerWXState cur_wx_state_ = eServerWXState::None;
  eServerAccountState cur_account_state_ = eServerAccountState::None;
  int sign_in_serial_ = 0;  // Tells the sign-in that counts from those given up.
  double interval_time_ = 0;
  double seconds_since_check_ = 0;
  int sequence_serial_ = 0;  // Tells the sequence that runs from those that were ended.
  RoutineHandle sequence_;
  bool applying_ = false;
  bool tip_on_title_ = false;
  std::string last_save_time_;
  std::unique_ptr<GameData> save_game_data_;
  std::unique_ptr<GameData> newest_game_data_;
};

}  // namespace doorstep
