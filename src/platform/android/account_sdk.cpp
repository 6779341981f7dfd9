/*
 * Answers login and exit through Java::Post, so a callback never runs inside the call that asked
 * for it. The uid comes from digits kept in the profile, while each login draws a new session id.
 */
#include "platform/android/account_sdk.h"

#include "platform/android/device.h"
#include "platform/android/java.h"
#include "platform/base/per_run.h"
#include "platform/base/random.h"

namespace doorstep {
namespace {

constexpr int kUidDigits = 15;  // The most hexadecimal digits that always fit a signed 64-bit id.

struct AccountSdkState {
  bool initialized = false;
};

}  // namespace

void AccountSdk::Init() { PerRun<AccountSdkState>().initialized = true; }

void AccountSdk::Login(LoginCallback callback) {
  int code = kNotInitialized;
  PlatformAccount account;
  if (PerRun<AccountSdkState>().initialized) {
    code = kSuccess;
    account.uid = std::stoll(Device::KeptId("account-id", kUidDigits), nullptr, 16);
    account.session_id = Random::SecureHex(32);
  }
  // Captured by value, as the locals are gone when this runs. A failed login passes uid 0 and an
  // empty session id.
  Java::Post([callback = std::move(callback), code, account] { Call(callback, code, account); });
}

void AccountSdk::Exit(std::function<void(int code)> callback) {
  Java::Post([callback = std::move(callback)] { Call(callback, kExitConfirmed); });
}

}  // namespace doorstep
