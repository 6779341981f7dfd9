// The play panel's keys and the result panel's buttons: a key is spent when its level ends, and
// not before; play again while keys are left and the puzzle goes on, greyed without keys, gone at
// its end; back closes both panels and the music.

#include <gmock/gmock.h>

#include "core/sound/sound_manager.h"
#include "face_play_fixture.h"
#include "platform/audio/audio.h"
#include "save/values/minigames.h"

namespace doorstep {
namespace {

namespace Saved = GameDataManager;

// One tier at 10 points: the second level ends the puzzle.
constexpr std::string_view kShortFile = R"({"upgrade_levels": [], "upgrade_keys": [],
  "bonus_levels2": [10], "bonus_rewards2": ["1-10"]})";

bool Shown(std::string_view path) {
  const Ref<Object> found = FacePuzzleResultUI::Instance()->GetObject().Search(path);
  return found && found->Active();
}

class FaceResultTest : public FacePlayTest {
 protected:
  void PlayALevel() {
    WaitForPlay();
    Play("tap FacePuzzleUI/Desktop/Confirm");
    WaitForResult();
  }
};

// The developers' structure of modes is empty in the shipped panel: opening it keeps the
// instance's own template and order.
TEST_F(FaceResultTest, OpeningThePlayKeepsTheInstancesModes) {
  StartPuzzle(1);
  const int chosen = Saved::FacePuzzleLevelTemplateIndex();
  const LevelMode first = Model()->LevelMode();
  Panel()->Open();
  WaitForPlay();
  EXPECT_EQ(Saved::FacePuzzleLevelTemplateIndex(), chosen);
  EXPECT_EQ(Panel()->CurrentLevel()->Mode, first);
}

TEST_F(FaceResultTest, ALevelCountsDownSettlesItsOrganAndSpendsItsKeyOnlyAtItsEnd) {
  StartPuzzle(2);
  PlayOnly(LevelMode::Position);
  Panel()->Open();
  WaitForPlay();
  // The countdown ran from three, a sound for each number.
  for (const char* number : {"1", "2", "3"}) {
    EXPECT_EQ(Audio::TimesStarted(std::string("event:/Event/event_fivesenses_countdown") + number),
              1)
        << number;
  }
  EXPECT_EQ(Audio::TimesStarted("event:/Event/event_fivesenses_countdown4"), 0);
  Play("tap FacePuzzleUI/Desktop/Confirm");
  EXPECT_EQ(Saved::FacePuzzleKey(), 2) << "the organ is still settling";
  Organ* organ = Panel()->CurrentLevel()->GetOrgan();
  EXPECT_GT(organ->ScaleTimes(), 1.1f) << "it falls a little larger";
  WaitForResult();
  EXPECT_FLOAT_EQ(organ->ScaleTimes(), 1) << "and settles at its own size";
  EXPECT_EQ(Saved::FacePuzzleKey(), 1);
  EXPECT_EQ(Saved::FacePuzzleLevelIndex(), 1);

  Play("tap FacePuzzleResultUI/Buttons/Replay");
  WaitForPlay();
  RestartAt(DateTime(2027, 1, 7, 11));
  EXPECT_EQ(Saved::FacePuzzleKey(), 1) << "a level left unfinished keeps its key";
  EXPECT_EQ(Saved::FacePuzzleLevelIndex(), 1);
}

TEST_F(FaceResultTest, PlayAgainIsGreyedWithoutKeysAndBackClosesBoth) {
  StartPuzzle(1);
  Panel()->Open();
  Play("wait 1.5");
  EXPECT_TRUE(SoundManager::Instance()->HavaEventInstance(FacePuzzleUI::kMusic));
  PlayALevel();
  EXPECT_FALSE(Shown("Buttons/Replay"));
  EXPECT_TRUE(Shown("Buttons/ReplayDisable"));
  Play("tap FacePuzzleResultUI/Buttons/Back");
  Play("wait-gone FacePuzzleResultUI 5");
  Play("wait-gone FacePuzzleUI 5");
  EXPECT_FALSE(SoundManager::Instance()->HavaEventInstance(FacePuzzleUI::kMusic));
}

TEST_F(FaceResultTest, AtTheLastTierNeitherPlayAgainShows) {
  StartPuzzle(5, kShortFile);
  Panel()->Open();
  PlayALevel();
  EXPECT_TRUE(Shown("Buttons/Replay"));
  Play("tap FacePuzzleResultUI/Buttons/Replay");
  PlayALevel();
  EXPECT_TRUE(Model()->IsEnd());
  EXPECT_FALSE(Shown("Buttons/Replay"));
  EXPECT_FALSE(Shown("Buttons/ReplayDisable"));
  EXPECT_TRUE(Shown("Buttons/Back"));
}

TEST_F(FaceResultTest, AnOrganStoppedHighStaysInsideTheResultsFrame) {
  StartPuzzle(2);
  PlayOnly(LevelMode::Position);
  Panel()->Open();
  PlayALevel();
  Object& result = FacePuzzleResultUI::Instance()->GetObject();
  const float organ = result.Search("Mine/Organ")->Position().y;
  const float top = result.Search("OutPoint")->Position().y;
  EXPECT_NEAR(organ, top, 0.1f) << "it was stopped far above the face";
  EXPECT_LT(result.Search("Answer/eyes")->Position().y, top);
}

}  // namespace
}  // namespace doorstep
