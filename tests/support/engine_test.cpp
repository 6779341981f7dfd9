/*
 * Runs an engine inside each test, in simulated time that moves only as the test steps it. Faults
 * are gathered along the way and must be taken by the test, or its end fails.
 */
#include "support/engine_test.h"

#include "platform/base/assets.h"
#include "platform/base/clock.h"
#include "platform/base/fault.h"

namespace doorstep {

EngineOptions TestEngineOptions() {
  EngineOptions options;
  options.content_overlays = {Assets::ProgramDir() / "test-content"};
  options.seed = 1;
  options.simulated_clock = kTestClock;
  return options;
}

EngineTest::EngineTest(EngineOptions options) {
  // Drops faults left from before, so that they are not blamed on this test.
  TakeFaults();
  engine_.emplace(std::move(options));
}

EngineTest::~EngineTest() {
  // The engine goes first, so that faults raised while it shuts down are counted too.
  engine_.reset();
  EXPECT_THAT(TakeFaults(), testing::IsEmpty());
}

void EngineTest::Restart(EngineOptions options) { engine_.emplace(std::move(options)); }

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine_->Step();
}

void EngineTest::RunFor(float seconds) { Step(std::lround(seconds * Clock::kStepsPerSecond)); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is checked before each step, so one that already holds costs no frames.
  for (int left = seconds * Clock::kStepsPerSecond; left > 0 && !condition(); --left) Step();
  return condition();
}

void EngineTest::ExpectFault(std::string_view text) {
  EXPECT_THAT(TakeFaults(), testing::Contains(testing::HasSubstr(std::string(text))));
}

}  // namespace doorstep
