#include <algorithm>
#include <cmath>
#include <span>

#include "city/delivery/events/panels/delivery_event_ui.h"
#include "city/environment/env_manager.h"
#include "city/environment/lamp.h"
#include "core/session/game_manager.h"
#include "core/session/time_data.h"
#include "core/session/time_manager.h"
#include "platform/render/camera.h"
#include "platform/render/draw.h"
#include "platform/render/gpu.h"
#include "platform/render/kept_frame.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/view.h"
#include "platform/scene/input.h"
#include "playtest/target.h"
#include "rooms/room_info.h"
#include "rooms/room_manager.h"
#include "shell/app/game_app.h"
#include "shell/hud/main_ui.h"
#include "support/district_test.h"
#include "support/full_district.h"
#include "support/venues.h"
#include "support/weather_days.h"
#include "ui/feedback/common_tips_ui.h"

namespace doorstep {
namespace {

class KeptFramesTest : public DistrictTest {
 protected:
  // With the camera still, the canvases are put over the world from a layer of their own: where
  // translucent steps of theirs overlap, as the words on a fading notice do, pixels there round up
  // to six steps apart from the steps laid on one by one, up to a notice's worth of them; a canvas
  // left out or drawn twice moves its pixels by far more.
  KeptFramesTest() { rounded_ = {.steps = 6, .most = 540 * 960 / 10}; }

  // Beyond the driver's rounding, inside `area`, in pixels from the top left; all of the picture if
  // it is empty. A piece drawn again where nothing moved may round a step apart.
  static int PixelsDiffering(const Pixels& a, const Pixels& b, std::span<const Rect> area = {}) {
    const auto apart = [](uint32_t p, uint32_t q) {
      int most = 0;
      for (int shift : {0, 8, 16, 24}) {
        most = std::max(most, std::abs(static_cast<int>(p >> shift & 255) -
                                       static_cast<int>(q >> shift & 255)));
      }
      return most > kDriverRounding;
    };
    int differing = 0;
    for (int y = 0; y < a.height && y < b.height; ++y) {
      for (int x = 0; x < a.width && x < b.width; ++x) {
        const bool inside = area.empty() || std::ranges::any_of(area, [&](const Rect& part) {
                              return part.Contains({x + 0.5f, y + 0.5f});
                            });
        differing += inside && apart(a.At(x, y), b.At(x, y));
      }
    }
    return differing;
  }

  // Makes one change and expects the very next frame to show it, just as that frame drawn whole:
  // in `area`, it differs from the last frame by more than the frames before it differed, in which
  // only such things as the markers over the empty plots move.
  void ExpectShownAtOnce(std::string_view what, const std::function<void()>& change,
                         std::span<const Rect> area = {}) {
    SCOPED_TRACE(what);
    int usual = 0;
    Pixels last;
    for (int frame = 0; frame < 4; ++frame) {
      ExpectFramesAsDrawnWhole(1);
      Pixels shown = CaptureShown();
      if (frame > 0) usual = std::max(usual, PixelsDiffering(last, shown, area));
      last = std::move(shown);
    }
    change();
    ExpectFramesAsDrawnWhole(1);
    EXPECT_GT(PixelsDiffering(last, CaptureShown(), area), usual + 20);
  }

  // Where the lamps' lights show, in pixels from the top left.
  static std::vector<Rect> LampLights() {
    const View view = View::Current();
    std::vector<Rect> lights;
    for (const Ref<Lamp>& lamp : Lamps()) {
      for (const auto& renderer :
           lamp->GetObject().GetAllInChildren<SpriteRenderer>(/*include_inactive=*/true)) {
        const std::optional<Rect> bounds = renderer->WorldBounds();
        if (!bounds) continue;
        const Vec2 low = view.WorldToScreen(bounds->min);
        const Vec2 high = view.WorldToScreen(bounds->max);
        const Rect light =
            Rect{{low.x, view.screen_size.y - high.y}, {high.x, view.screen_size.y - low.y}}
                .Intersection({{0, 0}, view.screen_size});
        if (!light.Empty()) lights.push_back(light);
      }
    }
    return lights;
  }

  // The full district with every venue standing and staffed, its tenants about.
  void StartTheFullDistrictBusy() {
    options_.prefs = {{"bFirstEnterGame", 1}};
    Start();
    SaveFullDistrict();
    SaveEveryVenue();
    Restart();
    StaffEveryVenue();
  }

