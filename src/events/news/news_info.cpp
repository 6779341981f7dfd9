/*
 * Binds the fields of the news files to their JSON keys, one MapJson for each structure. The
 * quoted names are the file format: a member can be renamed freely, but a changed key no longer
 * matches the published files.
 */
#include "events/news/news_info.h"

namespace doorstep {

void NewsListInfo::MapJson(JsonFields& field) {
  field("IsOn", IsOn);
  field("NewsFolderNames", NewsFolderNames);
}

// The building and activity details are aliases of this type, so a key changed here changes for
// all three kinds.
void NewsServerInfoNewVersion::MapJson(JsonFields& field) {
  field("TitleName", TitleName);
  field("Des", Des);
  field("IconName", IconName);
  field("Time", Time);
}

void NewsServerInfoReward::MapJson(JsonFields& field) {
  field("TitleName", TitleName);
  field("Des", Des);
  field("IconName", IconName);
  field("MoneyType1", MoneyType1);
  field("MoneyNum1", MoneyNum1);
  field("MoneyType2", MoneyType2);
  field("MoneyNum2", MoneyNum2);
  field("Time", Time);
}

void NewsServerInfoTreeHole::MapJson(JsonFields& field) {
  field("TitleName", TitleName);
  field("Des", Des);
}

// DetailJson takes the detail as text; detail and cacheTex have no key here and must be filled
// separately.
void NewsServerInfo::MapJson(JsonFields& field) {
  field("Id", Id);
  field("IsOn", IsOn);
  field("Type", Type);
  field("BannerTitle", BannerTitle);
  field("BannerDes", BannerDes);
  field("BannerTime", BannerTime);
  field("BannerTexName", BannerTexName);
  field("DetailJson", DetailJson);
}

void NewsLinkServerInfo::MapJson(JsonFields& field) {
  field("link", link);
  field("dezLink", dezLink);
  field("taptapLink", taptapLink);
  field("toutiaoLink", toutiaoLink);
  field("douyinLink", douyinLink);
  field("mmyLink", mmyLink);
  field("p4399Link", p4399Link);
  field("p7723Link", p7723Link);
  field("hykbLink", hykbLink);
  field("xiaomiLink", xiaomiLink);
  field("iosLink", iosLink);
  field("other1Link", other1Link);
  field("other2Link", other2Link);
  field("otherData", otherData);
  field("banChannel", banChannel);
}

}  // namespace doorstep
