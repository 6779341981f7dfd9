#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/vals.h"
#include "events/news/news_info.h"

namespace doorstep {

// A folder that the list names becomes a request path and a news id, so only 1 to 9 decimal
// digits will do.
bool IsNewsFolderName(std::string_view name);

// Ids joined by "|"; a part that is not an integer is skipped.
std::vector<int> ReadNewsIds(std::string_view text);
std::string WriteNewsIds(const std::vector<int>& ids);

// The news of that folder from its data file's text, detail and all, or none when any of it does
// not read or its kind is not one of the five.
std::optional<NewsServerInfo> ReadNewsData(std::string_view text, std::string_view folder);

// Whether the feed takes a news that arrived: one that is on, or any in the debug mode.
bool IsNewsShown(const NewsServerInfo& info, bool debug_mode);

// Unread, or a reward that is not claimed.
bool IsNewsRed(NewsType type, bool read, bool claimed);

// The event news's address on that channel: the channel's own if it has one, else the default,
// and none where the channel is banned.
std::string ResolveNewsLink(const NewsLinkServerInfo& link, AndroidChannelType channel);

// The picture that a kind's panel shows, or "" for one with none.
std::string NewsPictureName(NewsType type, AndroidChannelType channel);

// The banner template of the kind, below "Prefabs/Activity/Banner/", or "" for none.
std::string NewsBannerPrefabName(NewsType type);

}  // namespace doorstep
