/*
 * Simulates one work type's current-period amount rising until its X1 average reaches the next X1
 * row. The resulting extra sales and profit are then carried into the Y indicators, X1, X2 through
 * the operating profit, and W through a new W5 on the changed total average. Each score's change
 * is weighted into P. Inputs come from the ScoreInputs snapshot and from the sheet computed on it
 * under sheet.rules, which is only read.
 */
#include "scoring/what_if.h"

#include "scoring/arithmetic.h"

namespace ktr {

CompletedWorkWhatIf SimulateCompletedWork(const ScoreInputs& in, const ScoreSheet& sheet,
                                          AveragingYears form, std::int32_t equity, int workType) {
  const auto w = static_cast<std::size_t>(workType);
  const WorkTypeInputs& t = in.workTypes[w];
  const WorkTypeScores& ws = sheet.workTypes[w];
  const bool two = form == AveragingYears::Two;
  const Rules& rules = *sheet.rules;
  CompletedWorkWhatIf r;

  const TableScore current = CalcX1(rules, ws.Average(form));
  r.currentX1 = current.score;
  // An average below the table aims at its lowest row, which starts at 0.
  r.targetAverage = current.nextStep.value_or(0);
  const std::int64_t target = r.targetAverage;
  // The earlier years' part of the three-year sum, as the rules average it.
  const std::int64_t olderPart = rules.averages == AverageForm::RoundedOlderMean
                                     ? 2 * std::int64_t{ws.olderAverage}
                                     : std::int64_t{t.completedWorkPrior1} + t.completedWorkPrior2;
  // Example: two-year with target 50,000 and prior 40,000 gives 60,000, averaging back to 50,000.
  // Three-year with target 50,000 and older part 80,000 gives 70,000.
  r.requiredAmount =
      SaturateInt32(two ? 2 * target - t.completedWorkPrior1 : 3 * target - olderPart);
  r.newAverage =
      two ? TwoPeriodAverage(t.completedWorkPrior1, r.requiredAmount)
          : ThreeYearAverage(rules, r.requiredAmount, t.completedWorkPrior1, t.completedWorkPrior2);
  // The total swaps this work type's old average for the target, not for newAverage.
  r.newTotalAverage = sheet.totals.Average(form) - ws.Average(form) + target;

  const std::int64_t extraSales = std::int64_t{r.requiredAmount} - t.completedWorkBase;
  r.newSales = in.sales + extraSales;
  r.profitRate = rules.whatIfProfitRate;
  // Adding 0.5 before truncating rounds half up: 1,000,000 extra at 3 % gives 30,000.
  r.profitIncrease = TruncInt64(static_cast<double>(extraSales) * r.profitRate / 100 + 0.5);
  const std::int64_t d = r.profitIncrease;

  const auto& previousFlow = in.flows[kPreviousPeriod];
  const auto& currentFlow = in.flows[kCurrentPeriod];
  // Indicators not recomputed below keep the sheet's values.
  r.indicators = sheet.indicators;
  auto& x = r.indicators;
  x[kNetInterestRatio] =
      CalcNetInterestRatio(rules, in.interestPaid, in.interestDividendsReceived, r.newSales);
  x[kDebtTurnoverPeriod] =
      CalcDebtTurnoverPeriod(rules, in.currentLiabilities, in.fixedLiabilities, r.newSales);
  x[kGrossProfitToCapital] =
      CalcGrossProfitToCapital(rules, in.grossProfit + d, in.averageTotalCapital);
  x[kOrdinaryProfitToSales] =
      CalcOrdinaryProfitToSales(rules, in.ordinaryProfitBase + d, r.newSales);
  // The extra ordinary profit flows into the current period's operating cash flow.
  x[kOperatingCashFlow] = CalcOperatingCashFlowIndicator(rules, currentFlow.operatingCashFlow + d,
                                                         previousFlow.operatingCashFlow);
  x[kRetainedEarnings] = CalcRetainedEarningsIndicator(rules, in.retainedEarnings + d);
  r.newY = CalcY(rules, r.indicators);
  // Each term weighs the change against the sheet's current score.
  r.yTerm = WeightedIncrease(rules.p.y, std::int64_t{r.newY} - sheet.y);

  r.newX1 = CalcX1(rules, r.newAverage).score;
  r.x1Term = WeightedIncrease(rules.p.x1, std::int64_t{r.newX1} - r.currentX1);

  const std::int32_t x22 = CalcX22(rules, in.operatingProfitBase + d, in.operatingProfitPrior1,
                                   in.depreciationBase, in.depreciationPrior1);
  r.newX2 = CalcX2(rules, CalcX21(rules, equity).score, x22);
  // X2 is compared with the score of the work type's best combination; the new X2 uses the equity
  // the caller chose.
  r.x2Term = WeightedIncrease(rules.p.x2, std::int64_t{r.newX2} - sheet.X2(ws.bestCombination));

  r.newW5 = CalcW5(rules, in.social, r.newTotalAverage, in.accountantCount, in.bookkeeperCount);
  // WParts keeps the sheet's other parts and swaps in only the new W5.
  r.newW = CalcW(rules, WParts(sheet, r.newW5));
  r.wTerm = WeightedIncrease(rules.p.w, std::int64_t{r.newW} - sheet.W(form));

  r.deltaP = r.x1Term + r.x2Term + r.yTerm + r.wTerm;
  return r;
}

}  // namespace ktr
