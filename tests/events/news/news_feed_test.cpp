#include <gmock/gmock.h>

#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "core/vals.h"
#include "events/activities/panels/activity_entrance_ui.h"
#include "events/news/news_broadcast_manager.h"
#include "events/news/panels/news_panels.h"
#include "platform/android/device.h"
#include "platform/base/assets.h"
#include "platform/storage/temporary_folder.h"
#include "save/values/activity_progress.h"
#include "server/game_server.h"
#include "support/district_test.h"

namespace doorstep {
namespace {

using testing::ElementsAre;

constexpr char kReward[] =
    R"({"IsOn": true, "Type": 1, "BannerTitle": "Gift", "BannerTime": "2027/01/05",
        "DetailJson": "{\"TitleName\": \"A gift\", \"MoneyNum1\": 0, \"MoneyNum2\": 5000}"})";
constexpr char kNotes[] =
    R"({"IsOn": true, "Type": 0, "BannerTitle": "New", "DetailJson": "{\"TitleName\": \"New\"}"})";

// A district whose server holds the news that the test writes.
class NewsFeedTest : public DistrictTest {
 protected:
  NewsFeedTest() {
    EXPECT_TRUE(WriteFile(content_.Path() / "switches.json", "{}"));
    server_.emplace(server::ServerOptions{.data_dir = content_.Path() / "data",
                                          .content_dir = content_.Path()});
    options_.server = server_->Url();
  }

  void Write(const std::string& path, std::string_view text) {
    ASSERT_TRUE(WriteFile(content_.Path() / "files/News" / path, text));
  }
  void List(std::string_view folders) {
    Write("ListDataCHS.json", Concat(R"({"NewsFolderNames": [)", folders, "]}"));
  }

  static Ref<NewsBroadcastManager> Feed() { return NewsBroadcastManager::Instance(); }
  static std::vector<std::string> Shown() {
    std::vector<std::string> folders;
    for (const auto& [folder, info] : Feed()->ShownNews()) folders.push_back(folder);
    return folders;
  }
  // Shown or not.
  static Ref<Object> Part(const std::string& panel, std::string_view name) {
    return Find(panel)->Search(name);
  }
  static int Today() { return TimeManager::Instance().GetServerDateTime().DayStamp(); }

  TemporaryFolder content_;
  std::optional<server::GameServer> server_;
};

// Whatever the order of the answers, the list's order holds; a file that does not read, a folder
// that is not a number and a news that is off are missing, and the others show.
TEST_F(NewsFeedTest, TheListsOrderHoldsAndWhatDoesNotReadIsDropped) {
  List(R"("4", "1", "../1", "1234567890", "5", "6", "7", "8", "9")");
  Write("4/Chinese_CHS/data.json", kReward);
  Write("1/Chinese_CHS/data.json", kNotes);
  Write("5/Chinese_CHS/data.json", "{\"IsOn\": true, ");
  Write("6/Chinese_CHS/data.json", R"({"Type": 0, "DetailJson": "{}"})");
  Write("7/Chinese_CHS/data.json", R"({"IsOn": true, "Type": 0, "DetailJson": "[]"})");
  Write("9/Chinese_CHS/data.json", R"({"IsOn": true, "Type": 9, "DetailJson": "{}"})");
  Start();
  Play("wait 1");
  EXPECT_TRUE(Feed()->Settled());
  EXPECT_THAT(Shown(), ElementsAre("4", "1"));
  EXPECT_THAT(Feed()->NewsFolderNames(), ElementsAre("4", "1", "5", "6", "7", "8", "9"));
  EXPECT_TRUE(Feed()->IsRed());

  Vals::Instance().debug_mod = true;  // Shows what is off, and only that.
  Feed()->Init();
  Play("wait 1");
  Vals::Instance().debug_mod = false;
  EXPECT_THAT(Shown(), ElementsAre("4", "1", "6"));
}

TEST_F(NewsFeedTest, AListThatIsOffOrMissingShowsNothing) {
  Write("ListDataCHS.json", R"({"IsOn": false, "NewsFolderNames": ["1"]})");
  Write("1/Chinese_CHS/data.json", kNotes);
  Start();
  Play("wait 1");
  EXPECT_TRUE(Shown().empty());
  EXPECT_FALSE(Feed()->IsRed());

  Write("ListDataCHS.json", "not a list");
  Feed()->Init();
  Play("wait 1");
  EXPECT_TRUE(Feed()->Settled());
  EXPECT_TRUE(Shown().empty());
}

