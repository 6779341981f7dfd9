#include "platform/android/java_stand_ins.h"

#include <filesystem>

#include "platform/android/device.h"
#include "platform/android/gallery.h"
#include "platform/android/rewarded_video.h"
#include "platform/base/log.h"

namespace doorstep {
namespace {

namespace fs = std::filesystem;

constexpr int kImitatedApiLevel = 33;

JavaValue RefuseLogin(const JavaArguments&) {
  Java::Send(Java::kMessageObject, "ReceiveAuthorizeErrorMsg", "not installed");
  return {};
}

JavaValue KeepSharedPicture(const JavaArguments& arguments) {
  Gallery::Save(std::get<std::string>(arguments.at(1)), "Image");
  Java::Send(Java::kMessageObject, "ReceiveShareCallBack", "not shared");
  return {};
}

JavaValue MeasureDownloads(const JavaArguments&) {
  uintmax_t bytes = 0;
  std::error_code missing;
  for (const auto& entry : fs::recursive_directory_iterator(Device::DownloadsDir(), missing)) {
    if (!entry.is_symlink() && entry.is_regular_file()) bytes += entry.file_size();
  }
  Java::Send(Java::kMessageObject, "ReceiveFileDownSize",
             fmt::format("{:.2f}", static_cast<double>(bytes) / (1024 * 1024)));
  return {};
}

JavaValue DeleteDownloads(const JavaArguments&) {
  fs::remove_all(Device::DownloadsDir());
  return {};
}

struct StandIn {
  std::string_view class_name;
  std::string_view method;
  JavaValue (*body)(const JavaArguments&);
};

constexpr StandIn kStandIns[] = {
    {Java::kMainActivity, "regToWx", [](const JavaArguments&) { return JavaValue(); }},
    {Java::kMainActivity, "openWechatLogin", RefuseLogin},
    {Java::kMainActivity, "SharePic", KeepSharedPicture},
    {Java::kMainActivity, "joinQQGroup", [](const JavaArguments&) { return JavaValue(false); }},
    {Java::kMainActivity, "getDirSize", MeasureDownloads},
    {Java::kMainActivity, "deleteDir", DeleteDownloads},
    {RewardedVideo::kClass, "Init", RewardedVideo::Init},
    {RewardedVideo::kClass, "requestAd", RewardedVideo::RequestAd},
    {RewardedVideo::kClass, "showAd", RewardedVideo::ShowAd},
    {RewardedVideo::kClass, "SetPersonalizedAD", [](const JavaArguments&) { return JavaValue(); }},
    {Java::kSystemHelper, "getVersion",
     [](const JavaArguments&) { return JavaValue(kImitatedApiLevel); }},
};

}  // namespace

Java::Method FindStandIn(std::string_view class_name, std::string_view method) {
  if (class_name == Java::kPublisherSdk) {
    return [method = std::string(method)](const JavaArguments&) {
      LogInfo("There is no publisher SDK on this machine: {} does nothing", method);
      return JavaValue();
    };
  }
  for (const StandIn& stand_in : kStandIns) {
    if (stand_in.class_name == class_name && stand_in.method == method) return stand_in.body;
  }
  return nullptr;
}

}  // namespace doorstep
