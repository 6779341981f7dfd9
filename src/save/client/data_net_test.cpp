/*
 * Runs endpoint calls chosen by name and logs their outcomes. OnUpdate waits for the flag, splits
 * the list of names and finds each in a table of member functions, which send the component's
 * current values. The callbacks capture only a text prefix, not the component, so a reply can
 * still be logged after the scene has gone.
 */
#include "save/client/data_net_test.h"

#include <algorithm>

#include "platform/android/device.h"
#include "platform/base/fault.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "save/client/net_dao.h"

namespace doorstep {
namespace {

struct Operation {
  std::string_view name;
  void (DataNetTest::*run)();
};

// Names are matched exactly, case included, and a new operation can be called from a scene only
// once it has a row here.
constexpr Operation kOperations[] = {
    {"Login", &DataNetTest::Login},
    {"Check", &DataNetTest::Check},
    {"SaveData", &DataNetTest::SaveData},
    {"LoadData", &DataNetTest::LoadData},
    {"SaveArchive", &DataNetTest::SaveArchive},
    {"LoadArchive", &DataNetTest::LoadArchive},
    {"CheckCode", &DataNetTest::CheckCode},
    {"ReceiveCode", &DataNetTest::ReceiveCode},
    {"LoadConfig", &DataNetTest::LoadConfig},
    {"IdCheck", &DataNetTest::IdCheck},
};

// The pointer is kept until the reply comes, so the prefix must be a string literal or live as
// long.
CodeCallback PrintCode(const char* prefix) {
  return [prefix](int code) { LogInfo("{}{}", prefix, code); };
}

MessageCallback PrintMessage(const char* prefix) {
  return [prefix](int code, const std::string& text) { LogInfo("{}{},{}", prefix, code, text); };
}

template <class Record>
RecordCallback<Record> PrintRecord(const char* prefix) {
  return [prefix](int code, const std::optional<Record>& record) {
    LogInfo("{}{}", prefix, code);
    if (code == SystemCode::SUCCESS) LogInfo("{}", ToJsonText(record));
  };
}

}  // namespace

REGISTER_COMPONENT(DataNetTest);

void DataNetTest::Login() { LoginNetDao::AccountLogin(account, version, PrintCode("登录:")); }

void DataNetTest::Check() { LoginNetDao::Check(version, PrintCode("验证:")); }

void DataNetTest::SaveData() { DataNetDao::Save(data_key, data, PrintCode("data保存:")); }

void DataNetTest::LoadData() {
  DataNetDao::Load(data_key, PrintRecord<UserDataEntity>("data加载:"));
}

void DataNetTest::SaveArchive() { ArchiveNetDao::Save(data, PrintCode("archive保存:")); }

void DataNetTest::LoadArchive() {
  ArchiveNetDao::Load(PrintRecord<UserArchiveEntity>("archive加载:"));
}

void DataNetTest::CheckCode() { RedemptionCodeDao::Check(user_id, code, PrintCode("检测兑换码:")); }

void DataNetTest::ReceiveCode() {
  RedemptionCodeDao::Receive(user_id, code, PrintMessage("领取兑换码:"));
}

void DataNetTest::LoadConfig() { GameConfigDao::Load(key, PrintMessage("拉取配置:")); }

// The device's identifier is sent as the account here, not the `account` value.
void DataNetTest::IdCheck() {
  IdVerifyNetDao::Check(user_name, id_num, Device::UniqueIdentifier(), PrintCode("实名验证:"));
}

void DataNetTest::OnUpdate() {
  // Reading and clearing in one step means a raised flag gives one run, even if a name turns out
  // to be unknown.
  if (!std::exchange(*debug, false)) return;
  // Operations start in order without waiting for replies: with "Login, SaveData" before any
  // login, SaveData fails because the key has not arrived.
  for (const std::string& name : SplitNonEmpty(*debug_event, ',')) {
    const auto* operation = std::ranges::find(kOperations, Trim(name), &Operation::name);
    // An unknown name ends the run: earlier names have already been sent, later ones are not.
    if (operation == std::end(kOperations)) return Fault("DataNetTest cannot {}", name);
    (this->*operation->run)();
  }
}

}  // namespace doorstep