  // Winter Valley past its lessons, its first zones open.
  void StartTheValley() {
    options_.scene = "Scene4_new";
    options_.prefs = {{"bFirstEnterGame", 1},     {"GuideInfo", -1},
                      {"CurrentSceneID", 4},      {"GetMaxSceneIDKey", 4},
                      {"scene4open_zone_id", 10}, {"WeatherDeliveryGuideInfo", 1}};
    Start();
  }

  // Once the new day's banner has gone, the day's news closed if it opened.
  void CloseTheDaysNews() {
    Play("wait 6");
    if (DeliveryEventUI::InstanceIsActive()) DeliveryEventUI::Instance()->DestroyUI();
    Play("wait 1");
  }

  static std::vector<Ref<Lamp>> Lamps() { return FindAllOfType<Lamp>(); }
};

// Through a whole day of the full district, its tenants about, its shops busy and its light
// changing from morning to night, a frame every second, and the one after it, are each just as the
// same frame drawn whole: the first redraws what a second changed, the second what one frame did.
TEST_F(KeptFramesTest, EverySecondOfADayInTheFullDistrictLooksAsDrawnWhole) {
  StartTheFullDistrictBusy();
  for (int second = 0; second < kSecondsForOneDay && !HasFailure(); ++second) {
    Play("wait 0.966");
    ExpectFramesAsDrawnWhole(2);
  }
}

// The full district with the camera still, its tenants about and its shops busy: each frame puts
// back the layer of what lies under what moved, made square by square, draws over it only what
// moved and what lies over that in the world, puts the HUD over it from the canvases' layer, and
// looks just as drawn whole, also in the frames in which
// something low in the drawing order moves.
TEST_F(KeptFramesTest, WhatMovesOverTheStillLayerLooksAsDrawnWhole) {
  StartTheFullDistrictBusy();
  Play("wait 2");
  const size_t on_still = FramesOnStillLayer();
  const size_t laid = Gpu::Get().Kept().WithCanvasesLaid();
  ExpectFramesAsDrawnWhole(180);
  EXPECT_GT(FramesOnStillLayer(), on_still + 120);
  EXPECT_GT(Gpu::Get().Kept().WithCanvasesLaid(), laid + 120);
}

// A finger panning over the full district, its tenants about: each frame moves the kept picture
// along and draws only what came into view and what moved, and looks just as drawn whole. Software
// OpenGL's filtering of a picture may round a step or two apart where the same picture stands
// elsewhere on the screen, here and there a pixel.
TEST_F(KeptFramesTest, APanOverTheFullDistrictLooksAsDrawnWhole) {
  constexpr int kPanSteps = kDriverRounding;
  StartTheFullDistrictBusy();
  Play("wait 2");
  const Vec2 middle = View::Current().screen_size * 0.5f;
  const size_t moved = FramesMovedAlong();
  int frame = 0;
  Input::FeedPress(middle);
  ExpectFramesAsDrawnWhole(
      90,
      [&] {
        ++frame;
        Input::FeedMove(middle + Vec2(0.7f * std::sin(frame * 0.05f), 2.3f * frame / 3));
      },
      kPanSteps);
  Input::FeedRelease(middle + Vec2(0, 2.3f * frame / 3));
  ExpectFramesAsDrawnWhole(30, {}, kPanSteps);
  EXPECT_GT(FramesMovedAlong(), moved + 30);
}

// A room's panel opened over the full district, its tenants about: the camera glides to the
// chosen piece under it and back as it closes, and the manager's panel scrolls its list as it opens
// over the world moving still; every frame looks as drawn whole, the room panel's body put back
// from its own layer while the camera glides.
TEST_F(KeptFramesTest, PanelsOverTheGlidingCameraLookAsDrawnWhole) {
  constexpr int kPanSteps = kDriverRounding;
  StartTheFullDistrictBusy();
  Play("wait 2");
  std::optional<Vec2> room;
  for (const Ref<RoomInfo>& each : RoomManager::Instance()->Rooms()) {
    if (!room) room = Target(each->GetObject().Name()).Reach();
  }
  ASSERT_TRUE(room) << "no room in view";
  const size_t moved = FramesMovedAlong();
  const size_t kept = FramesWithBodyKept();
  auto tap = [&](Vec2 at) {
    Input::FeedPress(at);
    ExpectFramesAsDrawnWhole(1, {}, kPanSteps);
    Input::FeedRelease(at);
  };
  tap(*room);
  ExpectFramesAsDrawnWhole(60, {}, kPanSteps);
  Input::FeedKey(Key::kEscape);
  ExpectFramesAsDrawnWhole(40, {}, kPanSteps);
  EXPECT_GT(FramesMovedAlong(), moved + 20);
  EXPECT_GT(FramesWithBodyKept(), kept + 10);

  const std::optional<Vec2> manager = Target("MainUI/Management").Reach();
  ASSERT_TRUE(manager);
  tap(*manager);
  ExpectFramesAsDrawnWhole(60, {}, kPanSteps);
  Input::FeedKey(Key::kEscape);
  ExpectFramesAsDrawnWhole(40, {}, kPanSteps);
}

// Winter Valley under light and heavy snow, its tenants about, the camera still: each frame puts
// the picture under the flakes back where they were and draws them over it, puts the HUD over those
// under it from the canvases' layer, and looks just as drawn whole.
TEST_F(KeptFramesTest, SnowFallingInTheValleyLooksAsDrawnWhole) {
  StartTheValley();
  for (const EWeatherType sky : {EWeatherType::SmallSnow, EWeatherType::BigSnow}) {
    SCOPED_TRACE(static_cast<int>(sky));
    TurnTheWeatherTo(sky, 1);
    CloseTheDaysNews();
    const size_t drifted = FramesDrifted();
    const size_t laid = Gpu::Get().Kept().WithCanvasesLaid();
    ExpectFramesAsDrawnWhole(60);
    EXPECT_GT(FramesDrifted(), drifted + 30);
    EXPECT_GT(Gpu::Get().Kept().WithCanvasesLaid(), laid + 30);
  }
}

// Snow that begins to fall over the valley in sun: for its first second the picture under the
// flakes is drawn only where each frame puts it back, then made whole and kept; every frame of both
// looks as drawn whole.
TEST_F(KeptFramesTest, SnowBeginningToFallLooksAsDrawnWhole) {
  StartTheValley();
  TurnTheWeatherTo(EWeatherType::Sun, 1);
  CloseTheDaysNews();
  TurnTheWeatherTo(EWeatherType::SmallSnow, 1);
  const size_t drifted = FramesDrifted();
  ExpectFramesAsDrawnWhole(90);
  EXPECT_GT(FramesDrifted(), drifted + 60);
}

// In a new district, where nobody walks yet: each change shows in the frame it happens, and every
// frame of what then moves (a panel sliding in, a tip fading) looks as drawn whole.
TEST_F(KeptFramesTest, EachChangeInTheDistrictShowsInTheFrameItHappens) {
  options_.prefs = {{"bFirstEnterGame", 1}};
  Start();
  TimeData night = TimeManager::Instance().Time();
  night.hour = TimeManager::Instance().DayToNight();
  night.minute = 5;
  TimeManager::Instance().SetTime(night);
  Play("wait 1");
  ASSERT_FALSE(GameApp::Instance()->IsDay());
  // Over a lamp of the open zone.
  const std::vector<Ref<Lamp>> lamps = Lamps();
  const auto lamp =
      std::ranges::find_if(lamps, [](const Ref<Lamp>& each) { return each->GetObject().Active(); });
  ASSERT_NE(lamp, lamps.end());
  Camera::Main()->GetObject().SetPosition((*lamp)->GetObject().Position());
  Play("wait 0.5");
  const std::vector<Rect> lights = LampLights();
  ASSERT_FALSE(lights.empty()) << "no lamp in sight";

  ExpectShownAtOnce(
      "the lamps go out",
      [] {
        for (const Ref<Lamp>& lamp : Lamps()) lamp->CloseLamp();
      },
      lights);
  ExpectShownAtOnce(
      "the lamps are lit at nightfall",
      [] {
        for (const Ref<Lamp>& lamp : Lamps()) lamp->ChangeLamp();
      },
      lights);
  ExpectShownAtOnce("a zone unlocks", [] {
    const Ref<GameManager> game = GameManager::Instance();
    game->SetCurSceneOpenedZoneID(game->CurSceneOpenedZoneID() + 1);
    RefreshSceneEnv();
    MainUI::Instance()->OnLockArea();
  });
  // Until the camera has come to rest over the new zone.
  Play("wait 4");
  ExpectShownAtOnce("a tip shows", [] { ShowTip("Copied"); });
  // Until it has faded.
  ExpectFramesAsDrawnWhole(180);

  // Every frame of the slide, from the tap on.
  const std::optional<Vec2> button = Target("MainUI/Management").Reach();
  ASSERT_TRUE(button);
  const Pixels before = CaptureShown();
  Input::FeedPress(*button);
  ExpectFramesAsDrawnWhole(1);
  Input::FeedRelease(*button);
  ExpectFramesAsDrawnWhole(60);
  EXPECT_GT(PixelsDiffering(before, CaptureShown()), before.width * before.height / 4);
}

}  // namespace
}  // namespace doorstep
