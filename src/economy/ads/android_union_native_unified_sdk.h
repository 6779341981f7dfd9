#pragma once

#include <string_view>

#include "ui/base/singleton.h"

namespace doorstep {

// Advertisements inside panels. Only the publisher's own channel has any, and its SDK places them
// and never calls back; so most of these have nothing to do.
class AndroidUnionNativeUnifiedSDK final : public SingletonScript<AndroidUnionNativeUnifiedSDK> {
 public:
  void InitNativeUnifiedAds();
  void SetNativeUnifiedSize(Ref<Object> placeholder, Ref<Object> bottom);
  void ShowNativeUnifiedAds();

  void LoadNativeUnifiedAds() {}
  void HideNativeUnifiedADS() {}
  void DestroyNativeUnifiedADS() {}
  void SetShowNativeUnifiedADCallBack(const Action&) {}
  void SetDestroyNativeUnifiedADCallBack(const Action&) {}
  void SetIsAutoShowAds(bool) {}

 private:
  std::string_view position_id_;
};

}  // namespace doorstep
