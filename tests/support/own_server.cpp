// The tests, the journeys and the benchmarks play with the game's own server, as the game does.

#include "apps/own_server.h"
#include "platform/base/assets.h"
#include "save/client/server_link.h"
#include "support/quiet_news.h"
#include "wire/protocol.h"

namespace doorstep {
namespace {

// As they play on the tests' own calendar, they play on a quiet news feed: a list that is off,
// where an upload would stand in front of the shipped one, so that no start is greeted by the
// entrance. The news's own tests and pictures take the shipped news back (tests/events/news/), and
// a journey with profiles plays on a server of its own, which has them.
std::string StartQuietOwnServer(const std::filesystem::path& profile) {
  const std::filesystem::path list =
      profile / "server" / "files" / protocol::kNewsFolder / protocol::kNewsListFile;
  if (!std::filesystem::exists(list)) {
    WriteFile(list, kQuietNewsList);
  }
  return StartOwnServer(profile);
}

}  // namespace

void ServeTheShippedNews(const std::filesystem::path& profile) {
  const std::filesystem::path list =
      std::filesystem::path(protocol::kNewsFolder) / protocol::kNewsListFile;
  WriteFile(profile / "server" / "files" / list,
            ReadFile(Assets::ProgramDir() / "content" / "server" / "files" / list).value_or(""));
}

[[maybe_unused]] static const bool own_server_offered = OfferOwnServer(&StartQuietOwnServer);

}  // namespace doorstep
