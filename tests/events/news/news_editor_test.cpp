/*
 * Checks which server addresses may be sent the news key, then drives the editor panel through a
 * whole publication against a GameServer that the fixture holds. The fixture's constructor writes
 * the content folder, makes a key and starts the server, so options_ already name it when Start
 * runs the game. The long test is a chain in which each step needs the one before: form, preview,
 * generated text, uploads with no key, a wrong key and the right one, then the list and a restart.
 * The text generated in the panel is also what the server's disk must hold at the end.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <cstdlib>

#include "events/news/news_broadcast_manager.h"
#include "events/news/news_upload.h"
#include "events/news/panels/news_broadcast_ui.h"
#include "platform/base/assets.h"
#include "platform/canvas/dropdown.h"
#include "platform/canvas/input_field.h"
#include "platform/canvas/text.h"
#include "platform/storage/temporary_folder.h"
#include "server/game_server.h"
#include "server/news_uploads.h"
#include "support/district_test.h"
#include "wire/protocol.h"

namespace doorstep {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

TEST(NewsUploadRules, TheKeyGoesOnlyToThisMachineOrOverHttps) {
  // Plain http passes only for the loopback names, on whatever port; https passes for other hosts
  // too.
  for (const char* url : {"http://127.0.0.1:8080", "http://localhost:1", "http://[::1]:9",
                          "https://news.doorstep.example", "https://a.b:443/x"}) {
    EXPECT_TRUE(MaySendNewsKey(url)) << url;
  }
  for (const char* url : {"http://10.0.0.2:80", "http://127.0.0.1.evil.example", "ftp://127.0.0.1",
                          "http://user@10.0.0.1", "127.0.0.1:80", "", "https://"}) {
    EXPECT_FALSE(MaySendNewsKey(url)) << url;
  }
}

// A developer's day: a standalone server that holds a key, the game started with --debug, and a
// news typed, previewed, generated and uploaded in the editor, which shows at the next start.
class NewsEditorTest : public DistrictTest {
 protected:
  NewsEditorTest() {
    EXPECT_TRUE(WriteFile(content_.Path() / "switches.json", "{}"));
    server::MakeNewsKey(content_.Path() / "news.key");
    // Just the first 64 characters are compared and sent, so anything after them in the file stays
    // out of the header.
    key_ = ReadFile(content_.Path() / "news.key").value().substr(0, 64);
    server_.emplace(server::ServerOptions{.data_dir = content_.Path() / "data",
                                          .content_dir = content_.Path(),
                                          .news_key_file = content_.Path() / "news.key"});
    options_.server = server_->Url();
    options_.debug = true;
  }
  // The environment belongs to the process, so a key left set would reach the tests that run after
  // this one.
  ~NewsEditorTest() override { unsetenv(kNewsKeyVariable); }

  // Uploads land under data_dir, which here is the "data" folder inside the content folder.
  fs::path Uploaded(const std::string& path) const {
    return content_.Path() / "data/files/News" / path;
  }
  static std::string Status() { return Find("NewsEditorUI/Status")->Get<Text>()->Content(); }

  // Declared before server_, so that it is destroyed after it: the server is gone before its
  // folder is.
  TemporaryFolder content_;
  std::string key_;
  std::optional<server::GameServer> server_;
};

TEST_F(NewsEditorTest, ANewsTypedInTheEditorShowsAtTheNextStart) {
  Start();
  Play(
      "settle \n tap MainUI/TestUI/Debug \n wait-for DebugUI/NewsEditor \n tap DebugUI/NewsEditor "
      "\n"
      "wait-for NewsEditorUI/LoadBtn \n tap NewsEditorUI/IdInputField \n type 12 \n"
      "tap NewsEditorUI/LoadBtn \n wait 0.5");
  EXPECT_THAT(Status(), HasSubstr("No news 12"));
  // The index becomes the file's Type, which is checked as 1 below.
  Find("NewsEditorUI/TypeDropdown")->Get<Dropdown>()->SetIndex(1);  // A reward.
  Play(
      "tap NewsEditorUI/BannerTitleField \n type New year gift \n tap NewsEditorUI/TitleField \n "
      "type Happy new year \n"
      "tap NewsEditorUI/DiamondsField \n type 30 \n tap NewsEditorUI/CoinsField \n type 2000 \n"
      "expect text NewsEditorUI/BannerTrs/BannerTitle New year gift \n"
      "tap NewsEditorUI/GenerateBtn \n wait 0.2");
  EXPECT_EQ(Find("NewsEditorUI/AllData")->Get<InputField>()->Content(), "");  // No page yet.

  // Generating gives text only after the preview has been opened and left by its own button; the
  // same press before it left the field empty.
  Play(
      "tap NewsEditorUI/PreviewBtn \n wait-for NewsRewardUI/EditorBtn \n"
      "expect text NewsRewardUI/MoneyNum2 2,000 \n tap NewsRewardUI/EditorBtn \n wait 0.5 \n"
      "tap NewsEditorUI/GenerateBtn \n wait 0.2");
  const std::string news = Find("NewsEditorUI/AllData")->Get<InputField>()->Content();
  const Json file = Json::Parse(news);
  EXPECT_EQ(file["Id"].AsInt(), 12);
  EXPECT_EQ(file["Type"].AsInt(), 1);
  // A generated news starts switched off, which is why the last part needs the debug mode.
  EXPECT_FALSE(file["IsOn"].AsBool());
  EXPECT_EQ(file["BannerTexName"].AsString(), "default");
  // DetailJson is a string that itself holds JSON, so it is parsed a second time.
  EXPECT_EQ(Json::Parse(file["DetailJson"].AsString())["MoneyNum2"].AsInt(), 2000);

  Play("tap NewsEditorUI/UploadBtn \n wait 0.5");
  EXPECT_THAT(Status(), HasSubstr("set DOORSTEP_NEWS_KEY"));
  // As long as the real key, so the refusal is about its value and not its length. The variable is
  // read at each upload, since setting it takes effect with the game running.
  setenv(kNewsKeyVariable, std::string(64, 'f').c_str(), 1);
  Play("tap NewsEditorUI/UploadBtn \n wait 0.5");
  EXPECT_THAT(Status(), HasSubstr("not this server's news key"));
  // A refused upload must not even leave the folder behind.
  EXPECT_FALSE(fs::exists(Uploaded("12")));

  setenv(kNewsKeyVariable, key_.c_str(), 1);
  Play("tap NewsEditorUI/UploadBtn \n wait 0.5");
  EXPECT_THAT(Status(), HasSubstr("Saved News/12/Chinese_CHS/data.json"));
  EXPECT_EQ(ReadFile(Uploaded("12/Chinese_CHS/data.json")), news);
  EXPECT_THAT(Status(), testing::Not(HasSubstr(key_)));

  // The list goes up as any file does; the editor writes only data files.
  httplib::Client developer(server_->Url());
  // The feed takes its folders from this list, so the uploaded news is not shown until the list
  // names 12.
  const auto list = developer.Put("/news/ListDataCHS.json", {{"x-news-key", key_}},
                                  R"({"NewsFolderNames": ["12"]})", "application/json");
  ASSERT_EQ(list->status, 200) << list->body;
  Restart();
  Play("settle \n wait 1");
  const NewsServerInfo* shown = NewsBroadcastManager::Instance()->FindNews("12");
  ASSERT_TRUE(shown);  // Off, but this is the debug mode.
  EXPECT_EQ(shown->BannerTitle, "New year gift");

  // The developers' list shows it as its banner, and nothing else.
  Play(
      "tap MainUI/TestUI/Debug \n wait-for DebugUI/NewsList \n tap DebugUI/NewsList \n "
      "wait-for NewsBroadcastUI \n"
      "expect text NewsBroadcastUI/BannerItemContent/BannerTitle New year gift");
  EXPECT_EQ(NewsBroadcastUI::Instance()->BannerCount(), 1);
  Play("wait-gone NewsBroadcastUI/Empty 0.1");
}

}  // namespace
}  // namespace doorstep
