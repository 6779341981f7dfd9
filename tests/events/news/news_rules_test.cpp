/*
 * Checks the rules that the news feed is built on: saved ids, folder names, parsing, the red mark,
 * links and picture names. Each test calls the functions directly with literal input, with no game
 * or server running, so a failure points at the rule itself. Input that cannot be used gives an
 * empty list, nullopt or an empty string rather than an error.
 */
#include "events/news/news_rules.h"

#include <gmock/gmock.h>

namespace doorstep {
namespace {

using testing::ElementsAre;

TEST(NewsRules, SavedIdsSkipWhatIsNotAnInteger) {
  EXPECT_THAT(ReadNewsIds("3|x|5"), ElementsAre(3, 5));
  EXPECT_TRUE(ReadNewsIds("").empty());
  // Writing keeps both order and repeats, so avoiding a double entry is left to the caller.
  EXPECT_EQ(WriteNewsIds({4, 1, 4}), "4|1|4");
  EXPECT_EQ(WriteNewsIds({}), "");
}

TEST(NewsRules, OnlyPlainNumbersNameAFolder) {
  // One to nine digits, leading zeros allowed. Nine digits always fit a 32-bit int, while ten may
  // not: 9999999999 is above 2147483647.
  for (const char* name : {"1", "123456789", "007"}) EXPECT_TRUE(IsNewsFolderName(name)) << name;
  for (const char* name : {"", "1234567890", "../1", "1/..", "-1", " 1", "1a", "%31"}) {
    EXPECT_FALSE(IsNewsFolderName(name)) << name;
  }
}

TEST(NewsRules, ANewsThatDoesNotReadIsNone) {
  const char* bad[] = {
      "{",
      "[]",
      R"({"Type": 0, "DetailJson": "not json"})",
      R"({"Type": 0, "DetailJson": "[1, 2]"})",
      R"({"Type": 7, "DetailJson": "{}"})",
      R"({"Type": 1, "DetailJson": "{\"MoneyNum1\": \"many\"}"})",
      R"({"Type": "Reward", "DetailJson": "{}"})",
  };
  // The folder name is good here, so each refusal comes from the text; the line after the loop
  // turns that round, with good text and a bad folder.
  for (const char* text : bad) EXPECT_EQ(ReadNewsData(text, "1"), std::nullopt) << text;
  EXPECT_EQ(ReadNewsData(R"({"Type": 0, "DetailJson": "{}"})", "../1"), std::nullopt);
}

TEST(NewsRules, ANewsTakesItsFolderAsItsIdAndItsDetailAsItArrives) {
  // The folder's 12 wins over the file's own Id of 99, and the unknown field Extra is ignored.
  const auto info = ReadNewsData(
      R"({"Id": 99, "IsOn": true, "Type": 1, "BannerTitle": "Gift", "Extra": 1,
          "DetailJson": "{\"TitleName\": \"T\", \"MoneyNum1\": 0, \"MoneyNum2\": 5000}"})",
      "12");
  ASSERT_TRUE(info);
  EXPECT_EQ(info->Id, 12);
  EXPECT_EQ(info->Type, NewsType::Reward);
  // std::get throws if the variant holds another kind, so this also proves that Type chose the
  // detail's type.
  const auto& reward = std::get<NewsServerInfoReward>(info->detail);
  EXPECT_EQ(reward.TitleName, "T");
  EXPECT_EQ(reward.MoneyNum2, 5000);

  const auto letter = ReadNewsData(R"({"Type": 3, "DetailJson": "{\"Des\": \"Dear\"}"})", "4");
  ASSERT_TRUE(letter);
  EXPECT_FALSE(letter->IsOn);  // Off unless the file says otherwise.
  EXPECT_EQ(std::get<NewsServerInfoTreeHole>(letter->detail).Des, "Dear");
}

// The flags are read, then claimed. A news is red while unread, and a reward also while unclaimed,
// so a claimed reward that was never read is still red.
TEST(NewsRules, AnUnclaimedRewardStaysRedOnceRead) {
  EXPECT_TRUE(IsNewsRed(NewsType::NewVersion, false, false));
  EXPECT_FALSE(IsNewsRed(NewsType::NewVersion, true, false));
  EXPECT_TRUE(IsNewsRed(NewsType::Reward, true, false));
  EXPECT_FALSE(IsNewsRed(NewsType::Reward, true, true));
  EXPECT_TRUE(IsNewsRed(NewsType::Reward, false, true));
}

TEST(NewsRules, AnEventsLinkIsTheChannelsOwnUnlessTheChannelIsBanned) {
  NewsLinkServerInfo link{.link = "https://a/", .douyinLink = "https://douyin/"};
  link.dezLink = "https://dez/";
  struct Case {
    AndroidChannelType channel;
    std::string ban;
    std::string address;
  };
  // The ban is looked at first: taptap has no link of its own, yet gets an empty address and not
  // the general one.
  const Case cases[] = {
      {AndroidChannelType::dez, "", "https://dez/"},
      {AndroidChannelType::xiaomi, "", "https://a/"},  // An empty own link falls back.
      {AndroidChannelType::douyin, "douyin,taptap", ""},
      {AndroidChannelType::taptap, "douyin,taptap", ""},
      {AndroidChannelType::douyin, "Douyin", "https://douyin/"},  // Letter case counts.
      {AndroidChannelType::P4399, "P7723", "https://a/"},
  };
  for (const Case& c : cases) {
    link.banChannel = c.ban;
    EXPECT_EQ(ResolveNewsLink(link, c.channel), c.address) << EnumName(c.channel) << " " << c.ban;
  }
}

TEST(NewsRules, EachKindHasItsBannerAndPicture) {
  // The suffix is the type's number plus one, as Activity is 4 and gives 5. A number outside the
  // known kinds gives an empty name.
  EXPECT_EQ(NewsBannerPrefabName(NewsType::NewVersion), "NewsBroadcastBannerItem_1");
  EXPECT_EQ(NewsBannerPrefabName(NewsType::Activity), "NewsBroadcastBannerItem_5");
  EXPECT_EQ(NewsBannerPrefabName(static_cast<NewsType>(5)), "");
  EXPECT_EQ(NewsPictureName(NewsType::TreeHole, AndroidChannelType::dez), "");
  EXPECT_EQ(NewsPictureName(NewsType::Activity, AndroidChannelType::dez), "2.png");
  EXPECT_EQ(NewsPictureName(NewsType::Activity, AndroidChannelType::taptap), "1.png");
  EXPECT_EQ(NewsPictureName(NewsType::Reward, AndroidChannelType::dez), "1.png");
}

}  // namespace
}  // namespace doorstep
