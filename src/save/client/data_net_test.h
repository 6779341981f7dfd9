#pragma once

#include <string>

#include "platform/scene/parts.h"

namespace doorstep {

// A developer's tool for trying the endpoints by hand: each operation sends the values below and
// logs the outcome. Put it in a scene, name operations in `debugEvent` and raise `debug`:
//
//   <DataNetTest key="QQgroup" debugEvent="Check, LoadConfig" debug="true"/>
class DataNetTest : public Component {
 public:
  void Login();
  void Check();
  // These four need a login first.
  void SaveData();
  void LoadData();
  void SaveArchive();
  void LoadArchive();
  void CheckCode();
  void ReceiveCode();
  void LoadConfig();
  void IdCheck();

  Value<std::string> account{this, "account", "123"};
  Value<std::string> version{this, "version", "1.01"};
  Value<std::string> data_key{this, "dataKey", "123"};
  Value<std::string> data{this, "data"};
  Value<std::string> key{this, "key", "test"};
  Value<std::string> code{this, "code", "WELCOME"};
  Value<std::string> user_id{this, "userId", "111"};
  Value<std::string> id_num{this, "idNum"};
  Value<std::string> user_name{this, "userName"};
  Value<std::string> debug_event{this, "debugEvent"};
  // Runs the operations of `debug_event` once, and clears itself.
  Value<bool> debug{this, "debug", false};

 private:
  void OnUpdate() override;
};

}  // namespace doorstep
