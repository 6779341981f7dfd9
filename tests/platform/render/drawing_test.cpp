/*
 * Draws small scenes through a fixed camera and checks single pixels of the captured picture,
 * along with texture memory and reported faults. The fixture sets up the screen and camera that
 * the tests' coordinates rest on, and its At turns a world point into a captured pixel. Scenes
 * come from markup, or from a Doodle whose closure paints straight through the Painter. A closure
 * runs only when a picture is drawn, so it is set first and probed after.
 */
#include "platform/base/fault.h"
#include "platform/render/camera.h"
#include "platform/render/day_cycle.h"
#include "platform/render/draw.h"
#include "platform/render/painter.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace doorstep {
namespace {

// Colours are 0xAARRGGBB, so a pixel shifted right by 16 and masked with 255 gives its red.
constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;
constexpr uint32_t kBackground = 0xFF000000;

// Paints whatever its closure says. Set the closure before the first capture, since calling an
// empty std::function throws.
class Doodle : public Renderer {
 public:
  void Draw(Painter& painter) override { draw(painter); }
  std::function<void(Painter&)> draw;
};

// A screen of 200 x 200 that shows the world from -2 to 2.
class DrawingTest : public EngineTest {
 protected:
  DrawingTest() {
    Screen::SetSize(200, 200);
    Make(R"(<Camera size="2" background="#000000"/>)");
  }

  // One world unit is 50 pixels. Screen y grows upwards but captured rows run down, hence the
  // flip: world (0, 1) is screen (100, 150), which is row 200 - 1 - 150 = 49.
  static uint32_t At(const Pixels& shot, Vec2 world) {
    const Vec2i point(View::Current().WorldToScreen(world));
    return shot.At(point.x, shot.height - 1 - point.y);
  }
  static uint32_t At(Vec2 world) { return At(CaptureScreen(), world); }
};

TEST_F(DrawingTest, SortsByLayerThenOrderThenHeightAndGroupsSortAsOne) {
  // Red is made first, so age alone would put it behind.
  const std::pair<std::string, std::string> red_in_front[] = {
      {R"(layer="Floor1")", R"(layer="Floor0" order="99")"},
      {R"(order="2" position="0 0.2")", R"(order="1")"},
      {R"(position="0 -0.1")", ""},
      {R"(sortOffset="-1" position="0 0.1")", ""},
  };
  // Each pair lets one rule decide: a layer beats order 99, order 2 beats standing higher, the
  // lower of two stands in front, and an offset of -1 outweighs standing 0.1 higher.
  for (const auto& [red, green] : red_in_front) {
    const Ref<Object> scene = Make(fmt::format(
        R"(<Object><SpriteRenderer sprite="Probes/Square" color="#F00" {}/>
                   <SpriteRenderer sprite="Probes/Square" color="#0F0" {}/></Object>)",
        red, green));
    EXPECT_EQ(At({0, 0}), kRed) << red;
    scene->SetActive(false);
  }
  EXPECT_EQ(At({0, 0}), kBackground);

