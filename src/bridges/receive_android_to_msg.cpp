/*
 * On creation this names its object and registers four listeners under that name. Login codes and
 * errors then go to WXSDK and download sizes to the settings panel, while share results end in an
 * empty handler.
 */
#include "bridges/receive_android_to_msg.h"

#include "bridges/wx_sdk.h"
#include "platform/android/java.h"
#include "settings/settings_panel.h"

namespace doorstep {

REGISTER_COMPONENT(ReceiveAndroidToMsg);

void ReceiveAndroidToMsg::OnCreate() {
  // Has to come first, since `listen` registers under the object's name as it is at that moment.
  GetObject().SetName(std::string(Java::kMessageObject));
  const auto listen = [this](std::string_view name, auto method) {
    Java::Listen(this, ObjectName(), name, Bind(this, method));
  };
  listen("ReceiveAuthorizeMsg", &ReceiveAndroidToMsg::ReceiveAuthorizeMsg);
  listen("ReceiveAuthorizeErrorMsg", &ReceiveAndroidToMsg::ReceiveAuthorizeErrorMsg);
  listen("ReceiveShareCallBack", &ReceiveAndroidToMsg::ReceiveShareCallBack);
  listen("ReceiveFileDownSize", &ReceiveAndroidToMsg::ReceiveFileDownSize);
}

void ReceiveAndroidToMsg::ReceiveAuthorizeMsg(const std::string& code) {
  // A code that arrives while there is no WXSDK is dropped.
  if (const Ref<WXSDK> wechat = WXSDK::Instance()) wechat->GetLoginCode(code);
}

void ReceiveAndroidToMsg::ReceiveAuthorizeErrorMsg(const std::string& error) {
  if (const Ref<WXSDK> wechat = WXSDK::Instance()) wechat->GetLoginError(error);
}

void ReceiveAndroidToMsg::ReceiveFileDownSize(const std::string& megabytes) {
  ShowDownloadSizeInSettings(megabytes);
}

}  // namespace doorstep
