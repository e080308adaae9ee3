/*
 * Computes the eight financial indicators x1..x8 and the score Y from thousand-yen amounts under
 * one rule set. Every indicator ends in FinishIndicator, so each returned value lies inside that
 * indicator's range from the rules and is rounded to three decimals. The plain ratios go through
 * Percent, which gives the worst bound when the divisor is zero. CalcY then combines the finished
 * array linearly with the coefficients from the rules.
 */
#include "scoring/indicators.h"

#include <algorithm>

#include "scoring/arithmetic.h"
#include "scoring/rules.h"

namespace ktr {
namespace {

// 100,000 thousand yen is 100 million yen, so dividing by it gives x7 and x8 in hundred-millions:
// 250,000 becomes 2.5.
constexpr double kHundredMillion = 100'000;  // thousand yen

double D(std::int64_t v) { return static_cast<double>(v); }

// ratio × 100; with a zero divisor the indicator's worst end of the range.
double Percent(const Rules& rules, Indicator i, double numerator, std::int64_t divisor) {
  // The worst value still goes through FinishIndicator, so it is rounded like any computed value;
  // otherwise 3,000 / 150,000 × 100 gives 2.0.
  if (divisor == 0) return FinishIndicator(rules, i, WorstIndicatorValue(rules, i));
  return FinishIndicator(rules, i, numerator / D(divisor) * 100);
}

}  // namespace

double WorstIndicatorValue(const Rules& rules, Indicator i) {
  const auto k = static_cast<std::size_t>(i);
  // For x1 and x2 the upper bound is the worst end; for the other six it is the lower bound.
  return kSmallerIsBetter[k] ? rules.indicatorUpper[k] : rules.indicatorLower[k];
}

double BestIndicatorValue(const Rules& rules, Indicator i) {
  const auto k = static_cast<std::size_t>(i);
  return kSmallerIsBetter[k] ? rules.indicatorLower[k] : rules.indicatorUpper[k];
}

double FinishIndicator(const Rules& rules, Indicator i, double v) {
  const auto k = static_cast<std::size_t>(i);
  // Clamping comes before rounding, so a rounded value never leaves the range.
  return RoundAwayFromZero(std::clamp(v, rules.indicatorLower[k], rules.indicatorUpper[k]), 1000);
}

double CalcNetInterestRatio(const Rules& rules, std::int64_t interestPaid,
                            std::int64_t interestReceived, std::int64_t sales) {
  // The difference is taken in 64 bits before conversion and may be negative when receipts exceed
  // payments.
  return Percent(rules, kNetInterestRatio, D(interestPaid - interestReceived), sales);
}

double CalcDebtTurnoverPeriod(const Rules& rules, std::int64_t currentLiabilities,
                              std::int64_t fixedLiabilities, std::int64_t sales) {
  // x2 divides by a month of sales instead of using Percent, so it needs its own zero check:
  // liabilities 600,000 over sales 1,200,000 / 12 give 6 months.
  if (sales == 0) {
    return FinishIndicator(rules, kDebtTurnoverPeriod,
                           WorstIndicatorValue(rules, kDebtTurnoverPeriod));
  }
  return FinishIndicator(rules, kDebtTurnoverPeriod,
                         D(currentLiabilities + fixedLiabilities) / (D(sales) / 12));
}

double CalcGrossProfitToCapital(const Rules& rules, std::int64_t grossProfit,
                                std::int64_t averageTotalCapital) {
  // A small or zero average capital is raised to the floor from the rules, so x3 never uses the
  // worst-value rule.
  const double capital = std::max(D(averageTotalCapital), rules.minimumAverageCapital);
  return FinishIndicator(rules, kGrossProfitToCapital, D(grossProfit) / capital * 100);
}

double CalcOrdinaryProfitToSales(const Rules& rules, std::int64_t ordinaryProfit,
                                 std::int64_t sales) {
  return Percent(rules, kOrdinaryProfitToSales, D(ordinaryProfit), sales);
}

double CalcEquityToFixedAssets(const Rules& rules, std::int64_t equity, std::int64_t fixedAssets) {
  return Percent(rules, kEquityToFixedAssets, D(equity), fixedAssets);
}

double CalcEquityRatio(const Rules& rules, std::int64_t equity, std::int64_t totalCapital) {
  return Percent(rules, kEquityRatio, D(equity), totalCapital);
}

double CalcOperatingCashFlowIndicator(const Rules& rules, std::int64_t cashFlowCurrent,
                                      std::int64_t cashFlowPrevious) {
  // Each period is scaled before the two are averaged.
  return FinishIndicator(
      rules, kOperatingCashFlow,
      (D(cashFlowCurrent) / kHundredMillion + D(cashFlowPrevious) / kHundredMillion) * 0.5);
}

double CalcRetainedEarningsIndicator(const Rules& rules, std::int64_t retainedEarnings) {
  return FinishIndicator(rules, kRetainedEarnings, D(retainedEarnings) / kHundredMillion);
}

std::int32_t CalcY(const Rules& rules, const std::array<double, kIndicatorCount>& x) {
  const YFormula& f = rules.y;
  double a = 0;
  // The weighted sum plus the constant is rounded to hundredths, then scaled and offset. It is
  // rounded half away from zero and clamped, so 812.5 gives 813 and −3.5 gives −4.
  for (std::size_t i = 0; i < x.size(); ++i) a += f.coefficients[i] * x[i];
  a += f.constant;
  const double rounded = RoundAwayFromZero(a, 100);
  const double y = f.scale * rounded + f.offset;
  return std::clamp(TruncInt32(y + (y >= 0 ? 0.5 : -0.5)), f.floor, f.ceiling);
}

}  // namespace ktr
