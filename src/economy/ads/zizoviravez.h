#pragma once

#include <string_view>

#include "ui/base/singleton.h"

namespace doorstep {

// The bridge to the Android side's advertising wrapper. It makes the calls, and passes the
// wrapper's messages on to the video driver. The wrapper addresses it by this name.
class zizoviravez final : public SingletonScript<zizoviravez> {
 public:
  void InitADSSDK(std::string_view app_id, std::string_view app_name, std::string_view ad_unit_id);
  // Whether the wrapper has said that it started.
  bool IsInit() const { return is_init_; }

  // These throw if the wrapper does.
  void LoadAD();
  void ShowAD();
  void SetPersonalizeAD(bool personalized);

 private:
  void OnCreate() override;

  bool is_init_ = false;
};

}  // namespace doorstep
