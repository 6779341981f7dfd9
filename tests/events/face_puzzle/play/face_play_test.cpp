// The face puzzle's levels played with real taps on the stop button, each mode to each of its
// grades by waiting for the right moment, and the result panel's points, evaluation and buttons.

#include <gmock/gmock.h>

#include <cmath>

#include "events/face_puzzle/play/level_modes.h"
#include "face_play_fixture.h"
#include "platform/base/random.h"
#include "platform/canvas/text.h"
#include "save/values/minigames.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace {

using Ready = std::function<bool(FacePuzzleLevel&)>;

// One stop to play: a label for the failure trace, the condition to wait for, and the grade a tap
// at that moment must earn.
struct Moment {
  const char* what;
  Ready when;
  int grade;
};

// For the modes with a single organ on the face. The level must already have its organ, which is
// why the conditions are asked only after WaitForPlay.
const Organ& OnlyOrgan(FacePuzzleLevel& level) { return *level.GetOrgan(); }

Ready AboveWithin(float low, float high) {
  // The bounds are captured by value because the condition is called long after this function has
  // returned. Both ends count as inside, and a negative height is below the place.
  return [=](FacePuzzleLevel& level) {
    const float above = OrganAbove(OnlyOrgan(level));
    return above >= low && above <= high;
  };
}

Ready SizeOffBy(float low, float high) {
  return [=](FacePuzzleLevel& level) {
    // The distance from 1 has no sign, so a size too large and one too small satisfy the same
    // band.
    const float off = std::abs(OnlyOrgan(level).ScaleTimes() - 1);
    return off >= low && off <= high;
  };
}

// Fully shown, its own picture or another.
Ready Showing(bool correct) {
  return [=](FacePuzzleLevel& level) {
    const Organ& organ = OnlyOrgan(level);
    // The opacity check keeps the tap from landing while one picture is still fading into the
    // next.
    return organ.Alpha() >= 0.99f && OrganIsCorrect(organ) == correct;
  };
}

Ready ShowingAtSize(bool correct, float low, float high) {
  return [=](FacePuzzleLevel& level) {
    return Showing(correct)(level) && SizeOffBy(low, high)(level);
  };
}

// Of the organs falling, the nearest to its place: its own picture or not, within that height.
Ready NearestWithin(bool correct, float low, float high) {
  return [=](FacePuzzleLevel& level) {
    // The cast holds only for a Position_Style level; PlayGrades checks the mode before it asks
    // any condition. The list stays in a local because nearest points into it.
    const auto organs = static_cast<FacePuzzleLevel_PositionStyle&>(level).Organs();
    const Organ* nearest = nullptr;
    for (const Organ& organ : organs) {
      if (!nearest || std::abs(OrganAbove(organ)) < std::abs(OrganAbove(*nearest))) {
        nearest = &organ;
      }
    }
    // With no organ falling, or the wrong kind nearest, the answer is no and StopWhen tries the
    // next frame.
    if (!nearest || OrganIsCorrect(*nearest) != correct) return false;
    const float above = OrganAbove(*nearest);
    return above >= low && above <= high;
  };
}

