#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bridges/user_info.h"
#include "platform/net/http.h"
#include "platform/render/pixels.h"
#include "platform/scene/parts.h"
#include "ui/base/singleton.h"

namespace doorstep {

struct WXLoginInfo;

// WeChat and QQ: login by authorisation code, sharing a picture, and joining the players' group. It
// also tells the identity service when play stops and starts again. The first one lasts for the
// run.
//
// The application's id and secret are given to Init, and the login service's address is the
// attribute `oauth-url`; while that is empty a login fails without any connection being made.
class WXSDK : public SingletonNoNewScript<WXSDK> {
 public:
  void Init(std::string app_id, std::string app_secret, std::string universal_links);
  void ToRegist();

  // The code comes back as a message, and is then exchanged for a token and the user's record.
  void ToLogin();
  void GetLoginCode(const std::string& code);
  void GetLoginError(const std::string& /*error*/) { Call(wx_login_error_callback); }
  bool IsUserLogin() const { return is_wx_login_; }
  const std::optional<UserInfo>& GetUserInfo() const { return user_info_; }
  void ResetUserInfo() { user_info_.reset(); }

  void ShareImageToFriend(const std::string& png);
  void ShareImageToTimeLine(const std::string& png);
  void ChooseImageToFriend(int index);
  void ChooseImageToTimeLine(int index);
  // These share the screen under a canvas object, as it is at the end of this frame.
  void ShareScreenShootToFriend(Ref<Object> image);
  void ShareScreenShootToTimeLine(Ref<Object> image);
  static Pixels ScreenShoot(const Object& image);
  static Pixels SizeTextureBilinear(const Pixels& source, Vec2 size);

  // Returns whether the group's app took the key; here there is none to take it.
  bool JoinQQGroup(const std::string& group_key, const std::string& group_number);

  std::vector<Pixels> share_images;

  // One for each stage of the login.
  Action wx_login_error_callback;
  Action wx_request_login_error_callback;
  Action wx_refresh_access_token_error_callback;
  Action wx_request_user_info_error_callback;

 private:
  using Share = void (WXSDK::*)(const std::string& png);

  void OnCreate() override;
  void OnPause() override;
  void OnResume() override;

  template <class Reply>
  void Request(std::string_view path, const HttpFields& query,
               void (WXSDK::*on_reply)(const Reply&), Action WXSDK::*on_error);
  void OnAccessToken(const WXLoginInfo& token);
  void OnRefreshedToken(const WXLoginInfo& token);
  void OnUserInfo(const UserInfo& user) { user_info_ = user; }
  Routine ShareAtEndOfFrame(Ref<Object> image, Share share);

  Value<std::string> oauth_url_{this, "oauth-url"};
  std::string app_id_;
  std::string app_secret_;
  std::string universal_links_;
  std::string login_code_;
  bool is_wx_login_ = false;
  std::optional<UserInfo> user_info_;
};

}  // namespace doorstep
