// The camera game's plain parts: the landmark drawn only among districts that have one, the
// viewfinder's colours, the live blur's cross-fade, the half-size catch and the photo's date.

#include <gmock/gmock.h>

#include "events/board/chess_config.h"
#include "events/board/minigames/camera_rules.h"
#include "platform/base/random.h"

namespace doorstep::chess {
namespace {

TEST(CameraRulesTest, TheLandmarkComesFromADistrictThatHasOne) {
  Random::Seed(5);
  using CameraLandMark = ChessConfig::CameraLandMark;
  const CameraLandMark marks[] = {{1, 101, "A"}, {1, 102, "B"}, {3, 301, "C"}};
  const int scenes[] = {1, 2, 3};  // district 2 has none
  for (int round = 0; round < 40; ++round) {
    const std::optional<CameraLandMark> mark = ChessConfig::GetRandomLandMark(scenes, marks);
    ASSERT_TRUE(mark);
    EXPECT_NE(mark->sceneID, 2);
  }
  const int empty_only[] = {2};
  EXPECT_FALSE(ChessConfig::GetRandomLandMark(empty_only, marks));
  // The shipped config: every landmark it names stands in the first district.
  const std::optional<CameraLandMark> shipped = ChessConfig::GetRandomLandMark();
  ASSERT_TRUE(shipped);
  EXPECT_EQ(shipped->sceneID, 1);
}

TEST(CameraRulesTest, HexColoursBlurFadesAndTheDate) {
  struct Case {
    std::string_view hex;
    Color color;
  };
  for (const Case& c :
       {Case{"#f4f031", Color::Rgb(0xf4f031)}, Case{"0xF4F031", Color::Rgb(0xf4f031)},
        Case{"00ff0080", Color{0, 1, 0, 128 / 255.f}}}) {
    const Color got = HexToColor(c.hex);
    EXPECT_NEAR(got.r, c.color.r, 1e-4) << c.hex;
    EXPECT_NEAR(got.g, c.color.g, 1e-4) << c.hex;
    EXPECT_NEAR(got.b, c.color.b, 1e-4) << c.hex;
    EXPECT_NEAR(got.a, c.color.a, 1e-4) << c.hex;
  }

  // Sharp at the end of a sweep into focus, fully blurred at its start.
  EXPECT_FLOAT_EQ(BlurCurve(1), 0);
  EXPECT_FLOAT_EQ(BlurCurve(0), 1);
  EXPECT_THAT(BlurLevelAlphas(0), testing::ElementsAre(0, 0, 0));
  EXPECT_THAT(BlurLevelAlphas(MAX_BLUR_SIZE), testing::ElementsAre(1, 1, 1));
  // A bad shot's blur lies between the first and second levels.
  const std::array<float, 3> bad = BlurLevelAlphas(kBadShotBlur);
  EXPECT_FLOAT_EQ(bad[0], 1);
  EXPECT_GT(bad[1], 0);
  EXPECT_LT(bad[1], 1);
  EXPECT_FLOAT_EQ(bad[2], 0);

  Pixels four(4, 2);
  four.data = {0xFF000000, 0xFF0000FF, 0xFFFFFFFF, 0xFFFFFFFF,
               0xFF000000, 0xFF0000FF, 0xFFFFFFFF, 0xFFFFFFFF};
  const Pixels half = Halved(four);
  ASSERT_EQ(half.width, 2);
  ASSERT_EQ(half.height, 1);
  EXPECT_EQ(half.At(0, 0), 0xFF000080u);
  EXPECT_EQ(half.At(1, 0), 0xFFFFFFFFu);

  EXPECT_EQ(PhotoDate(DateTime(2027, 1, 4, 10), LanguageType::Chinese_CHS), "2027/1/4");
  EXPECT_EQ(PhotoDate(DateTime(2027, 1, 4, 10), LanguageType::English), "1/4/2027");
}

}  // namespace
}  // namespace doorstep::chess
