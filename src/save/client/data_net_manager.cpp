/*
 * Sends forms by PUT and reduces whatever comes back to one code and one message. SendSigned adds
 * the credentials and hands over to SendMsg, which adds the game server's address and hands over
 * to DoAccess, where ReadReply interprets the response. A successful login stores the account and
 * key from which later tokens are made, so signed calls have to wait for its reply. The server
 * address is copied from DataNetConfig at construction, so a UseServer call after that does not
 * reach SendMsg.
 */
#include "save/client/data_net_manager.h"

#include "platform/android/device.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/base/per_run.h"
#include "platform/net/http.h"
#include "platform/scene/routine.h"
#include "save/client/data_net_config.h"
#include "wire/form.h"
#include "wire/protocol.h"
#include "wire/response_data_domain.h"
#include "wire/security_util.h"

namespace doorstep {
namespace {

// A successful login's message is itself JSON text, and this is the part of it that gets read.
struct LoginResponseDomain {
  std::string p_key;

  void MapJson(JsonFields& field) { field("pKey", p_key); }
};

// Only kOk has its body decoded; the other results become a code and a text here, so callbacks
// never see HTTP details.
ResponseDataDomain ReadReply(const HttpResponse& response, const std::string& address) {
  switch (response.result) {
    case HttpResponse::Result::kOk:
      break;
    case HttpResponse::Result::kUnreachable:
      return {SystemCode::FAILED, "未连接到网络"};
    case HttpResponse::Result::kTimedOut:
      LogWarning("Connect time out.");
      return {SystemCode::TIME_OUT, "Connect time out."};
    case HttpResponse::Result::kErrorStatus:
    case HttpResponse::Result::kConnectionError:
      LogWarning("{} error:{}", address, response.error);
      return {SystemCode::FAILED, response.error};
  }
  if (auto reply = ResponseDataDomain::FromBody(response.body)) return std::move(*reply);
  return {SystemCode::FAILED, "数据解析出错:" + response.body};
}

// Waiting a frame keeps the callback from running inside the caller's own SendSigned call.
Routine FailOnNextFrame(MessageCallback on_finish) {
  co_await NextFrame();
  Call(on_finish, SystemCode::FAILED, "");
}

}  // namespace

DataNetManager& DataNetManager::Instance() { return PerRun<DataNetManager>(); }

DataNetManager::DataNetManager()
    : server_url_(DataNetConfig::Instance().server_url),
      time_out_(static_cast<float>(DataNetConfig::Instance().default_time_out)) {}

void DataNetManager::SendMsg(std::string_view data_url, const Form& form, MessageCallback on_finish,
                             float time_out) {
  DoAccess(server_url_, data_url, form, std::move(on_finish), time_out);
}

void DataNetManager::DoAccess(const std::string& url, std::string_view data_url, const Form& form,
                              MessageCallback on_finish, float time_out) {
  // Playing with no server at all is a choice, not an error.
  if (url.empty() && Http::IsReachable()) LogError("连接的服务器地址不能为空");

  HttpRequest request = HttpRequest::Put(
      Concat(url, data_url), form.ToBody(),
      {{protocol::kModeHeader, protocol::kMode}, {"Content-type", protocol::kFormType}});
  // Zero and negative values both take the default, read now, so SetTimeOut affects only requests
  // sent after it.
  request.timeout = time_out > 0 ? time_out : time_out_;
  Http::Send(this, std::move(request),
             [address = Concat(url, ",", data_url),
              on_finish = std::move(on_finish)](const HttpResponse& response) {
               // With no listener the reply is not decoded, so its failure is not logged either.
               if (!on_finish) return;
               const ResponseDataDomain reply = ReadReply(response, address);
               on_finish(reply.code, reply.msg);
             });
}

void DataNetManager::SendSigned(std::string_view data_url, Form form, MessageCallback on_finish) {
  // An empty key means that nobody has signed in yet, since OnLoginReply never stores one shorter
  // than kKeyLength.
  if (p_key_.empty()) {
    StartRoutine(this, FailOnNextFrame(std::move(on_finish)));
    return;
  }
  form.AddField("account", account_);
  form.AddField("token", CreateToken());
  SendMsg(data_url, form, std::move(on_finish));
}

void DataNetManager::AccountLogin(const std::string& account, const std::string& version,
                                  CodeCallback on_finish) {
  const Form form = {{"account", account},
                     {"deviceId", Device::UniqueIdentifier()},
                     {"secret", Device::AccountSecret()},
                     {"version", version},
                     {"rtPlatform", std::string(Device::PlatformName())}};
  // The credentials are stored before on_finish runs, so a callback that hears SUCCESS can make
  // signed calls at once.
  SendMsg(protocol::kLogin, form, [this, account, on_finish](int code, const std::string& message) {
    Call(on_finish, OnLoginReply(account, code, message));
  });
}

int DataNetManager::OnLoginReply(const std::string& account, int code, const std::string& message) {
  if (code != SystemCode::SUCCESS) {
    LogWarning("Login failed: {},{}", code, message);
    return code;
  }
  const auto login = TryFromJsonText<LoginResponseDomain>(message);
  // A reply without a usable key counts as FAILED even though the server reported success, because
  // CreateToken needs a key of full length.
  if (!login || login->p_key.size() < SecurityUtil::kKeyLength) return SystemCode::FAILED;
  // Account and key change together and only after every check, so a token never mixes two logins.
  account_ = account;
  p_key_ = login->p_key;
  return code;
}

std::string DataNetManager::CreateToken() const { return SecurityUtil::Encrypt(account_, p_key_); }

MessageCallback CodeOnly(CodeCallback on_finish) {
  return
      [on_finish = std::move(on_finish)](int code, const std::string&) { Call(on_finish, code); };
}

}  // namespace doorstep
