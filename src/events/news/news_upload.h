#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "events/news/news_info.h"
#include "platform/base/ref.h"

namespace doorstep {

// Where the news editor finds the upload key: in the developer's environment, never in the game,
// a profile or the content. It is read at each upload and neither kept, logged nor shown.
inline constexpr char kNewsKeyVariable[] = "DOORSTEP_NEWS_KEY";

// Whether a key may travel to that address: over https, or to this machine.
bool MaySendNewsKey(std::string_view url);

// The whole data file of a news, as the feed reads it: off until its text is edited, its link read
// from the link file, and the detail nested as a string.
std::string GenerateNewsJson(int id, NewsType type, const std::string& banner_title,
                             const std::string& banner_des, const std::string& banner_time,
                             const std::string& detail_json);

// Sends a data file to the standalone server under News/ID/LANGUAGE/, and tells what came of it in
// words: the server's, or why nothing was sent.
void UploadNewsData(Owner owner, const std::string& id, const std::string& language,
                    const std::string& text, std::function<void(const std::string& words)> done);

}  // namespace doorstep
