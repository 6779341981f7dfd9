#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/base/json.h"
#include "platform/render/sprite.h"

namespace doorstep {

// The kinds of news, as the files write them.
enum class NewsType { NewVersion = 0, Reward = 1, Building = 2, TreeHole = 3, Activity = 4 };

// The list file: the whole feed on or off, and the news folders in the order they show.
struct NewsListInfo {
  bool IsOn = true;
  std::vector<std::string> NewsFolderNames;

  void MapJson(JsonFields& field);
};

// What the version, showcase and event panels read of a news's detail.
struct NewsServerInfoNewVersion {
  std::string TitleName;
  std::string Des;
  std::string IconName;
  std::string Time;

  void MapJson(JsonFields& field);
};
using NewsServerInfoBuilding = NewsServerInfoNewVersion;
using NewsServerInfoActivity = NewsServerInfoNewVersion;

// A reward news pays its first amount in diamonds and its second in coins, whatever the types say.
struct NewsServerInfoReward {
  std::string TitleName;
  std::string Des;
  std::string IconName;
  int MoneyType1 = 0;
  int MoneyNum1 = 0;
  int MoneyType2 = 0;
  int MoneyNum2 = 0;
  int Time = 0;

  void MapJson(JsonFields& field);
};

struct NewsServerInfoTreeHole {
  std::string TitleName;
  std::string Des;

  void MapJson(JsonFields& field);
};

using NewsDetail =
    std::variant<NewsServerInfoNewVersion, NewsServerInfoReward, NewsServerInfoTreeHole>;

// One news, its folder's data file. The detail is read as the file arrives, so that a news that
// does not read never reaches a banner.
struct NewsServerInfo {
  int Id = 0;  // The folder's name; the file's own is not used.
  bool IsOn = false;
  NewsType Type = NewsType::NewVersion;
  std::string BannerTitle;
  std::string BannerDes;
  std::string BannerTime;
  // An event's link: "default" reads it from the link file, any other text is the address.
  std::string BannerTexName;
  std::string DetailJson;

  NewsDetail detail;
  Sprite cacheTex;  // The panel's picture once it has come.

  void MapJson(JsonFields& field);
};

// An event news's link file: the address, one a channel, and the channels that get none.
struct NewsLinkServerInfo {
  std::string link;
  std::string dezLink;
  std::string taptapLink;
  std::string toutiaoLink;
  std::string douyinLink;
  std::string mmyLink;
  std::string p4399Link;
  std::string p7723Link;
  std::string hykbLink;
  std::string xiaomiLink;
  std::string iosLink;
  std::string other1Link;
  std::string other2Link;
  std::string otherData;
  std::string banChannel;

  void MapJson(JsonFields& field);
};

}  // namespace doorstep
