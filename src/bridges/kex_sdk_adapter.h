#pragma once

#include <string>
#include <string_view>

#include "ui/base/singleton.h"

namespace doorstep {

// The publisher's feedback service. This build never signs in to it, so nothing is ever unread.
class KexSDKAdapter : public SingletonScript<KexSDKAdapter> {
 public:
  // Keeps the adapter across scenes, and asks the server whether feedback is open.
  void Init();
  bool IsFeedBackOpen() const;
  int GetFeedbackUnreadNum() const { return 0; }
  void OpenFeedBackWeb() {}

  void Login(std::string_view /*id*/, std::string_view /*user_type*/) {}
  void Logout();
  bool IsSuccessLogin() const { return success_login_; }

 private:
  bool success_login_ = false;
  bool is_feedback_open_ = false;
  std::string user_type_;
};

}  // namespace doorstep
