#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <source_location>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/storage/temporary_folder.h"
#include "playtest/runner.h"
#include "shell/boot/launch.h"
#include "support/pictures.h"

namespace doorstep {

// The whole game, launched as a player's would be and driven by play-script lines, with its state
// open to the test in between:
//
//   options_.prefs = {{"Diamond", 50}};
//   Start();
//   Play("tap MainUI/Shop \n tap ShopUI/Buy");
//   EXPECT_EQ(GameDataManager::Diamond(), 20);
//
// A line that does not hold ends the test, and any fault fails it.
class PlayTest : public testing::Test {
 protected:
  PlayTest();
  ~PlayTest() override;

  // Launches with `options_`, and runs the first scene's first frames.
  void Start();
  // Quits, and starts again on the same profile this much later. Stored prefs are not stored again.
  void Restart(double seconds_later = 0);

  void Play(std::string_view script, std::source_location where = std::source_location::current());
  // Plays lines that are meant to fail, and gives the message; empty if they held.
  std::string FailureOf(std::string_view script);
  // Runs frames as the window does, each drawn and shown, and expects each to look just as the
  // same frame drawn whole, to within `steps` of a channel; `each`, if given, runs before every
  // frame.
  void ExpectFramesAsDrawnWhole(int frames, const std::function<void()>& each = {},
                                int steps = kDriverRounding);
  // What the scripts have printed since the last call.
  std::string TakePrinted();
  // The object that a script's target names.
  static Ref<Object> Find(std::string target);

  // Repeatable, with the tests' own content and a profile that lasts for the test.
  LaunchOptions options_ = LaunchOptions::Repeatable();
  // How far beyond `steps` a few pixels of a frame may round apart from the same frame drawn whole.
  Rounded rounded_;

 private:
  void Stop();

  TemporaryFolder profile_;
  std::ostringstream printed_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Runner> runner_;
};

}  // namespace doorstep
