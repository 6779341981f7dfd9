/*
 * Runs the login as a chain of three web requests and hands pictures to the main activity for
 * sharing. GetLoginCode trades the code for a token, OnAccessToken refreshes that token, and
 * OnRefreshedToken uses the new one to fetch the user's record, which is then stored. Each step
 * starts only from a good reply to the one before; a failure calls that stage's own callback and
 * ends the chain. Init has to come before a login, as the requests carry the id and secret it
 * stores.
 */
#include "bridges/wx_sdk.h"

#include "platform/android/java.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/draw.h"
#include "platform/render/view.h"
#include "platform/scene/routine.h"
#include "save/client/net_request.h"
#include "verification/veify.h"

namespace doorstep {

// Serves both token replies. Request refuses a reply whose `errcode` is not 0 before converting
// it, so the handlers see only accepted ones.
struct WXLoginInfo {
  std::string access_token;
  int expires_in = 0;
  std::string refresh_token;
  std::string openid;
  std::string scope;
  std::string unionid;
  int errcode = 0;
  std::string errmsg;

  void MapJson(JsonFields& field) {
    field("access_token", access_token);
    field("expires_in", expires_in);
    field("refresh_token", refresh_token);
    field("openid", openid);
    field("scope", scope);
    field("unionid", unionid);
    field("errcode", errcode);
    field("errmsg", errmsg);
  }
};

namespace {

JavaValue CallActivity(std::string_view method, const JavaArguments& arguments = {}) {
  return JavaClass(Java::kMainActivity).CallStatic(method, arguments);
}

// `target` is "0" for a friend and "1" for the timeline.
void SharePicture(const char* target, const std::string& png) {
  CallActivity("SharePic", {target, png, static_cast<int>(png.size())});
}

}  // namespace

REGISTER_COMPONENT(WXSDK);

void WXSDK::OnCreate() {
  // Only a second instance enters here, and it leaves before it can take the slot or be kept
  // across scenes.
  if (Cached() && Cached().Get() != this) {
    GetObject().SetActive(false);  // So that it reports no pause in its last frame.
    return DestroyObject();
  }
  Cached() = this;
  GetObject().KeepAcrossScenes();
}

void WXSDK::OnPause() { Veify::LogOut(); }

void WXSDK::OnResume() { Veify::Login(); }

void WXSDK::Init(std::string app_id, std::string app_secret, std::string universal_links) {
  is_wx_login_ = false;
  app_id_ = std::move(app_id);
  app_secret_ = std::move(app_secret);
  universal_links_ = std::move(universal_links);
  // Comes last because it reads the id and secret just stored.
  ToRegist();
}

void WXSDK::ToRegist() {
  if (app_id_.empty() || app_secret_.empty()) LogWarning("请初始化APPID APP_SECRET");
  CallActivity("regToWx", {app_id_, app_secret_});
}

void WXSDK::ToLogin() { CallActivity("openWechatLogin"); }

// The service reports its errors in replies of status 200, through `errcode`.
template <class Reply>
void WXSDK::Request(std::string_view path, const HttpFields& query,
                    void (WXSDK::*on_reply)(const Reply&), Action WXSDK::*on_error) {
  // The callback is looked up when the failure happens, so one assigned after the request began is
  // still called. The error's text is dropped.
  const auto fail = [this, on_error](const std::string&) { Call(this->*on_error); };
  if (oauth_url_->empty()) return fail("");
  const auto read = [this, on_reply](const std::string& body) -> Action {
    const Json json = Json::Parse(body);
    // A reply without `errcode` reads as 0 and passes.
    if (!json.IsObject() || json.Get("errcode", 0) != 0) throw JsonError("refused");
    // The reply is converted now and kept inside the returned action, which therefore needs
    // neither `body` nor `json` when it runs.
    return [this, on_reply, reply = FromJson<Reply>(json)] { (this->*on_reply)(reply); };
  };
  NetRequest::Fetch(this, fmt::format("{}{}?{}", *oauth_url_, path, UrlEncode(query)), read, fail);
}

void WXSDK::GetLoginCode(const std::string& code) {
  login_code_ = code;
  Request("/sns/oauth2/access_token",
          {{"appid", app_id_},
           {"secret", app_secret_},
           {"code", login_code_},
           {"grant_type", "authorization_code"}},
          &WXSDK::OnAccessToken, &WXSDK::wx_request_login_error_callback);
}

void WXSDK::OnAccessToken(const WXLoginInfo& token) {
  // Set before the user's record is asked for, so IsUserLogin can be true while GetUserInfo is
  // still empty, and stays true if a later stage fails.
  is_wx_login_ = true;
  Request(
      "/sns/oauth2/refresh_token",
      {{"appid", app_id_}, {"grant_type", "refresh_token"}, {"refresh_token", token.refresh_token}},
      &WXSDK::OnRefreshedToken, &WXSDK::wx_refresh_access_token_error_callback);
}

void WXSDK::OnRefreshedToken(const WXLoginInfo& token) {
  Request("/sns/userinfo", {{"access_token", token.access_token}, {"openid", token.openid}},
          &WXSDK::OnUserInfo, &WXSDK::wx_request_user_info_error_callback);
}

void WXSDK::ShareImageToFriend(const std::string& png) { SharePicture("0", png); }

void WXSDK::ShareImageToTimeLine(const std::string& png) { SharePicture("1", png); }

void WXSDK::ChooseImageToFriend(int index) {
  ShareImageToFriend(share_images.at(index).EncodePng());
}

void WXSDK::ChooseImageToTimeLine(int index) {
  ShareImageToTimeLine(share_images.at(index).EncodePng());
}

void WXSDK::ShareScreenShootToFriend(Ref<Object> image) {
  StartRoutine(ShareAtEndOfFrame(image, &WXSDK::ShareImageToFriend));
}

void WXSDK::ShareScreenShootToTimeLine(Ref<Object> image) {
  StartRoutine(ShareAtEndOfFrame(image, &WXSDK::ShareImageToTimeLine));
}

Routine WXSDK::ShareAtEndOfFrame(Ref<Object> image, Share share) {
  co_await EndOfFrame();
  // The object may have gone during the wait, and then nothing is shared.
  if (image) (this->*share)(ScreenShoot(*image).EncodePng());
}

Pixels WXSDK::ScreenShoot(const Object& image) {
  const Rect world = image.Get<RectTransform>()->WorldRect();
  const View view = View::Current();
  return CaptureScreen({view.WorldToScreen(world.min), view.WorldToScreen(world.max)});
}

Pixels WXSDK::SizeTextureBilinear(const Pixels& source, Vec2 size) {
  // A fractional size rounds up: 10.5 gives 11 pixels.
  Pixels result(static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y)));
  // Without this `last` would be -1 and the reads below would fall outside the source.
  if (source.Empty()) return result;
  const Vec2i last(source.width - 1, source.height - 1);
  for (int y = 0; y < result.height; ++y) {
    for (int x = 0; x < result.width; ++x) {
      // Scaling a width of 4 to 8, x = 3 lands at 1.5 and mixes columns 1 and 2 equally. At x = 7
      // it lands at 3.5, where `far` is held to column 3, so the edge repeats.
      const Vec2 at = Vec2(x, y) * Vec2(source.width, source.height) / size;
      const Vec2i near = glm::min(Vec2i(at), last);
      const Vec2i far = glm::min(near + 1, last);
      const Vec2 share = at - Vec2(near);
      // Each pass blends one 8-bit channel, first along the two rows and then between them. The
      // `|=` needs the pixel to start at zero.
      for (int shift = 0; shift < 32; shift += 8) {
        const auto along = [&](int row) {
          return Lerp<float>(source.At(near.x, row) >> shift & 255,
                             source.At(far.x, row) >> shift & 255, share.x);
        };
        result.At(x, y) |= std::lround(Lerp(along(near.y), along(far.y), share.y)) << shift;
      }
    }
  }
  return result;
}

bool WXSDK::JoinQQGroup(const std::string& group_key, const std::string& /*group_number*/) {
  // Only a plain false counts as a refusal; any other answer returns true.
  if (CallActivity("joinQQGroup", {group_key}) != JavaValue(false)) return true;
  LogInfo("正在拉起QQ群");
  return false;
}

}  // namespace doorstep
