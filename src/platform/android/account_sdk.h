#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace doorstep {

struct PlatformAccount {
  int64_t uid = 0;
  std::string session_id;
};

// The platform's game centre. Its one account is local: a random id kept in the profile. It shows
// no screens, and answers on the next frame.
class AccountSdk {
 public:
  static constexpr int kSuccess = 0;
  static constexpr int kNotInitialized = -1;
  static constexpr int kExitConfirmed = 10001;

  using LoginCallback = std::function<void(int code, const PlatformAccount& account)>;

  static void Init();
  // The local account collects nothing, so consent changes nothing.
  static void UserAgreed() {}
  // Fails before Init.
  static void Login(LoginCallback callback);
  static void Exit(std::function<void(int code)> callback);
};

}  // namespace doorstep
