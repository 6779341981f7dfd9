#pragma once

#include <string>
#include <string_view>

#include "platform/android/java.h"

// Calls into the publisher SDK of the toutiao channel. A call that fails is logged, and its caller
// goes on as if it had worked.
namespace doorstep::EngineToAndroid {

void EngineCallJava(std::string_view method_name, const JavaArguments& args = {});

void InitSDK();
void ShowRewardVideoAd();
void ShowFeedAd();
void ShowInterAd();
void ShowFullVideoAd();
void RealNameSucc();
void GetChannel();
void IsShowRealNameView();
void IsProtectionBtnVisible();
void OpenProtectionWindow();
void TrackEvent(const std::string& key, const std::string& data);
void TrackingEvent(const std::string& key);
void TrackRegister();
void TrackLogin();
void OnExit();

}  // namespace doorstep::EngineToAndroid
