/*
 * Follows a platform login with a sign-in to the game server, starts a download once that
 * succeeds, and decides when the game uploads itself. OnUpdate polls the login state and runs the
 * save timer; server replies come back through callbacks, and a serial number drops those of a
 * sign-in that was given up. LastSaveAccount gates automatic saving: a change of account empties
 * it, and a successful save or an apply can fill it again. The sequences share this object's state
 * and copies of the game, so a sign-in ends a running save or load before it drops those copies.
 */
#include "cloud/server_data_helper.h"

#include "cloud/district_server_data.h"
#include "cloud/mission_building_server_data.h"

#include "bridges/mi_sdk_manager.h"
#include "bridges/wx_sdk.h"
#include "city/landmarks/land_mark_manager.h"
#include "city/prosperity/prosperity_level_manager.h"
#include "core/language/hardcore_manager.h"
#include "core/session/district_answers.h"
#include "core/session/game_manager.h"
#include "core/vals.h"
#include "decoration/missions/building_mission_manager.h"
#include "events/activities/tracker/activity_mission_manager.h"
#include "facilities/shopkeepers/leader_manager.h"
#include "notices/store_notice.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/scene/scene_manager.h"
#include "rooms/tenants/renter_star_manager.h"
#include "save/client/kex_gzip.h"
#include "save/client/net_dao.h"
#include "save/records/registry.h"
#include "save/records/synced_stamps.h"
#include "save/values/game.h"
#include "save/values/links.h"
#include "save/values/settings.h"
#include "settings/settings_panel.h"
#include "ui/base/tr.h"
#include "ui/dialogs/wait_ui.h"
#include "ui/feedback/common_tips_ui.h"
#include "wire/system_code.h"

