// RecomputeScores runs on every repaint and every printed sheet: the goal is
// well under 20 µs for a record with every work type entered.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data/document_file.h"
#include "data/number_text.h"
#include "scoring/what_if.h"

namespace {

using ktr::CInputData;

// The number as CProStr formats it. This is the text form the record's amount fields hold, so the
// recompute parses them as it would from a loaded document.
std::string Amount(std::int32_t v) {
  ktr::CProStr s;
  s.FormatInt(v);
  return s.text;
}

// Every amount is a fixed multiple of scale, so the company kinds differ only in size. Scale
// 10'000 gives sales 10,000,000 and equity 2,500,000.
void FillFinance(CInputData& r, std::int32_t scale) {
  r.currentAssets = Amount(420 * scale);
  r.fixedAssets = Amount(180 * scale);
  r.currentLiabilities = Amount(260 * scale);
  r.fixedLiabilities = Amount(90 * scale);
  r.retainedEarnings = Amount(150 * scale);
  r.equityBase = Amount(250 * scale);
  r.equityPrior1 = Amount(236 * scale);
  r.totalCapitalBase = Amount(600 * scale);
  r.totalCapitalPrior1 = Amount(571 * scale);
  r.sales = Amount(1000 * scale);
  r.grossProfit = Amount(140 * scale);
  r.operatingProfitBase = Amount(38 * scale);
  r.operatingProfitPrior1 = Amount(31 * scale);
  r.ordinaryProfitBase = Amount(35 * scale);
  r.ordinaryProfitPrior1 = Amount(29 * scale);
  r.depreciationBase = Amount(12 * scale);
  r.depreciationPrior1 = Amount(11 * scale);
  r.interestPaid = Amount(4 * scale);
  r.interestDividendsReceived = Amount(1 * scale);
  r.corporateTaxBase = Amount(10 * scale);
  r.corporateTaxPrior1 = Amount(8 * scale);
  // These eight items all get 17 × scale.
  for (auto* p : {&r.notesReceivableBase, &r.workReceivablesPrior1, &r.workInProgressPrior2,
                  &r.materialsBase, &r.notesPayablePrior1, &r.workPayablesBase,
                  &r.advancesReceivedPrior2, &r.doubtfulAllowanceBase}) {
    *p = Amount(17 * scale);
  }
  // Counts are texts. One-digit counts carry a leading blank, so they are two characters like
  // "32".
  r.yearsInBusiness = "32";
  r.accountantCount = " 1";
  r.bookkeeperCount = " 3";
  r.researchCost = Amount(2 * scale);
}

// Prior years and prime work are fixed fractions, with the division done first. For amount 150,000
// that gives 135,000 and 120,000 completed, and 75,000, 50,000 and 37,500 prime.
void EnterWorkType(CInputData& r, int slot, std::int32_t amount) {
  const auto w = static_cast<std::size_t>(slot);
  r.workTypeEntered[w] = 1;
  r.completedWorkBase[w] = Amount(amount);
  r.completedWorkPrior1[w] = Amount(amount / 10 * 9);
  r.completedWorkPrior2[w] = Amount(amount / 10 * 8);
  r.primeWorkBase[w] = Amount(amount / 2);
  r.primeWorkPrior1[w] = Amount(amount / 3);
  r.primeWorkPrior2[w] = Amount(amount / 4);
  // Staff are entered only for slots where IsSubType is false.
  if (!ktr::IsSubType(slot)) {
    r.staffGrade1[w] = " 4";
    r.staffGrade1Lecture[w] = " 1";
    r.staffCoreSkilled[w] = " 2";
    r.staffGrade2[w] = " 6";
    r.staffOther[w] = "11";
  }
}

// Every slot from 0 up to kWorkTypeCount is entered, and slot k gets 150,000 + 37,000 × k.
CInputData AllSlots() {
  CInputData r;
  FillFinance(r, 10'000);
  for (int slot = 0; slot < ktr::kWorkTypeCount; ++slot) {
    EnterWorkType(r, slot, 150'000 + 37'000 * slot);
  }
  return r;
}

// Companies of the three kinds the sample documents show.
CInputData SmallOneTrade() {
  CInputData r;
  FillFinance(r, 120);
  EnterWorkType(r, 21, 118'000);  // 190 内装仕上
  return r;
}

CInputData MidSizeGeneral() {
  CInputData r;
  FillFinance(r, 2'400);
  // Completed work of 900,000, 650,000 and 400,000.
  for (int slot : {0, 1, 2}) EnterWorkType(r, slot, 900'000 - 250'000 * slot);
  return r;
}

CInputData SeveralTrades() {
  CInputData r;
  FillFinance(r, 1'300);
  // Slot 5 gets 160,000 and slot 31 gets 680,000.
  for (int slot : {5, 6, 12, 13, 15, 19, 31}) EnterWorkType(r, slot, 60'000 + 20'000 * slot);
  return r;
}

// in and sheet are created once and overwritten on each call, so the timing covers refilling them
// rather than constructing them. The rules default to Rules2008.
void Recompute(benchmark::State& state, const CInputData& record,
               const ktr::Rules& rules = ktr::Rules2008()) {
  ktr::ScoreInputs in;
  ktr::ScoreSheet sheet;
  for (auto _ : state) {
    ktr::RecomputeScores(record, rules, in, sheet);
    benchmark::DoNotOptimize(sheet);
  }
}

void BM_RecomputeAllSlots(benchmark::State& state) { Recompute(state, AllSlots()); }
BENCHMARK(BM_RecomputeAllSlots)->Unit(benchmark::kMicrosecond);

// Today's rules: every slot, 解体 and two capital-type loans as well.
void BM_RecomputeAllSlotsReiwa5(benchmark::State& state) {
  // All slots as in BM_RecomputeAllSlots, with Reiwa5 items added so the newer rules have
  // something to score.
  CInputData r = AllSlots();
  ktr::RecordExtension& x = r.extension;
  x.ruleSet = ktr::RuleSetId::Reiwa5;
  x.demolition.entered = 1;
  x.demolition.completedWorkBase = " 400,000";
  x.demolition.completedWorkPrior1 = " 380,000";
  x.demolition.completedWorkPrior2 = " 350,000";
  x.demolition.primeWorkBase = " 200,000";
  x.demolition.staffGrade1 = " 4";
  x.demolition.staffAssistant = " 2";
  x.capitalLoans = {{" 50,000", 70}, {" 30,000", 40}};
  x.technicalStaffCount = "120";
  x.youngStaffCount = "20";
  x.machineCount = "6";
  x.iso9001 = 1;
  // The Reiwa5 rules must be passed explicitly, since Recompute defaults to Rules2008.
  Recompute(state, r, ktr::RulesReiwa5());
}
BENCHMARK(BM_RecomputeAllSlotsReiwa5)->Unit(benchmark::kMicrosecond);

void BM_RecomputeSmallOneTrade(benchmark::State& state) { Recompute(state, SmallOneTrade()); }
BENCHMARK(BM_RecomputeSmallOneTrade)->Unit(benchmark::kMicrosecond);

void BM_RecomputeMidSizeGeneral(benchmark::State& state) { Recompute(state, MidSizeGeneral()); }
BENCHMARK(BM_RecomputeMidSizeGeneral)->Unit(benchmark::kMicrosecond);

void BM_RecomputeSeveralTrades(benchmark::State& state) { Recompute(state, SeveralTrades()); }
BENCHMARK(BM_RecomputeSeveralTrades)->Unit(benchmark::kMicrosecond);

// The scoring alone, from a snapshot already taken.
void BM_ScoresFromInputs(benchmark::State& state) {
  // The snapshot is taken once, so the loop times only the overload that scores from ScoreInputs.
  const ktr::ScoreInputs in = ktr::TakeScoreInputs(AllSlots());
  ktr::ScoreSheet sheet;
  for (auto _ : state) {
    ktr::RecomputeScores(in, ktr::Rules2008(), sheet);
    benchmark::DoNotOptimize(sheet);
  }
}
BENCHMARK(BM_ScoresFromInputs)->Unit(benchmark::kMicrosecond);

void BM_SimulateCompletedWork(benchmark::State& state) {
  ktr::ScoreInputs in;
  ktr::ScoreSheet sheet;
  // One full recompute fills in and sheet, which the simulation reads but does not need refreshed.
  ktr::RecomputeScores(AllSlots(), ktr::Rules2008(), in, sheet);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        ktr::SimulateCompletedWork(in, sheet, ktr::AveragingYears::Two, in.equityBase, 2));
  }
}
BENCHMARK(BM_SimulateCompletedWork)->Unit(benchmark::kMicrosecond);

// Every sample document the project ships.
[[maybe_unused]] const bool kExamplesRegistered = [] {
  namespace fs = std::filesystem;
  // Runs as a static initializer before main, registering one benchmark per example file.
  const fs::path dir = fs::path(KTR_SOURCE_DIR) / "examples";
  std::error_code ec;
  std::vector<fs::path> files;
  // The error_code form means a missing examples folder ends the loop without throwing, and no
  // example benchmarks are registered.
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    if (e.is_regular_file() && e.path().extension() == ".ktr") files.push_back(e.path());
  }
  // Sorted so the names register in a stable order.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    auto record = ktr::LoadDocument(file.string(), ktr::FileLayout::Current);
    // A file that fails to load is skipped without a message.
    if (!record) continue;
    // The lambda holds its own copy of the record, which outlives this initializer.
    benchmark::RegisterBenchmark(("BM_RecomputeExample/" + file.filename().string()).c_str(),
                                 [r = *record](benchmark::State& s) { Recompute(s, r); })
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
