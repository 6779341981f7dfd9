#pragma once

#include <memory>
#include <string>

#include "scenes/loading_bar.h"
#include "ui/framework/panel.h"

namespace doorstep {

// The title screen, which is the whole of the first scene. It reads the remote switches, looks for
// an update, asks for the player's consent, loads the highest district behind a progress bar, and
// opens it once the server has told the time. It stops for the player, but never for the network.
class LoginUI final : public UIItemBase {
 public:
  // Takes the result of a version check: from 0 to 2 leads to the real-name check. The boot itself
  // makes neither check.
  void OnCheckFinishCallback(int result);
  void VerifyCheck();

 private:
  void OnCreate() override;
  void OnStart() override;

  // The steps, in order.
  void RequestShowSplashAD(int result, const std::string& data);
  void RequestForcedUpdatingResult(int result, const std::string& data);
  void OnRefuseUpdateNew();
  void OnAgreePrivacy();
  static void InitsdkWithStart();
  Routine LoadScene();
  void OnVerifySuccess();
  void EnterDistrict();

  Child<LoadingBar> bar_{this, "LoadingBar"};
  Child<Image> login_logo_{this, "Logo"};
  Value<Sprite> ios_logo_{this, "iosLogo"};
  Child<Object> result_obj_{this, "ResultObj"};
  Child<Text> result_text_{this, "ResultText"};
  Child<Object> game_tips_{this, "GameTips"};
  Child<Button> open_tips_{this, "OpenTips"};
  Child<Button> close_tips_{this, "GameTips/Close"};
  Child<Button> quit_{this, "Quit"};

  std::shared_ptr<SceneLoad> async_loading_;
  bool is_real_verify_ = true;
  bool verified_ = false;
};

}  // namespace doorstep