namespace doorstep {

REGISTER_COMPONENT(ServerDataHelper);

namespace {

constexpr double kAutoSaveSeconds = 600;
constexpr double kDebugAutoSaveSeconds = 300;

bool SettingsAreOpen() { return SettingsPanelOpen(); }

}  // namespace

void ServerDataHelper::OnCreate() {
  GetObject().SetName("ServerDataHelper");
  // The interval must be set first, because SaveDataNextFrame copies it into the timer. Primed
  // that way, the timer passes its limit in the first eligible frame that adds time: 600 + 0.02 >
  // 600.
  interval_time_ = Vals::Instance().debug_mod ? kDebugAutoSaveSeconds : kAutoSaveSeconds;
  SaveDataNextFrame();
}

void ServerDataHelper::OnUpdate() {
  ShowStoreNotice();
  ShowTipOnTitle();
  if (GameDataManager::DoubleSpeedForChangeScene()) return;
  FollowPlatformLogin();

  // The timer stands still, without being reset, while the settings are open or CanAutoSave is
  // false.
  if (SettingsAreOpen() || !CanAutoSave()) return;
  seconds_since_check_ += Clock::UnscaledDelta();
  if (seconds_since_check_ > interval_time_) {
    // Cleared before the question goes out, so that a refusal costs a whole interval instead of a
    // new request in the next frame.
    seconds_since_check_ = 0;
    AskToAutoSave();
  }
}

// The platform's account

const std::optional<UserInfo>& ServerDataHelper::GetUserInfo() {
  return MiSDKManager::Instance()->GetUserInfo();
}

std::string ServerDataHelper::CurAccount() {
  // Open id "abc" gives "abcscene1". The transfer helper appends the same suffix itself, so the
  // two must change together.
  return GetUserInfo() ? GetUserInfo()->openid + "scene1" : "";
}

void ServerDataHelper::LoginWX() {
  // Set before the call, so that an error callback that came during MiLogin would not be
  // overwritten.
  cur_wx_state_ = eServerWXState::WXLogin;
  MiSDKManager::Instance()->MiLogin();
}

void ServerDataHelper::FollowPlatformLogin() {
  // FailLogin sets the state and leaves the tip to this poll; going back to None shows it once.
  if (cur_wx_state_ == eServerWXState::WXLoginFail) {
    ShowTip(HardcoreManager::RemoveHardCoreChannelBanWord(Tr("CommonTip_15")));
    cur_wx_state_ = eServerWXState::None;
  } else if (cur_wx_state_ == eServerWXState::WXLogin) {
    if (GetUserInfo()) {
      OnPlatformUser(*GetUserInfo());
    } else if (MiSDKManager::Instance()->LoginFailed()) {
      WXLoginErrorCallback();
    }
  }
}

void ServerDataHelper::OnPlatformUser(const UserInfo& user) {
  // Leaving WXLogin keeps the next frame from handling the same user again.
  cur_wx_state_ = eServerWXState::WXLoginSuccess;
  GameDataManager::UserOpenID.Set(user.openid);
  GameDataManager::MiUID.Set(user.openid);
  const std::string account = CurAccount();
  // The present sign-in is kept only when the account matches both the last saved name and the one
  // the network layer holds.
  if (account != LastSaveAccount() || account != DataNetManager::Instance().Account()) {
    // Without a name CanAutoSave is false, so this device's game does not upload itself over the
    // copy of the account now signing in.
    LastSaveAccount.Set("");
    // LoginAccount() does nothing in the AccountLogin state; None lets this user replace a sign-in
    // under way.
    SetCurAccountState(eServerAccountState::None);
    LoginAccount();
  }
  Call(WXLoginSuccessCallback);
}

void ServerDataHelper::FailLogin(std::string_view reason) {
  cur_wx_state_ = eServerWXState::WXLoginFail;
  LogError("{}", reason);
  OnWXLoginErrorHandle.Emit();
}

// Keeps newest_game_data_: a transfer resets the accounts first and then applies that copy.
void ServerDataHelper::Reset() {
  ++sign_in_serial_;
  // Must come before the state is set to Idle, since EndSequence returns at once when idle and the
  // routine would run on. A save or load that it ends still reports failure to its callback.
  EndSequence();
  cur_server_save_state_ = eServerSaveDataState::Idle;
  cur_wx_state_ = eServerWXState::None;
  last_save_time_.clear();
  SetCurAccountState(eServerAccountState::None);
  LastSaveAccount.Set("");
  GameDataManager::UserOpenID.Set("");
  MiSDKManager::Instance()->ResetUserInfo();
  if (const Ref<WXSDK> bridge = WXSDK::Instance()) bridge->ResetUserInfo();
}

// The game server

void ServerDataHelper::SetCurAccountState(eServerAccountState state) {
  // Stored before the call, so that a handler which asks for the state gets the new one.
  cur_account_state_ = state;
  Call(AccountLoginStateChangeHandle, state);
}

std::string ServerDataHelper::GetGameData() {
  // The filled copy is kept beside its text, because KeepUploadedGameData later takes it as what
  // the server holds.
  save_game_data_ = std::make_unique<GameData>(FillGameData());
  return WriteGameData(*save_game_data_);
}

std::unique_ptr<GameData> ServerDataHelper::ReadArchive(std::string_view plain) const {
  try {
    // Rows that an archive lacks keep what the last load read.
    auto scratch = newest_game_data_ ? std::make_unique<GameData>(*newest_game_data_)
                                     : std::make_unique<GameData>();
    // The namespace is needed: inside the class the plain name finds the one-argument member
    // instead.
    doorstep::ParseGameData(plain, *scratch);
    return scratch;
  } catch (const std::exception& error) {
    LogError("error msg: {}", error.what());
    return nullptr;
  }
}

int ServerDataHelper::ParseGameData(std::string_view text) {
  std::string plain;
  try {
    plain = Kex_GZIP::IsGZIPData(text) ? Kex_GZIP::Decompress(text) : std::string(text);
  } catch (const std::exception& error) {
    LogError("error msg: {}", error.what());
    return 1;
  }
  std::unique_ptr<GameData> scratch = ReadArchive(plain);
  if (!scratch) return 1;
  GameDataManager::ParseLoadJsonData(Json::Parse(plain));
  newest_game_data_ = std::move(scratch);
  return 0;
}

void ServerDataHelper::KeepUploadedGameData() {
  if (save_game_data_) newest_game_data_ = std::make_unique<GameData>(*save_game_data_);
}

// A call during another sign-in replaces it, and the handler set for the earlier one hears nothing
// more.
void ServerDataHelper::LoginAccount(const std::string& account, bool need_tip,
                                    AccountCallback callback) {
  // What runs ends first, so that none of its requests goes out as the new account.
  EndSequence();
  AccountLoginStateChangeHandle = std::move(callback);
  save_game_data_.reset();
  // ReadArchive starts from this copy, so one left from the previous account would fill the rows
  // that the new account's archive lacks.
  newest_game_data_.reset();
  GameDataManager::ClearCacheData();
  GameDataManager::ClearSceneServerData();
  if (need_tip) ShowTip(Tr("CommonTip_20"));
  SetCurAccountState(eServerAccountState::AccountLogin);

  // The serial is captured by value. If sign-in 5 starts while 4 is waiting, the reply to 4
  // compares 4 with 5 and is dropped.
  const auto on_reply = [this, need_tip, serial = ++sign_in_serial_](int code) {
    if (serial != sign_in_serial_) return;
    const bool signed_in = code == SystemCode::SUCCESS;
    // Comes before LoadData, which refuses to start in any state but AccountLoginSuccess.
    SetCurAccountState(signed_in ? eServerAccountState::AccountLoginSuccess
                                 : eServerAccountState::AccountLoginFail);
    if (code == SystemCode::DEVICE_NO_MATCH) {
      // Bound to the profile that made it: said even to a silent sign-in.
      ShowTip(Tr("CommonTip_AccountBound"));
    } else if (need_tip) {
      ShowTip(signed_in ? Tr("CommonTip_21") : Tr("CommonTip_14"));
    }
    if (signed_in) LoadData();
  };
  LoginNetDao::AccountLogin(account, Vals::Instance().app_version, Bind(this, on_reply));
}

void ServerDataHelper::LoginAccount() {
  if (GetUserInfo() && cur_account_state_ != eServerAccountState::AccountLogin) {
    LoginAccount(CurAccount(), true);
  }
}

void ServerDataHelper::LoginLastAccount() {
  // Signs in without the usual tips and with an empty callback, which replaces any handler set
  // earlier.
  if (!LastSaveAccount().empty()) LoginAccount(LastSaveAccount(), false);
}

// Uploads

bool ServerDataHelper::CanAutoSave() const {
  // A fresh sign-in is not enough: LastSaveAccount stays empty until a save succeeds or an apply
  // names the account.
  return cur_account_state_ == eServerAccountState::AccountLoginSuccess &&
         cur_server_save_state_ == eServerSaveDataState::Idle && GameManager::Instance() &&
         GameManager::AutoSaveOpend() == 1 && !LastSaveAccount().empty();
}

void ServerDataHelper::SaveDataByAuto() {
  // The account's name is all that it takes to sign in, so it stays out of the log.
  LogDebug("Automatic save: account state {}, save state {}", static_cast<int>(cur_account_state_),
           static_cast<int>(cur_server_save_state_));
  if (CanAutoSave()) AskToAutoSave();
}

// The server has the last word on each automatic save, so nothing is uploaded until its setting
// arrives.
void ServerDataHelper::AskToAutoSave() {
  GameConfigDao::Load("AutoSaveData", Bind(this, &ServerDataHelper::AutoSaveDataCallback));
}

void ServerDataHelper::AutoSaveDataCallback(int result, const std::string& data) {
  // The text "0" allows the upload and "1" stops it. The settings are tested again because the
  // player may have opened them while the request was out.
  if (result != SystemCode::SUCCESS || TryParseInt(data) != 0 || SettingsAreOpen()) return;
  SaveData();
}

void ServerDataHelper::OneKeyAddGroup() {
  // This is a full sign-in when a last account is known: it ends a running save or load, and its
  // success starts a download.
  LoginLastAccount();
  const GameDataManager::GroupKeys& keys = GameDataManager::QQGroupKeys();
  // Also when no app takes the group's key, so that the button never seems dead.
  if (keys.android_key.empty() || keys.ios_key.empty() || keys.ios_number.empty() ||
      !WXSDK::Instance()->JoinQQGroup(keys.android_key, keys.ios_number)) {
    ShowTip(Tr("CommonTip_16"));
  }
}

void ServerDataHelper::ShowTipOnTitle() {
  // The flag survives the scene change: it waits through other scenes and is cleared when the
  // title shows the tip.
  if (!tip_on_title_ || SceneManager::ActiveScene() != "Login") return;
  tip_on_title_ = false;
  ShowTip(Tr("CommonTip_13"));
}

void ServerDataHelper::RestartGame() {
  if (!WaitUI::InstanceIsNull()) WaitUI::Instance()->CloseWaitUI();
  // An apply has already left the district: leaving again would write its state over the copy.
  if (!GameDataManager::DoubleSpeedForChangeScene()) GameDataManager::OnReloadGame();
  GameDataManager::OnRestartGame2LoginScene();
  CloseDistrict();
  ProsperityLevelManager::Instance()->SetNeedCalProsperityLevel(true);
  // The managers let go of the old district's state before the title is loaded, so that the
  // restart does not carry it along.
  ActivityMissionManager::Instance()->Reset();
  LandMarkManager::Instance().Release();
  LeaderManager::Instance().Release();
  BuildingMissionManager::Instance()->Release();
  RenterStarManager::Instance().Release();
  SceneManager::Load("Login");
}

}  // namespace doorstep
