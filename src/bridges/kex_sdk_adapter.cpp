/*
 * Init asks once for the switch `IsFeedbackOpen`, and only a successful answer of 1 is remembered.
 * After a failure or any other text the flag stays false, though `debug_mod` still opens feedback.
 */
#include "bridges/kex_sdk_adapter.h"

#include "core/vals.h"
#include "platform/base/format.h"
#include "save/client/net_dao.h"
#include "wire/system_code.h"

namespace doorstep {

void KexSDKAdapter::Init() {
  GetObject().KeepAcrossScenes();
  const auto on_switch = [this](int code, const std::string& text) {
    if (code == SystemCode::SUCCESS && TryParseInt(text) == 1) is_feedback_open_ = true;
  };
  GameConfigDao::Load("IsFeedbackOpen", Bind(this, on_switch));
}

bool KexSDKAdapter::IsFeedBackOpen() const {
  return Vals::Instance().debug_mod || is_feedback_open_;
}

void KexSDKAdapter::Logout() {
  if (std::exchange(success_login_, false)) user_type_.clear();
}

}  // namespace doorstep
