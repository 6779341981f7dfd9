/*
 * The forwarding functions ask IsUsingParentPack at each call, so a change of channel type counts
 * at once. ShowRewardAd logs before that test, and so on every channel.
 */
#include "bridges/parent_pack_manager.h"

#include "bridges/engine_to_android.h"
#include "core/vals.h"
#include "platform/base/log.h"

namespace doorstep::ParentPackManager {

bool IsUsingParentPack() {
  return Vals::Instance().cur_android_channel_type == AndroidChannelType::toutiao;
}

void InitSDK() {
  if (IsUsingParentPack()) EngineToAndroid::InitSDK();
}

void RealNameSuccess() {
  if (IsUsingParentPack()) EngineToAndroid::RealNameSucc();
}

void ShowFeedAD() {
  if (IsUsingParentPack()) EngineToAndroid::ShowFeedAd();
}

void ShowRewardAd() {
  LogInfo("广告调用了");
  if (IsUsingParentPack()) EngineToAndroid::ShowRewardVideoAd();
}

}  // namespace doorstep::ParentPackManager
