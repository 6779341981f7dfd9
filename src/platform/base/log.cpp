/*
 * Prints log lines to standard error through one shared logger and hands each to the run's
 * listener, if set, outside the level filter.
 */
#include "platform/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "platform/base/per_run.h"

namespace doorstep {
namespace {

struct Listener {
  std::function<void(LogLevel, std::string_view)> hear;
};

spdlog::level::level_enum ToSpdlog(LogLevel level) {
  using namespace spdlog::level;
  // Indexed by LogLevel, so the order must follow the enum: kWarning is 2 and gives warn.
  constexpr level_enum kLevels[] = {debug, info, warn, err, off};
  return kLevels[static_cast<int>(level)];
}

spdlog::logger& Logger() {
  // Never deleted, so it is still there for lines logged while other statics are destroyed.
  static auto* logger = [] {
    auto* made =
        new spdlog::logger("doorstep", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    made->set_pattern("%T %^%l%$: %v");
    made->set_level(spdlog::level::warn);
    return made;
  }();
  return *logger;
}

}  // namespace

void LogLine(LogLevel level, std::string_view text) {
  Logger().log(ToSpdlog(level), spdlog::string_view_t(text.data(), text.size()));
  if (auto* listener = PerRunIfMade<Listener>(); listener && listener->hear) {
    listener->hear(level, text);
  }
}

void SetLogLevel(LogLevel level) { Logger().set_level(ToSpdlog(level)); }

void SetLogListener(std::function<void(LogLevel, std::string_view)> listener) {
  PerRun<Listener>().hear = std::move(listener);
}

}  // namespace doorstep
