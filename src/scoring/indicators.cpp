#include "scoring/indicators.h"

#include <algorithm>

#include "scoring/arithmetic.h"

namespace ktr {
namespace {

constexpr double kMinimumAverageCapital = 30'000;  // thousand yen, the floor of x3
constexpr double kHundredMillion = 100'000;        // thousand yen

double D(std::int64_t v) { return static_cast<double>(v); }

// ratio × 100, or the indicator's fixed value when the divisor is zero.
double Percent(int i, double numerator, std::int64_t divisor, double whenZero) {
  if (divisor == 0) return FinishIndicator(i, whenZero);
  return FinishIndicator(i, numerator / D(divisor) * 100);
}

}  // namespace

double FinishIndicator(int i, double v) {
  const auto k = static_cast<std::size_t>(i);
  return RoundAwayFromZero(std::clamp(v, kIndicatorLower[k], kIndicatorUpper[k]), 1000);
}

double CalcNetInterestRatio(std::int64_t interestPaid, std::int64_t interestReceived,
                            std::int64_t sales) {
  return Percent(0, D(interestPaid - interestReceived), sales, 5.1);
}

double CalcDebtTurnoverPeriod(std::int64_t currentLiabilities, std::int64_t fixedLiabilities,
                              std::int64_t sales) {
  if (sales == 0) return FinishIndicator(1, 18.0);
  return FinishIndicator(1, D(currentLiabilities + fixedLiabilities) / (D(sales) / 12));
}

double CalcGrossProfitToCapital(std::int64_t grossProfit, std::int64_t averageTotalCapital) {
  const double capital = std::max(D(averageTotalCapital), kMinimumAverageCapital);
  return FinishIndicator(2, D(grossProfit) / capital * 100);
}

double CalcOrdinaryProfitToSales(std::int64_t ordinaryProfit, std::int64_t sales) {
  return Percent(3, D(ordinaryProfit), sales, -8.5);
}

double CalcEquityToFixedAssets(std::int64_t equity, std::int64_t fixedAssets) {
  return Percent(4, D(equity), fixedAssets, -76.5);
}

double CalcEquityRatio(std::int64_t equity, std::int64_t totalCapital) {
  return Percent(5, D(equity), totalCapital, -68.6);
}

double CalcOperatingCashFlowIndicator(std::int64_t cashFlowCurrent, std::int64_t cashFlowPrevious) {
  // Each period is scaled before the two are averaged.
  return FinishIndicator(
      6, (D(cashFlowCurrent) / kHundredMillion + D(cashFlowPrevious) / kHundredMillion) * 0.5);
}

double CalcRetainedEarningsIndicator(std::int64_t retainedEarnings) {
  return FinishIndicator(7, D(retainedEarnings) / kHundredMillion);
}

std::int32_t CalcY(double x1, double x2, double x3, double x4, double x5, double x6, double x7,
                   double x8) {
  const double a = -0.465 * x1 - 0.0508 * x2 + 0.0264 * x3 + 0.0277 * x4 + 0.0011 * x5 +
                   0.0089 * x6 + 0.0818 * x7 + 0.0172 * x8 + 0.1906;
  const double rounded = RoundAwayFromZero(a, 100);
  const double y = 167.3 * rounded + 583;
  return TruncInt32(y + (y >= 0 ? 0.5 : -0.5));
}

}  // namespace ktr
