/*
 * Drives a real game server over HTTP to check how news files are uploaded, refused, stored and
 * served. The fixture makes a key file and holds the options, a clock the tests move by hand, and
 * the server itself. A test starts the server, sends PUT requests through one helper, then looks
 * at the status, the words of the answer and the files left on disk. The last test needs no server
 * and calls the picture check directly.
 */
#include "server/news_uploads.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/stat.h>

#include "platform/base/assets.h"
#include "platform/render/pixels.h"
#include "platform/storage/profile.h"
#include "server/game_server.h"
#include "server/news_files.h"
#include "support/engine_test.h"
#include "wire/protocol.h"

namespace doorstep {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// DetailJson is itself a JSON object written as a string, hence the escaped quotes inside it.
constexpr char kData[] =
    R"({"Type": 1, "IsOn": true, "BannerTitle": "Refund", "DetailJson": "{\"MoneyNum1\": 5}"})";

std::string Picture(int width, int height) { return Pixels(width, height).EncodePng(); }

class NewsUploadsTest : public EngineTest {
 protected:
  // Runs after the members are initialised, so key_file_ is already set. Only the file's first 64
  // characters are kept as the key to send.
  NewsUploadsTest() {
    server::MakeNewsKey(key_file_);
    key_ = ReadFile(key_file_).value().substr(0, 64);
  }

  // The key file must be in the options before the server is built from them. A test that wants a
  // server without a key builds server_ itself instead.
  httplib::Client Start() {
    options_.news_key_file = key_file_;
    return httplib::Client(server_.emplace(options_).Url());
  }

  // An empty key sends no header at all, which the server answers differently from a wrong key.
  httplib::Result Upload(httplib::Client& client, const std::string& path, const std::string& body,
                         const std::string& key) {
    httplib::Headers headers;
    if (!key.empty()) headers.emplace(protocol::kNewsKeyHeader, key);
    return client.Put("/news/" + path, headers, body, "application/octet-stream");
  }

  // The folder may not exist before the first upload, and iterating over a missing one would
  // throw, so that case returns an empty list.
  std::vector<fs::path> Written() const {
    std::vector<fs::path> files;
    const fs::path news = options_.data_dir / "files";
    if (!fs::exists(news)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(news)) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
  }

