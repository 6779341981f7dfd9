#include <chrono>

#include "bench/characters/full_district.h"
#include "bench/targets.h"
#include "cloud/server_data_helper.h"
#include "core/session/game_manager.h"
#include "platform/base/clock.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/prefs.h"
#include "platform/storage/temporary_folder.h"
#include "save/values/game.h"

namespace doorstep {
namespace {

// Steps until the condition holds, at most so many frames; the frames taken.
int StepUntil(Engine& engine, const std::function<bool()>& condition, int most = 3600) {
  int frames = 0;
  while (!condition() && frames < most) {
    engine.Step();
    ++frames;
  }
  return frames;
}

bool DistrictRunning() {
  return GameManager::Instance() && SceneManager::ActiveScene() != "Login" &&
         !GameDataManager::DoubleSpeedForChangeScene();
}

// Every district full, uploaded and downloaded; then the copy applied over and over, each time
// from a district that has just started again.
void ApplyAndRestartTheWholeGame(benchmark::State& state) {
  const TemporaryFolder profile;
  std::unique_ptr<Engine> engine;
  for (const int id : {1, 2, 3, 4}) {
    engine.reset();
    engine = EnterFullDistrict(profile.Path(), BenchDistrict::Numbered(id));
  }
  // A returning player, whose title screen goes on by itself.
  Prefs::SetInt("PrivacyStatementAndUserAgree", 1);
  const Ref<ServerDataHelper> cloud = ServerDataHelper::Instance();
  const auto idle = [&] {
    return cloud->CurAccountState() == eServerAccountState::AccountLoginSuccess &&
           cloud->CurServerSaveState() == eServerSaveDataState::Idle;
  };
  cloud->LoginWX();
  StepUntil(*engine, idle);
  cloud->SaveData();
  StepUntil(*engine, idle);
  cloud->LoadData();
  StepUntil(*engine, idle);
  if (cloud->GetLastSaveTime() <= 0) {
    state.SkipWithError("nothing was uploaded");
    return;
  }

  int first_archive_frame = 0;
  double waited = 0;
  TimeTarget(state, "a four-district copy applied and the game restarted at the title", 3000);
  for (auto _ : state) {
    waited = 0;
    if (!cloud->ApplyServerGameData()) {
      state.SkipWithError("the apply was refused");
      return;
    }
    // As the player waits: each frame takes its step, or longer when its work overruns it.
    while (cloud->Applying() || SceneManager::ActiveScene() != "Login") {
      const auto start = std::chrono::steady_clock::now();
      engine->Step();
      const std::chrono::duration<double> work = std::chrono::steady_clock::now() - start;
      waited += std::max<double>(work.count(), Clock::kStep);
    }

    state.PauseTiming();
    if (StepUntil(*engine, [] { return SceneManager::ActiveScene() != "Login"; }) >= 3600) {
      state.SkipWithError("the district did not start again");
      return;
    }
    // Its first frame, with an automatic upload due at once, as after a transfer: the archive waits
    // for the switch's answer and the records' round trips.
    cloud->SaveDataNextFrame();
    const GameData* before = cloud->SaveGameData();
    const int64_t stamp = before ? before->LastUploadTime : 0;
    first_archive_frame = StepUntil(*engine, [&] {
      const GameData* now = cloud->SaveGameData();
      return now && (now != before || now->LastUploadTime != stamp);
    });
    if (first_archive_frame >= 3600) {
      state.SkipWithError("the district's start did not upload");
      return;
    }
    StepUntil(*engine, [&] { return idle() && DistrictRunning(); });
    state.ResumeTiming();
  }
  ReportAtMost("from the apply's confirmation to the title screen, as the player waits", waited, 3,
               "s");
  ReportAtLeast("frames from a district's start to its first archive", first_archive_frame, 2, "");
}
BENCHMARK(ApplyAndRestartTheWholeGame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace doorstep
