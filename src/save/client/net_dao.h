#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/base/date_time.h"
#include "save/client/data_net_manager.h"

// The endpoints of the game server and the identity service. Every call returns at once and calls
// back exactly once, in a later frame, with a SystemCode: FAILED with no network or a reply that
// cannot be read, TIME_OUT with no reply. Callbacks outlive scenes, so give them an owner:
//
//   GameConfigDao::Load("QQgroup", Bind(this, &SettingUI::OnGroupKeys));

namespace doorstep {

class JsonFields;

struct UserArchiveEntity {
  std::string save_time;
  std::string data;

  void MapJson(JsonFields& field);
};

struct UserDataEntity {
  std::string save_time;
  std::string data_key;
  std::string content;

  void MapJson(JsonFields& field);
};

struct IdVerifyDataEntity {
  int id = 0;  // 5 is an adult, anything else a minor.
  int max_pay_once = 0;
  int max_pay_mon = 0;
  float total_play_time = 0;
  float day_play_time = 0;
  std::string ban_times;

  void MapJson(JsonFields& field);
};

// SUCCESS with no record means that nothing is stored.
template <class Record>
using RecordCallback = std::function<void(int code, const std::optional<Record>& record)>;

namespace LoginNetDao {
void AccountLogin(const std::string& account, const std::string& version, CodeCallback on_finish);
void Check(const std::string& version, CodeCallback on_finish);
// SUCCESS, ACCOUNT_NOT_EXIST or ACCOUNT_BAN.
void CheckAccount(const std::string& account, CodeCallback on_finish);
// The server's time in UTC, or the device's when the code is not SUCCESS.
void GetDateTime(std::function<void(int code, DateTime utc)> on_finish);
}  // namespace LoginNetDao

// Moving a game between accounts. The owner, signed in, asks for a one-time code; the player who
// moves the game proves it for the old account, after which this profile may sign in to it, to
// read its copy and write the move's mark, until the mark is written or the code expires.
namespace TransferNetDao {
// The message is the code.
void IssueCode(MessageCallback on_finish);
// SUCCESS, TRANSFER_CODE_WRONG, TRANSFER_LOCKED, ACCOUNT_NOT_EXIST or ACCOUNT_BAN.
void Prove(const std::string& account, const std::string& code, CodeCallback on_finish);
}  // namespace TransferNetDao

// The whole-game archive and the keyed records of the account that last signed in.
namespace ArchiveNetDao {
void Save(std::string data, CodeCallback on_finish);
void Load(RecordCallback<UserArchiveEntity> on_finish);
}  // namespace ArchiveNetDao

namespace DataNetDao {
void Save(const std::string& data_key, std::string content, CodeCallback on_finish);
void Load(const std::string& data_key, RecordCallback<UserDataEntity> on_finish);
}  // namespace DataNetDao

namespace GameConfigDao {
// The message is the remote switch's text.
void Load(const std::string& key, MessageCallback on_finish);
}  // namespace GameConfigDao

// Signed, like the archive's calls: the server gives a code only to the account that signed in.
namespace RedemptionCodeDao {
void Check(const std::string& user_id, const std::string& code, CodeCallback on_finish);
// The message is a JSON object of rewards.
void Receive(const std::string& user_id, const std::string& code, MessageCallback on_finish);
}  // namespace RedemptionCodeDao

namespace IdVerifyNetDao {
const std::string& VerifyServerAddress();
// The flag is true when verification is switched off.
void IsBan(std::function<void(int code, bool flag)> on_finish);
void Login(const std::string& account, bool visitor, CodeCallback on_finish);
void Logout(const std::string& account, bool visitor, CodeCallback on_finish);
void Check(const std::string& name, const std::string& id_num, const std::string& account,
           CodeCallback on_finish);
void NewCheck(const std::string& name, const std::string& id_num, const std::string& account,
              CodeCallback on_finish, int strict);
void GetData(const std::string& id_num, bool visitor, RecordCallback<IdVerifyDataEntity> on_finish);
}  // namespace IdVerifyNetDao

}  // namespace doorstep
