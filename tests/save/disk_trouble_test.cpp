// A full disk and a damaged saved game, met in the district: the player is told in words, and no
// more is lost than what came after the last commit or backup.

#include <sys/resource.h>

#include <csignal>

#include "core/language/language_type.h"
#include "platform/base/assets.h"
#include "save/values/balances.h"
#include "support/district_test.h"

namespace doorstep {
namespace {

class DiskTroubleTest : public DistrictTest {
 protected:
  DiskTroubleTest() { options_.language = LanguageType::English; }
};

TEST_F(DiskTroubleTest, AFullDiskIsToldAndWhatChangedMeanwhileIsSavedOnceThereIsRoom) {
  Start();
  // A limit on file sizes makes every write fail, as a full disk does.
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit full{0, usual.rlim_max};
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  GameDataManager::Diamond.Set(41);
  const std::string failure = FailureOf("wait-for \"NormalNoticeUI/text:check your disk space\" 5");
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);
  ASSERT_EQ(failure, "");
  Play("wait 3");  // The store tries again, and this time there is room.
  Restart();
  Play("expect pref scene1Diamond = 41");
}

TEST_F(DiskTroubleTest, ADamagedSaveIsToldAndTheBackupTakesItsPlace) {
  Start();
  GameDataManager::Diamond.Set(12);
  const std::filesystem::path profile = options_.profile;
  options_.profile = profile / "elsewhere";
  Start();  // Quitting backs the game up.
  options_.profile = profile;
  WriteFile(profile / "prefs.db", "garbage");
  Start();
  Play(R"(wait-for "NormalNoticeUI/text:backup" 5
          expect pref scene1Diamond = 12)");
}

}  // namespace
}  // namespace doorstep
