/*
 * Tests that saved values outlast restarts, kills, damaged files and full disks. Values are
 * written through Prefs into the store of the current run; EndFrame commits them, and ending the
 * run saves what is still pending. The tests then either open the profile again and read through
 * Prefs, or read the database file apart from the store to see what has really been committed.
 * Trouble is made with real means: a killed child process, overwritten bytes and limits on file
 * size.
 */
#include "platform/storage/preference_store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>
#include <random>

#include "platform/base/assets.h"
#include "platform/base/per_run.h"
#include "platform/storage/profile.h"
#include "platform/storage/saved.h"
#include "platform/storage/temporary_folder.h"
#include "support/full_disk.h"

namespace doorstep {
namespace {

namespace fs = std::filesystem;

class PreferenceStoreTest : public testing::Test {
 protected:
  void SetUp() override { Restart(); }
  void TearDown() override { EndRun(); }

  // The old run must end first: it holds the lock on the folder, and a second opening would be
  // refused.
  void Restart() {
    EndRun();
    Profile::Open(folder_.Path());
  }
  // No engine runs here, so the tests end the frames themselves.
  static void EndFrames(int count = 1) {
    while (count-- > 0) PerRun<PreferenceStore>().EndFrame();
  }
  fs::path File(const std::string& suffix = "") { return folder_.Path() / ("prefs.db" + suffix); }
  // Reads the file by a reader of its own, so changes that the store holds only in memory do not
  // appear.
  PrefTable OnDisk() { return PrefsFile(File()).ReadAll(); }

