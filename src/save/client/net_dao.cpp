/*
 * Gives each endpoint its path and form fields, and shapes the reply for the caller. Game server
 * calls go through the shared DataNetManager, signed where they act for the account that logged
 * in; identity calls use the same client with another address. A reply reaches the caller as a
 * bare code through CodeOnly, as the untouched message, or as a parsed value. No state is kept
 * here between calls, so a signed call depends on the login that DataNetManager remembers.
 */
#include "save/client/net_dao.h"

#include "platform/android/device.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "save/client/data_net_config.h"
#include "wire/form.h"
#include "wire/protocol.h"

namespace doorstep {
namespace {

using SystemCode::FAILED;
using SystemCode::SUCCESS;

DataNetManager& Client() { return DataNetManager::Instance(); }

// The address is read from the config at each call, whereas the game server's was copied when the
// client was built. These requests are not signed.
void AskIdentityService(std::string_view path, const Form& form, MessageCallback on_finish) {
  Client().DoAccess(IdVerifyNetDao::VerifyServerAddress(), path, form, std::move(on_finish));
}

// Form fields are text, so a flag travels as a capitalised word.
std::string FlagText(bool flag) { return flag ? "True" : "False"; }

// Shared by Login and Logout, so that both describe the same player and device in the same way.
Form PresenceForm(const std::string& account, bool visitor) {
  return {{"account", account},
          {"deviceId", Device::UniqueIdentifier()},
          {"visitor", FlagText(visitor)}};
}

// `essential` is the member without which the message is some other object, not this record.
template <class Record>
std::optional<Record> ParseRecord(const std::string& message, std::string_view essential) {
  try {
    const Json json = Json::Parse(message);
    // An absent or null member means no record: an object with only "saveTime" is refused when
    // "data" is essential.
    if (!json[essential].IsNull()) return FromJson<Record>(json);
  } catch (const FormatError&) {
    // The message stays out of the log, since it may hold a player's data.
    LogWarning("The server's record cannot be read");
  }
  return std::nullopt;
}

// Keeps "nothing stored" apart from "cannot be read": on SUCCESS an empty message gives SUCCESS
// with no record, while an unreadable one gives FAILED. Other codes pass through with no record.
// `essential` is a view held until the reply, so it must point at lasting text such as a literal.
template <class Record>
MessageCallback ReadRecord(std::string_view essential, RecordCallback<Record> on_finish) {
  return [essential, on_finish = std::move(on_finish)](int code, const std::string& message) {
    std::optional<Record> record;
    if (code == SUCCESS && !message.empty()) {
      record = ParseRecord<Record>(message, essential);
      if (!record) code = FAILED;
    }
    Call(on_finish, code, record);
  };
}

}  // namespace

// The quoted names are the JSON keys and must match the server's. The same mapping is used to read
// a reply and to write the record out as text.
void UserArchiveEntity::MapJson(JsonFields& field) {
  field("saveTime", save_time);
  field("data", data);
}

void UserDataEntity::MapJson(JsonFields& field) {
  field("saveTime", save_time);
  field("dataKey", data_key);
  field("content", content);
}

void IdVerifyDataEntity::MapJson(JsonFields& field) {
  field("id", id);
  field("maxPayOnce", max_pay_once);
  field("maxPayMon", max_pay_mon);
  field("totalPlayTime", total_play_time);
  field("dayPlayTime", day_play_time);
  field("banTimes", ban_times);
}

void LoginNetDao::AccountLogin(const std::string& account, const std::string& version,
                               CodeCallback on_finish) {
  Client().AccountLogin(account, version, std::move(on_finish));
}

void LoginNetDao::Check(const std::string& version, CodeCallback on_finish) {
  Client().SendMsg(protocol::kVersionCheck,
                   {{"version", version}, {"rtPlatform", std::string(Device::PlatformName())}},
                   CodeOnly(std::move(on_finish)));
}

// Unsigned, so an account can be asked about before anyone has logged in.
void LoginNetDao::CheckAccount(const std::string& account, CodeCallback on_finish) {
  Client().SendMsg(protocol::kAccountCheck, {{"account", account}}, CodeOnly(std::move(on_finish)));
}

// The callback gets a time whatever happens, so a caller that needs the server's clock must look
// at the code first.
void LoginNetDao::GetDateTime(std::function<void(int, DateTime)> on_finish) {
  Client().SendMsg(protocol::kGetTime, {}, [on_finish](int code, const std::string& message) {
    if (code == SUCCESS) {
      // The calendar's last year leaves the clock no room to run on.
      const auto time = DateTime::TryParse(message);
      if (time && time->Year() < DateTime::MaxValue().Year()) return Call(on_finish, code, *time);
      // Both a text that does not parse and a time in the last year end up here, then share the
      // fallback below with failed requests.
      code = FAILED;
    }
    LogInfo("No server time: {},{}", code, message);
    Call(on_finish, code, DateTime::UtcNow());
  });
}

// The form starts empty because SendSigned adds the account and token, which are all this request
// carries.
void TransferNetDao::IssueCode(MessageCallback on_finish) {
  Client().SendSigned(protocol::kTransferCode, {}, std::move(on_finish));
}

// Cannot be signed, as the player is not logged in to the account named here. The secret is this
// device's, from the same source as the one AccountLogin sends.
void TransferNetDao::Prove(const std::string& account, const std::string& code,
                           CodeCallback on_finish) {
  const Form form = {{"account", account}, {"code", code}, {"secret", Device::AccountSecret()}};
  Client().SendMsg(protocol::kTransferProve, form, CodeOnly(std::move(on_finish)));
}

void ArchiveNetDao::Save(std::string data, CodeCallback on_finish) {
  Form form;
  // The text is moved at each step that allows it, as a whole archive may be large.
  form.AddField("data", std::move(data));
  Client().SendSigned(protocol::kArchiveSave, std::move(form), CodeOnly(std::move(on_finish)));
}

void ArchiveNetDao::Load(RecordCallback<UserArchiveEntity> on_finish) {
  // "data" is essential, so a reply without it is reported as FAILED and is not mistaken for an
  // empty archive.
  Client().SendSigned(protocol::kArchiveLoad, {}, ReadRecord("data", std::move(on_finish)));
}

void DataNetDao::Save(const std::string& data_key, std::string content, CodeCallback on_finish) {
  Form form;
  form.AddField("content", std::move(content));
  form.AddField("dataKey", data_key);
  Client().SendSigned(protocol::kDataSave, std::move(form), CodeOnly(std::move(on_finish)));
}

void DataNetDao::Load(const std::string& data_key, RecordCallback<UserDataEntity> on_finish) {
  // The key only selects the record; "content" is what must be present in the reply.
  Client().SendSigned(protocol::kDataLoad, {{"dataKey", data_key}},
                      ReadRecord("content", std::move(on_finish)));
}

// Needs no login, and the text goes to the caller unparsed.
void GameConfigDao::Load(const std::string& key, MessageCallback on_finish) {
  Client().SendMsg(protocol::kConfigLoad, {{"key", key}}, std::move(on_finish));
}

// The form ends up with two identities: `userId` from the caller, and the account that SendSigned
// adds.
void RedemptionCodeDao::Check(const std::string& user_id, const std::string& code,
                              CodeCallback on_finish) {
  Client().SendSigned(protocol::kCodeCheck, {{"userId", user_id}, {"code", code}},
                      CodeOnly(std::move(on_finish)));
}

void RedemptionCodeDao::Receive(const std::string& user_id, const std::string& code,
                                MessageCallback on_finish) {
  Client().SendSigned(protocol::kCodeReceive, {{"userId", user_id}, {"code", code}},
                      std::move(on_finish));
}

// Returns a reference into the config, so a later UseServer shows through it.
const std::string& IdVerifyNetDao::VerifyServerAddress() {
  return DataNetConfig::Instance().id_verify_url;
}

void IdVerifyNetDao::IsBan(std::function<void(int, bool)> on_finish) {
  AskIdentityService(protocol::kIdConfig, {}, [on_finish](int code, const std::string& message) {
    // Case and surrounding spaces are ignored, so " True " counts as "true".
    const std::string flag = ToLower(Trim(message));
    // Any other text, an empty one included, becomes FAILED, so SUCCESS with false means the
    // server really said false.
    if (code == SUCCESS && flag != "true" && flag != "false") code = FAILED;
    // The flag is also false on failure, so it means nothing until the code has been checked.
    Call(on_finish, code, code == SUCCESS && flag == "true");
  });
}

void IdVerifyNetDao::Login(const std::string& account, bool visitor, CodeCallback on_finish) {
  AskIdentityService(protocol::kIdLogin, PresenceForm(account, visitor),
                     CodeOnly(std::move(on_finish)));
}

void IdVerifyNetDao::Logout(const std::string& account, bool visitor, CodeCallback on_finish) {
  AskIdentityService(protocol::kIdLogout, PresenceForm(account, visitor),
                     CodeOnly(std::move(on_finish)));
}

void IdVerifyNetDao::Check(const std::string& name, const std::string& id_num,
                           const std::string& account, CodeCallback on_finish) {
  AskIdentityService(protocol::kIdCheck, {{"name", name}, {"idNum", id_num}, {"account", account}},
                     CodeOnly(std::move(on_finish)));
}

// Sends the fields of Check plus `strict`, which goes as decimal text: 1 becomes "1".
void IdVerifyNetDao::NewCheck(const std::string& name, const std::string& id_num,
                              const std::string& account, CodeCallback on_finish, int strict) {
  const Form form = {
      {"name", name}, {"idNum", id_num}, {"account", account}, {"strict", ToString(strict)}};
  AskIdentityService(protocol::kIdNewCheck, form, CodeOnly(std::move(on_finish)));
}

void IdVerifyNetDao::GetData(const std::string& id_num, bool visitor,
                             RecordCallback<IdVerifyDataEntity> on_finish) {
  // Requiring "id" matters because its default of 0 would otherwise pass for a minor.
  AskIdentityService(protocol::kIdData, {{"idNum", id_num}, {"visitor", FlagText(visitor)}},
                     ReadRecord("id", std::move(on_finish)));
}

}  // namespace doorstep
