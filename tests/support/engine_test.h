#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/scene/engine.h"
#include "platform/scene/template.h"
#include "platform/storage/temporary_folder.h"

namespace doorstep {

// 2027-01-04T01:00:00Z, a Monday: nine in the morning by the server's clock.
inline constexpr int64_t kTestClock = 621'355'968'000'000'000 + 1'799'024'400LL * 10'000'000;

// Simulated time, a fixed seed, the tests' own content, and nothing on disk.
EngineOptions TestEngineOptions();

using TempDir = TemporaryFolder;

// A running engine with an empty scene. The test fails on any fault that it does not take.
class EngineTest : public testing::Test {
 protected:
  explicit EngineTest(EngineOptions options = TestEngineOptions());
  ~EngineTest() override;

  // Quits, and starts another run.
  void Restart(EngineOptions options = TestEngineOptions());

  void Step(int frames = 1);
  void RunFor(float seconds);
  // Returns whether the condition came true in time.
  bool RunUntil(const std::function<bool()>& condition, float seconds = 30);

  static Ref<Object> Make(std::string_view xml, Ref<Object> parent = {}) {
    return Template::FromXml(xml).Instantiate(parent);
  }

  // Takes the faults so far, and expects one of them to hold this text.
  static void ExpectFault(std::string_view text);

  std::optional<Engine> engine_;
};

}  // namespace doorstep
