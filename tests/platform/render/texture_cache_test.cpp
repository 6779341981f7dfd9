#include "platform/render/texture_cache.h"

#include <chrono>
#include <thread>

#include "platform/render/camera.h"
#include "platform/render/draw.h"
#include "platform/render/gpu.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_manager.h"
#include "support/engine_test.h"

namespace doorstep {
namespace {

// A drawing of its own, so that no other test has made it before.
std::shared_ptr<SpriteData> Drawing(int shade) {
  auto sprite = std::make_shared<SpriteData>();
  sprite->svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                            R"(<rect width="100" height="100" fill="#{:02X}0000"/></svg>)",
                            shade);
  sprite->size = {100, 100};
  return sprite;
}

class TextureCacheTest : public EngineTest {
 protected:
  TextureCacheTest() { Screen::SetSize(200, 200); }

  static TextureCache& Cache() { return Gpu::Get().Textures(); }

  // Frames go by until nothing asked for ahead is on its way.
  static bool SettleAhead(const std::function<void()>& frame) {
    for (int i = 0; i < 500; ++i) {
      frame();
      if (Cache().GetCounts().on_their_way == 0) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }
};

TEST_F(TextureCacheTest, ADrawingMadeAheadIsShownWithoutBeingMadeAgain) {
  const auto sprite = Drawing(0xFF);
  const TextureCache::Counts before = Cache().GetCounts();
  Cache().BeginFrame(/*exact=*/false);
  Cache().Prepare(*sprite, 1, false, 0);
  Cache().Prepare(*sprite, 1, false, 0);
  EXPECT_EQ(Cache().GetCounts().on_their_way, before.on_their_way + 1);
  ASSERT_TRUE(SettleAhead([] { Cache().BeginFrame(/*exact=*/false); }));
  ASSERT_EQ(sprite->rasters.size(), 1u);

  // Even an exact frame, as a capture draws, finds it at the right resolution.
  Cache().BeginFrame(/*exact=*/true);
  const Raster* raster = Cache().Get(*sprite, 1, false);
  ASSERT_NE(raster, nullptr);
  EXPECT_EQ(raster->width, sprite->rasters[0].width);
  EXPECT_EQ(Cache().GetCounts().made_at_once, before.made_at_once);
  EXPECT_EQ(Cache().GetCounts().made_ahead, before.made_ahead + 1);

  // One that is drawable already is not made again.
  Cache().Prepare(*sprite, 1, false, 0);
  EXPECT_EQ(Cache().GetCounts().on_their_way, 0u);
}

TEST_F(TextureCacheTest, ADrawingNeededBeforeItIsReadyIsDrawnAtOnce) {
  const TextureCache::Counts before = Cache().GetCounts();
  Cache().BeginFrame(/*exact=*/false);
  // Asked for ahead and needed in the same frame: it is waited for or made here, never missing.
  const auto early = Drawing(0x80);
  Cache().Prepare(*early, 1, false, 0);
  ASSERT_NE(Cache().Get(*early, 1, false), nullptr);
  const auto never_asked = Drawing(0x40);
  ASSERT_NE(Cache().Get(*never_asked, 1, false), nullptr);

  const TextureCache::Counts after = Cache().GetCounts();
  EXPECT_EQ(after.made_at_once + after.made_ahead, before.made_at_once + before.made_ahead + 2);
  EXPECT_GE(after.made_at_once, before.made_at_once + 1);
  EXPECT_EQ(after.on_their_way, 0u);
  EXPECT_EQ(early->rasters.size(), 1u);
  EXPECT_EQ(early->job, 0u);
}

TEST_F(TextureCacheTest, DrawingsAskedForAheadAreBoundedAndForgottenWithTheirSprite) {
  Cache().BeginFrame(/*exact=*/false);
  std::vector<std::shared_ptr<SpriteData>> sprites;
  for (int i = 0; i < 100; ++i) {
    sprites.push_back(Drawing(i));
    Cache().Prepare(*sprites.back(), 1, false, static_cast<float>(i));
  }
  EXPECT_EQ(Cache().GetCounts().on_their_way, TextureCache::kMostAhead);
  // Sprites dropped while their drawings are on their way leave nothing behind.
  sprites.clear();
  EXPECT_TRUE(SettleAhead([] { Cache().BeginFrame(/*exact=*/false); }));
}

// Text keeps to at most four pages, the oldest dropped for a fifth; the texture of the one dropped
// is the next page's, so that no more are made however much text comes and goes.
TEST_F(TextureCacheTest, ADroppedPageOfTextGivesItsTextureToTheNext) {
  std::vector<std::shared_ptr<SpriteData>> texts;
  int made = 0;
  for (int i = 0; i < 24; ++i) {  // three to a page
    Cache().BeginFrame(/*exact=*/false);
    auto& text = texts.emplace_back(std::make_shared<SpriteData>());
    text->pixels = Pixels(1000, 300);
    std::ranges::fill(text->pixels.data, 0xFFFFFFFF);
    text->size = {1000, 300};
    const Raster* raster = Cache().Get(*text, 1, false);
    ASSERT_NE(raster, nullptr);
    // A texture made afresh has no mark yet.
    if (!SDL_GetTextureUserData(raster->page->texture)) {
      SDL_SetTextureUserData(raster->page->texture, &made);
      ++made;
    }
  }
  EXPECT_EQ(made, 5) << "four pages and the fifth, for which the first went";
  EXPECT_LE(Cache().Bytes(), size_t{5} * 4 * 1024 * 1024);
}

// The pieces of a figure lie in one folder and are drawn together, so that a picture goes onto the
// page where the last of its folder went while it has room there, not onto the newest page.
TEST_F(TextureCacheTest, PicturesOfOneFolderShareAPage) {
  std::vector<std::shared_ptr<SpriteData>> pictures;
  auto page_of = [&](const std::string& path, int width, int height) {
    auto& picture = pictures.emplace_back(std::make_shared<SpriteData>());
    picture->path = path;
    picture->pixels = Pixels(width, height);
    std::ranges::fill(picture->pixels.data, 0xFFFFFFFF);
    picture->size = Vec2(width, height);
    const Raster* raster = Cache().Get(*picture, 1, false);
    return raster ? raster->page : nullptr;
  };
  Cache().BeginFrame(/*exact=*/false);
  // Three wide pictures fill a page but for a strip at its foot; the fourth needs another.
  TexturePage* const first = page_of("figure/body.png", 1000, 300);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(page_of("room/wall.png", 1000, 300), first);
  EXPECT_EQ(page_of("room/floor.png", 1000, 300), first);
  TexturePage* const second = page_of("room/door.png", 1000, 300);
  ASSERT_NE(second, first);

  EXPECT_EQ(page_of("figure/hand.png", 10, 10), first) << "beside the body, in the strip";
  EXPECT_EQ(page_of("sign/dot.png", 10, 10), second)
      << "a folder new to the pages takes the newest";
  EXPECT_EQ(page_of("room/lamp.png", 10, 10), second);
}

TEST_F(TextureCacheTest, AFrameMakesTheDrawingsJustOutsideTheViewAhead) {
  // The view shows -2 to 2; the picture stands just to its right.
  Make(R"(<Camera size="2" background="#000000"/>)");
  Make(R"(<SpriteRenderer sprite="Probes/Disc" position="3 0"/>)");
  const TextureCache::Counts before = Cache().GetCounts();
  ASSERT_TRUE(SettleAhead([] { DrawFrame(); }));
  const TextureCache::Counts after = Cache().GetCounts();
  EXPECT_EQ(after.made_ahead, before.made_ahead + 1);
  EXPECT_EQ(after.made_at_once, before.made_at_once);
}

TEST_F(TextureCacheTest, AHeldSceneHasItsDrawingsMadeBeforeItIsShown) {
  const TextureCache::Counts before = Cache().GetCounts();
  const std::shared_ptr<SceneLoad> load = SceneManager::LoadAsync("HeldDrawings", /*held=*/true);
  // The bar's frames go by; the world's picture and the canvas's are made meanwhile.
  for (int i = 0; i < 500 && Cache().GetCounts().made_ahead < before.made_ahead + 2; ++i) {
    engine_->Step(DrawFrame);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(Cache().GetCounts().made_ahead, before.made_ahead + 2);
  EXPECT_EQ(SceneManager::ActiveScene(), "");

  load->held = false;
  engine_->Step(DrawFrame);
  engine_->Step(DrawFrame);
  ASSERT_EQ(SceneManager::ActiveScene(), "HeldDrawings");
  EXPECT_EQ(Cache().GetCounts().made_at_once, before.made_at_once);
  EXPECT_EQ(Cache().GetCounts().made_ahead, before.made_ahead + 2);
}

TEST_F(TextureCacheTest, WhatACanvasHoldsSwitchedOffIsMadeAheadOfBeingShown) {
  const Ref<Object> panel = Make(R"(
    <Canvas>
      <Image name="Shown" size="100"/>
      <Object name="Tab" active="false">
        <Image name="Disc" sprite="Probes/Disc" size="80"/>
      </Object>
    </Canvas>)");
  const TextureCache::Counts before = Cache().GetCounts();
  ASSERT_TRUE(SettleAhead([] { DrawFrame(); }));
  EXPECT_EQ(Cache().GetCounts().made_ahead, before.made_ahead + 1);

  panel->Find("Tab")->SetActive(true);
  DrawFrame();
  EXPECT_EQ(Cache().GetCounts().made_at_once, before.made_at_once);
}

}  // namespace
}  // namespace doorstep
