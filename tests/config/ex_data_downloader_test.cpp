/*
 * Runs the downloader against a fake server and a temporary folder, and checks what ends up on
 * disk. Add queues a file with its expected hash and size, and Run starts the queue, steps the
 * engine until on_finished fires and returns the names that failed. An unfinished download is kept
 * under its hash, which is how the tests plant a partial file to be resumed.
 */
#include "config/loader/ex_data_downloader.h"

#include "platform/base/assets.h"
#include "support/engine_test.h"
#include "support/fake_server.h"

namespace doorstep {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr char kHashOfAbc[] = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

class ExDataDownloaderTest : public EngineTest {
 protected:
  ExDataDownloaderTest() { Http::SetReachable(true); }

  // The size 3 and the default hash both belong to the text abc, so an answer with other content
  // must fail.
  void Add(const std::string& name, std::string_view hash = kHashOfAbc) {
    downloader_->AddDownload(server_.Url() + "/file", folder_, name, hash, 3);
  }

  // The names of the files that failed.
  std::vector<std::string> Run() {
    // The optional tells a queue that has not finished from one that finished with no failures.
    std::optional<std::vector<std::string>> failed;
    const Tracked listening;
    downloader_->on_finished.Add(&listening, [&](const auto& names) { failed = names; });
    downloader_->StartDownload();
    EXPECT_TRUE(RunUntil([&] { return failed.has_value(); }));
    return failed.value();
  }

  FakeServer server_;
  TempDir dir_;
  // This is built from dir_, so it must stay declared after it.
  std::filesystem::path folder_ = dir_.Path() / "downloads";
  Ref<ExDataDownloader> downloader_ = Object::Create("Downloader")->Add<ExDataDownloader>();
};

TEST_F(ExDataDownloaderTest, FetchesEveryFileThreeAtATime) {
  server_.Answer(200, "abc");
  // The last two share a directory and a hash, so a partial file named by the hash would be the
  // same one for both.
  const std::vector<std::string> names = {"a/1", "b/2", "c/3", "d/4", "d/5"};
  for (const std::string& name : names) Add(name);
  downloader_->StartDownload();
  Step();
  EXPECT_EQ(Http::InFlight(), 3);
  // Run calls StartDownload a second time while three requests are in flight, and that must
  // neither lose nor repeat a file.
  EXPECT_THAT(Run(), IsEmpty());
  for (const std::string& name : names) EXPECT_EQ(ReadFile(folder_ / name), "abc") << name;
  EXPECT_FALSE(exists(folder_ / "d" / kHashOfAbc));
}

TEST_F(ExDataDownloaderTest, CarriesOnWhereItStopped) {
  // The fake drops the bytes before the range, so the second answer is the whole file: that of a
  // server that ignores ranges.
  for (const auto& [status, body] : {std::pair(206, "abc"), std::pair(200, "-abc")}) {
    // One byte of three is already there, so the request must ask for the rest from offset 1.
    WriteFile(folder_ / kHashOfAbc, "a");
    // With 206 the fake sends bc, which is appended to the a on disk. With 200 it sends abc, which
    // has to replace that a, or the file would become aabc.
    server_.Answer(status, body);
    Add("file");
    EXPECT_THAT(Run(), IsEmpty()) << status;
    EXPECT_THAT(server_.Requests().back().headers, Contains(Pair("Range", "bytes=1-")));
    EXPECT_EQ(ReadFile(folder_ / "file"), "abc");
  }
}

TEST_F(ExDataDownloaderTest, TheWrongBytesNeverReplaceAFile) {
  WriteFile(folder_ / "file", "old");
  // In turn: the right length with wrong content, too short, too long, and the right bytes under
  // an error status.
  for (const auto& [status, body] : {std::pair(200, "abd"), std::pair(200, "ab"),
                                     std::pair(200, "abcd"), std::pair(404, "abc")}) {
    server_.Answer(status, body);
    Add("file");
    EXPECT_THAT(Run(), ElementsAre("file")) << body;
    EXPECT_EQ(ReadFile(folder_ / "file"), "old");
  }
}

TEST_F(ExDataDownloaderTest, FilesStayInsideTheFolder) {
  create_directories(folder_);
  // The link leads out of the folder, so link/file escapes although its path has no dots in it.
  create_directory_symlink(dir_.Path(), folder_ / "link");
  for (const char* name : {"../file", "a/../../file", "/tmp/file", "link/file", "", ".", "a/"}) {
    EXPECT_THROW(Add(name), std::invalid_argument) << name;
  }
  // The hash becomes a file name as well, so it is held to the same rule.
  EXPECT_THROW(Add("file", "../escape"), std::invalid_argument);
  // A refused entry must not stay in the queue, so this run has nothing to fetch and nothing to
  // fail.
  EXPECT_THAT(Run(), IsEmpty());
}

TEST_F(ExDataDownloaderTest, ReportsProgressTwiceASecond) {
  const SilentServer silent;
  Http::SetPatience(0.01);
  WriteFile(folder_ / kHashOfAbc, "a");
  downloader_->AddDownload(silent.Url(), folder_, "file", kHashOfAbc, 3);
  std::vector<std::pair<int64_t, int64_t>> reports;
  downloader_->on_update.Add(downloader_, [&](int64_t position, int64_t size, float) {
    reports.emplace_back(position, size);
  });
  downloader_->StartDownload();
  // Reports fall due at 0.5 and 1.0 seconds, so 1.2 seconds hold two. Both show position 1, the
  // byte already on disk, because nothing more arrives.
  RunFor(1.2f);
  EXPECT_THAT(reports, ElementsAre(Pair(1, 3), Pair(1, 3)));

  // The unit changes at 1024, not at 1000: 1023 is still bytes, and 1536 / 1024 is 1.50KB.
  EXPECT_EQ(ExDataDownloader::GetDisplaySize(1023), "1023.00B");
  EXPECT_EQ(ExDataDownloader::GetDisplaySize(1536), "1.50KB");
  EXPECT_EQ(ExDataDownloader::GetDisplaySpeed(1 << 20), "1.00MB/s");
}

}  // namespace
}  // namespace doorstep
