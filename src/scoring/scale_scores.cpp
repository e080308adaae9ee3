/*
 * Turns averages and amounts into the scale scores and P under the rule set passed in. The
 * three-year average follows the rule set's AverageForm. X1 and X21 are looked up in the rule
 * set's amount tables, X22 from the mean of profit plus depreciation, X2 is the bounded mean of
 * the two, and P is the weighted sum rounded in integer hundredths.
 */
#include "scoring/scale_scores.h"

#include <algorithm>

#include "scoring/arithmetic.h"
#include "scoring/rules.h"

namespace ktr {

// Adding one half and truncating, in integers: (a + b + 1) / 2 truncates
// toward zero exactly as trunc((a + b) / 2 + 0.5) does.
std::int32_t TwoPeriodAverage(std::int32_t a, std::int32_t b) {
  // Example: 3 and 4 give 8 / 2 = 4, so 3.5 rounds up; −3 and −4 give −6 / 2 = −3, as trunc(−3.5 +
  // 0.5) does.
  return SaturateInt32((std::int64_t{a} + b + 1) / 2);
}

std::int32_t ThreeYearAverage(const Rules& rules, std::int32_t current, std::int32_t prior1,
                              std::int32_t prior2) {
  if (rules.averages == AverageForm::RoundedOlderMean) {
    const std::int32_t older = TwoPeriodAverage(prior1, prior2);
    // Example: prior1 100 and prior2 101 give older 101; with current 200 this is (202 + 200) / 3
    // = 134.
    return RoundHalfUpInt32((2.0 * older + current) / 3);
  }
  // trunc(s / 3 + 0.5) = trunc((2s + 3) / 6).
  const std::int64_t sum = std::int64_t{current} + prior1 + prior2;
  // Example: a sum of 10 gives 23 / 6 = 3, and 11 gives 25 / 6 = 4 (3.67 rounded).
  return SaturateInt32((2 * sum + 3) / 6);
}

TableScore CalcX1(const Rules& rules, std::int32_t averageCompletedWork) {
  return LookUpAmount(*rules.x1Table, averageCompletedWork);
}

TableScore CalcX21(const Rules& rules, std::int32_t equity) {
  if (rules.negativeAmountsCountAsZero) equity = std::max(equity, 0);
  return LookUpAmount(*rules.x21Table, equity);
}

std::int32_t CalcX22(const Rules& rules, std::int64_t operatingProfitCurrent,
                     std::int64_t operatingProfitPrevious, std::int64_t depreciationCurrent,
                     std::int64_t depreciationPrevious) {
  // Four 32-bit amounts (or what-if sums) cannot overflow 64 bits.
  std::int64_t mean = (operatingProfitCurrent + operatingProfitPrevious + depreciationCurrent +
                       depreciationPrevious) /
                      2;
  // The halved sum truncates before the lookup: a total of 7 gives 3.
  if (rules.negativeAmountsCountAsZero) mean = std::max<std::int64_t>(mean, 0);
  return LookUpAmount(*rules.x22Table, mean).score;
}

std::int32_t CalcX2(const Rules& rules, std::int32_t x21, std::int32_t x22) {
  const std::int64_t mean = (std::int64_t{x21} + x22) / 2;
  // Example: X21 900 and X22 1000 give 950; under the 2008 bounds the result stays within [454,
  // 2280].
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(mean, rules.x2Floor, rules.x2Ceiling));
}

std::int32_t CalcP(const Rules& rules, std::int32_t x1, std::int32_t x2, std::int32_t y,
                   std::int32_t z, std::int32_t w) {
  const PWeights& k = rules.p;
  const std::int64_t hundredths = std::int64_t{k.x1} * x1 + std::int64_t{k.x2} * x2 +
                                  std::int64_t{k.y} * y + std::int64_t{k.z} * z +
                                  std::int64_t{k.w} * w;
  // Half up as the review rounds: add one half, truncate toward zero.
  return SaturateInt32((hundredths + 50) / 100);
}

}  // namespace ktr
