#include "bench/targets.h"
#include "platform/base/per_run.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/profile.h"
#include "platform/storage/saved.h"
#include "platform/storage/temporary_folder.h"

namespace doorstep {
namespace {

constexpr int kValues = 20'000;  // a late game with furnished rooms
constexpr SavedFor<int, int> kValue{"LandlordId1Idx{0}CfgId"};

// A run on a real file that already holds a large save.
class LargeSave {
 public:
  LargeSave() {
    Profile::Open(folder_.Path());
    for (int i = 0; i < kValues; ++i) kValue.Set(i, i);
    PerRun<PreferenceStore>().EndFrame();
  }
  ~LargeSave() { EndRun(); }

 private:
  TemporaryFolder folder_;
};

void CommitTwentyValues(benchmark::State& state) {
  const LargeSave save;
  TimeTarget(state, "a frame that saves 20 values", 0.2);
  for (auto _ : state) {
    // Half lie together, as a record's fields do, and half are scattered over the file.
    for (int i = 0; i < 10; ++i) {
      kValue.Add(i, 1);
      kValue.Add(i * 1999 + 10, 1);
    }
    PerRun<PreferenceStore>().EndFrame();
  }
}
BENCHMARK(CommitTwentyValues);

void ReadASavedValue(benchmark::State& state) {
  const LargeSave save;
  constexpr SavedInt kOne{"LandlordId1Idx12345CfgId"};
  // The simplest SQL look-up takes several times this long.
  TimeTarget(state, "reading a saved value", 0.0002);
  for (auto _ : state) benchmark::DoNotOptimize(kOne());
}
BENCHMARK(ReadASavedValue);

}  // namespace
}  // namespace doorstep
