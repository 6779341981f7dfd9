#include "server/time_text.h"

#include <array>
#include <ctime>

namespace doorstep::server {
namespace {

constexpr char kPattern[] = "%Y-%m-%d %H:%M:%S";

}  // namespace

std::string ToTimeText(Time time) {
  const std::time_t seconds = time.time_since_epoch().count();
  std::tm fields{};
  gmtime_r(&seconds, &fields);
  std::array<char, 32> text;
  return {text.data(), std::strftime(text.data(), text.size(), kPattern, &fields)};
}

std::optional<Time> ParseTimeText(const std::string& text) {
  std::tm fields{};
  if (!strptime(text.c_str(), kPattern, &fields)) return std::nullopt;
  const Time time{std::chrono::seconds(timegm(&fields))};
  // Writing it back shows up a 30 February, which would quietly become March.
  if (ToTimeText(time) != text) return std::nullopt;
  return time;
}

}  // namespace doorstep::server
