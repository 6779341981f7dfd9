#pragma once

#include <string_view>

#include "ui/base/singleton.h"

namespace doorstep {

// Where the publisher's attribution service would hear of logins and ads. This build has none, so
// the reports end here.
class TessivoManager : public SingletonScript<TessivoManager> {
 public:
  enum class AdEventKind { kClosed = 0, kClicked = 1 };

  void Init() {}
  void TessivoLogin(bool /*is_real_name*/) {}
  void TessivoActive(bool /*is_active*/) {}
  void TessivoAdsEvent(std::string_view /*ad_id*/, std::string_view /*source_id*/,
                       std::string_view /*ecpm*/, AdEventKind /*kind*/) {}

 private:
  void OnCreate() override { GetObject().KeepAcrossScenes(); }
};

}  // namespace doorstep
