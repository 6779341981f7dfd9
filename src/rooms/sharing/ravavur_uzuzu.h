// Sends a picture to a social app. A share panel asks whether the app is there, and then either
// shares or says that it is missing.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/android/gallery.h"
#include "platform/base/signal.h"
#include "platform/render/pixels.h"

namespace doorstep::RavavurUzuzu {

namespace ShareTarget {
inline constexpr std::string_view Facebook = "facebook";
inline constexpr std::string_view Twitter = "twitter";
inline constexpr std::string_view Instagram = "instagram";
inline constexpr std::string_view TikTok = "tiktok";
}  // namespace ShareTarget

bool IsTargetExists(std::string_view target);
void NoticeTarget_NotExist(std::string_view target);

// `close` runs whatever the result; Bind it to its panel. An unknown target shares nothing.
void NormalShare(std::string_view target, Pixels picture, Action close, std::string event_name);

// A share in steps. What is set stays for later shares, until Clear.
void SetTitle(std::string title);
void SetText(std::string text);
// A PNG file, which wins over a picture.
void SetImage(std::filesystem::path file);
void SetImage(Pixels picture);
void SetCallBack(Sharing::Callback callback);
void Clear();
void ShareTo(std::string_view target);

// What the device's answer leads to, after the panel has closed.
void ReportShare(ShareResult result, std::string app, std::string_view target,
                 std::string_view event_name);

}  // namespace doorstep::RavavurUzuzu
