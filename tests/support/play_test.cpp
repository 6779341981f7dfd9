/*
 * Runs the game inside a test: an engine is launched from the options, and a runner bound to it
 * plays script lines. Playing a script or comparing frames starts the game if none runs, and
 * starting again first stops the one that does. Each stop takes the faults gathered so far and
 * fails the test if there are some.
 */
#include "support/play_test.h"

#include "platform/base/assets.h"
#include "platform/base/clock.h"
#include "platform/base/fault.h"
#include "platform/render/draw.h"
#include "platform/scene/engine.h"
#include "playtest/target.h"
#include "support/pictures.h"

namespace doorstep {

PlayTest::PlayTest() {
  // Drops what was recorded before this test, so that Stop reports only faults raised from here
  // on.
  TakeFaults();
  // Every renderer that reuses what it recorded is drawn afresh too, and must draw the same.
  CheckKeptSteps(true);
  options_.profile = profile_.Path();
  options_.content = {Assets::ProgramDir() / "test-content"};
}

PlayTest::~PlayTest() { Stop(); }

void PlayTest::Stop() {
  // The runner was built on the engine, so it goes first.
  runner_.reset();
  engine_.reset();
  EXPECT_THAT(TakeFaults(), testing::IsEmpty());
}

void PlayTest::Start() {
  Stop();
  engine_ = Launch(options_);
  runner_ = std::make_unique<Runner>(*engine_, printed_);
  runner_->Play("", "start");
}

void PlayTest::Restart(double seconds_later) {
  PrepareRestart(options_, Clock::UtcTicks(), seconds_later);
  Start();
}

void PlayTest::Play(std::string_view script, std::source_location where) {
  if (!runner_) Start();
  runner_->Play(script, fmt::format("{}:{}: script", where.file_name(), where.line()));
}

void PlayTest::ExpectFramesAsDrawnWhole(int frames, const std::function<void()>& each, int steps) {
  if (!runner_) Start();
  for (int frame = 0; frame < frames; ++frame) {
    if (each) each();
    engine_->Step(DrawFrame);
    const testing::AssertionResult same =
        SamePicture(CaptureShown(), CaptureDrawnWhole(), steps, rounded_);
    if (!same) {
      // One differing frame ends the comparison, so a lasting difference is reported once.
      ADD_FAILURE() << "frame " << frame << " of " << frames << ": " << same.message();
      return;
    }
  }
}

std::string PlayTest::FailureOf(std::string_view script) {
  if (!runner_) Start();
  try {
    runner_->Play(script);
    return "";
  } catch (const ScriptError& error) {
    // Only a ScriptError becomes a message; other exceptions pass through to the test.
    return error.what();
  }
}

std::string PlayTest::TakePrinted() { return std::exchange(printed_, {}).str(); }

Ref<Object> PlayTest::Find(std::string target) { return Target(std::move(target)).Best(); }

}  // namespace doorstep
