// The shared what-if machinery: the search loop, the P-increase rule, the
// money of a percentage and the ends of the indicator ranges.
#include "advice/what_if.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace ktr {
namespace {

TEST(WhatIfSearch, AcceptsAtMostNinetyNineIncrements) {
  // deltaP reaches the target first at increment `reachedAt`.
  struct Case {
    WhatIfSearch search;
    int reachedAt;
    bool found;
  };
  const Case cases[] = {
      {{10, 2, PIncrease::Points(1)}, 0, true},       {{10, 2, PIncrease::Points(1)}, 1, true},
      {{10, 2, PIncrease::Points(1)}, 99, true},      {{10, 2, PIncrease::Points(1)}, 100, false},
      {{10, 2, PIncrease::Points(1)}, 150, false},    {{0.5, 0.1, PIncrease::Points(1)}, 99, true},
      {{0.5, 0.1, PIncrease::Points(1)}, 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reachedAt);
    int evaluated = 0;
    const SearchResult r = RunWhatIfSearch(c.search, [&](double, WhatIf& w) {
      w.deltaP = evaluated++ >= c.reachedAt ? c.search.targetDeltaP
                                            : c.search.targetDeltaP + PIncrease{-1};
      return true;
    });
    EXPECT_EQ(r.found, c.found);
    if (c.found) {
      EXPECT_EQ(r.increments, c.reachedAt);
      EXPECT_NEAR(r.percent, c.search.startPercent + c.reachedAt * c.search.stepPercent, 1e-9);
    }
    // The 100th increment is never evaluated: its success would be discarded.
    EXPECT_LE(evaluated, kMaxAcceptedIncrements + 1);
  }
}

TEST(WhatIfSearch, PercentagesAreAccumulatedByRepeatedAddition) {
  std::vector<double> seen;
  RunWhatIfSearch(WhatIfSearch{0.5, 0.1, PIncrease::Points(1)}, [&](double p, WhatIf&) {
    seen.push_back(p);
    return seen.size() < 4;
  });
  double p = 0.5;
  ASSERT_EQ(seen.size(), 4u);
  for (double s : seen) {
    EXPECT_EQ(s, p);  // exactly, not start + n × step
    p += 0.1;
  }
}

TEST(WhatIfSearch, AnEvaluationThatRunsOutEndsWithoutResult) {
  int evaluated = 0;
  const SearchResult r =
      RunWhatIfSearch(WhatIfSearch{10, 2, PIncrease::Points(1)}, [&](double p, WhatIf& w) {
        ++evaluated;
        w.deltaP = PIncrease::Points(
            p >= 14 ? 5 : 0);  // would succeed, but the amount has run out at 14 %
        return p < 14;
      });
  EXPECT_FALSE(r.found);
  EXPECT_EQ(evaluated, 3);
}

TEST(WhatIfRules, DeltaPWeighsEachPartialScoreLikeP) {
  struct Case {
    PartialScoreIncrease d;
    std::int64_t hundredths;
  };
  const Case cases[] = {
      {{.y = 5}, 100},
      {{.x1 = 4}, 100},
      {{.x2 = 20}, 300},
      {{.z = -8}, -200},
      {{.w = 10}, 150},
      {{.x1 = 4, .x2 = 20, .y = 5, .w = -10}, 350},
      {{}, 0},
      // Sums a double would miss by a hair: 27 × 0.15 and 0.4 − 0.3.
      {{.x2 = 27}, 405},
      {{.y = 2, .w = -2}, 10},
      {{.x1 = 1, .x2 = 1, .y = 1, .z = 1, .w = 1}, 100},
  };
  for (const Case& c : cases) EXPECT_EQ(DeltaP(Rules2008(), c.d).hundredths, c.hundredths);
}

TEST(WhatIfRules, PercentOfAnAmountRoundsHalfUpTowardZero) {
  struct Case {
    std::int64_t base;
    double percent;
    std::int64_t amount;
  };
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  const Case cases[] = {
      {1'000'000, 0.5, 5'000},  // the first step of the profitability page
      {10, 0.3, 0},             // 0.03 + 0.5 truncates to 0
      {10, 5.0, 1},
      {-1'000, 20, -199},          // −199.5 truncates toward zero
      {kMax, 218, 4'681'514'350},  // beyond 32 bits, kept whole
      {0, 50, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(PercentOfAmount(c.base, c.percent), c.amount) << c.base;
}

TEST(WhatIfRules, WorstAndBestEndsOfEachIndicator) {
  // x1 and x2: smaller is better.
  const double worst[] = {5.1, 18.0, 6.5, -8.5, -76.5, -68.6, -10.0, -3.0};
  const double best[] = {-0.3, 0.9, 63.6, 5.1, 350.0, 68.5, 15.0, 100.0};
  for (int i = 0; i < kIndicatorCount; ++i) {
    EXPECT_EQ(WorstIndicatorValue(Rules2008(), Indicator(i)), worst[i]) << i;
    EXPECT_EQ(BestIndicatorValue(Rules2008(), Indicator(i)), best[i]) << i;
  }
}

TEST(WhatIfRules, FinishingATrialComparesYWithTheSheet) {
  ScoreSheet sheet;
  sheet.indicators = {1.0, 6.0, 20.0, 2.0, 80.0, 25.0, 1.0, 1.0};
  sheet.y = CalcY(Rules2008(), sheet.indicators);
  WhatIf w = StartWhatIf(sheet);
  EXPECT_EQ(w.whatIfIndicators, sheet.indicators);
  FinishYWhatIf(w, sheet);
  EXPECT_EQ(w.deltaP, PIncrease{});
  w.whatIfIndicators[kOrdinaryProfitToSales] = 5.1;
  FinishYWhatIf(w, sheet);
  EXPECT_EQ(w.deltaP.hundredths, (w.whatIfY - sheet.y) * 20);
  EXPECT_GT(w.whatIfY, sheet.y);
}

}  // namespace
}  // namespace ktr
