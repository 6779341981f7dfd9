/*
 * Holds the decisions behind the news feed: which folder names and data files count as news, which
 * news are shown or marked red, and which link, picture and banner a kind or channel gets. The
 * functions keep no state. A data file's text passes through ReadNewsData, and what comes out has
 * a detail that matches its Type, which the panels rely on. The two tables above the functions are
 * indexed by enum value, so their order must follow the enums.
 */
#include "events/news/news_rules.h"

#include <algorithm>

#include "platform/base/format.h"
#include "platform/base/strings.h"

namespace doorstep {
namespace {

using LinkMember = std::string NewsLinkServerInfo::*;

// Each channel's own address, in the order of the channels.
constexpr LinkMember kChannelLinks[] = {
    &NewsLinkServerInfo::dezLink,     &NewsLinkServerInfo::taptapLink,
    &NewsLinkServerInfo::toutiaoLink, &NewsLinkServerInfo::douyinLink,
    &NewsLinkServerInfo::mmyLink,     &NewsLinkServerInfo::p4399Link,
    &NewsLinkServerInfo::p7723Link,   &NewsLinkServerInfo::hykbLink,
    &NewsLinkServerInfo::xiaomiLink};

// The banner of each kind, in the order of the kinds.
constexpr std::string_view kBannerPrefabNames[] = {
    "NewsBroadcastBannerItem_1", "NewsBroadcastBannerItem_2", "NewsBroadcastBannerItem_3",
    "NewsBroadcastBannerItem_4", "NewsBroadcastBannerItem_5"};

}  // namespace

bool IsNewsFolderName(std::string_view name) {
  // Nine digits reach at most 999999999, which fits a 32-bit int, so a name that passes cannot
  // overflow when it is parsed. "007" passes too and becomes id 7.
  return !name.empty() && name.size() <= 9 &&
         std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<int> ReadNewsIds(std::string_view text) {
  std::vector<int> ids;
  if (text.empty()) return ids;
  for (const std::string& part : Split(text, '|')) {
    // "3|x|5" gives {3, 5}; order and repeats are kept.
    if (const std::optional<int> id = TryParseInt(part)) ids.push_back(*id);
  }
  return ids;
}

std::string WriteNewsIds(const std::vector<int>& ids) {
  std::string text;
  // The bar is written only once the text holds something, so {3, 5} gives "3|5" and an empty list
  // gives "", which ReadNewsIds reads back as empty.
  for (const int id : ids) text += Concat(text.empty() ? "" : "|", id);
  return text;
}

std::optional<NewsServerInfo> ReadNewsData(std::string_view text, std::string_view folder) {
  if (!IsNewsFolderName(folder)) return std::nullopt;
  const std::optional<NewsServerInfo> read = TryFromJsonText<NewsServerInfo>(text);
  if (!read) return std::nullopt;
  NewsServerInfo info = *read;
  // The folder decides the id, whatever the file says. The dereference relies on the folder check
  // above.
  info.Id = *TryParseInt(folder);
  // The detail is JSON nested in a string, so it needs a second parse.
  const std::optional<Json> detail = Json::TryParse(info.DetailJson);
  if (!detail || !detail->IsObject()) return std::nullopt;
  try {
    switch (info.Type) {
      case NewsType::Reward:
        info.detail = FromJson<NewsServerInfoReward>(*detail);
        break;
      case NewsType::TreeHole:
        info.detail = FromJson<NewsServerInfoTreeHole>(*detail);
        break;
      case NewsType::NewVersion:
      case NewsType::Building:
      case NewsType::Activity:
        info.detail = FromJson<NewsServerInfoNewVersion>(*detail);
        break;
      default:
        return std::nullopt;
    }
  } catch (const FormatError&) {
    return std::nullopt;
  }
  return info;
}

bool IsNewsShown(const NewsServerInfo& info, bool debug_mode) { return info.IsOn || debug_mode; }

bool IsNewsRed(NewsType type, bool read, bool claimed) {
  return !read || (type == NewsType::Reward && !claimed);
}

std::string ResolveNewsLink(const NewsLinkServerInfo& link, AndroidChannelType channel) {
  const auto index = static_cast<size_t>(channel);
  std::string address = link.link;
  // A channel value past the table, or a negative one, which the cast makes huge, keeps the
  // default address, as does a channel whose own address is empty.
  if (index < std::size(kChannelLinks) && !(link.*kChannelLinks[index]).empty()) {
    address = link.*kChannelLinks[index];
  }
  // The ban is tested last so that it clears a channel's own address as well as the default.
  if (!link.banChannel.empty() && link.banChannel.find(EnumName(channel)) != std::string::npos) {
    address.clear();
  }
  return address;
}

std::string NewsPictureName(NewsType type, AndroidChannelType channel) {
  if (type == NewsType::TreeHole) return "";
  if (type == NewsType::Activity && channel != AndroidChannelType::taptap) return "2.png";
  return "1.png";
}

std::string NewsBannerPrefabName(NewsType type) {
  const auto kind = static_cast<size_t>(type);
  return kind < std::size(kBannerPrefabNames) ? std::string(kBannerPrefabNames[kind]) : "";
}

}  // namespace doorstep
