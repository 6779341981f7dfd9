/*
 * Puts the platform's account login behind stored state: after an answer that counts, either
 * `user_info_` is set or `login_failed_` is true, never both.
 */
#include "bridges/mi_sdk_manager.h"

#include "core/vals.h"
#include "platform/android/account_sdk.h"
#include "platform/base/log.h"

namespace doorstep {
namespace {

bool Succeeded(int code) {
  if (code != AccountSdk::kSuccess) LogWarning("login failed");
  return code == AccountSdk::kSuccess;
}

}  // namespace

void MiSDKManager::Init() {
  GetObject().KeepAcrossScenes();
  AccountSdk::Init();
}

void MiSDKManager::UserAgreed() { AccountSdk::UserAgreed(); }

bool MiSDKManager::UseMI() {
  return Vals::Instance().cur_android_channel_type == AndroidChannelType::xiaomi;
}

void MiSDKManager::MiLoginFirst() {
  AccountSdk::Login([](int code, const PlatformAccount&) { Succeeded(code); });
}

void MiSDKManager::MiLogin() {
  ResetUserInfo();
  // ResetUserInfo must run before `attempt_` is captured, or a login would drop its own answer. If
  // the first login captures 1 and a second raises the count to 2, a late answer to the first no
  // longer matches and is ignored.
  const auto on_answer = [this, attempt = attempt_](int code, const PlatformAccount& account) {
    if (attempt == attempt_) FinishLoginProcess(code, account);
  };
  AccountSdk::Login(Bind(this, on_answer));
}

void MiSDKManager::ResetUserInfo() {
  user_info_.reset();
  login_failed_ = false;
  ++attempt_;
}

void MiSDKManager::FinishLoginProcess(int code, const PlatformAccount& account) {
  login_failed_ = !Succeeded(code);
  if (login_failed_) {
    user_info_.reset();
  } else {
    user_info_ = UserInfo{.openid = std::to_string(account.uid), .unionid = account.session_id};
  }
}

}  // namespace doorstep
