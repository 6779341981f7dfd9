/*
 * Builds the web addresses the game opens and keeps the keys of the players' group. Most pages go
 * through Link, which picks a translated page by display language; the two legal pages go through
 * LegalLink, which depends only on the content store. The group keys start as defaults and are
 * replaced for the run once a complete reply arrives.
 */
#include "save/values/links.h"

#include <algorithm>
#include <span>

#include "core/language/language_manager.h"
#include "platform/base/json.h"
#include "platform/base/per_run.h"
#include "save/client/data_net_config.h"
#include "wire/system_code.h"

namespace doorstep::GameDataManager {
namespace {

using enum LanguageType;

// A reserved name that leads nowhere; a publisher puts its own site here.
constexpr std::string_view kSite = "https://doorstep.example/";

// The languages that have a page of their own.
constexpr LanguageType kTwitterLanguages[] = {Korean, Japanese};
constexpr LanguageType kMainLanguages[] = {Chinese_CHS, Chinese_TC, English, Japanese, Korean};

// In Japanese "support" becomes "support/Japanese"; in French, which is not in the default list,
// it stays "support". An empty list gives every language the same page.
std::string Link(std::string_view page, std::span<const LanguageType> translated = kMainLanguages) {
  const LanguageType language = LanguageManager::Instance().CurLanguageType();
  const bool has_own_page = std::ranges::count(translated, language) > 0;
  return Concat(kSite, page, has_own_page ? "/" + EnumName(language) : "");
}

std::string LegalLink(std::string_view page) {
  const std::string& store = DataNetConfig::Instance().CosBrowserUrl();
  // "pages/" is joined on directly, so the store's address has to end with a slash.
  return store.empty() ? "" : Concat(store, "pages/", page, ".html");
}

// A missing field and one of another type both give "", so callers need a single test.
std::string TextField(const Json& object, std::string_view name) {
  const Json* field = object.Find(name);
  return field && field->IsString() ? field->AsString() : "";
}

}  // namespace

std::string GetUserAgreeUrl() { return LegalLink("agreement"); }
std::string GetPrivacyUrl() { return LegalLink("privacy"); }
std::string GetFQAServiceUrl() { return Link("support"); }
std::string GetTwitterUrl() { return Link("twitter", kTwitterLanguages); }
std::string GetFaceBookUrl() { return Link("facebook"); }
std::string GetInstagramUrl() { return Link("instagram"); }
std::string GetTikTokUrl() { return Link("tiktok", {}); }
std::string GetLineUrl() { return Link("line", {}); }
std::string GetBlackFiveUrl() { return Link("autumn-sale"); }
std::string GetAttentionUSUrl() { return Link("follow-us"); }
std::string GetWeiBoUrl() { return Link("weibo", {}); }
std::string GetRedBookUrl() { return Link("redbook", {}); }

const GroupKeys& QQGroupKeys() { return PerRun<GroupKeys>(); }

bool GetQQGroupKeyAndNumber(int result, const std::string& data) {
  // A failed request is parsed as empty text and so takes the same path as a malformed reply.
  const Json reply = Json::TryParse(result == SystemCode::SUCCESS ? data : "").value_or(Json());
  const GroupKeys keys{TextField(reply, "AndroidKey"), TextField(reply, "IOSKey"),
                       TextField(reply, "IOSNumber")};
  if (keys.android_key.empty() || keys.ios_key.empty() || keys.ios_number.empty()) return false;
  // All three are replaced together after the check, so the keys of two replies never mix.
  PerRun<GroupKeys>() = keys;
  return true;
}

}  // namespace doorstep::GameDataManager
