// The game's pages on the web, and its players' group.
#pragma once

#include <string>

namespace doorstep::GameDataManager {

// These two are in the content store, and "" without one. The others follow the display language.
std::string GetUserAgreeUrl();
std::string GetPrivacyUrl();

std::string GetFQAServiceUrl();
std::string GetTwitterUrl();
std::string GetFaceBookUrl();
std::string GetInstagramUrl();
std::string GetTikTokUrl();
std::string GetLineUrl();
std::string GetBlackFiveUrl();
std::string GetAttentionUSUrl();
// The makers' pages on the two networks of the simplified-Chinese edition.
std::string GetWeiBoUrl();
std::string GetRedBookUrl();

// What a request to join the group needs. The defaults name no group.
struct GroupKeys {
  std::string android_key = std::string(32, '0');
  std::string ios_key = std::string(9, '0');
  std::string ios_number = std::string(64, '0');
};
const GroupKeys& QQGroupKeys();
// Takes the reply for the remote switch "QQgroup", and tells whether it was whole. A bad one
// changes nothing.
bool GetQQGroupKeyAndNumber(int result, const std::string& data);

}  // namespace doorstep::GameDataManager
