/*
 * Computes today's averages, scale scores, staff value, Z and P. Averages use exact integer
 * half-up rounding. Scores come from the 2011 and 2008 tables. Y is clamped. Capital-type loans
 * are recognised by their remaining term. Sums are formed in 64 bits, and each narrowing to 32
 * bits saturates.
 */
#include "scoring/current_scores.h"

#include <algorithm>

#include "scoring/arithmetic.h"
#include "scoring/score_tables_2011.h"

namespace ktr {
namespace {

constexpr std::int32_t kYFloor = 0;
constexpr std::int32_t kYCeiling = 1595;

// floor(n / d) for d > 0; C++ division truncates toward zero instead.
constexpr std::int64_t FloorDiv(std::int64_t n, std::int64_t d) {
  // For d > 0, a negative n with a remainder is stepped down one: −7 / 2 gives −3, then −4.
  const std::int64_t q = n / d;
  return (n % d != 0 && n < 0) ? q - 1 : q;
}

// floor(sum / periods + 1/2), exactly.
std::int32_t RoundedAverage(std::int64_t sum, std::int64_t periods) {
  // Doubling keeps the half exact. Sum 5 over 2 periods gives (10 + 2) / 4 = 3. Sum −5 gives
  // floor(−8 / 4) = −2. Sum 4 over 3 gives floor(11 / 6) = 1.
  return SaturateInt32(FloorDiv(2 * sum + periods, 2 * periods));
}

}  // namespace

std::int32_t CurrentTwoYearAverage(std::int32_t current, std::int32_t previous) {
  return RoundedAverage(std::int64_t{current} + previous, 2);
}

std::int32_t CurrentThreeYearAverage(std::int32_t current, std::int32_t previous,
                                     std::int32_t beforePrevious) {
  return RoundedAverage(std::int64_t{current} + previous + beforePrevious, 3);
}

TableScore CalcCurrentX1(std::int32_t averageCompletedWork) {
  return LookUpAmount(kX1Table2011, averageCompletedWork);
}

TableScore CalcCurrentX21(std::int64_t equity) {
  return LookUpAmount(kX21Table, std::max<std::int64_t>(equity, 0));
}

std::int64_t AverageProfit(std::int64_t operatingProfitCurrent,
                           std::int64_t operatingProfitPrevious, std::int64_t depreciationCurrent,
                           std::int64_t depreciationPrevious) {
  // Division truncates toward zero, so a sum of −3 averages to −1.
  return (operatingProfitCurrent + operatingProfitPrevious + depreciationCurrent +
          depreciationPrevious) /
         2;
}

std::int32_t CalcCurrentX22(std::int64_t averageProfit) {
  return LookUpAmount(kX22Table, std::max<std::int64_t>(averageProfit, 0)).score;
}

std::int32_t ClampCurrentY(std::int32_t unclampedY) {
  return std::clamp(unclampedY, kYFloor, kYCeiling);
}

std::int32_t RecognisedLoanPercent(std::int32_t remainingMonths) {
  if (remainingMonths >= 60) return 100;
  if (remainingMonths < 12) return 0;
  // 40 months gives 40 / 12 = 3 whole years, so 60 %.
  return 20 * (remainingMonths / 12);
}

std::int64_t RecognisedCapitalLoan(const CapitalLoanTerms& loan) {
  if (loan.amount <= 0) return 0;
  // Because the amount is positive, the truncating division is a floor. 1234 at 60 % gives 740.
  return std::int64_t{loan.amount} * RecognisedLoanPercent(loan.remainingMonths) / 100;
}

std::int64_t RecognisedCapitalLoans(std::span<const CapitalLoanTerms> loans) {
  std::int64_t sum = 0;
  for (const CapitalLoanTerms& loan : loans) sum += RecognisedCapitalLoan(loan);
  return sum;
}

std::int32_t CurrentStaffValue(const CurrentStaffCounts& c) {
  return SaturateInt32(6 * std::int64_t{c.grade1Lecture} + 5 * std::int64_t{c.grade1} +
                       4 * std::int64_t{c.assistant} + 3 * std::int64_t{c.coreSkilled} +
                       2 * std::int64_t{c.grade2} + std::int64_t{c.other});
}

TableScore CalcCurrentZ(std::int32_t staffValue, std::int32_t primeAverage) {
  const TableScore z1 = LookUpStaff(kZ1Table, staffValue);
  const std::int32_t z2 = LookUpAmount(kZ2Table2011, primeAverage).score;
  // ((Z1 × 4) + Z2) / 5 as the review writes it, in integers.
  return {SaturateInt32((4 * std::int64_t{z1.score} + z2) / 5), z1.nextStep};
}

std::int32_t CalcCurrentP(std::int32_t x1, std::int32_t x2, std::int32_t y, std::int32_t z,
                          std::int32_t w, const PWeights& k) {
  const std::int64_t hundredths = std::int64_t{k.x1} * x1 + std::int64_t{k.x2} * x2 +
                                  std::int64_t{k.y} * y + std::int64_t{k.z} * z +
                                  std::int64_t{k.w} * w;
  // For a non-negative sum this rounds half up: 12345 gives 123 and 12350 gives 124.
  return SaturateInt32((hundredths + 50) / 100);
}

}  // namespace ktr