  TemporaryFolder folder_;
};

TEST_F(PreferenceStoreTest, KeepsEachKindAcrossRuns) {
  // Values that could change their kind or get cut on the way: a whole float must not return as an
  // int nor 007 as a number, the key with a quote would break SQL put together from text, and the
  // last value has a zero byte inside, hence its explicit length of 7.
  const PrefTable values = {{"int", INT_MIN},       {"float", 0.1f},
                            {"whole float", 300.f}, {"digits", "007"},
                            {"empty", ""},          {"'); --", std::string("门\0前", 7)}};
  for (const auto& [key, value] : values) Prefs::Set(key, value);
  Prefs::SetInt("gone", 1);
  EndFrames();
  // Deleted after it was committed and with no frame ended since, so the restart itself has to
  // save the deletion.
  Prefs::DeleteKey("gone");
  Restart();
  EXPECT_EQ(PerRun<PreferenceStore>().Values(), values);
  EXPECT_FALSE(Prefs::TakeNotice());

  Prefs::DeleteAll();
  EndFrames();
  EXPECT_TRUE(OnDisk().empty());
}

TEST_F(PreferenceStoreTest, AValueOfTheWrongKindNeverThrows) {
  Prefs::SetString("text", "soon");
  Prefs::SetFloat("huge", 1e30f);
  Prefs::SetInt("int", 5);
  // Text read as a number gives the default, a float too large for an int is clamped, an int reads
  // as a float, and an int is not turned into text.
  EXPECT_EQ(SavedInt("text", 3)(), 3);
  EXPECT_EQ(SavedInt64("text", -1)(), -1);
  EXPECT_EQ(SavedInt("huge")(), INT_MAX);
  EXPECT_EQ(SavedFloat("int")(), 5);
  EXPECT_EQ(SavedString("int", "null")(), "null");
}

TEST_F(PreferenceStoreTest, AKilledWriterLeavesWholeFrames) {
  constexpr int kKeys = 40;
  std::mt19937 random(1);
  int last_frame = 0;
  for (int round = 0; round < 25; ++round) {
    // The run ends before the fork, so that the child inherits neither an open database nor the
    // lock.
    EndRun();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t writer = fork();
    if (writer == 0) {
      // Ends the child by itself if a failed check makes the parent leave without killing it.
      alarm(20);
      // Odd rounds may die while opening and backing up, even ones after a frame at least.
      if (round % 2 == 1) close(ready[1]);
      Profile::Open(folder_.Path());
      // Each frame writes its number into all 40 keys, so a frame saved in part would show as keys
      // that disagree. The loop has no end, and the child never reaches the parent's code below.
      for (bool first = true;; first = false) {
        const int frame = Prefs::GetInt("frame") + 1;
        Prefs::SetInt("frame", frame);
        for (int key = 0; key < kKeys; ++key) {
          Prefs::SetString(Concat(key), Concat(frame, std::string(500, '.')));
        }
        EndFrames();
        if (first && round % 2 == 0) close(ready[1]);
      }
    }
    // The parent gives up its own writing end, so that read returns 0, end of file, as soon as the
    // child closes its copy.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 0);
    close(ready[0]);
    usleep(random() % 15'000);
    kill(writer, SIGKILL);
    // Waits until the child is really gone, and its hold on the profile with it, before opening
    // the folder again.
    waitpid(writer, nullptr, 0);

    Restart();
    ASSERT_FALSE(Prefs::TakeNotice());
    const int frame = Prefs::GetInt("frame");
    // In even rounds a frame was committed before the kill, so the number must have grown; in odd
    // rounds it may stand still but never fall back.
    ASSERT_GE(frame, last_frame + (round % 2 == 0 ? 1 : 0));
    for (int key = 0; key < kKeys; ++key) {
      ASSERT_EQ(Prefs::GetString(Concat(key)), Concat(frame, std::string(500, '.')));
    }
    last_frame = frame;
  }
}

TEST_F(PreferenceStoreTest, ADamagedFileIsKeptAndTheBackupUsed) {
  for (int key = 0; key < 2000; ++key) Prefs::SetInt(Concat("key", key), key);
  EndRun();
  // Read after the run has ended, when the file is complete by itself.
  const std::string good = *ReadFile(File());
  std::string overwritten = good;
  overwritten.replace(good.size() / 2, 6000, 6000, '\x55');

  int number = 0;
  // Cut in half, cut within the header, empty, no database at all, and overwritten in the middle.
  // SQLite takes an empty file for a new database, so that case would pass unnoticed without a
  // check of its own.
  for (const std::string& damaged : {good.substr(0, good.size() / 2), good.substr(0, 50),
                                     std::string(), std::string(9000, 'x'), overwritten}) {
    SCOPED_TRACE(++number);
    // The store must be closed before its file is replaced, and the backup has to serve all five
    // rounds.
    EndRun();
    WriteFile(File(), damaged);
    Restart();
    EXPECT_EQ(Prefs::TakeNotice(), StoreNotice::kRestoredFromBackup);
    EXPECT_EQ(PerRun<PreferenceStore>().Values().size(), 2000U);
    // The damaged file is put aside byte for byte under the next free number.
    EXPECT_TRUE(ReadFile(File(Concat(".damaged-", number))) == damaged);
  }
}

TEST_F(PreferenceStoreTest, WithNoUsableBackupItStartsAfresh) {
  EndRun();
  WriteFile(File(), "garbage");
  WriteFile(File(".backup"), "more garbage");
  Restart();
  EXPECT_EQ(Prefs::TakeNotice(), StoreNotice::kStartedAfresh);
  Prefs::SetInt("coins", 1);
  Restart();
  EXPECT_EQ(Prefs::GetInt("coins"), 1);
  // The fresh start is reported once; the next run opens an ordinary file.
  EXPECT_FALSE(Prefs::TakeNotice());
}

TEST_F(PreferenceStoreTest, AFailedCommitIsReportedOnceAndLosesNothing) {
  // A limit on file sizes makes every write fail, as a full disk does.
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit goes to 0. The hard one stays, since without privileges a process cannot
  // raise it again.
  const rlimit full{0, usual.rlim_max};
  // Going over the limit sends SIGXFSZ, which would end the process; ignored, it leaves the write
  // to fail with an error.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  Prefs::SetInt("coins", 5);
  EndFrames();
  Prefs::SetInt("rooms", 2);
  // Long enough for several retries, all of which fail, and still there is only one notice.
  EndFrames(3 * PreferenceStore::kFramesBetweenRetries);
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_EQ(Prefs::TakeNotice(), StoreNotice::kCannotWrite);
  EXPECT_FALSE(Prefs::TakeNotice());
  EXPECT_TRUE(OnDisk().empty());
  // Once writing works again, the next retry brings both values to disk, including the one set
  // after the first failure.
  EndFrames(PreferenceStore::kFramesBetweenRetries);
  EXPECT_EQ(OnDisk(), (PrefTable{{"coins", 5}, {"rooms", 2}}));
}

TEST_F(PreferenceStoreTest, AFullDiskAtTheStartIsCalledSo) {
  Prefs::SetInt("coins", 5);
  for (const bool saved_before : {true, false}) {
    SCOPED_TRACE(saved_before ? "a saved game" : "a new profile");
    // Ends the run while there is still room, so that the first pass finds a saved game; the
    // second removes the folder and begins with nothing.
    EndRun();
    if (!saved_before) fs::remove_all(folder_.Path());
    const FullDisk full;
    EXPECT_THAT([&] { Profile::Open(folder_.Path()); },
                testing::ThrowsMessage<ProfileError>(testing::HasSubstr("The disk is full")));
  }
}

// What the disk holds when the game is killed, its write-ahead log then damaged: SQLite drops the
// log whole, and the file keeps what the last checkpoint folded into it.
PrefTable KeptWithTheLogDamaged(const fs::path& file, const fs::path& folder) {
  // Works on a copy, so the running store's own files stay as they are.
  const fs::path copy = folder / "killed.db";
  fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
  std::string log = ReadFile(file.string() + "-wal").value_or("");
  // Overwrites the start of the log, where SQLite keeps its header; a shorter or absent log is
  // covered by the minimum and the empty default.
  log.replace(0, std::min<size_t>(log.size(), 32), std::min<size_t>(log.size(), 32), '\x5a');
  WriteFile(copy.string() + "-wal", log);
  // An index left from an earlier call would not belong to the new log.
  fs::remove(copy.string() + "-shm");
  return PrefsFile(copy).ReadAll();
}

TEST_F(PreferenceStoreTest, ADamagedLogLosesNoMoreThanFiveMinutesOfPlay) {
  const TemporaryFolder aside;
  Prefs::SetInt("before the pause", 1);
  EndFrames();
  PerRun<PreferenceStore>().CommitAndBackUp();  // As the game pauses.
  EXPECT_EQ(KeptWithTheLogDamaged(File(), aside.Path()).at("before the pause"), PrefValue(1));

  constexpr int kMinute = 60 * 60;
  // The expected 5 below depends on this interval, so a change to it stops the build here.
  static_assert(PreferenceStore::kFramesBetweenCheckpoints == 5 * kMinute);
  for (int minute = 1; minute <= 7; ++minute) {
    Prefs::SetInt("minute", minute);
    EndFrames(kMinute);
  }
  const PrefTable kept = KeptWithTheLogDamaged(File(), aside.Path());
  // The checkpoint falls at the end of the fifth minute; minutes 6 and 7 stood only in the log and
  // are lost with it.
  EXPECT_EQ(kept.at("minute"), PrefValue(5));
  EXPECT_EQ(kept.at("before the pause"), PrefValue(1));
}

TEST_F(PreferenceStoreTest, AHeldChangeIsAllOrNothing) {
  const PrefTable before = {{"a", 1}, {"b", 1}};
  Prefs::SetInt("a", 1);
  Prefs::SetInt("b", 1);
  EndFrames();
  for (const bool finish : {false, true}) {
    CommitHold outer;
    Prefs::SetInt("a", 2);
    Prefs::DeleteKey("b");
    CommitHold inner;
    Prefs::SetInt("a", 3);
    Prefs::SetInt("c", 3);
    // Releasing the inner hold commits nothing while the outer one lasts, so the disk still shows
    // the old values after two frames.
    inner.Release();
    EndFrames(2);
    EXPECT_EQ(OnDisk(), before);
    // In the first pass the outer hold ends without a release, which undoes the inner changes too;
    // in the second they go through.
    if (finish) outer.Release();
  }
  EndFrames();
  EXPECT_EQ(OnDisk(), (PrefTable{{"a", 3}, {"c", 3}}));

  {
    // Dropped without a release, even the wipe of all values is taken back.
    const CommitHold cut_short;
    Prefs::DeleteAll();
    Prefs::SetInt("d", 4);
  }
  Restart();
  EXPECT_EQ(OnDisk(), (PrefTable{{"a", 3}, {"c", 3}}));
}

// What is worked out from saved values is kept by this count: every write that changes a value, an
// erase, a wiped game and a held change undone must move it, and a write of the same value need
// not.
TEST_F(PreferenceStoreTest, TheCountOfChangesMovesWithEveryValueThatChanged) {
  Prefs::SetInt("a", 1);
  const auto moves = [](const auto& change) {
    // Any difference counts as a move; by how much the count grew does not matter.
    const uint64_t before = Prefs::Changes();
    change();
    return Prefs::Changes() != before;
  };
  EXPECT_FALSE(moves([] { Prefs::SetInt("a", 1); }));
  EXPECT_FALSE(moves([] { Prefs::DeleteKey("never written"); }));
  EXPECT_TRUE(moves([] { Prefs::SetInt("a", 2); }));
  EXPECT_TRUE(moves([] { Prefs::SetString("b", "new"); }));
  EXPECT_TRUE(moves([] { Prefs::DeleteKey("b"); }));
  EXPECT_TRUE(moves([] {
    // The hold ends inside the lambda, so the undoing is done before the count is read. Anything
    // worked out from the 3 in the meantime must not pass for current once the value is 2 again.
    const CommitHold undone;
    Prefs::SetInt("a", 3);
  }));
  EXPECT_EQ(Prefs::GetInt("a"), 2);
  EXPECT_TRUE(moves([] { Prefs::DeleteAll(); }));
}

// The same values read again and again, between every kind of change, with keys of one pattern
// that differ only in their middle or in their length; and a run read in anew from its file.
TEST_F(PreferenceStoreTest, AValueReadAgainIsTheOneWrittenLast) {
  const std::vector<std::string> keys = {
      "scene1x0Open", "scene1y0Open", "scene10Open", "scene1x00Open", "", "k"};
  // A plain map kept alongside says what each read should give; -1 stands for no value, as it is
  // never written.
  std::map<std::string, int> expected;
  std::mt19937 random(3);
  for (int round = 0; round < 400; ++round) {
    const std::string& key = keys[random() % keys.size()];
    switch (random() % 5) {
      case 0:
      case 1: {
        const int value = static_cast<int>(random() % 3);
        Prefs::SetInt(key, value);
        expected[key] = value;
        break;
      }
      case 2:
        Prefs::DeleteKey(key);
        expected.erase(key);
        break;
      case 3:
        // Wipes in about one of eight such rounds, so that values have time to gather; in the
        // others nothing changes and all is read again.
        if (random() % 8 == 0) {
          Prefs::DeleteAll();
          expected.clear();
        }
        break;
      default: {
        // The 9 can be read while the hold lasts and is undone at the closing brace, so the
        // expected map stays untouched.
        const CommitHold undone;
        Prefs::SetInt(key, 9);
        EXPECT_EQ(Prefs::GetInt(key, -1), 9);
      }
    }
    // All keys are read after each change, not just the changed one, so a value remembered under
    // the wrong key would show at once.
    for (const std::string& each : keys) {
      const auto found = expected.find(each);
      ASSERT_EQ(Prefs::GetInt(each, -1), found == expected.end() ? -1 : found->second)
          << each << " in round " << round;
      ASSERT_EQ(Prefs::HasKey(each), found != expected.end()) << each;
    }
  }
  EndFrames();
  Restart();
  for (const std::string& each : keys) {
    const auto found = expected.find(each);
    EXPECT_EQ(Prefs::GetInt(each, -1), found == expected.end() ? -1 : found->second) << each;
  }
}
TEST_F(PreferenceStoreTest, RefusesASecondInstanceAndAnUnusableFolder) {
  using testing::HasSubstr;
  using testing::ThrowsMessage;
  // The fixture's open profile already holds the folder, and a second lock is refused even within
  // the same process.
  EXPECT_THAT([&] { ProfileLock second(folder_.Path()); },
              ThrowsMessage<ProfileInUseError>(HasSubstr("already running")));
  // The database is a plain file, so no folder can be made beneath it.
  EXPECT_THAT([&] { ProfileLock under_a_file(File() / "profile"); },
              ThrowsMessage<ProfileError>(HasSubstr("Cannot use the profile")));
}

}  // namespace
}  // namespace doorstep
