// A second start on a profile that another window holds says so in the game's own window.

#include "shell/boot/profile_in_use_ui.h"

#include "platform/canvas/inspect.h"
#include "platform/render/draw.h"
#include "platform/scene/engine.h"
#include "playtest/player.h"
#include "playtest/target.h"
#include "support/panel_shots.h"
#include "support/shots_folder.h"

namespace doorstep {
namespace {

// With the folder it names, as a second start on the game's own folder shows it.
DOORSTEP_PANEL_SHOT(ProfileInUseUI, {"ProfileInUseUI", "ProfileInUseUI", "wait 1", [] {
                                       ProfileInUseUI::Open("/home/landlord/.local/share/doorstep");
                                     }});

// The smallest window the game allows, its first size and a wide one that the desktop keeps low.
constexpr Vec2i kWindowSizes[] = {{405, 720}, {540, 960}, {800, 720}};

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.min.x >= outer.min.x - 0.5f && inner.min.y >= outer.min.y - 0.5f &&
         inner.max.x <= outer.max.x + 0.5f && inner.max.y <= outer.max.y + 0.5f;
}

// Two languages times three sizes make six separate launches. The long folder name puts the
// wrapping of the message under strain, most of all in the narrowest window.
TEST(ProfileInUseTest, TheBoxIsWholeInEveryWindowAndLanguageAndItsButtonEndsTheRun) {
  const std::string folder = "/home/a-landlord-with-a-long-name/.local/share/doorstep";
  const std::filesystem::path shots = ShotsFolder();
  for (const LanguageType language : {LanguageType::Chinese_CHS, LanguageType::English}) {
    const bool english = language == LanguageType::English;
    for (const Vec2i size : kWindowSizes) {
      SCOPED_TRACE(testing::Message()
                   << (english ? "English " : "Chinese ") << size.x << "x" << size.y);
      LaunchOptions options;
      options.size = size;
      options.language = language;
      // Owned by this pass of the loop, so the next size starts with a new engine. The player
      // refers to it and is declared after it, which means it is destroyed first.
      const std::unique_ptr<Engine> engine = LaunchProfileInUse(options, folder);
      Player player(*engine);
      player.Wait(1);

      const Ref<Text> message = Target("ProfileInUseUI/Message").Best()->Get<Text>();
      EXPECT_THAT(message->PlainContent(), testing::HasSubstr(folder));
      EXPECT_THAT(message->PlainContent(),
                  testing::HasSubstr(english ? "already running" : "已经在用这个存档"));
      const std::vector<Ref<Text>> texts = VisibleTexts();
      // Guards the loop below, which would pass without checking anything if no text were visible.
      EXPECT_GE(texts.size(), 3u) << "the title, the message and the button";
      for (const Ref<Text>& text : texts) {
        // Two different failures: text can spill out of its own box while that box is on the
        // screen, or fit a box that lies partly outside it.
        EXPECT_FALSE(text->Overflows()) << text->PlainContent();
        EXPECT_TRUE(Inside(ScreenBox(text->GetObject()), WholeScreen())) << text->PlainContent();
      }
      EXPECT_TRUE(Inside(ScreenBox(*Target("ProfileInUseUI/Root").Best()), WholeScreen()));
      // Pictures are saved only when a shots folder is given; the other checks run either way.
      if (!shots.empty()) {
        EXPECT_TRUE(CaptureScreen().SavePng(shots / fmt::format("{}-ProfileInUseUI-{}x{}.png",
                                                                english ? "English" : "Chinese",
                                                                size.x, size.y)));
      }

      // Checked before the tap as well, so that the quit seen afterwards can only be put down to
      // the button.
      EXPECT_FALSE(Engine::QuitRequested());
      const std::optional<Vec2> close = Target("ProfileInUseUI/Close").Reach();
      // Stops the whole test, remaining sizes included, when the button cannot be reached, because
      // the next line dereferences the point. The message then names what is in the way.
      ASSERT_TRUE(close) << Target("ProfileInUseUI/Close").Obstacle();
      player.Tap(*close);
      EXPECT_TRUE(Engine::QuitRequested());
    }
  }
}

}  // namespace
}  // namespace doorstep
