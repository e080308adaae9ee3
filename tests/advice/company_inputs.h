// Score inputs of a constructed company for the what-if tests: a mid-sized
// contractor whose indicators all lie inside their ranges, so every
// scenario has room to move.
#pragma once

#include "scoring/score_inputs.h"
#include "scoring/score_sheet.h"

namespace ktr::test {

inline ScoreInputs MidSizedCompany() {
  ScoreInputs in;
  in.sales = 1'000'000;
  in.grossProfit = 150'000;
  in.operatingProfitBase = 30'000;
  in.operatingProfitPrior1 = 28'000;
  in.ordinaryProfitBase = 20'000;
  in.ordinaryProfitPrior1 = 18'000;
  in.depreciationBase = 5'000;
  in.depreciationPrior1 = 5'000;
  in.interestPaid = 8'000;
  in.interestDividendsReceived = 500;
  in.corporateTaxBase = 6'000;
  in.corporateTaxPrior1 = 5'000;
  in.currentAssets = 500'000;
  in.fixedAssets = 300'000;
  in.currentLiabilities = 400'000;
  in.fixedLiabilities = 200'000;
  in.retainedEarnings = 100'000;
  in.equityBase = 200'000;
  in.equityPrior1 = 180'000;
  in.averageEquity = 190'000;
  in.totalCapitalBase = 800'000;
  in.totalCapitalPrior1 = 780'000;
  in.averageTotalCapital = 790'000;
  in.notesReceivable = {60'000, 50'000, 40'000};
  in.workReceivables = {140'000, 130'000, 120'000};
  DeriveFlows(in);
  return in;
}

// One entered work type (slot) with its amounts and staff.
inline void EnterWorkType(ScoreInputs& in, int slot, std::int32_t base, std::int32_t prior1,
                          std::int32_t prior2, StaffCounts staff = {}) {
  auto& t = in.workTypes[static_cast<std::size_t>(slot)];
  t.entered = true;
  t.completedWorkBase = base;
  t.completedWorkPrior1 = prior1;
  t.completedWorkPrior2 = prior2;
  t.primeWorkBase = base / 2;
  t.primeWorkPrior1 = prior1 / 2;
  t.primeWorkPrior2 = prior2 / 2;
  t.staff = staff;
}

inline ScoreSheet Scores(const ScoreInputs& in) {
  ScoreSheet sheet;
  RecomputeScores(in, Rules2008(), sheet);
  return sheet;
}

}  // namespace ktr::test
