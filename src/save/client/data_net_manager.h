#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/base/ref.h"
#include "wire/system_code.h"

namespace doorstep {

class Form;

// Each hears a SystemCode, exactly once and in a later frame. Either may be empty.
using CodeCallback = std::function<void(int code)>;
using MessageCallback = std::function<void(int code, const std::string& message)>;

// The game's one line to its server and to the identity service: it encodes a request, decodes
// the reply, and remembers who has signed in. Features call the endpoints of net_dao.h instead.
//
// An exchange belongs to the client and outlives scenes, and so does its callback: one that uses a
// panel or a manager must be wrapped in Bind(this, ...). Nothing is queued or tried again.
class DataNetManager : public Tracked {
 public:
  static DataNetManager& Instance();
  DataNetManager();

  // To the game server. A time-out of 0 takes the default.
  void SendMsg(std::string_view data_url, const Form& form, MessageCallback on_finish,
               float time_out = 0);
  // To any service that speaks the same protocol.
  void DoAccess(const std::string& url, std::string_view data_url, const Form& form,
                MessageCallback on_finish, float time_out = 0);
  // To the game server, with the account and its token added. Before the first login it sends
  // nothing and fails on the next frame.
  void SendSigned(std::string_view data_url, Form form, MessageCallback on_finish);

  // A failed login leaves the last one in force.
  void AccountLogin(const std::string& account, const std::string& version, CodeCallback on_finish);
  const std::string& Account() const { return account_; }
  const std::string& PKey() const { return p_key_; }
  // Throws before the first login.
  std::string CreateToken() const;

  // Seconds of real time.
  float TimeOut() const { return time_out_; }
  void SetTimeOut(float seconds) { time_out_ = seconds; }

 private:
  int OnLoginReply(const std::string& account, int code, const std::string& message);

  std::string server_url_;
  float time_out_;
  std::string account_;
  std::string p_key_;
};

// For endpoints whose message does not matter.
MessageCallback CodeOnly(CodeCallback on_finish);

}  // namespace doorstep
