// The what-if advice pages run their simulations and lay out their blocks on
// every repaint: each page drawn whole (on screen, every sheet in sequence)
// through ReportView onto the devices without a device, and the simulations
// alone.
#include <benchmark/benchmark.h>

#include "advice/business_what_if.h"
#include "advice/work_type_what_if.h"
#include "data/document_file.h"
#include "platform/recording_dc.h"
#include "view/report_view.h"

namespace ktr {
namespace {

CInputData SampleRecord() {
  auto loaded = LoadDocument(KTR_SOURCE_DIR "/examples/aoba-kougyou.ktr", FileLayout::Current);
  return loaded ? *loaded : CInputData{};
}

template <class Device>
void BM_AdvicePage(benchmark::State& state) {
  const CInputData record = SampleRecord();
  ReportView view;
  view.SetRecord(&record);
  view.SelectPage(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Device dc(false);
    view.OnDraw(dc);
    benchmark::DoNotOptimize(dc.charCellWidth);
  }
}
// 3-1, 3-2, 3-3, 3-4, 4-1.1, 4-1.2
void WhatIfPages(benchmark::internal::Benchmark* b) {
  for (int page : {12, 13, 14, 15, 18, 19}) b->Arg(page);
}
BENCHMARK(BM_AdvicePage<RecordingDc>)->Apply(WhatIfPages);
BENCHMARK(BM_AdvicePage<NullDc>)->Apply(WhatIfPages);

void BM_BusinessSimulations(benchmark::State& state) {
  ScoreInputs in;
  ScoreSheet sheet;
  RecomputeScores(SampleRecord(), Rules2008(), in, sheet);
  for (auto _ : state) {
    benchmark::DoNotOptimize(SimulateProfitability(in, sheet));
    benchmark::DoNotOptimize(SimulateReceivables(in, sheet));
    benchmark::DoNotOptimize(SimulateInterest(in, sheet));
    benchmark::DoNotOptimize(SimulateEquity(in, sheet));
  }
}
BENCHMARK(BM_BusinessSimulations);

void BM_WorkTypeSimulations(benchmark::State& state) {
  ScoreInputs in;
  ScoreSheet sheet;
  RecomputeScores(SampleRecord(), Rules2008(), in, sheet);
  const int workType = sheet.adviceWorkTypes[0];
  for (auto _ : state) {
    benchmark::DoNotOptimize(SimulateScaleIncrease(in, sheet, workType));
    benchmark::DoNotOptimize(SimulateEquityScale(in, sheet, workType));
    benchmark::DoNotOptimize(SimulateStaff(in, sheet, workType));
  }
}
BENCHMARK(BM_WorkTypeSimulations);

}  // namespace
}  // namespace ktr
