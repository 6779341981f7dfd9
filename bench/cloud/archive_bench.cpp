#include "bench/characters/full_district.h"
#include "bench/targets.h"
#include "cloud/server_data_helper.h"
#include "platform/storage/temporary_folder.h"
#include "server/game_server.h"

namespace doorstep {
namespace {

// Every district full, the last one entered: the archive that a late player uploads.
void BuildTheWholeGameArchive(benchmark::State& state) {
  const TemporaryFolder profile;
  std::unique_ptr<Engine> engine;
  for (const int id : {1, 2, 3, 4}) {
    engine.reset();
    engine = EnterFullDistrict(profile.Path(), BenchDistrict::Numbered(id));
  }
  const Ref<ServerDataHelper> cloud = ServerDataHelper::Instance();
  size_t size = 0;
  TimeTarget(state, "the whole-game archive built, on a full four-district game", 10);
  for (auto _ : state) size = cloud->GetGameData().size();
  // The server takes bodies up to its limit; the archive is one field of one.
  ReportAtMost("the whole-game archive's size, on a full four-district game",
               static_cast<double>(size) / 1024,
               static_cast<double>(server::kMaxBodySize) / 1024 / 16, "KB");
}
BENCHMARK(BuildTheWholeGameArchive)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace doorstep
