/*
 * Looks up the channel's position code, logs where a placeholder stands on the screen, and leaves
 * the showing to ParentPackManager.
 */
#include "economy/ads/android_union_native_unified_sdk.h"

#include "bridges/parent_pack_manager.h"
#include "economy/ads/ad_position_id.h"
#include "platform/base/log.h"
#include "ui/screen/ui_utils.h"

namespace doorstep {

void AndroidUnionNativeUnifiedSDK::InitNativeUnifiedAds() {
  position_id_ = AdPositionId::OfThisChannel().native_unified_code;
}

void AndroidUnionNativeUnifiedSDK::SetNativeUnifiedSize(Ref<Object> placeholder, Ref<Object>) {
  if (!placeholder) return LogError("广告展示位为空 请检查!");
  // The point is only logged; it is neither stored nor handed to ShowNativeUnifiedAds.
  const Vec2 screen = UICanvas_Utils::WorldToScreenPoint(placeholder->Position());
  LogInfo("The native advertisement's place is at {}, {}", screen.x, screen.y);
}

void AndroidUnionNativeUnifiedSDK::ShowNativeUnifiedAds() { ParentPackManager::ShowFeedAD(); }

}  // namespace doorstep