// Asked before the files have come, the day is not spent; the first answer once they have is the
// day's only true one.
TEST_F(NewsFeedTest, TheDaysOfferWaitsForTheFeed) {
  List(R"("1")");
  Write("1/Chinese_CHS/data.json", kNotes);
  options_.prefs = {{"GuideInfo", -1}};  // Past the tutorial, which the entrance waits for.
  Start();
  // The start-up pop-ups asked as the feed settled, and the entrance greets the player once.
  Play(
      "wait-for ActivityEntranceUI/NewsBroadcastBannerItem_1 \n tap ActivityEntranceUI/Close \n"
      "wait 1");
  EXPECT_EQ(GameDataManager::NewsShowEntranceUITime(), Today());
  Restart();
  Play("wait 2");
  EXPECT_FALSE(ActivityEntranceUI::InstanceIsActive());

  GameDataManager::NewsShowEntranceUITime.Set(0);
  Feed()->Init();
  EXPECT_FALSE(Feed()->NeedShowActivityEntranceUI());
  EXPECT_EQ(GameDataManager::NewsShowEntranceUITime(), 0);
  Play("wait 1");
  EXPECT_TRUE(Feed()->NeedShowActivityEntranceUI());
  EXPECT_EQ(GameDataManager::NewsShowEntranceUITime(), Today());
  EXPECT_FALSE(Feed()->NeedShowActivityEntranceUI());

  GameDataManager::NewsShowEntranceUITime.Set(0);
  Feed()->Read(1);
  EXPECT_FALSE(
      Feed()->NeedShowActivityEntranceUI());  // Nothing new: the day is spent all the same.
  EXPECT_EQ(GameDataManager::NewsShowEntranceUITime(), Today());
}

// The claim pays both amounts and records itself in the tap's frame; the fly-ins only show it.
TEST_F(NewsFeedTest, ARewardPaysOnceInTheTapsFrame) {
  List(R"("4")");
  Write("4/Chinese_CHS/data.json", kReward);
  Start();
  Play("wait 1");
  const float coins = GameManager::Instance()->GetCoin();
  const int diamonds = GameManager::Instance()->GetDiamond();
  Feed()->OpenNewsPanel(*Feed()->FindNews("4"), "4");
  Play(
      "wait-for NewsRewardUI \n expect text NewsRewardUI/MoneyNum2 5,000 \n"
      "expect text NewsRewardUI/TextTime 2027/01/05");
  EXPECT_FALSE(Part("NewsRewardUI", "MoneyIcon1")->ActiveSelf());  // No diamonds, no amount.
  EXPECT_TRUE(Feed()->IsRed());                                    // Read, but not claimed.
  Play("tap NewsRewardUI/GetRewardBtn");
  EXPECT_EQ(GameManager::Instance()->GetCoin(), coins + 5000);
  EXPECT_EQ(GameManager::Instance()->GetDiamond(), diamonds);
  EXPECT_EQ(GameDataManager::NewsGetRewardIdsFlag(), "4");
  EXPECT_FALSE(Feed()->IsRed());

  Restart();
  Play("wait 1");
  EXPECT_EQ(GameManager::Instance()->GetCoin(), coins + 5000);
  Feed()->OpenNewsPanel(*Feed()->FindNews("4"), "4");
  Play("wait-for NewsRewardUI");
  EXPECT_FALSE(Part("NewsRewardUI", "GetRewardBtn")->ActiveSelf());
  EXPECT_EQ(GameDataManager::NewsHaveReadIdsFlag(), "4");  // Opened twice, read once.
}

// The event's go button opens the channel's address, and none where the channel is banned.
TEST_F(NewsFeedTest, AnEventOpensItsChannelsLink) {
  List(R"("5", "6")");
  Write("5/Chinese_CHS/data.json", R"({"IsOn": true, "Type": 4, "BannerTexName": "default",
                                      "DetailJson": "{}"})");
  Write("5/Chinese_CHS/link.json", R"({"link": "https://doorstep.example/a",
      "douyinLink": "https://doorstep.example/d", "banChannel": "douyin,taptap"})");
  Write("6/Chinese_CHS/data.json", R"({"IsOn": true, "Type": 4,
      "BannerTexName": "https://doorstep.example/b", "DetailJson": "{}"})");
  Start();
  Play("wait 1");
  Feed()->OpenNewsPanel(*Feed()->FindNews("5"), "5");
  Play("wait-for NewsActivitylUI/OKBtn \n tap NewsActivitylUI/OKBtn \n wait 0.2");
  EXPECT_EQ(Device::OpenedUrls().back(), "https://doorstep.example/a");
  EXPECT_EQ(Feed()->FindNews("5")->BannerTexName, "https://doorstep.example/a");
  Play("tap NewsActivitylUI/Close \n wait 0.5");

  Feed()->OpenNewsPanel(*Feed()->FindNews("6"), "6");
  Play("tap NewsActivitylUI/OKBtn \n tap NewsActivitylUI/Close \n wait 0.5");
  EXPECT_EQ(Device::OpenedUrls().back(), "https://doorstep.example/b");

  Vals::Instance().cur_android_channel_type = AndroidChannelType::douyin;
  Feed()->Init();
  Play("wait 1");
  Feed()->OpenNewsPanel(*Feed()->FindNews("5"), "5");
  Play("wait-for NewsActivitylUI \n wait 1");
  Vals::Instance().cur_android_channel_type = AndroidChannelType::dez;
  EXPECT_FALSE(Part("NewsActivitylUI", "OKBtn")->ActiveSelf());
}

TEST_F(NewsFeedTest, WithNoServerThereIsNoNewsAndNoWait) {
  options_.server = "none";
  options_.prefs = {{"GuideInfo", -1}};
  Start();
  Play("settle \n wait 1");  // The notice of no network comes first.
  EXPECT_TRUE(Feed()->Settled());
  EXPECT_TRUE(Shown().empty());
  EXPECT_FALSE(Feed()->IsRed());
  EXPECT_EQ(GameDataManager::NewsShowEntranceUITime(), Today());
}

}  // namespace
}  // namespace doorstep