  Make(R"(<Object>
    <SpriteRenderer sprite="Probes/Square" color="#F00" order="2" position="-0.5 0"/>
    <SortingGroup order="1">
      <SpriteRenderer sprite="Probes/Square" color="#0F0" layer="Top"/>
      <SpriteRenderer sprite="Probes/Square" color="#00F" order="50"/>
    </SortingGroup></Object>)");
  // Green's Top layer counts only inside its group, which sorts as order 1 and so lies behind
  // red's order 2.
  EXPECT_EQ(At({-0.25, 0}), kRed);
  EXPECT_EQ(At({0.25, 0}), kGreen);
}

TEST_F(DrawingTest, DrawingsStaySharpAndCleanAtAnyZoom) {
  Camera::Main()->SetBackground(Color::Rgb(0xFF0000));
  Make(R"(<SpriteRenderer sprite="Probes/Disc" rotation="20"/>)");
  for (float size : {2.f, 0.5f}) {
    Camera::Main()->SetOrthographicSize(size);
    const Pixels shot = CaptureScreen();
    int blended = 0;
    // Counts pixels that are neither pure red nor pure white, as ~p is zero only for 0xFFFFFFFF. A
    // row meets the disc's edge at most twice, so 6 allows three blended pixels a side.
    for (int x = 0; x < shot.width; ++x) blended += shot.At(x, 100) != kRed && ~shot.At(x, 100);
    EXPECT_LE(blended, 6) << "the edge is blurred at size " << size;
    // White over red never loses red; a dark fringe would.
    EXPECT_TRUE(std::ranges::all_of(shot.data, [](uint32_t p) { return (p >> 16 & 255) > 252; }));
  }
}

TEST_F(DrawingTest, ADrawingTurnedAheadLooksAsOneTurnedWhenDrawnUpright) {
  const Sprite hand = Sprite::Load("Probes/Hand");
  // A square's corners would leave its bounds; a sliced picture has borders that must stay put.
  EXPECT_FALSE(Sprite::Load("Probes/Square").Turned(30));
  EXPECT_FALSE(Sprite::Load("Probes/Frame").Turned(30));
  EXPECT_EQ(hand.Turned(3), hand) << "the nearest step is no turn";
  EXPECT_EQ(hand.Turned(90), hand.Turned(450));
  EXPECT_EQ(hand.Turned(-90), hand.Turned(270));
  EXPECT_EQ(hand.Turned(90).Size(), hand.Size());

  auto& doodle = *Object::Create("Doodle")->Add<Doodle>();
  for (const float degrees : {90.f, 135.f, -60.f}) {
    doodle.draw = [&](Painter& painter) {
      painter.DrawSprite(hand, Affine::From({0, 0}, degrees, Vec2(1)));
    };
    const Pixels turned = CaptureScreen();
    doodle.draw = [&](Painter& painter) {
      painter.DrawSprite(hand.Turned(degrees), Affine::From({0, 0}, 0, Vec2(1)));
    };
    const Pixels ahead = CaptureScreen();
    // Anticlockwise, as a turned frame is.
    const Vec2 along = Vec2(std::cos(Radians(degrees)), std::sin(Radians(degrees))) * 0.35f;
    EXPECT_EQ(At(turned, along), 0xFFFFFFFF) << degrees;
    EXPECT_EQ(At(ahead, along), 0xFFFFFFFF) << degrees;
    // A turn the wrong way would swap the two sides at 90 degrees, and fail here.
    EXPECT_EQ(At(ahead, -along), kBackground) << degrees;
    // Only the edges' smoothing differs.
    int apart = 0;
    for (size_t i = 0; i < turned.data.size(); ++i) {
      apart += std::abs(int(turned.data[i] & 255) - int(ahead.data[i] & 255)) > 96;
    }
    EXPECT_LE(apart, 12) << degrees;
  }
}

TEST_F(DrawingTest, SlicesKeepTheirBordersAndClipsNest) {
  Object::Create("Doodle")->Add<Doodle>()->draw = [](Painter& painter) {
    const Rect all{{-2, -2}, {2, 2}};
    painter.DrawSliced(Sprite::Load("Probes/Frame"), all, {}, {}, 0.01f);
    // Nested clips intersect: these two leave x from -0.5 to 0 and y from -1 to 0, the one part
    // that turns green. The third shares nothing with them, so the white fill must paint no pixel.
    painter.PushClip({{-1, -1}, {0, 0}}, {});
    painter.PushClip({{-0.5, -2}, {2, 2}}, {});
    painter.FillRect(all, {}, {Color::Rgb(0x00FF00)});
    painter.PushClip({{1, 1}, {2, 2}}, {});
    painter.FillRect(all, {}, {kWhite});
  };
  const Pixels shot = CaptureScreen();
  EXPECT_EQ(At(shot, {0, 1.65}), kRed);
  EXPECT_EQ(At(shot, {0, -1.85}), kRed);
  EXPECT_EQ(At(shot, {-1.4, -1.4}), kBlue);
  EXPECT_EQ(At(shot, {-0.25, -0.5}), kGreen);
  EXPECT_EQ(At(shot, {-0.75, -0.5}), kBlue);
  EXPECT_EQ(At(shot, {0.25, -0.5}), kBlue);
}

TEST_F(DrawingTest, BatchingKeepsTheOrderOfWhatOverlaps) {
  Object::Create("Doodle")->Add<Doodle>()->draw = [](Painter& painter) {
    const Sprite square = Sprite::Load("Probes/Square");
    // This square overlaps nothing. Were the later square batched with it, green would land under
    // red at 0.75; were the two fills batched together, blue would land under green at 1.5.
    painter.DrawSprite(square, Rect{{-2, -2}, {-1, -1}}, {});
    painter.FillRect({{0, 0}, {2, 2}}, {}, {Color::Rgb(0xFF0000)});
    painter.DrawSprite(square, Rect{{0.5, 0.5}, {2, 2}}, {}, {Color::Rgb(0x00FF00)});
    painter.FillRect({{1, 1}, {2, 2}}, {}, {Color::Rgb(0x0000FF)});
  };
  EXPECT_EQ(At({0.25, 0.25}), kRed);
  EXPECT_EQ(At({0.75, 0.75}), kGreen);
  EXPECT_EQ(At({1.5, 1.5}), kBlue);
}

TEST_F(DrawingTest, AFilterTouchesOnlyWhatLiesBehindItAndInsideTheClip) {
  Object::Create("Doodle")->Add<Doodle>()->draw = [](Painter& painter) {
    painter.FillRect({{0, -2}, {2, 2}}, {}, {Color::Rgb(0xFF0000)});
    painter.PushClip({{-1, 0}, {2, 2}}, {});
    painter.Filter([](Pixels& behind) { behind.Blur(10.5f); });
    painter.PopClip();
    painter.FillRect({{0, 1.5}, {2, 2}}, {}, {Color::Rgb(0x00FF00)});
  };
  // The probe is the first red column, half a pixel inside the edge, so the blur leaves it
  // slightly over half of 255.
  EXPECT_NEAR(At({0, 1}) >> 16 & 255, 133, 2);
  // 50 pixels from the edge the blur no longer reaches; the next probe is on the edge but below
  // the clip.
  EXPECT_EQ(At({1, 1}), kRed);
  EXPECT_EQ(At({0, -1}), kRed);
  EXPECT_EQ(At({0, 1.75}), kGreen);
}

TEST_F(DrawingTest, NightTintsAllButLampsAndWorldCapturesLeaveTheInterfaceOut) {
  Make(R"(<Object><DayCycle time="1"/>
    <SpriteRenderer sprite="Probes/Square" position="-1 0"/>
    <SpriteRenderer sprite="Probes/Square" position="1 0" lit="false"/>
    <SpriteRenderer sprite="Probes/Square" position="0 1" lit="false" layer="UI" color="#F00"/>
  </Object>)");
  EXPECT_NEAR(At({-1, 0}) >> 16 & 255, DayCycle::LightAt(1).r * 255, 1);
  EXPECT_EQ(At({1, 0}), 0xFFFFFFFF);
  EXPECT_EQ(At(CaptureWorld(View::Current()), {0, 1}), kBackground);

  // The area is in screen pixels: 110.9 is cut to 110, giving 110 - 90 = 20 columns. All of it
  // lies inside the red square, which spans 75 to 125 across and 125 to 175 up.
  const Pixels part = CaptureScreen({{90, 140}, {110.9, 150}});
  EXPECT_EQ(part.width, 20);
  EXPECT_THAT(part.data, testing::Each(kRed));
  EXPECT_EQ(Sprite::FromImageBytes(part.EncodePng()).ToPixels().data, part.data);
  EXPECT_FALSE(Sprite::FromImageBytes("not a picture"));
}

TEST_F(DrawingTest, ConcaveGroundIsFilledOnlyInside) {
  Make(R"(<PolygonRenderer color="#0F0" points="-1,-1 -1,1 0,-0.5 1,1 1,-1 0,-1"/>)");
  EXPECT_EQ(At({-0.8, 0}), kGreen);
  EXPECT_EQ(At({0.8, 0}), kGreen);
  // At y = 0 the notch is open from x = -1/3 to 1/3; filling the outline's hull would cover it.
  EXPECT_EQ(At({0, 0}), kBackground);
}

TEST_F(DrawingTest, NothingIsRasterisedUntilDrawnAndChangingTextStaysWithinBounds) {
  const auto lasting = Make("<SpriteRenderer position='1 1'/>")->Get<SpriteRenderer>();
  const auto changing = Make("<SpriteRenderer sprite='Probes/Disc'/>")->Get<SpriteRenderer>();
  Step(3);
  EXPECT_EQ(TextureBytes(), 0u);

  Pixels green(40, 40);
  std::ranges::fill(green.data, kGreen);
  lasting->SetSprite(Sprite::FromPixels(green));
  // Each picture holds 1000 x 200 x 4 = 800,000 bytes, so 60 of them make 48 million, past the
  // 20,971,520 allowed below. Replaced pictures must give up their texture space while the lasting
  // one stays intact.
  for (int frame = 0; frame < 60; ++frame) {
    changing->SetSprite(Sprite::FromPixels(Pixels(1000, 200)));
    DrawFrame();
  }
  EXPECT_LE(TextureBytes(), 20u << 20);
  EXPECT_EQ(At({1, 1}), kGreen);
}

TEST_F(DrawingTest, AMissingPictureIsAFaultUnlessAskedForQuietly) {
  EXPECT_FALSE(Sprite::Find("Probes/None"));
  EXPECT_FALSE(HasFaults());
  Make("<Object>\n<SpriteRenderer sprite='Probes/None'/></Object>");
  EXPECT_THAT(TakeFaults(),
              testing::ElementsAre(testing::ContainsRegex("inline.*:2.*Probes/None")));
  EXPECT_EQ(At({0, 0}), kBackground);
}

}  // namespace
}  // namespace doorstep