  const fs::path key_file_ = Profile::Dir() / "news.key";
  std::string key_;
  server::Time now_ = server::Time(std::chrono::seconds(1'800'000'000));
  // The clock reads now_ at each call, so adding to now_ moves a running server's time.
  server::ServerOptions options_{.data_dir = Profile::Dir() / "data",
                                 .content_dir = Profile::Dir() / "content",
                                 .clock = [this] { return now_; }};
  // Declared last so that it is destroyed first, while the now_ its clock reads still exists.
  std::optional<server::GameServer> server_;
};

TEST_F(NewsUploadsTest, AKeyIsRandomTheOwnersAloneAndNeverOverwritten) {
  struct stat status {};
  ASSERT_EQ(stat(key_file_.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  EXPECT_EQ(key_.find_first_not_of("0123456789abcdef"), std::string::npos);

  const fs::path other = Profile::Dir() / "other.key";
  server::MakeNewsKey(other);
  EXPECT_NE(ReadFile(other), ReadFile(key_file_));
  EXPECT_THROW(server::MakeNewsKey(other), std::runtime_error);

  fs::permissions(other, fs::perms::group_read, fs::perm_options::add);
  EXPECT_THROW(server::ReadNewsKeyDigest(other), std::runtime_error);
  ASSERT_TRUE(WriteFile(Profile::Dir() / "short.key", "abc\n"));
  // With the permissions narrowed to the owner, the refusal below must come from the key's length
  // and not from the group access tested above.
  fs::permissions(Profile::Dir() / "short.key", fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_THROW(server::ReadNewsKeyDigest(Profile::Dir() / "short.key"), std::runtime_error);
}

TEST_F(NewsUploadsTest, AServerWithoutAKeyTakesNoNews) {
  httplib::Client client(server_.emplace(options_).Url());
  const auto answer = Upload(client, "1/English/data.json", kData, key_);
  EXPECT_EQ(answer->status, 404);
  EXPECT_THAT(answer->body, HasSubstr("--news-key-file"));
  EXPECT_TRUE(Written().empty());
}

TEST_F(NewsUploadsTest, AnUploadIsServedInFrontOfTheShippedFile) {
  ASSERT_TRUE(WriteFile(options_.content_dir / "files/News/1/English/data.json", "{}"));
  ASSERT_TRUE(WriteFile(options_.content_dir / "files/News/2/English/data.json", "{\"b\": 2}"));
  httplib::Client client = Start();

  const auto saved = Upload(client, "1/English/data.json", kData, key_);
  EXPECT_EQ(saved->status, 200);
  EXPECT_THAT(saved->body, HasSubstr("Saved News/1/English/data.json"));
  EXPECT_EQ(client.Get("/content/News/1/English/data.json")->body, kData);
  EXPECT_EQ(client.Get("/content/News/2/English/data.json")->body, "{\"b\": 2}");

  const std::string list = R"({"IsOn": true, "NewsFolderNames": ["1", "2"]})";
  EXPECT_EQ(Upload(client, "ListDataCHS.json", list, key_)->status, 200);
  EXPECT_EQ(client.Get("/content/News/ListDataCHS.json")->body, list);
  // Exactly at the size limit, which is therefore inclusive; the refusals below try 1081 wide.
  EXPECT_EQ(Upload(client, "1/Chinese_CHS/1.png", Picture(1080, 600), key_)->status, 200);
  EXPECT_EQ(Upload(client, "1/English/link.json", R"({"link": "https://a.b/"})", key_)->status,
            200);
  // Nothing is left half-written beside them.
  for (const fs::path& file : Written()) EXPECT_FALSE(file.filename().string().starts_with("."));
}

TEST_F(NewsUploadsTest, RefusalsAreInWordsAndWriteNothing) {
  httplib::Client client = Start();
  struct Case {
    const char* what;
    std::string path;
    std::string body;
    std::string key;
    int status;
    const char* words;
  };
  // Has the length and alphabet of a real key, so only its value is wrong.
  const std::string wrong(64, 'a');
  // The clock stands still here, so all rows fall within one minute: with five wrong keys among
  // them, later rows would get 429 in place of their own status. The oversized body is 2,097,152 +
  // 1 bytes, one past the limit.
  const Case cases[] = {
      {"no key", "1/English/data.json", kData, "", 401, "No news key"},
      {"a wrong key", "1/English/data.json", kData, wrong, 401, "not this server's news key"},
      {"a climbing id", "../1/English/data.json", kData, key_, 400, "1 to 9 decimal digits"},
      {"a climbing id, encoded", "..%2f1/English/data.json", kData, key_, 400, "1 to 9"},
      {"ten digits", "1234567890/English/data.json", kData, key_, 400, "1 to 9 decimal digits"},
      {"a language not the game's", "1/x/data.json", kData, key_, 400, "language"},
      {"another file", "1/English/secret.txt", kData, key_, 400, "data.json"},
      {"a folder too deep", "1/English/a/data.json", kData, key_, 400, "ID/LANGUAGE/FILE"},
      {"a picture that does not decode", "1/English/1.png", "\x89PNG\r\n\x1a\nnot", key_, 422,
       "cut off"},
      {"a picture too large", "1/English/2.png", Picture(1081, 10), key_, 422, "over 1080 x 600"},
      {"a body over 2 MB", "1/English/data.json", std::string((2 << 20) + 1, ' '), key_, 413,
       "over 2 MB"},
      {"a type outside 0-4", "1/English/data.json", R"({"Type": 5, "DetailJson": "{}"})", key_, 422,
       "Type"},
      {"a detail that is not an object", "1/English/data.json",
       R"({"Type": 0, "DetailJson": "[1]"})", key_, 422, "DetailJson"},
      {"a list with a bad folder", "ListDataCHS.json", R"({"NewsFolderNames": ["../2"]})", key_,
       422, "folder name"},
      {"bad JSON", "1/English/link.json", "{", key_, 422, "not a JSON object"},
  };
  for (const Case& c : cases) {
    const auto answer = Upload(client, c.path, c.body, c.key);
    ASSERT_TRUE(answer) << c.what;
    EXPECT_EQ(answer->status, c.status) << c.what;
    EXPECT_THAT(answer->body, HasSubstr(c.words)) << c.what;
  }
  // One check after the loop covers every row, as they all share one server and data folder.
  EXPECT_TRUE(Written().empty());
}

TEST_F(NewsUploadsTest, TheSixthWrongKeyInAMinuteShutsTheAddressOutForAMinute) {
  httplib::Client client = Start();
  const std::string wrong(64, 'b');
  // The wrong keys arrive at 0, 10, 20, 30 and 40 seconds, and the loop leaves the clock at 50.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Upload(client, "1/English/data.json", kData, wrong)->status, 401) << i;
    now_ += std::chrono::seconds(10);
  }
  // Even the right key is turned away while the address is shut out.
  const auto shut = Upload(client, "1/English/data.json", kData, key_);
  EXPECT_EQ(shut->status, 429);
  EXPECT_THAT(shut->body, HasSubstr("wait a minute"));
  now_ += std::chrono::seconds(49);  // A minute after the fifth, less a second.
  EXPECT_EQ(Upload(client, "1/English/data.json", kData, key_)->status, 429);
  EXPECT_TRUE(Written().empty());
  // Now at 100 seconds, 60 after the fifth wrong key. The refused tries at 50 and 99 did not
  // lengthen the wait.
  now_ += std::chrono::seconds(1);
  EXPECT_EQ(Upload(client, "1/English/data.json", kData, key_)->status, 200);
}

TEST(NewsPictureTest, APictureMustBeWholeAndDecode) {
  const std::string good = Pixels(40, 30).EncodePng();
  EXPECT_EQ(server::CheckPicture(good, 40, 30), std::nullopt);
  // No value means the picture is accepted; value_or turns an unexpected acceptance into a failed
  // match rather than an exception.
  EXPECT_THAT(server::CheckPicture(good, 39, 30).value_or(""), HasSubstr("over 39 x 30"));

  std::string spoilt = good;
  // XOR with a nonzero value is sure to change the byte, whatever it was.
  spoilt[spoilt.size() / 2] ^= 0x55;
  EXPECT_NE(server::CheckPicture(spoilt, 40, 30), std::nullopt);
  // Twelve bytes is the length of PNG's closing IEND chunk, so the pixel data is complete and only
  // the ending is missing.
  EXPECT_NE(server::CheckPicture(good.substr(0, good.size() - 12), 40, 30), std::nullopt);
  EXPECT_NE(server::CheckPicture(std::string(good.size(), 'x'), 40, 30), std::nullopt);
}

}  // namespace
}  // namespace doorstep
