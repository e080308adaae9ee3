// Today's averages, X2 with negative amounts, the Y clamp, capital-type loans,
// the six-grade staff value, Z and P in hundredths.
#include "scoring/current_scores.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scoring/arithmetic.h"
#include "scoring/scale_scores.h"

namespace ktr {
namespace {

// The expected values are the exact sum halved with the half rounded toward positive infinity: 3 +
// 4 = 7 gives 3.5 → 4, while −7 gives −3.5 → −3. The extreme rows only pass if the sum is formed
// wider than 32 bits, since kInt32Max + kInt32Max overflows an int32.
TEST(CurrentAverages, TwoYearRoundsTheRawSumHalfUp) {
  struct Case {
    std::int32_t current, previous, average;
  };
  const Case cases[] = {
      {3, 4, 4},  // 3.5
      {1, 2, 2},
      {2, 2, 2},
      {0, 0, 0},
      {-3, -4, -3},  // −3.5: the half goes up
      {-2, -2, -2},  // a whole average stays (2008's double form gives −1)
      {-1, 0, 0},
      {kInt32Max, kInt32Max, kInt32Max},
      {kInt32Min, kInt32Min, kInt32Min},
      {kInt32Max, kInt32Min, 0},  // −0.5
  };
  // Both inputs are streamed so a failing row can be told apart from the others in the loop.
  for (const auto& c : cases) {
    EXPECT_EQ(CurrentTwoYearAverage(c.current, c.previous), c.average)
        << c.current << " " << c.previous;
  }
}

// Every period weighs the same and the exact sum is divided by three and rounded to nearest. So
// 1/3 gives 0, 2/3 gives 1, −2/3 gives −1 and −1/3 gives 0. No two-period average is rounded on
// the way.
TEST(CurrentAverages, ThreeYearAveragesThePeriodsDirectly) {
  struct Case {
    std::int32_t current, previous, beforePrevious, average;
  };
  const Case cases[] = {
      {0, 1, 0, 0},  // 1/3; the 2008 form rounds the older average up first and gives 1
      {0, 1, 1, 1},  // 2/3
      {100, 100, 101, 100},
      {100, 101, 101, 101},
      {-1, -1, 0, -1},  // −2/3
      {-1, 0, 0, 0},    // −1/3
      {kInt32Max, kInt32Max, kInt32Max, kInt32Max},
      {kInt32Min, kInt32Min, kInt32Min, kInt32Min},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CurrentThreeYearAverage(c.current, c.previous, c.beforePrevious), c.average)
        << c.current << " " << c.previous << " " << c.beforePrevious;
  }
  // Here the older pair (1, 0) is first rounded from 0.5 up to 1, and that rounded value then
  // lifts the three-year result to 1. The direct form gives 0 for the same periods.
  EXPECT_EQ(ThreeYearAverage(0, TwoPeriodAverage(1, 0)), 1);  // the 2008 form, unchanged
}

// Every negative row, down to kInt32Min, expects the same X21 361 and X22 547 as an amount of
// zero. A negative amount therefore scores exactly like zero in both tables.
TEST(CalcCurrentX2, NegativeAmountsCountAsZero) {
  struct Case {
    std::int64_t amount;
    std::int32_t x21;
    std::int32_t x22;
  };
  const Case cases[] = {
      {0, 361, 547},
      {-999, 361, 547},  // the 2008 tables alone give 338 and 539
      {-1000, 361, 547},
      {kInt32Min, 361, 547},
      {10'000, 584, 625},
      {30'000'000, 1467, 2447},
      {300'000'000, 2114, 2447},
      // Equity with recognised capital-type loans may pass 32 bits.
      {std::int64_t{kInt32Max} + 1, 2114, 2447},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    // X21 comes back as a TableScore, so only its score is compared here. X22 is compared as a
    // bare value.
    EXPECT_EQ(CalcCurrentX21(c.amount).score, c.x21);
    EXPECT_EQ(CalcCurrentX22(c.amount), c.x22);
  }
  // A negative amount still reports 10,000 as its next step, which is the amount at which the
  // 10,000 row already scores a higher 584.
  EXPECT_EQ(CalcCurrentX21(-5'000).nextStep, NextStep(10'000));
  // The floor scores 361 and 547 combine to (361 + 547) / 2 = 454.
  EXPECT_EQ(CalcX2(CalcCurrentX21(-1).score, CalcCurrentX22(-1)), 454);
}

// The four figures are summed wide, halved and truncated toward zero. The 57期 row gives (23,012 +
// 10,247 + 4,779 + 4,934) / 2 = 42,972 / 2 = 21,486. Also −1 / 2 → 0 and −3 / 2 → −1, and the
// extreme rows need 64 bits for 4 × kInt32Max.
TEST(AverageProfit, TruncatesTowardZeroAsIn2008) {
  struct Case {
    std::int64_t opCurrent, opPrevious, depCurrent, depPrevious, average;
  };
  const Case cases[] = {
      {23'012, 10'247, 4'779, 4'934, 21'486},  // 57期
      {1, 0, 0, 0, 0},
      {-1, 0, 0, 0, 0},
      {-3, 0, 0, 0, -1},
      {kInt32Max, kInt32Max, kInt32Max, kInt32Max, 2 * std::int64_t{kInt32Max}},
      {kInt32Min, kInt32Min, kInt32Min, kInt32Min, 2 * std::int64_t{kInt32Min}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AverageProfit(c.opCurrent, c.opPrevious, c.depCurrent, c.depPrevious), c.average)
        << c.opCurrent;
  }
}

// Each bound is tested with its neighbours on both sides and with the int32 extremes, and a
// negative Y such as −207 lands on 0.
TEST(ClampCurrentY, WithinZeroAnd1595) {
  const std::pair<std::int32_t, std::int32_t> cases[] = {
      {kInt32Min, 0}, {-207, 0},    {-1, 0},      {0, 0},
      {772, 772},     {1595, 1595}, {1596, 1595}, {kInt32Max, 1595},
  };
  for (const auto& [y, clamped] : cases) EXPECT_EQ(ClampCurrentY(y), clamped) << y;
}

// The share rises by 20 points for each full 12 months of remaining term. So 59 months makes 4
// full years, which gives 80, and 60 months or more gives 100. Anything under 12 months, zero or
// negative gives 0.
TEST(CapitalLoans, ShareByRemainingTerm) {
  const std::pair<std::int32_t, std::int32_t> cases[] = {
      {kInt32Min, 0}, {-1, 0},   {0, 0},     {11, 0},          {12, 20}, {23, 20},
      {24, 40},       {35, 40},  {36, 60},   {47, 60},         {48, 80}, {59, 80},
      {60, 100},      {61, 100}, {600, 100}, {kInt32Max, 100},
  };
  for (const auto& [months, percent] : cases) {
    EXPECT_EQ(RecognisedLoanPercent(months), percent) << months;
  }
}

// The recognised amount is the amount times its percent over 100, truncated: 999 × 20 / 100 =
// 199.8 → 199. A negative amount counts as 0, and kInt32Max × 80 needs a 64-bit product.
TEST(CapitalLoans, RecognisedAmountsTruncateAndSumWide) {
  struct Case {
    CapitalLoanTerms loan;
    std::int64_t recognised;
  };
  const Case cases[] = {
      {{100'000, 60}, 100'000}, {{100'000, 59}, 80'000},
      {{999, 12}, 199},  // 199.8
      {{999, 11}, 0},           {{0, 60}, 0},
      {{-500, 60}, 0},          {{kInt32Max, 48}, std::int64_t{kInt32Max} * 80 / 100},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RecognisedCapitalLoan(c.loan), c.recognised) << c.loan.amount;
  }
  const std::vector<CapitalLoanTerms> loans{
      {kInt32Max, 60}, {kInt32Max, 120}, {kInt32Max, 60}, {1'000, 30}, {5'000, 6}};
  // Three kInt32Max loans of 60 months or more count whole, 1,000 at 30 months counts 40 % = 400,
  // and 5,000 at 6 months counts nothing. The total passes 32 bits, and an empty list sums to 0.
  EXPECT_EQ(RecognisedCapitalLoans(loans), 3 * std::int64_t{kInt32Max} + 400);
  EXPECT_EQ(RecognisedCapitalLoans({}), 0);
}

// The grades weigh 6 down to 1 in field order, so the mixed row is 12 + 15 + 4 + 12 + 10 + 7 = 60.
// The extreme rows expect a weighted sum that overflows int32 to stop at kInt32Max or kInt32Min
// instead of wrapping.
TEST(CurrentStaffValue, SixGrades) {
  struct Case {
    CurrentStaffCounts staff;
    std::int32_t value;
  };
  const Case cases[] = {
      {{1, 0, 0, 0, 0, 0}, 6},
      {{0, 1, 0, 0, 0, 0}, 5},
      {{0, 0, 1, 0, 0, 0}, 4},
      {{0, 0, 0, 1, 0, 0}, 3},
      {{0, 0, 0, 0, 1, 0}, 2},
      {{0, 0, 0, 0, 0, 1}, 1},
      {{2, 3, 1, 4, 5, 7}, 12 + 15 + 4 + 12 + 10 + 7},
      {{kInt32Max, kInt32Max, 0, 0, 0, 0}, kInt32Max},
      {{kInt32Min, 0, 0, 0, 0, 0}, kInt32Min},
  };
  for (const auto& c : cases) {
    // Only the first count is streamed, which is enough to name the row for most cases.
    EXPECT_EQ(CurrentStaffValue(c.staff), c.value) << c.staff.grade1Lecture;
  }
}

// The rows fit trunc((4 × Z1 + Z2) / 5). The first gives (4 × 981 + 1,090) / 5 = 5,014 / 5 =
// 1002.8 → 1002, and zero staff with zero prime average gives (4 × 510 + 241) / 5 = 456.2 → 456.
TEST(CalcCurrentZ, StaffAndPrimeContractParts) {
  struct Case {
    std::int32_t staffValue, primeAverage, z;
    NextStep next;
  };
  const Case cases[] = {
      {58, 498'977, 1002, 7},  // 57期 電気: Z1 981, Z2 1090
      {62, 688'475, 1028, 3},  // 58期 電気: Z1 998, Z2 1152
      {20, 0, 656, 10},        // 58期 管: Z1 760, Z2 241
      {0, 13'876, 529, 5},     // 58期 電気通信: Z1 510, Z2 609
      {0, 0, 456, 5},          // the lowest published Z
      {15'500, 100'000'000, 2441, 0},
      {kInt32Max, kInt32Max, 2441, 0},
      {-1, 0, 241 / 5, std::nullopt},  // a negative staff value: Z1 0, as in 2008
      // A negative prime average: Z2 has no floor and Z truncates toward zero.
      {0, -1'000'000, -6363, 5},  // (2040 − 33,859) / 5 = −6363.8
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.staffValue) + " / " + std::to_string(c.primeAverage));
    // Both the score and the next step are compared, so the negative staff row must also report no
    // next step at all.
    EXPECT_EQ(CalcCurrentZ(c.staffValue, c.primeAverage), (TableScore{c.z, c.next}));
  }
}

// The sum is kept in exact hundredths, then one half is added and the result truncated toward
// zero. So −1.05 becomes −0.55 → 0, and −1.95 becomes −1.45 → −1. The kInt32Min row needs the sum
// held wider than 32 bits.
TEST(CalcCurrentP, ExactHundredthsRoundedHalfUp) {
  struct Case {
    std::int32_t x1, x2, y, z, w, p;
  };
  const Case cases[] = {
      {578, 1507, 612, 883, 1052, 872},  // 871.50 (871.4999… in doubles)
      {605, 593, 1060, 655, 1026, 770},  // 769.85
      {700, 800, 775, 707, 500, 702},
      {0, 0, 0, 0, 0, 0},
      // Negative sums as the 2008 "add one half, then truncate" does them.
      {0, 0, 0, 0, -10, -1},  // −1.50
      {0, 0, 0, 0, -13, -1},  // −1.95
      {0, 0, 0, 0, -7, 0},    // −1.05
      {0, 0, 0, 0, -3, 0},    // −0.45
      {kInt32Max, kInt32Max, kInt32Max, kInt32Max, kInt32Max, kInt32Max},
      {kInt32Min, kInt32Min, kInt32Min, kInt32Min, kInt32Min, kInt32Min + 1},  // … .5 up
  };
  for (const auto& c : cases) {
    // All five inputs are streamed to identify the row.
    EXPECT_EQ(CalcCurrentP(c.x1, c.x2, c.y, c.z, c.w), c.p)
        << c.x1 << " " << c.x2 << " " << c.y << " " << c.z << " " << c.w;
  }
  // The weights are a parameter.
  EXPECT_EQ(CalcCurrentP(578, 1507, 612, 883, 1052, PWeights{100, 0, 0, 0, 0}), 578);
  // The weights are in hundredths, so 5 × 1 × 0.10 = 0.50, which rounds up to 1; the weight of 100
  // on X1 above returns X1 unchanged.
  EXPECT_EQ(CalcCurrentP(1, 1, 1, 1, 1, PWeights{10, 10, 10, 10, 10}), 1);  // 0.50
}

}  // namespace
}  // namespace ktr
