#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/canvas/graphic.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/render/camera.h"
#include "platform/render/day_cycle.h"
#include "platform/render/draw.h"
#include "platform/render/driver_cores.h"
#include "platform/render/gpu.h"
#include "platform/render/kept_frame.h"
#include "platform/render/painter.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/window.h"
#include "support/engine_test.h"
#include "support/pictures.h"

namespace doorstep {
namespace {

constexpr uint32_t kRed = 0xFFFF0000, kGrey = 0xFF808080;

class Doodle : public Renderer {
 public:
  void Draw(Painter& painter) override { draw(painter); }
  std::function<void(Painter&)> draw;
};

// A square in the world that says it reports its changes, and counts how often it is asked to draw.
class Counted : public Renderer {
 public:
  std::optional<Rect> WorldBounds() const override {
    return GetObject().ToWorld().Bounds({{0, 0}, {1, 1}});
  }
  void Draw(Painter& painter) override {
    ++draws;
    painter.FillRect({{0, 0}, {1, 1}}, GetObject().ToWorld(), {color});
  }
  bool ReportsChanges() const override { return true; }
  void SetColor(Color to) {
    color = to;
    MarkChanged();
  }
  int draws = 0;
  Color color{0, 0, 1, 1};
};

// A picture in the world that reports its changes and counts how often it is asked to draw.
class Pictured : public Renderer {
 public:
  std::optional<Rect> WorldBounds() const override {
    return GetObject().ToWorld().Bounds({{-0.5f, -0.5f}, {0.5f, 0.5f}});
  }
  void Draw(Painter& painter) override {
    ++draws;
    painter.DrawSprite(sprite, GetObject().ToWorld());
  }
  bool ReportsChanges() const override { return true; }
  Sprite sprite = Sprite::Load("Probes/Square");
  int draws = 0;
};

// A figure whose pose moves every frame within its reach, as a skeleton's does, drawn where `at`
// says; it counts how often its bounds are asked for.
class Posed : public Renderer {
 public:
  std::optional<Rect> WorldBounds() const override {
    ++bounds_asked;
    return Rect::Around(at, {0.5, 0.5});
  }
  void Draw(Painter& painter) override {
    painter.FillRect(Rect::Around(at, {0.2f + pose, 0.2f}), {}, {Color::Rgb(0xFFFF00)});
  }
  void Step() {
    pose = pose > 0.2f ? 0 : pose + 0.05f;
    Object::MarkPoseChanged();
  }
  Vec2 at{-1, 1};
  float pose = 0;
  mutable int bounds_asked = 0;
};

// A screen of 200 x 200 that shows the world from -2 to 2: a wall, and a tenant in front of it.
class KeptFrameTest : public EngineTest {
 protected:
  KeptFrameTest() {
    CheckKeptSteps(true);
    Screen::SetSize(200, 200);
    Make(R"(<Camera size="2" background="#000000"/>)");
    sky_ = Make(R"(<DayCycle time="0.5"/>)")->Get<DayCycle>();
    wall_ = Make(R"(<SpriteRenderer sprite="Probes/Square" color="#808080" position="0 0"/>)")
                ->Get<SpriteRenderer>();
    tenant_ = Make(R"(<SpriteRenderer sprite="Probes/Disc" color="#F00" position="0.2 -0.3"/>)")
                  ->Get<SpriteRenderer>();
    clip_ = Object::Create("Clipped")->Add<Doodle>();
    clip_->draw = [this](Painter& painter) {
      painter.PushClip(clip_box_, {});
      painter.FillRect({{-2, -2}, {2, 2}}, {}, {Color::Rgb(0x0000FF).WithAlpha(0.5f)});
      painter.PopClip();
    };
  }

  // Draws a frame, which must look just as one drawn whole.
  Pixels Frame() {
    DrawFrame();
    Pixels shown = CaptureShown();
    ExpectSamePicture(shown, CaptureDrawnWhole());
    return shown;
  }

  static uint32_t At(const Pixels& shot, Vec2 world) {
    const Vec2i point(View::Current().WorldToScreen(world));
    return shot.At(point.x, shot.height - 1 - point.y);
  }

  // A panel whose body spans the screen's width and the given share of its height from the
  // bottom, with a green badge in its middle.
  Ref<Object> MakePanelWithBadge(const char* top) {
    return Make(std::string(R"(<Canvas layer="UI">
      <Image name="Panel" sprite="Probes/Square" anchor="0 0 1 )") +
                top + R"(">
        <Image name="Badge" sprite="Probes/Disc" color="#0F0" anchor="0.4 0.4 0.6 0.6"/>
      </Image>
    </Canvas>)");
  }

  Ref<DayCycle> sky_;
  Ref<SpriteRenderer> wall_;
  Ref<SpriteRenderer> tenant_;
  Ref<Doodle> clip_;
  Rect clip_box_{{1, 1}, {2, 2}};
};

TEST_F(KeptFrameTest, AFrameThatWouldLookTheSameIsNeitherDrawnNorShown) {
  Frame();
  const size_t shown = FramesShown();
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(FramesShown(), shown);
  // Setting what is already so changes nothing.
  tenant_->SetColor(tenant_->GetColor());
  tenant_->GetObject().SetPosition(tenant_->Position());
  Frame();
  EXPECT_EQ(FramesShown(), shown);

  // A window that was covered or restored is shown whole at once.
  RedrawWhole();
  Frame();
  EXPECT_EQ(FramesShown(), shown + 1);
}

// Each change shows in the very next frame, and that frame is the one drawn whole.
// What reports its changes is drawn again only when it marked one, its object moved, or the view or
// the light changed; a change it does not mark is caught when the kept steps are checked.
TEST_F(KeptFrameTest, WhatReportsItsChangesIsRecordedOnlyWhenItChanged) {
  CheckKeptSteps(false);
  // The doodle draws from what it does not mark, so that every frame would be recorded.
  clip_->GetObject().SetActive(false);
  const Ref<Counted> piece = Object::Create("Piece")->Add<Counted>();
  // The first frames look ahead of it, and make the drawings around it.
  for (int frame = 0; frame < 3; ++frame) Frame();
  const int first = piece->draws;
  DrawFrame();
  DrawFrame();
  EXPECT_EQ(piece->draws, first);
  const std::pair<std::string, std::function<void()>> changes[] = {
      {"its colour is set", [&] { piece->SetColor(Color::Rgb(0x00FF00)); }},
      {"it moves",
       [&] {
         piece->GetObject().SetPosition({-1, -1});
       }},
      {"night falls", [&] { sky_->SetTime(0.9f); }},
      {"the camera moves",
       [&] {
         Camera::Main()->GetObject().SetPosition({0.5, 0});
       }},
  };
  for (const auto& [what, change] : changes) {
    const int before = piece->draws;
    change();
    DrawFrame();
    EXPECT_GT(piece->draws, before) << what;
    ExpectSamePicture(CaptureShown(), CaptureDrawnWhole());
  }

  // Unmarked, it is caught twice: the renderer drew otherwise than it kept, and the frame that
  // nothing said had changed looks otherwise than the last.
  CheckKeptSteps(true);
  piece->color = Color::Rgb(0xFF00FF);
  DrawFrame();
  CheckKeptSteps(false);
  EXPECT_THAT(TakeFaults(),
              testing::ElementsAre(testing::HasSubstr("drew otherwise than it recorded"),
                                   testing::HasSubstr("nothing marked a change")));
}

// While only poses move, what is in view is not looked for again; a move is, and a figure that
// moved into view unmarked is caught.
TEST_F(KeptFrameTest, WhatIsInViewIsFoundAgainOnlyWhenSomethingMoved) {
  CheckKeptSteps(false);
  const Ref<Posed> figure = Object::Create("Figure")->Add<Posed>();
  // The first frames look ahead of everything.
  for (int i = 0; i < 3; ++i) DrawFrame();
  const int asked = figure->bounds_asked;
  for (int i = 0; i < 5; ++i) {
    figure->Step();
    DrawFrame();
    ExpectSamePicture(CaptureShown(), CaptureDrawnWhole());
  }
  EXPECT_EQ(figure->bounds_asked, asked);
  tenant_->GetObject().SetPosition({0.1, 0.1});
  DrawFrame();
  EXPECT_GT(figure->bounds_asked, asked);

  CheckKeptSteps(true);
  figure->at = {5, 5};
  figure->Step();
  DrawFrame();
  CheckKeptSteps(false);
  EXPECT_THAT(TakeFaults(),
              testing::ElementsAre(testing::HasSubstr("nothing marked a change of its place")));
}

// A canvas is recorded again only when something in its tree marked a change; a frame in which
// nothing did is not recorded at all, and each change shows in the very next frame and costs that
// frame alone: a label given new words, and the picture made of them, are not recorded again.
TEST_F(KeptFrameTest, ACanvasIsRecordedOnlyWhenSomethingInItChanged) {
  const Ref<Object> canvas = Make(R"(<Canvas>
      <Column name="List" anchor="fill" gap="20">
        <Image name="Box" color="#00FF00" size="500 300"/>
        <Text name="Label" text="Hi" fontSize="300" size="900 400"/>
        <Image name="Bar" color="#FFFF00" size="700 200"/>
      </Column>
    </Canvas>)");
  // The doodle draws from what it does not mark, so that every frame is recorded.
  clip_->GetObject().SetActive(false);
  // A step between frames, as in the game: a text knows its scale has come to rest by it.
  auto step_and_frame = [&] {
    Step();
    return Frame();
  };
  for (int frame = 0; frame < 4; ++frame) step_and_frame();
  const size_t recorded = FramesRecorded();
  const size_t shown = FramesShown();
  step_and_frame();
  step_and_frame();
  EXPECT_EQ(FramesRecorded(), recorded) << "nothing changed";
  EXPECT_EQ(FramesShown(), shown);

  auto find = [&](std::string_view name) { return canvas->Search(name); };
  const std::pair<std::string, std::function<void()>> changes[] = {
      {"a picture's colour", [&] { find("Box")->Get<Image>()->SetColor(Color::Rgb(0xFF00FF)); }},
      {"a text", [&] { find("Label")->Get<Text>()->SetContent("Ho!"); }},
      {"a bar filling",
       [&] {
         const Ref<Image> bar = find("Bar")->Get<Image>();
         bar->SetFill(Image::Fill::kRight);
         bar->SetFillAmount(0.5f);
       }},
      {"a group fading", [&] { find("List")->GetOrAdd<CanvasGroup>()->SetAlpha(0.5f); }},
      {"the layout moving what follows a grown picture",
       [&] { find("Box")->Get<RectTransform>()->SetHeight(500); }},
      {"a label hidden", [&] { find("Label")->SetActive(false); }},
      {"the order of two pictures", [&] { find("Box")->SetAsLastSibling(); }},
      {"the canvas's group fading", [&] { canvas->GetOrAdd<CanvasGroup>()->SetAlpha(0.5f); }},
  };
  Pixels before = CaptureShown();
  for (const auto& [what, change] : changes) {
    const size_t recorded_before = FramesRecorded();
    change();
    const Pixels after = step_and_frame();
    EXPECT_NE(after.data, before.data) << what;
    EXPECT_EQ(FramesRecorded(), recorded_before + 1) << what;
    step_and_frame();
    EXPECT_EQ(FramesRecorded(), recorded_before + 1) << what << ", the frame after";
    before = after;
  }

  // A picture in the world draws from its own rasters alone: one made for a label's new words
  // leaves it as it was. (A frame compared with one drawn whole draws it again.)
  CheckKeptSteps(false);
  const Ref<Pictured> piece = Object::Create("Piece")->Add<Pictured>();
  find("Label")->SetActive(true);
  for (int frame = 0; frame < 3; ++frame) step_and_frame();
  const int piece_draws = piece->draws;
  find("Label")->Get<Text>()->SetContent("Hey");
  // The frames after are recorded for the tenant walking.
  for (int frame = 0; frame < 3; ++frame) {
    Step();
    tenant_->GetObject().SetPosition({0.1f * frame, -0.3f});
    DrawFrame();
  }
  EXPECT_EQ(piece->draws, piece_draws);
  step_and_frame();
}

TEST_F(KeptFrameTest, EachChangeShowsInTheNextFrame) {
  const std::pair<std::string, std::function<void()>> changes[] = {
      {"the tenant walks behind the wall",
       [&] {
         tenant_->GetObject().SetPosition({0.2, 0.3});
       }},
      {"the tenant steps out",
       [&] {
         tenant_->GetObject().SetPosition({-1.5, -1.5});
       }},
      {"the tenant turns green", [&] { tenant_->SetColor(Color::Rgb(0x00FF00)); }},
      {"the tenant goes", [&] { tenant_->GetObject().SetActive(false); }},
      {"a piece is bought",
       [&] { Make(R"(<SpriteRenderer sprite="Probes/Disc" position="1.5 -1.5"/>)"); }},
      {"night falls", [&] { sky_->SetTime(0.9f); }},
      {"the clip grows",
       [&] {
         clip_box_ = {{-2, 1}, {2, 2}};
       }},
      {"the camera moves",
       [&] {
         Camera::Main()->GetObject().SetPosition({0.5, 0});
       }},
  };
  Pixels before = Frame();
  for (const auto& [what, change] : changes) {
    change();
    const Pixels after = Frame();
    EXPECT_NE(after.data, before.data) << what;
    before = after;
  }
}

// A page made for a new picture changes nothing that the last frame drew from the others, so the
// frame is still drawn only where it changed.
TEST_F(KeptFrameTest, APictureOnAPageOfItsOwnIsDrawnOnlyWhereItStands) {
  Pixels big(400, 400);
  std::fill(big.data.begin(), big.data.end(), 0xFF00FF00);
  auto poster = Object::Create("Poster")->Add<Doodle>();
  poster->GetObject().SetActive(false);
  poster->draw = [sprite = Sprite::FromPixels(std::move(big))](Painter& painter) {
    painter.DrawSprite(sprite, Rect{{1.5f, 1.5f}, {1.9f, 1.9f}}, Affine{});
  };
  Frame();
  Frame();
  const size_t on_still = Gpu::Get().Kept().OnStillLayer();
  const uint64_t pages = Gpu::Get().Textures().PageChanges();
  poster->GetObject().SetActive(true);
  const Pixels shot = Frame();
  EXPECT_EQ(At(shot, {1.7f, 1.7f}), 0xFF00FF00);
  EXPECT_GT(Gpu::Get().Textures().PageChanges(), pages);
  EXPECT_EQ(Gpu::Get().Kept().OnStillLayer(), on_still + 1);
}

TEST_F(KeptFrameTest, TheTenantIsBehindTheWallInTheFrameItGoesThere) {
  const Pixels in_front = Frame();
  EXPECT_EQ(At(in_front, {0.2, 0}), kRed);
  tenant_->GetObject().SetPosition({0.2, 0.1});
  const Pixels behind = Frame();
  EXPECT_EQ(At(behind, {0.2, 0}), kGrey);
}

TEST_F(KeptFrameTest, WhatChangesWhollyBehindSomethingOpaqueIsNotShownAgain) {
  Make(R"(<SpriteRenderer sprite="Probes/Square" color="#0F0" layer="UI" scale="1.5"/>)");
  Make(R"(<SpriteRenderer sprite="Probes/Square" color="#00F" layer="Ground" scale="3.6"/>)");
  tenant_->GetObject().SetPosition({0.1, -0.1});
  // Until every picture is at its own resolution.
  for (int i = 0; i < 10; ++i) Frame();
  const size_t shown = FramesShown();
  tenant_->GetObject().SetPosition({-0.1, 0});
  tenant_->SetColor(Color::Rgb(0x0000FF));
  Frame();
  EXPECT_EQ(FramesShown(), shown);
  // Out from behind it, in front of the ground, it shows.
  tenant_->GetObject().SetPosition({-1.2, -1.2});
  Frame();
  EXPECT_EQ(FramesShown(), shown + 1);
}

// A tenant walking under a translucent button with a translucent badge on it, and the button
// fading: with the camera still, the button is put over the world from the canvases' own layer, and
// each frame looks as its steps laid on one by one, but for a step or two of rounding where the two
// translucent pieces overlap.
TEST_F(KeptFrameTest, UnderATranslucentButtonTheTenantLooksAsEachStepLaidOn) {
  const Ref<Object> canvas = Make(R"(<Canvas layer="UI">
    <Image name="Button" sprite="Probes/Square" color="#3366FFAA" anchor="0.3 0.3 0.8 0.7">
      <Image name="Badge" sprite="Probes/Disc" color="#FFCC0080" anchor="0.2 0.2 0.9 0.9"/>
    </Image>
  </Canvas>)");
  const Ref<Image> button = canvas->Find("Button")->Get<Image>();
  KeptFrame& kept = Gpu::Get().Kept();
  DrawFrame();
  const size_t laid = kept.WithCanvasesLaid();
  // A piece laid on alone over the world rounds as it does drawn so; only where the badge lies on
  // the button may a pixel round further apart, 70 x 56 of them at most.
  constexpr Rounded kWhereTheyOverlap{.steps = kDriverRounding + 1, .most = 70 * 56};
  for (int step = 0; step < 24; ++step) {
    tenant_->GetObject().SetPosition({-1.2f + 0.1f * step, -0.1f + 0.02f * step});
    if (step >= 12) button->SetColor(Color::Rgb(0x3366FF).WithAlpha(0.66f - 0.05f * (step - 12)));
    DrawFrame();
    EXPECT_TRUE(
        SamePicture(CaptureShown(), CaptureDrawnWhole(), kDriverRounding, kWhereTheyOverlap))
        << "step " << step;
  }
  EXPECT_GE(kept.WithCanvasesLaid(), laid + 20);
}

// Of a tenant half under something opaque only the half beside it is drawn again, with the ground
// and the wall under it there, and the frame still looks as one drawn whole.
TEST_F(KeptFrameTest, WhatChangesHalfBehindSomethingOpaqueShowsBesideIt) {
  Make(R"(<SpriteRenderer sprite="Probes/Square" color="#0F0" layer="UI" scale="1.5"/>)");
  Make(R"(<SpriteRenderer sprite="Probes/Square" color="#00F" layer="Ground" scale="3.6"/>)");
  tenant_->GetObject().SetPosition({0.75, 0});
  for (int i = 0; i < 10; ++i) Frame();
  const Pixels red = Frame();
  tenant_->GetObject().SetPosition({0.8, 0.05});
  tenant_->SetColor(Color::Rgb(0xFFFF00));
  const Pixels yellow = Frame();
  EXPECT_EQ(At(red, {1, 0}), kRed);
  EXPECT_EQ(At(yellow, {1, 0}), 0xFFFFFF00);
  EXPECT_EQ(At(yellow, {0.5, 0}), 0xFF00FF00);
  tenant_->GetObject().SetPosition({0.75, -0.05});
  Frame();
}

// While a panel covers the world but a strip at the screen's edge, what changes in the world beside
// it waits to be drawn five times a second, and is drawn within a fifth of one; a change of the
// panel itself shows in its very frame, with what the world did meanwhile.
TEST_F(KeptFrameTest, BesideAPanelOverTheWorldTheWorldIsDrawnFiveTimesASecond) {
  LetTheWorldWaitBesideCovers(true);
  const Ref<Object> canvas = Make(R"(<Canvas>
      <Image name="Panel" sprite="Probes/Square" anchor="fill" inset="200 0 0 0"/>
    </Canvas>)");
  const Ref<Image> panel = canvas->Search("Panel")->Get<Image>();
  // The doodle draws from what it does not mark, which would keep every frame recorded.
  clip_->GetObject().SetActive(false);
  tenant_->GetObject().SetPosition({-1.8f, 0});
  auto step_and_frame = [&] {
    Step();
    DrawFrame();
    return CaptureShown();
  };
  for (int frame = 0; frame < 10; ++frame) step_and_frame();
  ExpectSamePicture(CaptureShown(), CaptureDrawnWhole());
  const Vec2 strip{-1.9f, 0};
  ASSERT_EQ(At(CaptureShown(), strip), kRed) << "the tenant stands beside the panel";
  ASSERT_EQ(At(CaptureShown(), {0, 0}), 0xFFFFFFFFu) << "the panel covers the rest";

  // The tenant turns blue just after a frame was drawn (the day's light moves, which the world
  // shows): the strip shows it within twelve steps.
  tenant_->SetColor(Color::Rgb(0x00FF00));
  const size_t drawn = FramesRecorded();
  for (int frame = 0; frame < 20 && FramesRecorded() == drawn; ++frame) step_and_frame();
  const size_t recorded = FramesRecorded();
  ASSERT_EQ(recorded, drawn + 1);
  tenant_->SetColor(Color::Rgb(0x0000FF));
  int steps = 0;
  while (At(step_and_frame(), strip) != 0xFF0000FFu && steps < 20) ++steps;
  EXPECT_LT(steps, 12) << "drawn within a fifth of a second";
  EXPECT_GE(steps, 10) << "not drawn in every frame";
  EXPECT_EQ(FramesRecorded(), recorded + 1);
  ExpectSamePicture(CaptureShown(), CaptureDrawnWhole());

  // The panel's own change shows in the very next frame, and what the world did since with it.
  step_and_frame();
  tenant_->SetColor(Color::Rgb(0xFFFF00));
  panel->SetColor(Color::Rgb(0x808080));
  const Pixels both = step_and_frame();
  EXPECT_EQ(At(both, {0, 0}), kGrey);
  EXPECT_EQ(At(both, strip), 0xFFFFFF00u);
  ExpectSamePicture(both, CaptureDrawnWhole());

  // So does a tip that comes over the panel.
  step_and_frame();
  Make(R"(<Canvas><Image sprite="Probes/Square" color="#FF0000" size="100 100"/></Canvas>)");
  EXPECT_EQ(At(step_and_frame(), {0, 0}), kRed);

  // Without the panel, every change shows in its frame again.
  canvas->SetActive(false);
  step_and_frame();
  tenant_->SetColor(Color::Rgb(0x00FF00));
  EXPECT_EQ(At(step_and_frame(), strip), 0xFF00FF00u);
}

// A pan moves the kept picture along by whole pixels and draws the strip that came into view and
// what moved besides, however little the camera moves each frame: the tenant walks behind the wall
// and out again meanwhile, and a clipped canvas that follows the camera stays where it is.
TEST_F(KeptFrameTest, APanMovesThePictureAlongAndDrawsWhatCameIntoView) {
  Make(R"(<SpriteRenderer sprite="Probes/Square" color="#00F" layer="UI" position="-1.8 1.8"
                          scale="0.2"/>)");
  Frame();
  const size_t moved = FramesMovedAlong();
  Object& camera = Camera::Main()->GetObject();
  for (int frame = 1; frame <= 24; ++frame) {
    SCOPED_TRACE(frame);
    camera.SetPosition({0.013f * frame, -0.031f * frame});
    tenant_->GetObject().SetPosition({0.2f, -0.3f + 0.05f * frame});
    Frame();
  }
  // The first frame of the pan is drawn whole; so are those that move less than a pixel.
  EXPECT_GT(FramesMovedAlong(), moved + 12);
  EXPECT_EQ(At(Frame(), {0.2, 0}), kGrey);
}

// While frames with the camera still stay small, software OpenGL's threads come to share one core,
// and a pan's first frame has them given every core again before it is drawn.
TEST_F(KeptFrameTest, TheDriversThreadsShareACoreWhileFramesAreSmall) {
  Frame();
  const std::vector<size_t> all = DriverCores::ThreadCores();
  if (all.empty() || all[0] <= DriverCores::kMostCoresWhileSmall) {
    GTEST_SKIP() << "the driver has no threads of its own, or too few cores to share";
  }
  for (int frame = 1; frame < DriverCores::kSmallFramesBeforeHeld; ++frame) {
    tenant_->GetObject().SetPosition({0.2f + 0.01f * frame, -0.3f});
    Frame();
  }
  EXPECT_FALSE(Gpu::Get().Kept().DriverHeld());
  EXPECT_EQ(DriverCores::ThreadCores(), all);
  tenant_->GetObject().SetPosition({0.5f, -0.3f});
  Frame();
  EXPECT_TRUE(Gpu::Get().Kept().DriverHeld());
  // One core, or a few if the frame was slow to draw, as a sanitized build's may be.
  const size_t held_to = Gpu::Get().Kept().Cores().CoresHeldTo();
  EXPECT_LE(held_to, DriverCores::kMostCoresWhileSmall);
  EXPECT_EQ(DriverCores::ThreadCores(), std::vector<size_t>(all.size(), held_to));

  Camera::Main()->GetObject().SetPosition({0.3f, 0});
  Frame();
  EXPECT_FALSE(Gpu::Get().Kept().DriverHeld());
  EXPECT_EQ(DriverCores::ThreadCores(), all);
}

// Held, a small frame that takes long, as when another program keeps the driver's core busy, gives
// its threads more cores, up to a few; frames quick for a while give them fewer again.
TEST_F(KeptFrameTest, ASlowFrameHeldWidensTheDriversCores) {
  Frame();
  const std::vector<size_t> all = DriverCores::ThreadCores();
  if (all.empty() || all[0] <= DriverCores::kMostCoresWhileSmall) {
    GTEST_SKIP() << "the driver has no threads of its own, or too few cores to share";
  }
  DriverCores& cores = Gpu::Get().Kept().Cores();
  const auto frame = [&](std::chrono::milliseconds took) {
    cores.BeforeFrame(true);
    cores.AfterFrame(took);
    return DriverCores::ThreadCores();
  };
  constexpr auto kQuick = std::chrono::milliseconds(2);
  const auto kSlow = DriverCores::kSlowFrame + std::chrono::milliseconds(1);
  for (int each = 0; each < DriverCores::kSmallFramesBeforeHeld; ++each) frame(kQuick);
  const auto held_to = [&](size_t count) { return std::vector<size_t>(all.size(), count); };
  ASSERT_EQ(DriverCores::ThreadCores(), held_to(1));
  EXPECT_EQ(frame(kSlow), held_to(2));
  EXPECT_EQ(frame(kQuick), held_to(2));
  EXPECT_EQ(frame(kSlow), held_to(4));
  EXPECT_EQ(frame(kSlow), held_to(DriverCores::kMostCoresWhileSmall));
  for (int each = 1; each < DriverCores::kQuickFramesBeforeNarrowed; ++each) frame(kQuick);
  EXPECT_EQ(DriverCores::ThreadCores(), held_to(DriverCores::kMostCoresWhileSmall));
  EXPECT_EQ(frame(kQuick), held_to(2));
  // A frame that is not small gives every core back, and a frame drawn so is not held to count.
  cores.BeforeFrame(false);
  cores.AfterFrame(kSlow);
  EXPECT_EQ(DriverCores::ThreadCores(), all);
  for (int each = 0; each < DriverCores::kSmallFramesBeforeHeld; ++each) frame(kQuick);
  EXPECT_EQ(DriverCores::ThreadCores(), held_to(2));
}

TEST_F(KeptFrameTest, TheDriverMakesNoMoreThreadsThanThoseAPanUses) {
  Frame();
  const std::vector<size_t> threads = DriverCores::ThreadCores();
  if (threads.empty()) GTEST_SKIP() << "the driver has no threads of its own";
  // More only where whoever ran the tests asked for more.
  const char* asked = std::getenv("LP_NUM_THREADS");
  const size_t most =
      std::max<size_t>(DriverCores::kMostDriverThreads, asked ? std::atoi(asked) : 0);
  EXPECT_LE(threads.size(), most);
}

// A halo of many layers round the tenant, made into one picture of its own: painted only when the
// picture is made, and looking as its layers drawn one by one over all that lies under it, also
// after the camera panned by whole pixels; a new light has it made again.
TEST_F(KeptFrameTest, AHaloOfManyLayersIsMadeOnceAndLooksAsItsLayersOneByOne) {
  // A page of pictures made from pixels is there already, as in the game, so that the frame in
  // which the halo's picture is made is drawn only where it changed, not whole.
  Pixels dot(8, 8);
  std::fill(dot.data.begin(), dot.data.end(), 0xFF0000FF);
  Object::Create("Dot")->Add<Doodle>()->draw =
      [sprite = Sprite::FromPixels(std::move(dot))](Painter& painter) {
        painter.DrawSprite(sprite, Rect{{-1.9f, -1.9f}, {-1.7f, -1.7f}}, Affine{});
      };
  Frame();
  const Sprite disc = Sprite::Load("Probes/Disc");
  const Affine at = Affine::From({0.3f, -0.2f}, 20, {0.8f, 0.8f});
  constexpr float kWidth = 0.08f;
  int painted = 0;
  bool flattened = true;
  Object::Create("Halo")->Add<Doodle>()->draw = [&](Painter& painter) {
    auto layers = [&](Painter& onto) {
      painted += onto.LooksAhead() ? 0 : 1;
      for (const bool additive : {false, true}) {
        for (int i = 0; i < 16; ++i) {
          Affine shifted = at;
          shifted.origin += kWidth * Vec2(std::cos(i * 0.3927f), std::sin(i * 0.3927f));
          onto.DrawSprite(disc, shifted, {.color = {1, 0.66f, 0.1f, 0.9f}, .additive = additive});
        }
      }
    };
    if (!flattened) return layers(painter);
    const Rect bounds = at.Bounds(disc.Bounds());
    painter.DrawFlattened(disc, at, 1, {bounds.min - kWidth, bounds.max + kWidth}, layers);
  };
  auto layered = [&] {
    flattened = false;
    const Pixels shown = Frame();
    flattened = true;
    return shown;
  };
  auto frames = [&](int count) {
    painted = 0;
    Pixels shown;
    for (int i = 0; i < count; ++i) {
      Step();
      shown = Frame();
    }
    return shown;
  };

  // The first frames that ask for it paint it as it is, until its picture is made.
  EXPECT_GT((frames(3), painted), 0);
  const Pixels shown = frames(3);
  EXPECT_EQ(painted, 0);
  EXPECT_TRUE(SamePicture(shown, layered()));

  // 15 pixels across and 10 down.
  Camera::Main()->GetObject().SetPosition({0.3f, 0.2f});
  const Pixels panned = frames(3);
  EXPECT_EQ(painted, 0) << "the picture is moved along with the world";
  EXPECT_TRUE(SamePicture(panned, layered()));

  sky_->SetTime(0.8f);
  EXPECT_GT((frames(3), painted), 0);
  const Pixels dusk = frames(3);
  EXPECT_EQ(painted, 0);
  EXPECT_TRUE(SamePicture(dusk, layered()));
}

// A pan under a panel whose body hides most of the world: the world is not drawn under the body,
// what lies on the body is put back from a layer of its own while little of it changes, and each
// frame looks as drawn whole while the tenant walks under the body and out, a badge on it changes,
// the whole body changes colour frame after frame, the camera stops a while, and the panel goes
// and shows the world that was under it.
TEST_F(KeptFrameTest, APanUnderAPanelKeepsWhatIsOnItsBodyApart) {
  const Ref<Object> canvas = MakePanelWithBadge("0.6");
  const Ref<Image> panel = canvas->Search("Panel")->Get<Image>();
  const Ref<Image> badge = canvas->Search("Badge")->Get<Image>();
  Frame();
  const size_t kept = FramesWithBodyKept();
  const size_t moved = FramesMovedAlong();
  Object& camera = Camera::Main()->GetObject();
  Vec2 at{0, 0};
  for (int frame = 1; frame <= 40; ++frame) {
    SCOPED_TRACE(frame);
    const bool still = frame > 10 && frame <= 16;
    if (!still) at += Vec2(0.013f, 0.031f);
    camera.SetPosition(at);
    tenant_->GetObject().SetPosition(at + Vec2(0.2f, 1.2f - 0.07f * frame));
    if (frame == 13) badge->SetColor(Color::Rgb(0x0000FF));
    if (frame > 18 && frame <= 24) panel->SetColor(Color::Rgb(0x101010u * (frame - 10)));
    if (frame == 32) panel->GetObject().SetActive(false);
    // The canvas follows the camera as a step.
    Step();
    Frame();
  }
  EXPECT_GT(FramesMovedAlong(), moved + 20);
  EXPECT_GT(FramesWithBodyKept(), kept + 15);
}

// After a pan, frames keep to the world's layer for as long as a panel's body covers most of the
// screen, however long the camera stands still, since leaving it draws the world whole once more;
// once the panel goes, they leave it half a second later. Each frame looks as drawn whole.
TEST_F(KeptFrameTest, APanelOverTheWorldHoldsFramesOnTheWorldsLayer) {
  const Ref<Object> canvas = MakePanelWithBadge("0.8");
  const Ref<Image> badge = canvas->Search("Panel/Badge")->Get<Image>();
  Object& camera = Camera::Main()->GetObject();
  auto frames = [&](int count) {
    for (int frame = 1; frame <= count; ++frame) {
      SCOPED_TRACE(frame);
      tenant_->GetObject().SetPosition({-1.5f + 0.05f * static_cast<float>(frame % 20), 1.6f});
      if (frame % 7 == 0) badge->SetColor(Color::Rgb(frame % 2 ? 0x0000FF : 0x00FF00));
      Step();
      Frame();
    }
  };
  Frame();
  for (int frame = 1; frame <= 5; ++frame) {
    camera.SetPosition({0.02f * static_cast<float>(frame), 0});
    Step();
    Frame();
  }
  const size_t kept = FramesWithBodyKept();
  const size_t on_still = FramesOnStillLayer();
  frames(60);
  EXPECT_EQ(FramesOnStillLayer(), on_still);
  EXPECT_GT(FramesWithBodyKept(), kept + 50);

  canvas->Search("Panel")->SetActive(false);
  frames(40);
  EXPECT_GT(FramesOnStillLayer(), on_still);
}

TEST_F(KeptFrameTest, AFilterIsDrawnWholeEveryFrame) {
  auto blurred = Object::Create("Blur")->Add<Doodle>();
  blurred->draw = [](Painter& painter) { painter.Filter([](Pixels& behind) { behind.Blur(3); }); };
  Frame();
  tenant_->GetObject().SetPosition({0.5, -0.5});
  Frame();
  blurred->GetObject().SetActive(false);
  Frame();
}

// The window's own loop: minimised it draws nothing, and restored it shows the whole picture at
// once, though nothing in it changed.
TEST_F(KeptFrameTest, ARestoredWindowIsShownWholeAtOnce) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  Window window(*engine_, "Doorstep");
  auto send = [](Uint8 kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    SDL_PushEvent(&event);
  };
  std::thread restorer;
  size_t before_minimised = 0;
  int frames = 0;
  int frames_while_minimised = 0;
  std::atomic<bool> restored = false;
  window.Run([&](double) {
    ++frames;
    if (restored) {
      // The first frame after the window came back.
      EXPECT_EQ(FramesShown(), before_minimised + 1);
      ExpectSamePicture(CaptureShown(), CaptureDrawnWhole());
      return Engine::RequestQuit();
    }
    if (restorer.joinable()) {
      ++frames_while_minimised;
      return;
    }
    // Let the scene settle until frames are no longer shown.
    if (frames < 10) return;
    before_minimised = FramesShown();
    send(SDL_WINDOWEVENT_MINIMIZED);
    restorer = std::thread([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      restored = true;
      send(SDL_WINDOWEVENT_RESTORED);
    });
  });
  restorer.join();
  Engine::CancelQuit();
  EXPECT_EQ(frames_while_minimised, 0);
}

}  // namespace
}  // namespace doorstep
