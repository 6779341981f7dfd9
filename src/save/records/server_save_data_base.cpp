/*
 * Moves one keyed part of the saved game to and from the server, and compares stamps to tell
 * whether the network is needed. A local change writes a new stamp; Save uploads the content
 * together with that stamp, Load downloads and parses, and success leaves a payload as the newest
 * data. ApplyServerGameData later writes that payload into the saved game and brings the local and
 * the synced stamp into line. Replies come through callbacks, which count only if no interruption
 * happened since the request.
 */
#include "save/records/server_save_data_base.h"

#include "core/session/time_manager.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/storage/prefs.h"
#include "save/client/kex_gzip.h"
#include "save/client/net_dao.h"
#include "save/records/synced_stamps.h"

namespace doorstep {
namespace {

constexpr std::string_view kStampPattern = "MM/dd/yyyy HH:mm:ss";

}  // namespace

std::string ServerDataBase::GetGameData() const {
  Json object = Json::Object({{"LastUploadTime", last_upload_time}});
  OnGetGameData(object);
  return object.Dump();
}

void ServerDataBase::ParseGameData(std::string_view text) {
  const Json object = Json::Parse(text);
  last_upload_time = object["LastUploadTime"].AsString();
  OnParseGameData(object);
}

std::string ServerSaveDataBase::LastSaveTime() const { return Prefs::GetString(LastSaveTimeKey()); }

void ServerSaveDataBase::SetLastSaveTime(std::string_view stamp) {
  Prefs::SetString(LastSaveTimeKey(), stamp);
}

void ServerSaveDataBase::LocalDataChanged() {
  // Stamps count whole seconds, and a change must not pass for a version that has been sent.
  for (DateTime time = TimeManager::Instance().GetServerDateTime();; time = time.AddSeconds(1)) {
    const std::string stamp = time.ToString(kStampPattern);
    // With 10:00:05 uploading and 10:00:06 synced, a change made at 10:00:05 is stamped 10:00:07.
    if (stamp != uploading_stamp_ && !GameDataManager::IsServerSaveTime(server_save_key_, stamp)) {
      return SetLastSaveTime(stamp);
    }
  }
}

// An empty local stamp never counts as synced, so a record that was never stamped goes to the
// network.
bool ServerSaveDataBase::NeedsNetwork() const {
  return force_update_ || !GameDataManager::IsServerSaveTime(server_save_key_, LastSaveTime());
}

ServerSaveDataBase::Payload ServerSaveDataBase::CaptureLocalData() {
  std::unique_ptr<ServerDataBase> payload = GetServerData();
  payload->FillSaveData();
  // The payload keeps the stamp of its own content. If the game changes during the upload, the
  // local stamp moves on and the next Save sends again.
  payload->last_upload_time = LastSaveTime();
  return payload;
}

void ServerSaveDataBase::Save() {
  used_ = true;
  last_opt_system_code_ = SystemCode::SUCCESS;
  // This goes back to false before the request, so that a poll cannot take the end of an earlier
  // save for this one.
  saved_ = !NeedsNetwork();
  if (saved_) return;
  const Payload payload = CaptureLocalData();
  uploading_stamp_ = payload->last_upload_time;
  DataNetDao::Save(server_save_key_, payload->GetGameData(),
                   [self = shared_from_this(), began = interruptions_, payload](int code) {
                     // Interrupt raises the count: a request begun at 0 finds 1 when its reply
                     // comes, and the reply is dropped.
                     if (self->interruptions_ == began) self->OnSaved(code, payload);
                   });
}

void ServerSaveDataBase::OnSaved(int code, Payload payload) {
  saved_ = true;
  last_opt_system_code_ = code;
  if (code == SystemCode::SUCCESS) SyncCurNewestServerData(std::move(payload));
}

void ServerSaveDataBase::Load() {
  used_ = true;
  last_opt_system_code_ = SystemCode::SUCCESS;
  loaded_ = !NeedsNetwork();
  if (loaded_) {
    // The server holds what we hold, whatever was downloaded before.
    return SyncCurNewestServerData(CaptureLocalData());
  }
  DataNetDao::Load(server_save_key_, [self = shared_from_this(), began = interruptions_](
                                         int code, const std::optional<UserDataEntity>& entity) {
    if (self->interruptions_ == began) self->OnLoaded(code, entity);
  });
}

void ServerSaveDataBase::OnLoaded(int code, const std::optional<UserDataEntity>& entity) {
  loaded_ = true;
  last_opt_system_code_ = code;
  if (code != SystemCode::SUCCESS) return;
  // The server has no such record. A payload from earlier is kept, and the emptied stamp makes the
  // next Save upload.
  if (!entity) {
    if (!server_newest_data_) server_newest_data_ = GetServerData();
    SetSyncedStamp("");
  } else if (Payload payload = ParseDownload(entity->content)) {
    SyncCurNewestServerData(std::move(payload));
  } else {
    last_opt_system_code_ = SystemCode::FAILED;
  }
}

// Returns null on any standard exception, so a half-filled payload never replaces the newest data.
ServerSaveDataBase::Payload ServerSaveDataBase::ParseDownload(std::string_view text) {
  std::unique_ptr<ServerDataBase> payload = GetServerData();
  try {
    std::string unzipped;
    if (Kex_GZIP::IsGZIPData(text)) {
      LogDebug("[SL] {} before decompress:{}", server_save_key_, text);
      // The view now points into `unzipped`, which is declared outside this block so that it
      // outlives the parse below.
      text = unzipped = Kex_GZIP::Decompress(text);
      LogDebug("[SL] {} after decompress:{}", server_save_key_, text);
    }
    payload->ParseGameData(text);
    return payload;
  } catch (const std::exception& error) {
    LogError("[ServerData] ParseGameData : {}", error.what());
    return nullptr;
  }
}

void ServerSaveDataBase::SyncCurNewestServerData(Payload payload) {
  server_newest_data_ = std::move(payload);
  SetSyncedStamp(server_newest_data_->last_upload_time);
}

void ServerSaveDataBase::SetSyncedStamp(const std::string& stamp) {
  GameDataManager::SetServerSaveTime(server_save_key_, stamp);
  OnSyncServerTime(stamp);
}

void ServerSaveDataBase::DefaultNewestData() {
  server_newest_data_ = GetServerData();
  // Written straight to the table, so OnSyncServerTime is not called here as it would be through
  // SetSyncedStamp.
  GameDataManager::SetServerSaveTime(server_save_key_, "");
  used_ = loaded_ = true;
  last_opt_system_code_ = SystemCode::SUCCESS;
}

Routine ServerSaveDataBase::ApplyServerGameData() {
  // Both stay alive here even if a sign-in drops the record meanwhile.
  const std::shared_ptr<ServerSaveDataBase> self = shared_from_this();
  // A load that ends while the write below is suspended replaces the member, but not this copy.
  const Payload payload = server_newest_data_;
  if (!payload) co_return;
  CommitHold hold;
  co_await WriteLocalData(*payload);
  // The stamps follow the content. Once both are equal and not empty, an unforced record needs no
  // network until the next local change.
  SetLastSaveTime(payload->last_upload_time);
  SetSyncedStamp(payload->last_upload_time);
  hold.Release();
}

void ServerSaveDataBase::MarkCompleted(int code) {
  saved_ = loaded_ = true;
  last_opt_system_code_ = code;
}

// Raising the count cuts off replies still on their way, and marking both operations completed
// releases whoever polls them.
void ServerSaveDataBase::Interrupt() {
  ++interruptions_;
  used_ = true;
  MarkCompleted(SystemCode::FAILED);
}

}  // namespace doorstep
