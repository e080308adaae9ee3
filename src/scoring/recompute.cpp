#include "scoring/score_sheet.h"

namespace ktr {
namespace {

void ComputeIndicators(const ScoreInputs& in, ScoreSheet& s) {
  const auto& current = in.flows[kCurrentPeriod];
  const auto& previous = in.flows[kPreviousPeriod];
  s.indicators = {
      CalcNetInterestRatio(in.interestPaid, in.interestDividendsReceived, in.sales),
      CalcDebtTurnoverPeriod(in.currentLiabilities, in.fixedLiabilities, in.sales),
      CalcGrossProfitToCapital(in.grossProfit, in.averageTotalCapital),
      CalcOrdinaryProfitToSales(in.ordinaryProfitBase, in.sales),
      CalcEquityToFixedAssets(in.equityBase, in.fixedAssets),
      CalcEquityRatio(in.equityBase, in.totalCapitalBase),
      CalcOperatingCashFlowIndicator(current.operatingCashFlow, previous.operatingCashFlow),
      CalcRetainedEarningsIndicator(in.retainedEarnings),
  };
  s.y = CalcY(s.indicators);
}

void ComputeAverages(const ScoreInputs& in, ScoreSheet& s) {
  s.totals = {};
  s.adviceWorkTypeCount = 0;
  for (int w = 0; w < kWorkTypeCount; ++w) {
    const WorkTypeInputs& t = in.workTypes[static_cast<std::size_t>(w)];
    if (!t.entered) continue;
    WorkTypeScores& ws = s.workTypes[static_cast<std::size_t>(w)];
    const bool subType = IsSubType(w);
    if (w != kOtherWorkTypeSlot && !subType) {
      s.adviceWorkTypes[static_cast<std::size_t>(s.adviceWorkTypeCount++)] = w;
    }
    ws.twoYearAverage = TwoPeriodAverage(t.completedWorkBase, t.completedWorkPrior1);
    ws.olderAverage = TwoPeriodAverage(t.completedWorkPrior1, t.completedWorkPrior2);
    ws.threeYearAverage = ThreeYearAverage(t.completedWorkBase, ws.olderAverage);
    ws.primeTwoYearAverage = TwoPeriodAverage(t.primeWorkBase, t.primeWorkPrior1);
    ws.primeOlderAverage = TwoPeriodAverage(t.primeWorkPrior1, t.primeWorkPrior2);
    ws.primeThreeYearAverage = ThreeYearAverage(t.primeWorkBase, ws.primeOlderAverage);
    if (!subType) {
      s.totals.completedWorkBase += t.completedWorkBase;
      s.totals.twoYearAverage += ws.twoYearAverage;
      s.totals.threeYearAverage += ws.threeYearAverage;
      s.totals.primeTwoYearAverage += ws.primeTwoYearAverage;
      s.totals.primeThreeYearAverage += ws.primeThreeYearAverage;
    }
    // A sub-type's staff are entered with its parent work type.
    const int staffSlot = subType ? kWorkTypes[static_cast<std::size_t>(w)].parentSlot : w;
    ws.staffValue = StaffValue(in.workTypes[static_cast<std::size_t>(staffSlot)].staff);
  }
}

void ComputeX2(const ScoreInputs& in, ScoreSheet& s) {
  s.equityScoreBaseDate = CalcX21(in.equityBase);
  s.equityScoreAverage = CalcX21(in.averageEquity);
  s.profitScore = CalcX22(in.operatingProfitBase, in.operatingProfitPrior1, in.depreciationBase,
                          in.depreciationPrior1);
  s.x2BaseDate = CalcX2(s.equityScoreBaseDate.score, s.profitScore);
  s.x2Average = CalcX2(s.equityScoreAverage.score, s.profitScore);
}

void ComputeW(const ScoreInputs& in, ScoreSheet& s) {
  s.w1 = CalcW1(in.social);
  s.w2 = CalcW2(in.yearsInBusiness);
  s.w3 = CalcW3(in.social);
  s.w4 = CalcW4(in.social);
  s.w6 = CalcW6(in.social, in.researchCost);
  s.w5TwoYear = CalcW5(in.social, s.totals.twoYearAverage, in.accountantCount, in.bookkeeperCount);
  s.wTwoYear = CalcW(s.w1, s.w2, s.w3, s.w4, s.w5TwoYear.score, s.w6);
  s.w5ThreeYear =
      CalcW5(in.social, s.totals.threeYearAverage, in.accountantCount, in.bookkeeperCount);
  s.wThreeYear = CalcW(s.w1, s.w2, s.w3, s.w4, s.w5ThreeYear.score, s.w6);
}

void ComputeOverall(ScoreSheet& s) {
  for (WorkTypeScores& ws : s.workTypes) {
    ws.x1TwoYear = CalcX1(ws.twoYearAverage);
    ws.x1ThreeYear = CalcX1(ws.threeYearAverage);
    ws.zTwoYear = CalcZ(ws.staffValue, ws.primeTwoYearAverage);
    ws.zThreeYear = CalcZ(ws.staffValue, ws.primeThreeYearAverage);
    for (int c = 0; c < kCombinationCount; ++c) {
      const bool two = kCombinations[static_cast<std::size_t>(c)].years == AveragingYears::Two;
      const TableScore& x1 = two ? ws.x1TwoYear : ws.x1ThreeYear;
      const TableScore& z = two ? ws.zTwoYear : ws.zThreeYear;
      ws.p[static_cast<std::size_t>(c)] = CalcP(x1.score, s.X2(c), s.y, z.score, s.W(c));
    }
    ws.bestP = ws.p[0];
    ws.bestCombination = 0;
    for (int c = 1; c < kCombinationCount; ++c) {
      if (ws.p[static_cast<std::size_t>(c)] > ws.bestP) {  // a tie keeps the earlier table
        ws.bestP = ws.p[static_cast<std::size_t>(c)];
        ws.bestCombination = c;
      }
    }
  }
}

}  // namespace

void RecomputeScores(const ScoreInputs& in, ScoreSheet& sheet) {
  ComputeIndicators(in, sheet);
  ComputeAverages(in, sheet);
  ComputeX2(in, sheet);
  ComputeW(in, sheet);
  ComputeOverall(sheet);
}

void RecomputeScores(const CInputData& record, ScoreInputs& in, ScoreSheet& sheet) {
  in = TakeScoreInputs(record);
  RecomputeScores(in, sheet);
}

}  // namespace ktr
