// The eight business-condition indicators and Y.
#include "scoring/indicators.h"

#include <gtest/gtest.h>

#include <array>

#include "scoring/arithmetic.h"
#include "scoring/rules.h"

namespace ktr {
namespace {

using Indicators = std::array<double, kIndicatorCount>;

TEST(Indicators, ZeroDivisorsGiveTheWorstValue) {
  EXPECT_DOUBLE_EQ(CalcNetInterestRatio(Rules2008(), 5'000, 1'000, 0), 5.1);
  EXPECT_DOUBLE_EQ(CalcDebtTurnoverPeriod(Rules2008(), 200'000, 100'000, 0), 18.0);
  EXPECT_DOUBLE_EQ(CalcOrdinaryProfitToSales(Rules2008(), 30'000, 0), -8.5);
  EXPECT_DOUBLE_EQ(CalcEquityToFixedAssets(Rules2008(), 250'000, 0), -76.5);
  EXPECT_DOUBLE_EQ(CalcEquityRatio(Rules2008(), 250'000, 0), -68.6);
  // x3 never divides by less than 30,000.
  EXPECT_DOUBLE_EQ(CalcGrossProfitToCapital(Rules2008(), 3'000, 20'000), 10.0);
  // A negative average capital is also replaced by the 30,000 floor: 3,000 ÷ 30,000 × 100 = 10.0.
  EXPECT_DOUBLE_EQ(CalcGrossProfitToCapital(Rules2008(), 3'000, -500'000), 10.0);
}

TEST(Indicators, AllInputsZero) {
  const Indicators x{CalcNetInterestRatio(Rules2008(), 0, 0, 0),
                     CalcDebtTurnoverPeriod(Rules2008(), 0, 0, 0),
                     CalcGrossProfitToCapital(Rules2008(), 0, 0),
                     CalcOrdinaryProfitToSales(Rules2008(), 0, 0),
                     CalcEquityToFixedAssets(Rules2008(), 0, 0),
                     CalcEquityRatio(Rules2008(), 0, 0),
                     CalcOperatingCashFlowIndicator(Rules2008(), 0, 0),
                     CalcRetainedEarningsIndicator(Rules2008(), 0)};
  // x3's 0 ÷ 30,000 is clamped up to 6.5, while x7 and x8 with zero inputs stay 0.
  EXPECT_EQ(x, (Indicators{5.1, 18.0, 6.5, -8.5, -76.5, -68.6, 0, 0}));
  EXPECT_EQ(CalcY(Rules2008(), x), -61);  // A = −3.85384 → −3.85
}

TEST(Indicators, WorkedCompany) {
  const Indicators x{CalcNetInterestRatio(Rules2008(), 5'000, 1'000, 1'000'000),
                     CalcDebtTurnoverPeriod(Rules2008(), 200'000, 100'000, 1'000'000),
                     CalcGrossProfitToCapital(Rules2008(), 150'000, (600'000 + 560'000) / 2),
                     CalcOrdinaryProfitToSales(Rules2008(), 30'000, 1'000'000),
                     CalcEquityToFixedAssets(Rules2008(), 250'000, 200'000),
                     CalcEquityRatio(Rules2008(), 250'000, 600'000),
                     CalcOperatingCashFlowIndicator(Rules2008(), 40'000, 30'000),
                     CalcRetainedEarningsIndicator(Rules2008(), 120'000)};
  // Traced: x1 = (5,000 − 1,000) ÷ 1,000,000 × 100 = 0.4; x2 = (200,000 + 100,000) ÷ (1,000,000 ÷
  // 12) = 3.6; x3 = 150,000 ÷ 580,000 × 100 = 25.862; x5 = 250,000 ÷ 200,000 × 100 = 125.0; x6 =
  // 250,000 ÷ 600,000 × 100 = 41.667.
  EXPECT_EQ(x, (Indicators{0.4, 3.6, 25.862, 3.0, 125.0, 41.667, 0.35, 1.2}));
  EXPECT_EQ(CalcY(Rules2008(), x), 775);  // A' = 1.15
}

TEST(Indicators, LimitsOfY) {
  // x1 and x2 weigh against Y: their worst is the upper limit.
  const auto& hi = Rules2008().indicatorUpper;
  const auto& lo = Rules2008().indicatorLower;
  EXPECT_EQ(CalcY(Rules2008(), {hi[0], hi[1], lo[2], lo[3], lo[4], lo[5], lo[6], lo[7]}), -207);
  EXPECT_EQ(CalcY(Rules2008(), {lo[0], lo[1], hi[2], hi[3], hi[4], hi[5], hi[6], hi[7]}), 1595);
}

TEST(Indicators, ClampAndRoundToThreeDecimals) {
  struct Case {
    double raw;
    Indicator indicator;
    double expected;
  };
  const Case cases[] = {
      {350.0, kEquityToFixedAssets, 350.0}, {350.0004, kEquityToFixedAssets, 350.0},
      {1e300, kEquityToFixedAssets, 350.0}, {-1e300, kEquityToFixedAssets, -76.5},
      {0.0015, kRetainedEarnings, 0.002},   {-0.0015, kRetainedEarnings, -0.002},
      {0.00149, kRetainedEarnings, 0.001},  {-0.00149, kRetainedEarnings, -0.001},
      {41.6666, kEquityRatio, 41.667},      {-41.6666, kEquityRatio, -41.667},
  };
  for (const auto& c : cases) {
    // FinishIndicator clamps to the indicator's limits and rounds to three decimals half away from
    // zero, so ±0.0015 become ±0.002 but ±0.00149 become ±0.001.
    EXPECT_DOUBLE_EQ(FinishIndicator(Rules2008(), c.indicator, c.raw), c.expected) << c.raw;
  }
  // 3,500,004 ÷ 1,000,000 × 100 = 350.0004, which finishes as 350.0.
  EXPECT_DOUBLE_EQ(CalcEquityToFixedAssets(Rules2008(), 3'500'004, 1'000'000), 350.0);
  // −150 ÷ 100,000 = −0.0015, rounded away from zero to −0.002.
  EXPECT_DOUBLE_EQ(CalcRetainedEarningsIndicator(Rules2008(), -150), -0.002);
}

TEST(Indicators, ExtremeAmountsStayInRange) {
  // Differences and sums of 32-bit amounts are formed wide, so these clamp
  // instead of wrapping to the opposite sign.
  EXPECT_DOUBLE_EQ(CalcNetInterestRatio(Rules2008(), kInt32Max, kInt32Min, 1), 5.1);
  // kInt32Min − kInt32Max is about −4.29e9 when formed wide, so the ratio clamps to the lower
  // limit −0.3.
  EXPECT_DOUBLE_EQ(CalcNetInterestRatio(Rules2008(), kInt32Min, kInt32Max, 1), -0.3);
  EXPECT_DOUBLE_EQ(CalcDebtTurnoverPeriod(Rules2008(), kInt32Max, kInt32Max, 1), 18.0);
  // Two kInt32Min summed stay negative and clamp to x2's lower limit 0.9.
  EXPECT_DOUBLE_EQ(CalcDebtTurnoverPeriod(Rules2008(), kInt32Min, kInt32Min, 1), 0.9);
  // 64-bit arguments eight times the 32-bit extremes still land on the clamp limits 15.0 and
  // −10.0.
  EXPECT_DOUBLE_EQ(CalcOperatingCashFlowIndicator(Rules2008(), 8LL * kInt32Max, 8LL * kInt32Max),
                   15.0);
  EXPECT_DOUBLE_EQ(CalcOperatingCashFlowIndicator(Rules2008(), 8LL * kInt32Min, 0), -10.0);
  EXPECT_DOUBLE_EQ(CalcRetainedEarningsIndicator(Rules2008(), kInt32Max), 100.0);
}

TEST(Indicators, YRoundsAHalfAwayFromZero) {
  // A = 0.1906 + 0.0172 × x8: x8 = 0.5 gives A = 0.1992 → 0.20 → 616.46 → 616.
  EXPECT_EQ(CalcY(Rules2008(), {0, 0, 0, 0, 0, 0, 0, 0.5}), 616);
  // All zero: A = 0.1906 → 0.19 → 614.787 → 615.
  EXPECT_EQ(CalcY(Rules2008(), {0, 0, 0, 0, 0, 0, 0, 0}), 615);
}

}  // namespace
}  // namespace ktr
