/*
 * Times the tables from three sides: opening them all, finding a row by id and finding a text by
 * key.
 */
#include "bench/targets.h"
#include "core/language/language_manager.h"
#include "platform/base/per_run.h"
#include "support/test_tables.h"
#include "tables/furniture_level_up.h"

namespace doorstep {
namespace {

void OpenAllTables(benchmark::State& state) {
  TimeTarget(state, "read and verify all 93 tables", 10);
  for (auto _ : state) {
    for (int i = 0; i < kTableCount; ++i) {
      benchmark::DoNotOptimize(TableFile::Of(static_cast<TableId>(i)).Rows());
    }
    EndRun();
  }
}
BENCHMARK(OpenAllTables);

void LookUpById(benchmark::State& state) {
  constexpr int kRows = 6000;
  std::string rows;
  // 3571 shares no factor with 6000, so the ids 1 to 6000 each come once but out of order: 1,
  // 3572, 1143 and so on.
  for (int i = 0; i < kRows; ++i) rows += Concat("{id: ", i * 3571 % kRows + 1, ", NeedCoin: 5},");
  UseTable(TableId::FurnitureLevelUp, rows);
  // Uses the table once before the loop, so that the cost of a first use stays out of the
  // allocation count.
  FurnitureLevelUpReps().Count();

  int id = 0;
  int64_t allocations = 0;
  for (auto _ : state) {
    const int64_t before = AllocationCount();
    // Walks the ids 1 to 6000, then wraps to 1, so a row is always there.
    id = id % kRows + 1;
    benchmark::DoNotOptimize(FurnitureLevelUpReps().GetByPK(id).NeedCoin());
    allocations += AllocationCount() - before;
  }
  ReportAtMost("allocations in a look-up by id", allocations, 0, "");
  EndRun();
}
BENCHMARK(LookUpById);

void LookUpText(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Tr("Common_Cancel"));
  EndRun();
}
BENCHMARK(LookUpText);

}  // namespace
}  // namespace doorstep
