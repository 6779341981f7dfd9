#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/routine.h"

namespace doorstep {

class Json;
struct UserDataEntity;

// The content of one keyed record at one moment. A payload is made empty, is filled once, from the
// saved game or from the server's text, and never changes after that.
class ServerDataBase {
 public:
  virtual ~ServerDataBase() = default;

  virtual void FillSaveData() {}
  // A JSON object that begins with the stamp.
  std::string GetGameData() const;
  void ParseGameData(std::string_view text);  // throws when the text is not whole

  std::string last_upload_time;

 protected:
  virtual void OnGetGameData(Json& /*object*/) const {}
  virtual void OnParseGameData(const Json& /*object*/) {}
};

// A part of the saved game that the server keeps under a key of its own. Each local change writes a
// new stamp, and the network is used only while that differs from the stamp the server is known to
// hold. Save and Load return at once; poll for their end, then read LastOptSystemCode. Loading only
// fetches: the saved game changes when ApplyServerGameData runs.
//
// Records are always held by shared_ptr. A kind of record supplies its payload and the way to apply
// one.
class ServerSaveDataBase : public Tracked, public std::enable_shared_from_this<ServerSaveDataBase> {
 public:
  // A forced record ignores the stamps.
  explicit ServerSaveDataBase(std::string server_save_key, bool force_update = false)
      : server_save_key_(std::move(server_save_key)), force_update_(force_update) {}

  const std::string& ServerSaveKey() const { return server_save_key_; }
  std::string LastSaveTimeKey() const { return server_save_key_ + "LastSaveTime"; }
  std::string LastSaveTime() const;
  void LocalDataChanged();

  void Save();
  bool IsSaveCompleted() const { return saved_; }
  void Load();
  bool IsLoadCompleted() const { return loaded_; }
  int LastOptSystemCode() const { return last_opt_system_code_; }

  // Declares that the server holds nothing: applying then empties the local data.
  void DefaultNewestData();
  // Writes what was last loaded or saved into the saved game, all or nothing.
  Routine ApplyServerGameData();

  // Whether a save or a load has ever begun.
  bool HasBeenUsed() const { return used_; }
  // Ends any save or load as failed. A reply that is on its way will be ignored.
  void Interrupt();

 protected:
  // An empty payload.
  virtual std::unique_ptr<ServerDataBase> GetServerData() = 0;
  // Is given a payload that GetServerData made. The stamps are set when it ends.
  virtual Routine WriteLocalData(const ServerDataBase& payload) = 0;
  // Hears each new synced stamp.
  virtual void OnSyncServerTime(const std::string& /*server_time*/) {}

  // Both operations count as done, with this code.
  void MarkCompleted(int code);

 private:
  using Payload = std::shared_ptr<const ServerDataBase>;

  bool NeedsNetwork() const;
  Payload CaptureLocalData();
  void OnSaved(int code, Payload payload);
  void OnLoaded(int code, const std::optional<UserDataEntity>& entity);
  Payload ParseDownload(std::string_view text);
  void SyncCurNewestServerData(Payload payload);
  void SetSyncedStamp(const std::string& stamp);
  void SetLastSaveTime(std::string_view stamp);

  std::string server_save_key_;
  bool force_update_;
  Payload server_newest_data_;
  std::string uploading_stamp_;
  int last_opt_system_code_ = 0;
  int interruptions_ = 0;
  bool saved_ = false;
  bool loaded_ = false;
  bool used_ = false;
};

// The least that a record can be: a stamp with no content.
class ServerDataTemplate : public ServerSaveDataBase {
 public:
  using ServerSaveDataBase::ServerSaveDataBase;

 private:
  std::unique_ptr<ServerDataBase> GetServerData() override {
    return std::make_unique<ServerDataBase>();
  }
  Routine WriteLocalData(const ServerDataBase&) override { co_await NextFrame(); }
};

}  // namespace doorstep
