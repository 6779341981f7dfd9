// The face puzzle's play for `./check --shots`: the call, the close look and its countdown, a
// level under way and stopped, a result of each grade, and each of the fourteen faces with its
// eyes or its mouth missing, in Chinese and English.

#include <gmock/gmock.h>

#include "face_play_fixture.h"
#include "platform/base/format.h"
#include "save/values/minigames.h"
#include "support/panel_shots.h"
#include "support/shots_folder.h"

namespace doorstep {
namespace {

namespace Saved = GameDataManager;

// In the full district, as the reward track's go button opens them.
DOORSTEP_PANEL_SHOT(FacePuzzleUI, {"FacePuzzleUI", "FacePuzzleUI",
                                   "wait-for FacePuzzleUI/Desktop/Confirm/On 30 \n wait 0.8",
                                   [] { FacePuzzleUI::Instance()->Open(); }});
DOORSTEP_PANEL_SHOT(FacePuzzleResultUI, {"FacePuzzleResultUI", "FacePuzzleResultUI",
                                         "wait-for FacePuzzleUI/Desktop/Confirm/On 30 \n"
                                         "tap FacePuzzleUI/Desktop/Confirm \n"
                                         "wait-for FacePuzzleResultUI/Buttons/Back 30",
                                         [] { FacePuzzleUI::Instance()->Open(); }});

// Each face once in the first fourteen levels, its eyes and its mouth by turns.
std::vector<face_puzzle::RoleOrganPair> FacesInTurn() {
  std::vector<face_puzzle::RoleOrganPair> pairs;
  for (int round = 0; round < 2; ++round) {
    for (int skin = 1; skin <= FacePuzzleModel::COUNT_ROLES; ++skin) {
      const bool eyes = (skin + round) % 2 == 1;
      pairs.push_back({skin, eyes ? OrganType::Eyes : OrganType::Mouth});
    }
  }
  return pairs;
}

class FaceShotsTest : public FacePlayTest {
 protected:
  void Shot(const std::string& name) {
    Play(fmt::format("shot {}", (folder_ / (language_ + "-" + name + ".png")).string()));
  }

  std::filesystem::path folder_;
  std::string language_;
};

TEST_F(FaceShotsTest, Pictures) {
  folder_ = ShotsFolder();
  if (folder_.empty()) GTEST_SKIP() << "DOORSTEP_SHOTS names no folder";
  folder_ /= "face_puzzle";
  std::filesystem::create_directories(folder_);
  // The modes by turns, so that the faces show every kind of level.
  const LevelMode modes[] = {LevelMode::Position,    LevelMode::Scale,
                             LevelMode::Style,       LevelMode::Position_Style,
                             LevelMode::Scale_Style, LevelMode::Position_Scale};
  const std::pair<LanguageType, const char*> languages[] = {{LanguageType::Chinese_CHS, "Chinese"},
                                                            {LanguageType::English, "English"}};
  for (const auto& [language, name] : languages) {
    SCOPED_TRACE(name);
    language_ = name;
    options_.language = language;
    if (language == LanguageType::Chinese_CHS) {
      StartPuzzle(40);
    } else {
      RestartAt(DateTime(2027, 1, 7, 10));
    }
    Saved::FacePuzzleRoleOrganPairs.Set(face_puzzle::RoleOrganPairsToText(FacesInTurn()));
    Saved::FacePuzzleLevelIndex.Set(0);
    RestartAt(DateTime(2027, 1, 7, 10, 1));
    ASSERT_EQ(Model()->Role(), 1);

    PlayOnly(modes[0]);
    Panel()->Open();
    Play("wait 1.1");
    Shot("FacePuzzleUI-call");
    Play("wait 2");
    Shot("FacePuzzleUI-answered");
    Play("wait-for FacePuzzleUI/Countdown/text:3 10");
    Shot("FacePuzzleUI-countdown");
    for (int face = 1; face <= FacePuzzleModel::COUNT_ROLES; ++face) {
      SCOPED_TRACE(face);
      // The first three fall, for a result of each grade; then each kind of level in turn.
      const int turn = face - 4;
      if (turn >= 0 && turn < static_cast<int>(std::size(modes))) {
        Play("wait-for FacePuzzleUI/Countdown/text:2 20");
        Shot(fmt::format("FacePuzzleUI-mode{}", static_cast<int>(Panel()->CurrentLevel()->Mode)));
      }
      WaitForPlay();
      Play("wait 0.9");
      Shot(fmt::format("FacePuzzleUI-face{}", face));
      const int grade = 3 - face;
      const int earned = Model()->BonusEarned();
      StopWhen([grade](FacePuzzleLevel& level) {
        const Organ* organ = level.GetOrgan();
        if (!organ || level.Mode != LevelMode::Position) return true;
        const float above = OrganAbove(*organ);
        return grade == 2   ? std::abs(above) < 5
               : grade == 1 ? above > 32 && above < 42
                            : above > 150;
      });
      if (face == 1) {
        Play("wait 0.8");
        Shot("FacePuzzleUI-stopped");
      }
      WaitForResult();
      if (face <= 3) {
        EXPECT_EQ(Model()->BonusEarned() - earned, FacePuzzleModel::CalculateBonus(grade));
        Shot(fmt::format("FacePuzzleResultUI-grade{}", grade));
      }
      if (face >= 3) PlayOnly(modes[(face - 3) % std::size(modes)]);
      Play("tap FacePuzzleResultUI/Buttons/Replay");
    }
  }
}

}  // namespace
}  // namespace doorstep
