/*
 * Turns plain C++ calls into static calls on the Java class that `Java::kPublisherSdk` names. The
 * functions below fix a Java method's name and its arguments, and all go through EngineCallJava.
 * Nothing comes back to the caller: a returned value is dropped there.
 */
#include "bridges/engine_to_android.h"

#include "platform/base/log.h"

namespace doorstep::EngineToAndroid {
namespace {

// The SDK wants an object and a method to answer to. These name none, as no answer is wanted.
JavaArguments NoReceiver() { return {"gameObjectName", "functionName"}; }

}  // namespace

void EngineCallJava(std::string_view method_name, const JavaArguments& args) {
  // The try spans both making the class and calling the method, so a `std::exception` from either
  // ends here under the method's name.
  try {
    JavaClass(Java::kPublisherSdk).CallStatic(method_name, args);
  } catch (const std::exception& error) {
    LogError("{}: {}", method_name, error.what());
  }
}

void InitSDK() { EngineCallJava("initSDK", {JavaActivity()}); }

void ShowRewardVideoAd() {
  // Unlike the calls that use NoReceiver, this one passes an object and a method of its own.
  EngineCallJava("showRewardVideoAd", {"AndroidUnionRewardVideoSDK", "OnParentAdsCallback"});
}

void ShowFeedAd() { EngineCallJava("showFeedAd", NoReceiver()); }
void ShowInterAd() { EngineCallJava("showInterAd"); }
void ShowFullVideoAd() { EngineCallJava("showFullVideoAd"); }
void RealNameSucc() { EngineCallJava("realNameSucc", NoReceiver()); }
void GetChannel() { EngineCallJava("getChannel", NoReceiver()); }
void IsShowRealNameView() { EngineCallJava("isShowRealNameView", NoReceiver()); }
void IsProtectionBtnVisible() { EngineCallJava("isProtectionBtnVisible", NoReceiver()); }
void OpenProtectionWindow() { EngineCallJava("openProtectionWindow"); }

void TrackEvent(const std::string& key, const std::string& data) {
  EngineCallJava("trackEvent", {key, data});
}

void TrackingEvent(const std::string& key) { EngineCallJava("trackingEvent", {key}); }
void TrackRegister() { EngineCallJava("trackingRegister"); }
void TrackLogin() { EngineCallJava("trackingLogin"); }
void OnExit() { EngineCallJava("onExit"); }

}  // namespace doorstep::EngineToAndroid
