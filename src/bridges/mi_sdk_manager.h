#pragma once

#include <optional>

#include "bridges/user_info.h"
#include "ui/base/singleton.h"

namespace doorstep {

struct PlatformAccount;

// The game's front on the platform's account, to which the cloud save is tied. A login's answer is
// only stored: the cloud-save controller looks for it each frame.
class MiSDKManager : public SingletonScript<MiSDKManager> {
 public:
  // Also keeps the manager across scenes.
  void Init();
  void UserAgreed();
  static bool UseMI();

  // The silent login at start-up, whose answer is not kept.
  void MiLoginFirst();
  // Until it is answered there is neither a user nor a failure.
  void MiLogin();
  const std::optional<UserInfo>& GetUserInfo() const { return user_info_; }
  bool LoginFailed() const { return login_failed_; }
  // Forgets the user, and any login that is still under way.
  void ResetUserInfo();

  // The platform's answer to MiLogin.
  void FinishLoginProcess(int code, const PlatformAccount& account);

 private:
  std::optional<UserInfo> user_info_;
  bool login_failed_ = false;
  int attempt_ = 0;
};

}  // namespace doorstep
