#pragma once

#include <string>

namespace doorstep {

class JsonFields;

// A signed-in player. The platform's account fills only `openid`, with its user id, and `unionid`,
// with its session id.
struct UserInfo {
  std::string openid;
  std::string nickname;
  int sex = 0;
  std::string province;
  std::string city;
  std::string country;
  std::string headimgurl;
  std::string privilege;
  std::string unionid;

  void MapJson(JsonFields& field);
};

}  // namespace doorstep
