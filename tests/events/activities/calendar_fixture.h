// A running district whose server writes the schedule from a rule of the test's own, on a clock
// that the test sets. The tests' owners of MusicDay and None (tests/support/test_activity.cpp)
// give those types a button; the sign-in week's is the game's own.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "apps/own_server.h"
#include "events/activities/cloud_activity_events.h"
#include "events/activities/cloud_activity_manager.h"
#include "events/activities/panels/cloud_activity_button.h"
#include "platform/base/assets.h"
#include "platform/base/clock.h"
#include "platform/base/format.h"
#include "platform/canvas/text.h"
#include "platform/storage/temporary_folder.h"
#include "server/game_server.h"
#include "shell/hud/main_ui.h"
#include "support/district_test.h"
#include "support/shots_folder.h"

namespace doorstep {

// Every fortnight from 4 January 2027: a week's sign-in from its first day, a music day of three
// days from the fourth, announced three days ahead, and a second button's activity from the
// eighth, announced from the fifth, so that both stand together on the fifth to the seventh.
inline constexpr std::string_view kRule = R"({"epoch": "2027-01-04", "cycleDays": 14, "slots": [
  {"type": "SevenSign", "levelLimit": 0, "firstDay": 0, "days": 7, "coming": 0},
  {"type": "MusicDay", "levelLimit": 0, "firstDay": 3, "days": 3, "coming": 3},
  {"type": "None", "levelLimit": 0, "firstDay": 7, "days": 3, "coming": 3}]})";

// The wall clock, in UTC, at a moment of the server's calendar (UTC+8).
inline int64_t AtServerTime(DateTime server) { return server.AddHours(-8).Ticks(); }

class CalendarTest : public DistrictTest {
 protected:
  // The game's own server, which writes the schedule from the rule.
  void Serve(std::string_view rule = kRule) {
    ASSERT_TRUE(WriteFile(content_.Path() / "switches.json", "{}"));
    ASSERT_TRUE(WriteFile(content_.Path() / "rule.json", rule));
    // The run's clock exists only once it starts; until then the server keeps the start's time.
    server_.emplace(server::ServerOptions{
        .data_dir = content_.Path() / "data",
        .content_dir = content_.Path(),
        .schedule_rule = content_.Path() / "rule.json",
        .festival_skins = FestivalSkinNames(),
        .clock = [clock = clock_] {
          const int64_t ticks = clock->Ticks();
          return server::Time(
              std::chrono::seconds((ticks - Clock::kUnixEpochTicks) / Clock::kTicksPerSecond));
        }});
    options_.server = server_->Url();
  }

  // A file of the server's activities, such as a board's map, under Activity_Chinese/ or, for a
  // developer's build, Activity_Test/.
  std::filesystem::path ServedFile(std::string_view name,
                                   std::string_view folder = "Activity_Chinese") const {
    return content_.Path() / "files" / folder / name;
  }
  void ServeFile(std::string_view name, std::string_view text,
                 std::string_view folder = "Activity_Chinese") {
    std::filesystem::create_directories(ServedFile(name, folder).parent_path());
    ASSERT_TRUE(WriteFile(ServedFile(name, folder), text));
  }
  // The file as the game's own server ships it.
  static std::string ShippedFile(std::string_view name) {
    return ReadFile(Assets::ProgramDir() / "content/server/files/Activity_Chinese" / name).value();
  }

  void StartAt(DateTime server_time) {
    options_.clock = AtServerTime(server_time);
    clock_->Set([start = *options_.clock] { return start; });
    Start();
    clock_->Set(Clock::SharedUtcTicks());
    Listen();
    Play("wait 2");
  }

  void RestartAt(DateTime server_time) {
    clock_->Set([start = AtServerTime(server_time)] { return start; });
    Restart((AtServerTime(server_time) - Clock::UtcTicks()) / double(Clock::kTicksPerSecond));
    clock_->Set(Clock::SharedUtcTicks());
    Listen();
    Play("wait 2");
  }

  void Listen() {
    builds_ = 0;
    CloudActivityEvents::Listed().Add(Owner::Run(), [this](const CloudActivityInfo& info) {
      builds_ += info.Type == CloudActivityType::SevenSign;
    });
  }

  static Ref<CloudActivityButton> MusicButton() {
    const Ref<MainUI> hud = MainUI::Instance();
    return hud ? hud->GetCloudActivityButton(CloudActivityType::MusicDay) : nullptr;
  }

  static std::string TimeText() {
    return MusicButton()->GetObject().Search("Plate/Time")->Get<Text>()->Content();
  }

  static bool Locked() { return MusicButton()->GetObject().Search("Icon/Lock")->ActiveSelf(); }

  // Read by the server's thread.
  struct ServerClock {
    std::mutex mutex;
    std::function<int64_t()> ticks = [] { return Clock::UtcTicks(); };

    void Set(std::function<int64_t()> now) {
      const std::lock_guard lock(mutex);
      ticks = std::move(now);
    }
    int64_t Ticks() {
      const std::lock_guard lock(mutex);
      return ticks();
    }
  };

  std::shared_ptr<ServerClock> clock_ = std::make_shared<ServerClock>();
  TemporaryFolder content_;
  std::optional<server::GameServer> server_;
  int builds_ = 0;
};

// `./check --shots` on the calendar: pictures into the folder that DOORSTEP_SHOTS names, each
// named with `prefix_` first (its language, say). Without the folder the test is skipped.
class CalendarShotsTest : public CalendarTest {
 protected:
  void SetUp() override {
    folder_ = ShotsFolder();
    if (folder_.empty()) GTEST_SKIP() << "DOORSTEP_SHOTS names no folder";
  }

  void Shoot(const std::string& name) {
    Play(fmt::format("wait 1 \n shot {}", (folder_ / (prefix_ + name + ".png")).string()));
  }

  std::filesystem::path folder_;
  std::string prefix_;
};

}  // namespace doorstep
