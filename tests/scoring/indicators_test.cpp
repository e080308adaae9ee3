// The eight business-condition indicators and Y.
#include "scoring/indicators.h"

#include <gtest/gtest.h>

#include <array>

#include "scoring/arithmetic.h"

namespace ktr {
namespace {

using Indicators = std::array<double, kIndicatorCount>;

TEST(Indicators, ZeroDivisorsGiveTheWorstValue) {
  EXPECT_DOUBLE_EQ(CalcNetInterestRatio(5'000, 1'000, 0), 5.1);
  EXPECT_DOUBLE_EQ(CalcDebtTurnoverPeriod(200'000, 100'000, 0), 18.0);
  EXPECT_DOUBLE_EQ(CalcOrdinaryProfitToSales(30'000, 0), -8.5);
  EXPECT_DOUBLE_EQ(CalcEquityToFixedAssets(250'000, 0), -76.5);
  EXPECT_DOUBLE_EQ(CalcEquityRatio(250'000, 0), -68.6);
  // x3 never divides by less than 30,000.
  EXPECT_DOUBLE_EQ(CalcGrossProfitToCapital(3'000, 20'000), 10.0);
  EXPECT_DOUBLE_EQ(CalcGrossProfitToCapital(3'000, -500'000), 10.0);
}

TEST(Indicators, AllInputsZero) {
  const Indicators x{CalcNetInterestRatio(0, 0, 0),        CalcDebtTurnoverPeriod(0, 0, 0),
                     CalcGrossProfitToCapital(0, 0),       CalcOrdinaryProfitToSales(0, 0),
                     CalcEquityToFixedAssets(0, 0),        CalcEquityRatio(0, 0),
                     CalcOperatingCashFlowIndicator(0, 0), CalcRetainedEarningsIndicator(0)};
  EXPECT_EQ(x, (Indicators{5.1, 18.0, 6.5, -8.5, -76.5, -68.6, 0, 0}));
  EXPECT_EQ(CalcY(x), -61);  // A = −3.85384 → −3.85
}

TEST(Indicators, WorkedCompany) {
  const Indicators x{CalcNetInterestRatio(5'000, 1'000, 1'000'000),
                     CalcDebtTurnoverPeriod(200'000, 100'000, 1'000'000),
                     CalcGrossProfitToCapital(150'000, (600'000 + 560'000) / 2),
                     CalcOrdinaryProfitToSales(30'000, 1'000'000),
                     CalcEquityToFixedAssets(250'000, 200'000),
                     CalcEquityRatio(250'000, 600'000),
                     CalcOperatingCashFlowIndicator(40'000, 30'000),
                     CalcRetainedEarningsIndicator(120'000)};
  EXPECT_EQ(x, (Indicators{0.4, 3.6, 25.862, 3.0, 125.0, 41.667, 0.35, 1.2}));
  EXPECT_EQ(CalcY(x), 775);  // A' = 1.15
}

TEST(Indicators, LimitsOfY) {
  // x1 and x2 weigh against Y: their worst is the upper limit.
  const auto& hi = kIndicatorUpper;
  const auto& lo = kIndicatorLower;
  EXPECT_EQ(CalcY(hi[0], hi[1], lo[2], lo[3], lo[4], lo[5], lo[6], lo[7]), -207);
  EXPECT_EQ(CalcY(lo[0], lo[1], hi[2], hi[3], hi[4], hi[5], hi[6], hi[7]), 1595);
}

TEST(Indicators, ClampAndRoundToThreeDecimals) {
  struct Case {
    double raw;
    int indicator;
    double expected;
  };
  const Case cases[] = {
      {350.0, 4, 350.0},    {350.0004, 4, 350.0},   {1e300, 4, 350.0},   {-1e300, 4, -76.5},
      {0.0015, 7, 0.002},   {-0.0015, 7, -0.002},   {0.00149, 7, 0.001}, {-0.00149, 7, -0.001},
      {41.6666, 5, 41.667}, {-41.6666, 5, -41.667},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(FinishIndicator(c.indicator, c.raw), c.expected) << c.raw;
  }
  EXPECT_DOUBLE_EQ(CalcEquityToFixedAssets(3'500'004, 1'000'000), 350.0);
  EXPECT_DOUBLE_EQ(CalcRetainedEarningsIndicator(-150), -0.002);
}

TEST(Indicators, ExtremeAmountsStayInRange) {
  // Differences and sums of 32-bit amounts are formed wide, so these clamp
  // instead of wrapping to the opposite sign.
  EXPECT_DOUBLE_EQ(CalcNetInterestRatio(kInt32Max, kInt32Min, 1), 5.1);
  EXPECT_DOUBLE_EQ(CalcNetInterestRatio(kInt32Min, kInt32Max, 1), -0.3);
  EXPECT_DOUBLE_EQ(CalcDebtTurnoverPeriod(kInt32Max, kInt32Max, 1), 18.0);
  EXPECT_DOUBLE_EQ(CalcDebtTurnoverPeriod(kInt32Min, kInt32Min, 1), 0.9);
  EXPECT_DOUBLE_EQ(CalcOperatingCashFlowIndicator(8LL * kInt32Max, 8LL * kInt32Max), 15.0);
  EXPECT_DOUBLE_EQ(CalcOperatingCashFlowIndicator(8LL * kInt32Min, 0), -10.0);
  EXPECT_DOUBLE_EQ(CalcRetainedEarningsIndicator(kInt32Max), 100.0);
}

TEST(Indicators, YRoundsAHalfAwayFromZero) {
  // A = 0.1906 + 0.0172 × x8: x8 = 0.5 gives A = 0.1992 → 0.20 → 616.46 → 616.
  EXPECT_EQ(CalcY(0, 0, 0, 0, 0, 0, 0, 0.5), 616);
  // All zero: A = 0.1906 → 0.19 → 614.787 → 615.
  EXPECT_EQ(CalcY(0, 0, 0, 0, 0, 0, 0, 0), 615);
}

}  // namespace
}  // namespace ktr
