#include "scoring/what_if.h"

#include "scoring/arithmetic.h"

namespace ktr {

CompletedWorkWhatIf SimulateCompletedWork(const ScoreInputs& in, const ScoreSheet& sheet,
                                          AveragingYears form, std::int32_t equity, int workType) {
  const auto w = static_cast<std::size_t>(workType);
  const WorkTypeInputs& t = in.workTypes[w];
  const WorkTypeScores& ws = sheet.workTypes[w];
  const bool two = form == AveragingYears::Two;
  CompletedWorkWhatIf r;

  const TableScore current = CalcX1(ws.Average(form));
  r.currentX1 = current.score;
  // An average below the table aims at its lowest row, which starts at 0.
  r.targetAverage = current.nextStep.value_or(0);
  const std::int64_t target = r.targetAverage;
  r.requiredAmount = SaturateInt32(two ? 2 * target - t.completedWorkPrior1
                                       : 3 * target - 2 * std::int64_t{ws.olderAverage});
  r.newAverage = two ? TwoPeriodAverage(t.completedWorkPrior1, r.requiredAmount)
                     : ThreeYearAverage(r.requiredAmount, ws.olderAverage);
  r.newTotalAverage = sheet.totals.Average(form) - ws.Average(form) + target;

  const std::int64_t extraSales = std::int64_t{r.requiredAmount} - t.completedWorkBase;
  r.newSales = in.sales + extraSales;
  r.profitIncrease = TruncInt64(static_cast<double>(extraSales) * r.profitRate / 100 + 0.5);
  const std::int64_t d = r.profitIncrease;

  const auto& previousFlow = in.flows[kPreviousPeriod];
  const auto& currentFlow = in.flows[kCurrentPeriod];
  r.indicators = sheet.indicators;
  r.indicators[0] = CalcNetInterestRatio(in.interestPaid, in.interestDividendsReceived, r.newSales);
  r.indicators[1] = CalcDebtTurnoverPeriod(in.currentLiabilities, in.fixedLiabilities, r.newSales);
  r.indicators[2] = CalcGrossProfitToCapital(in.grossProfit + d, in.averageTotalCapital);
  r.indicators[3] = CalcOrdinaryProfitToSales(in.ordinaryProfitBase + d, r.newSales);
  // The extra ordinary profit flows into the current period's operating cash flow.
  r.indicators[6] = CalcOperatingCashFlowIndicator(currentFlow.operatingCashFlow + d,
                                                   previousFlow.operatingCashFlow);
  r.indicators[7] = CalcRetainedEarningsIndicator(in.retainedEarnings + d);
  r.newY = CalcY(r.indicators);
  r.yTerm = 0.2 * (r.newY - sheet.y);

  r.newX1 = CalcX1(r.newAverage).score;
  r.x1Term = 0.25 * (r.newX1 - r.currentX1);

  const std::int32_t x22 = CalcX22(in.operatingProfitBase + d, in.operatingProfitPrior1,
                                   in.depreciationBase, in.depreciationPrior1);
  r.newX2 = CalcX2(CalcX21(equity).score, x22);
  r.x2Term = 0.15 * (r.newX2 - sheet.X2(ws.bestCombination));

  r.newW5 = CalcW5(in.social, r.newTotalAverage, in.accountantCount, in.bookkeeperCount);
  r.newW = CalcW(sheet.w1, sheet.w2, sheet.w3, sheet.w4, r.newW5.score, sheet.w6);
  r.wTerm = 0.15 * (r.newW - sheet.W(form));

  r.deltaP = r.x1Term + r.x2Term + r.yTerm + r.wTerm;
  return r;
}

}  // namespace ktr
