/*
 * Builds a share from one draft kept for the run and sends it to a named app. The setters fill the
 * draft piece by piece; ShareTo then looks the target up in a fixed table and makes the request
 * from both. NormalShare does this in one call, with a callback that closes the panel and passes
 * the result to ReportShare.
 */
#include "rooms/sharing/ravavur_uzuzu.h"

#include <algorithm>
#include <fstream>

#include "platform/android/analytics.h"
#include "platform/base/per_run.h"
#include "platform/base/strings.h"
#include "ui/base/tr.h"
#include "ui/feedback/common_tips_ui.h"

namespace doorstep::RavavurUzuzu {
namespace {

struct App {
  std::string_view target;
  // As the app calls itself, for the notice that it is missing.
  const char* name;
  // The share is addressed to this package and activity; the check for an installed app uses the
  // package alone.
  const char* package;
  const char* activity_class;
};

// A target without a row here counts as not installed, and ShareTo ignores it.
constexpr App kApps[] = {
    {ShareTarget::Facebook, "Facebook", "com.facebook.katana",
     "com.facebook.composer.shareintent.ImplicitShareIntentHandlerDefaultAlias"},
    {ShareTarget::Twitter, "Twitter", "com.twitter.android",
     "com.twitter.composer.ComposerActivity"},
    {ShareTarget::Instagram, "Instagram", "com.instagram.android",
     "com.instagram.share.handleractivity.ShareHandlerActivity"},
    {ShareTarget::TikTok, "TikTok", "com.zhiliaoapp.musically",
     "com.ss.android.ugc.aweme.share.SystemShareActivity"},
};

struct Draft {
  std::string title;
  std::string text;
  std::filesystem::path image_file;
  std::optional<Pixels> picture;
  Sharing::Callback callback;
};

ShareRequest FillShare(const Draft& draft, const App& app) {
  ShareRequest request;
  request.title = draft.title;
  request.text = draft.text;
  request.package = app.package;
  request.activity_class = app.activity_class;
  if (!draft.image_file.empty()) {
    // The bytes go out as they are in the file, under its own name, with no encoding step; that is
    // why it has to be a PNG already.
    std::ifstream file(draft.image_file, std::ios::binary);
    request.png.assign(std::istreambuf_iterator<char>(file), {});
    request.file_name = draft.image_file.filename();
  } else if (draft.picture) {
    request.png = draft.picture->EncodePng();
    request.file_name = "Image.png";
  }
  return request;
}

const App* FindApp(std::string_view target) {
  const App* found = std::ranges::find(kApps, target, &App::target);
  // Points into the constant table, so the result stays valid for as long as the program runs.
  return found != std::end(kApps) ? found : nullptr;
}

}  // namespace

bool IsTargetExists(std::string_view target) {
  const App* app = FindApp(target);
  return app && Sharing::IsInstalled(app->package);
}

void NoticeTarget_NotExist(std::string_view target) {
  const App* app = FindApp(target);
  // A target that is not in the table is shown by its own id.
  ShowTip(Tr("ShareUI_NoTarget", app ? std::string_view(app->name) : target));
}

void NormalShare(std::string_view target, Pixels picture, Action close, std::string event_name) {
  // Only the picture and the callback are replaced here; a title, text or image file set earlier
  // still takes part.
  SetImage(std::move(picture));
  // The target and event name are held as strings of their own, since the caller's view may be
  // gone when the result arrives.
  SetCallBack([target = std::string(target), close = std::move(close),
               event_name = std::move(event_name)](ShareResult result, const std::string& app) {
    Call(close);
    ReportShare(result, app, target, event_name);
  });
  ShareTo(target);
}

void SetTitle(std::string title) { PerRun<Draft>().title = std::move(title); }

void SetText(std::string text) { PerRun<Draft>().text = std::move(text); }

void SetImage(std::filesystem::path file) { PerRun<Draft>().image_file = std::move(file); }

void SetImage(Pixels picture) { PerRun<Draft>().picture = std::move(picture); }

void SetCallBack(Sharing::Callback callback) { PerRun<Draft>().callback = std::move(callback); }

void Clear() { PerRun<Draft>() = {}; }

void ShareTo(std::string_view target) {
  const Draft& draft = PerRun<Draft>();
  if (const App* app = FindApp(target)) Sharing::Share(FillShare(draft, *app), draft.callback);
}

void ReportShare(ShareResult result, std::string app, std::string_view target,
                 std::string_view event_name) {
  if (result != ShareResult::Shared) return;
  ShowTip(Tr("CommonTip_ShareSucceed"));
  // An answer that contains the target is logged as the target, so that one app has one event
  // name: for "facebook", an answer of "com.facebook.katana" becomes "facebook". Other answers are
  // logged as they came.
  if (ToLower(app).find(target) != std::string::npos) app = target;
  Analytics::NewDesignEvent(Concat("Share:share_complete:", event_name));
  Analytics::NewDesignEvent(Concat("Share:share_complete:", app));
}

}  // namespace doorstep::RavavurUzuzu
