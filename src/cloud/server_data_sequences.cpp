// The three sequences that move the game between the device and the server: saving (the records,
// then the archive), loading (the archive, then the records it names) and applying a downloaded
// copy, which ends in a restart at the title.
#include <functional>

#include "cloud/district_server_data.h"
#include "cloud/mission_building_server_data.h"
#include "cloud/server_data_helper.h"
#include "decoration/house_records.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/storage/prefs.h"
#include "save/client/kex_gzip.h"
#include "save/client/net_dao.h"
#include "save/records/synced_stamps.h"
#include "save/values/game.h"
#include "save/values/tutorial.h"
#include "settings/settings_panel.h"
#include "ui/base/tr.h"
#include "ui/dialogs/wait_ui.h"
#include "ui/feedback/common_tips_ui.h"
#include "wire/system_code.h"

namespace doorstep {
namespace {

using namespace GameDataManager;
using Check = std::function<bool(bool&)>;

// How long a save waits for the missions' layouts to load and go up.
constexpr double kMissionStepSeconds = 10;

// Polls a family's check until it has ended: whether every request succeeded.
Routine WaitFor(Check check, std::shared_ptr<bool> succeeded) {
  bool ok = true;
  co_await Until([check, &ok] { return check(ok); });
  *succeeded = ok;
}

// The records of a save, or of a load, in the order they go.
struct Family {
  std::function<void()> begin;
  Check check;
};

// The house's rooms, its backpack, then each district after the first.
std::vector<Family> SaveFamilies() {
  std::vector<Family> families = {
      {&GameDataManager::SaveLandlordData, &GameDataManager::IsAllLandlordDataSaved},
      {&GameDataManager::SaveBackpackServerData, &GameDataManager::IsBackpackServerDataSaved}};
  for (const int scene : RecordedDistrictIds()) {
    families.push_back({[scene] { SaveSceneServerData(scene); },
                        [scene](bool& ok) { return IsSceneServerDataSaved(scene, ok); }});
  }
  return families;
}

std::vector<Family> LoadFamilies() {
  std::vector<Family> families = {
      {&GameDataManager::LoadLandlordData, &GameDataManager::IsAllLandlordDataLoad},
      {&GameDataManager::LoadBackpackServerData, &GameDataManager::IsBackpackServerDataLoad}};
  for (const int scene : RecordedDistrictIds()) {
    families.push_back({[scene] { LoadSceneServerData(scene); },
                        [scene](bool& ok) { return IsSceneServerDataLoad(scene, ok); }});
  }
  return families;
}

// A download as text: plain, or compressed by an older build. Throws on one that does not decode.
std::string PlainArchive(const std::string& text) {
  return Kex_GZIP::IsGZIPData(text) ? Kex_GZIP::Decompress(text) : text;
}

}  // namespace

int64_t ServerDataHelper::GetLastSaveTime() const {
  return newest_game_data_ ? newest_game_data_->LastUploadTime : 0;
}

void ServerDataHelper::DefaultOtherData() {
  GameDataManager::DefaultLandlordData();
  GameDataManager::DefaultBackpackServerData();
  for (const int scene : RecordedDistrictIds()) GameDataManager::DefaultSceneServerData(scene);
}

void ServerDataHelper::EndSequence() {
  if (cur_server_save_state_ == eServerSaveDataState::Idle) return;
  const bool saving = cur_server_save_state_ == eServerSaveDataState::SavingData;
  ++sequence_serial_;
  sequence_.Stop();
  saving ? OnSaveFinished(SystemCode::FAILED) : OnLoadFinished(SystemCode::FAILED);
}

// Saving

void ServerDataHelper::SaveData() {
  if (cur_account_state_ != eServerAccountState::AccountLoginSuccess ||
      cur_server_save_state_ != eServerSaveDataState::Idle || applying_) {
    return;
  }
  cur_server_save_state_ = eServerSaveDataState::SavingData;
  sequence_ = StartRoutine(StartSaveData(++sequence_serial_));
}

Routine ServerDataHelper::StartSaveData(int serial) {
  for (const Family& family : SaveFamilies()) {
    family.begin();
    const auto succeeded = std::make_shared<bool>(false);
    co_await WaitFor(family.check, succeeded);
    if (!SequenceLives(serial)) co_return;
    if (!*succeeded) {
      OnSaveFinished(SystemCode::FAILED);
      co_return;
    }
  }
  // The missions' layouts load over a few frames before they go up. The step is bounded: a server
  // that never answers ends the save as failed instead of holding it, and automatic saving, for
  // ever.
  const double deadline = Clock::UnscaledNow() + kMissionStepSeconds;
  const auto timed_out = [deadline] { return Clock::UnscaledNow() >= deadline; };
  co_await Until([&] { return GameDataManager::IsAllMissionLocalDataLoaded() || timed_out(); });
  if (!SequenceLives(serial)) co_return;
  bool missions_saved = false;
  if (GameDataManager::IsAllMissionLocalDataLoaded()) {
    GameDataManager::SaveMissionBuildingData();
    bool ended = false;
    co_await Until([&] {
      ended = GameDataManager::IsMissionBuildingDataSaved(missions_saved);
      return ended || timed_out();
    });
    if (!SequenceLives(serial)) co_return;
    // A reply that comes after the save has given up must not count.
    if (!ended) GameDataManager::InterruptMissionBuildingData();
    missions_saved = ended && missions_saved;
  }
  if (!missions_saved) {
    OnSaveFinished(SystemCode::FAILED);
    co_return;
  }

  const auto code = std::make_shared<std::optional<int>>();
  ArchiveNetDao::Save(GetGameData(), Bind(this, [this, serial, code](int reply) {
                        if (SequenceLives(serial)) *code = reply;
                      }));
  co_await Until([code] { return code->has_value(); });
  if (SequenceLives(serial)) OnSaveFinished(**code);
}

void ServerDataHelper::OnSaveFinished(int code) {
  // A failure asks again 10 s later, as long as nothing else stops automatic saving.
  seconds_since_check_ = code == SystemCode::FAILED ? interval_time_ - 10 : 0;
  cur_server_save_state_ = eServerSaveDataState::Idle;
  if (code == SystemCode::SUCCESS) {
    KeepUploadedGameData();
    if (cur_wx_state_ == eServerWXState::WXLoginSuccess) LastSaveAccount.Set(CurAccount());
  }
  Call(OnSaveCallback, code);
}

// Loading

void ServerDataHelper::LoadData() {
  if (cur_account_state_ != eServerAccountState::AccountLoginSuccess ||
      cur_server_save_state_ != eServerSaveDataState::Idle || applying_) {
    return;
  }
  cur_server_save_state_ = eServerSaveDataState::LoadingData;
  sequence_ = StartRoutine(StartLoadData(++sequence_serial_));
}

Routine ServerDataHelper::StartLoadData(int serial) {
  using Reply = std::optional<std::pair<int, std::optional<UserArchiveEntity>>>;
  const auto reply = std::make_shared<Reply>();
  ArchiveNetDao::Load(Bind(this, [this, serial, reply](int code, const auto& archive) {
    if (SequenceLives(serial)) *reply = {code, archive};
  }));
  co_await Until([reply] { return reply->has_value(); });
  if (!SequenceLives(serial)) co_return;
  const auto& [code, archive] = **reply;
  if (code != SystemCode::SUCCESS) {
    OnLoadFinished(SystemCode::FAILED);
    co_return;
  }
  if (!archive) {
    // The account never uploaded: an empty copy, which apply refuses.
    newest_game_data_ = std::make_unique<GameData>();
    DefaultOtherData();
    OnLoadFinished(SystemCode::SUCCESS);
    co_return;
  }

  // Read in full before anything is kept; only then are its stamps taken.
  std::string plain;
  try {
    plain = PlainArchive(archive->data);
  } catch (const std::exception& error) {
    LogError("error msg: {}", error.what());
    OnLoadFinished(SystemCode::FAILED);
    co_return;
  }
  auto scratch = ReadArchive(plain);
  if (!scratch) {
    OnLoadFinished(SystemCode::FAILED);
    co_return;
  }
  GameDataManager::ParseLoadJsonData(Json::Parse(plain));
  for (const Family& family : LoadFamilies()) {
    family.begin();
    const auto succeeded = std::make_shared<bool>(false);
    co_await WaitFor(family.check, succeeded);
    if (!SequenceLives(serial)) co_return;
    if (!*succeeded) {
      OnLoadFinished(SystemCode::FAILED);
      co_return;
    }
  }
  GameDataManager::LoadMissionBuildingData(scratch->AllInProgressMissionIds);
  const auto missions_loaded = std::make_shared<bool>(false);
  co_await WaitFor(&GameDataManager::IsAllMissionBuildingDataLoad, missions_loaded);
  if (!SequenceLives(serial)) co_return;
  if (!*missions_loaded) {
    OnLoadFinished(SystemCode::FAILED);
    co_return;
  }
  last_save_time_ = archive->save_time;
  newest_game_data_ = std::move(scratch);
  OnLoadFinished(SystemCode::SUCCESS);
}

void ServerDataHelper::OnLoadFinished(int code) {
  cur_server_save_state_ = eServerSaveDataState::Idle;
  Call(OnLoadCallback, code);
}

// Applying

bool ServerDataHelper::ApplyServerGameData() {
  if (!newest_game_data_ || applying_) return false;
  if (newest_game_data_->LastUploadTime <= 0) {
    // An account that never uploaded has nothing to give back.
    ShowTip(Tr("CommonTip_18"));
    return false;
  }
  if (cur_server_save_state_ != eServerSaveDataState::Idle) return false;
  applying_ = true;
  StartRoutine(ApplyRoutine(*newest_game_data_));
  return true;
}

Routine ServerDataHelper::ApplyRoutine(GameData copy) {
  // Nothing reaches the disk until the title is loading: a game killed on the way keeps its old
  // save whole.
  CommitHold hold;
  LastSaveAccount.Set("");
  const Action on_begin = std::exchange(OnBeginApplyDataCallback, {});
  WXLoginSuccessCallback = {};
  OnLoadCallback = {};
  OnSaveCallback = {};
  seconds_since_check_ = 0;
  // The district stops: its rewards land, its clock is saved and stopped, taps meet the wait
  // panel, and nothing that it does from here reaches the restored game.
  GameDataManager::OnReloadGame();
  WaitUI::Instance()->InitUI(false);
  Call(on_begin);

  co_await copy.SceneData.ApplyServerGameData();
  ApplyGameDataValues(copy);
  // The landlord's rooms and the backpack come back together: the tip names the backpack.
  ShowApplyStepInSettings(Tr("SettingUI_Warning3"));
  co_await GameDataManager::ApplyModelServerData();
  co_await GameDataManager::ApplySceneServerData();

  if (cur_wx_state_ == eServerWXState::WXLoginSuccess) LastSaveAccount.Set(CurAccount());
  if (copy.LastUploadTime > 0) GameDataManager::WatchCartoon.Set(1);
  // The five mission values went in with the rest (ApplyGameDataValues): they are the manager's
  // stored properties, which it reads again as the restart brings it back on line.
  for (const BuildingMissionServerData& mission : copy.InProgressBuildingMissionList) {
    mission.ApplyServerGameData();
  }
  co_await GameDataManager::ApplyMissionBuildingData();
  co_await NextFrame();

  GameDataManager::CanGuildRenterStar.Set(0);
  tip_on_title_ = true;
  RestartGame();
  applying_ = false;
  hold.Release();
}

}  // namespace doorstep