class FaceModesTest : public FacePlayTest {
 protected:
  // Plays the moments one level each, playing again between them.
  void PlayGrades(LevelMode mode, const std::vector<Moment>& moments) {
    // The order matters: the seed comes before the puzzle makes its draws, and the mode is set
    // before the panel opens, so that the first level already plays it. Ten keys are more than any
    // list of moments spends, so Replay stays live between levels.
    Random::Seed(3);
    StartPuzzle(10);
    PlayOnly(mode);
    Panel()->Open();
    for (size_t i = 0; i < moments.size(); ++i) {
      const Moment& moment = moments[i];
      SCOPED_TRACE(moment.what);
      WaitForPlay();
      ASSERT_EQ(Panel()->CurrentLevel()->Mode, mode);
      // Read before the stop, since the key, the points and the level count all change when the
      // level ends.
      const int keys = Model()->Key();
      const int total = Model()->TotalBonus();
      const int levels = Model()->LevelIndex();
      StopWhen(moment.when);
      WaitForResult();
      const int points = FacePuzzleModel::CalculateBonus(moment.grade);
      EXPECT_EQ(Model()->TotalBonus() - total, points) << "grade " << moment.grade;
      EXPECT_EQ(Model()->Key(), keys - 1);
      EXPECT_EQ(Model()->LevelIndex(), levels + 1);
      EXPECT_EQ(Text("Bonus/Value"), "+" + ToString(points));
      // The panel shows the total from before this level next to the points just won. After a
      // first level of grade 2, a second of grade 1 shows 9 and +7, while the model already holds
      // 16.
      EXPECT_EQ(Text("Total/Value"), ToString(total));
      EXPECT_EQ(Text("Evaluation"), Tr(FacePuzzleResultUI::EvaluationKey(moment.grade)));
      if (i + 1 < moments.size()) Play("tap FacePuzzleResultUI/Buttons/Replay");
    }
  }

  // Inside this class the helper's name hides the text component's, hence the qualified name in
  // its body.
  static std::string Text(std::string_view path) {
    return FacePuzzleResultUI::Instance()
        ->GetObject()
        .Search(path)
        ->Get<doorstep::Text>()
        ->Content();
  }
};

TEST_F(FaceModesTest, PositionIsGradedOnHeight) {
  // The bands lie well apart, with nothing asked between 5 and 32 or between 42 and 150. The organ
  // can move a little between the check and the tap without reaching another grade.
  PlayGrades(LevelMode::Position, {{"in place", AboveWithin(-5, 5), 2},
                                   {"a little high", AboveWithin(32, 42), 1},
                                   {"far too high", AboveWithin(150, 220), 0}});
}

TEST_F(FaceModesTest, ScaleIsGradedOnSize) {
  PlayGrades(LevelMode::Scale, {{"its own size", SizeOffBy(0, 0.02f), 2},
                                {"a little off", SizeOffBy(0.12f, 0.15f), 1},
                                {"far off", SizeOffBy(0.4f, 1), 0}});
}

// A picture is right or wrong: there is no near miss.
TEST_F(FaceModesTest, StyleIsGradedOnThePicture) {
  PlayGrades(LevelMode::Style, {{"its own", Showing(true), 2}, {"another", Showing(false), 0}});
}

TEST_F(FaceModesTest, PositionAndStyleTakeTheNearestOrgan) {
  // The last moment is perfect in height but has the wrong picture, and the lower of the two
  // grades decides, so it still earns 0.
  PlayGrades(LevelMode::Position_Style, {{"its own, in place", NearestWithin(true, -5, 5), 2},
                                         {"its own, a little high", NearestWithin(true, 32, 42), 1},
                                         {"another, in place", NearestWithin(false, -5, 5), 0}});
}

TEST_F(FaceModesTest, ScaleAndStyleNeedTheRightPictureAtTheRightSize) {
  // A wrong picture gives 0 at any size, so the last moment does not ask for one.
  PlayGrades(LevelMode::Scale_Style,
             {{"its own at its size", ShowingAtSize(true, 0, 0.001f), 2},
              {"its own, a little off", ShowingAtSize(true, 0.1f, 0.16f), 1},
              {"another", Showing(false), 0}});
}

TEST_F(FaceModesTest, PositionAndScaleMeetAtTheRatio) {
  // Only the height is waited for. The size changes along with the fall and must be right when the
  // organ is in place, or the first moment could not earn a 2.
  PlayGrades(LevelMode::Position_Scale, {{"in place", AboveWithin(-5, 5), 2},
                                         {"a little high", AboveWithin(32, 42), 1},
                                         {"far too high", AboveWithin(150, 220), 0}});
}

}  // namespace
}  // namespace doorstep
