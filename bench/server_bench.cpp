#include <benchmark/benchmark.h>
#include <httplib.h>

#include <atomic>
#include <thread>

#include "apps/own_server.h"
#include "bench/targets.h"
#include "platform/base/assets.h"
#include "platform/base/json.h"
#include "platform/base/per_run.h"
#include "platform/storage/profile.h"
#include "server/game_server.h"
#include "wire/form.h"
#include "wire/protocol.h"
#include "wire/response_data_domain.h"
#include "wire/security_util.h"

namespace doorstep {
namespace {

using namespace std::chrono_literals;

// The calendar in the server's content names festivals, which it may only where the game has their
// skins, as the game's own server is told.
server::ServerOptions Options() {
  return {.data_dir = Profile::Dir() / "server",
          .content_dir = Assets::ProgramDir() / "content" / "server",
          .festival_skins = FestivalSkinNames()};
}

// The reply's message; anything but success throws.
std::string Ask(httplib::Client& http, std::string_view path, const Form& form) {
  const auto result = http.Put(std::string(path), {{protocol::kModeHeader, protocol::kMode}},
                               form.ToBody(), protocol::kFormType);
  auto reply = ResponseDataDomain::FromBody(result ? result->body : "");
  if (!reply || reply->code != 0) throw std::runtime_error("refused");
  return std::move(reply->msg);
}

// Saves archives that no other player or round could have written, and reads each back.
void Play(const std::stop_token& stop, const std::string& url, const std::string& account,
          std::atomic<int>& requests) {
  httplib::Client http(url);
  http.set_tcp_nodelay(true);
  // The game waits ten seconds; a server that keeps up answers each in well under one.
  http.set_connection_timeout(1s);
  http.set_read_timeout(1s);
  http.set_write_timeout(1s);
  const Json login = Json::Parse(Ask(http, protocol::kLogin, {{"account", account}}));
  const Form signature = {{"account", account},
                          {"token", SecurityUtil::Encrypt(account, login["pKey"].AsString())}};
  for (int round = 0; !stop.stop_requested(); ++round) {
    const std::string line = fmt::format(R"({{"Renter":"{} 房客","Day":{}}},)", account, round);
    std::string archive;
    while (archive.size() < 100'000) archive += line;
    Form save = signature;
    save.AddField("data", archive);
    Ask(http, protocol::kArchiveSave, save);
    if (Json::Parse(Ask(http, protocol::kArchiveLoad, signature))["data"].AsString() != archive) {
      throw std::runtime_error("mixed up");
    }
    requests += 2;
  }
}

void FiftyClientsSaveAndLoad(benchmark::State& state) {
  std::atomic<int> requests = 0;
  std::atomic<int> failures = 0;
  for (auto _ : state) {
    server::ServerOptions options = Options();
    options.threads = 8;
    const server::GameServer server(options);
    std::vector<std::jthread> players;
    for (int i = 0; i < 50; ++i) {
      players.emplace_back([&, i](std::stop_token stop) {
        try {
          Play(stop, server.Url(), fmt::format("player{}", i), requests);
        } catch (const std::exception&) {
          ++failures;
        }
      });
    }
    std::this_thread::sleep_for(10s);
    for (std::jthread& player : players) player.request_stop();
  }
  EndRun();
  state.counters["requests"] = benchmark::Counter(requests, benchmark::Counter::kIsRate);
  ReportAtMost("50 clients saving for 10 s: errors and mix-ups", failures, 0, "");
}
BENCHMARK(FiftyClientsSaveAndLoad)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// The embedded server is on the way to the first frame.
void ServerStartsAndStops(benchmark::State& state) {
  TimeTarget(state, "the server starts and stops", 3);
  const server::ServerOptions options = Options();
  for (auto _ : state) const server::GameServer server(options);
  EndRun();
}
BENCHMARK(ServerStartsAndStops)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace doorstep
