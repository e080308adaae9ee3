// Today's rule sets: the averages, X2 with negative amounts, the Y clamp,
// the six-grade staff value, Z and P in hundredths.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "scoring/arithmetic.h"
#include "scoring/indicators.h"
#include "scoring/rules.h"
#include "scoring/scale_scores.h"
#include "scoring/staff_social_scores.h"

namespace ktr {
namespace {

const std::array<const Rules*, 2> kTodaysRules{&RulesReiwa5(), &RulesReiwa8()};

TEST(ReiwaAverages, TwoYearRoundsTheRawSumHalfUp) {
  struct Case {
    std::int32_t current, previous, average;
  };
  const Case cases[] = {
      {3, 4, 4},  // 3.5
      {1, 2, 2},
      {2, 2, 2},
      {0, 0, 0},
      {-3, -4, -3},  // −3.5: the half goes up
      // Add one half, then truncate toward zero, as under 2008: a whole
      // negative average is not kept (−2 + 0.5 truncates to −1).
      {-2, -2, -1},
      {-1, 0, 0},
      {kInt32Max, kInt32Max, kInt32Max},
      {kInt32Min, kInt32Min, kInt32Min + 1},
      {kInt32Max, kInt32Min, 0},  // −0.5
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TwoPeriodAverage(c.current, c.previous), c.average) << c.current << " " << c.previous;
  }
}

TEST(ReiwaAverages, ThreeYearAveragesThePeriodsDirectly) {
  struct Case {
    std::int32_t current, previous, beforePrevious, average;
  };
  const Case cases[] = {
      {0, 1, 0, 0},  // 1/3; the 2008 form rounds the older average up first and gives 1
      {0, 1, 1, 1},  // 2/3
      {100, 100, 101, 100},
      {100, 101, 101, 101},
      {-1, -1, 0, 0},  // −2/3 + 1/2 truncates toward zero
      {-1, 0, 0, 0},   // −1/3
      {-2, -2, -2, -1},
      {kInt32Max, kInt32Max, kInt32Max, kInt32Max},
      {kInt32Min, kInt32Min, kInt32Min, kInt32Min + 1},
  };
  for (const Rules* rules : kTodaysRules) {
    for (const auto& c : cases) {
      EXPECT_EQ(ThreeYearAverage(*rules, c.current, c.previous, c.beforePrevious), c.average)
          << rules->key << " " << c.current << " " << c.previous << " " << c.beforePrevious;
    }
  }
  EXPECT_EQ(ThreeYearAverage(Rules2008(), 0, 1, 0), 1);  // the 2008 form, unchanged
}

TEST(ReiwaX2, NegativeAmountsCountAsZero) {
  struct Case {
    std::int32_t amount;
    std::int32_t x21;
    std::int32_t x22;
  };
  const Case cases[] = {
      {0, 361, 547},
      {-999, 361, 547},  // the 2008 tables alone give 338 and 539 (below)
      {-1000, 361, 547},
      {kInt32Min, 361, 547},
      {10'000, 584, 625},
      {30'000'000, 1467, 2447},
      {300'000'000, 2114, 2447},
      {kInt32Max, 2114, 2447},
  };
  for (const Rules* rules : kTodaysRules) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(rules->key) + " " + std::to_string(c.amount));
      EXPECT_EQ(CalcX21(*rules, c.amount).score, c.x21);
      // Two periods of the same profit average to it.
      EXPECT_EQ(CalcX22(*rules, c.amount, c.amount, 0, 0), c.x22);
    }
    EXPECT_EQ(CalcX21(*rules, -5'000).nextStep, NextStep(10'000));
    EXPECT_EQ(CalcX2(*rules, CalcX21(*rules, -1).score, CalcX22(*rules, -1, -1, 0, 0)), 454);
  }
  EXPECT_EQ(CalcX21(Rules2008(), -999).score, 338);
  EXPECT_EQ(CalcX22(Rules2008(), -999, -999, 0, 0), 539);
}

TEST(ReiwaX22, AverageProfitTruncatesTowardZeroAsIn2008) {
  struct Case {
    std::int64_t opCurrent, opPrevious, depCurrent, depPrevious;
    std::int32_t x22;
  };
  const Case cases[] = {
      {23'012, 10'247, 4'779, 4'934, 651},  // 57期: 21,486
      // 9,999.5 gives the 9,999 of the bottom row (624), not the 10,000 of
      // the next (625).
      {9'999, 10'000, 0, 0, 624},
      {10'000, 10'000, 0, 0, 625},
      {-3, 0, 0, 0, 547},
      // Four 32-bit amounts are summed wide.
      {kInt32Max, kInt32Max, kInt32Max, kInt32Max, 2447},
      {kInt32Min, kInt32Min, kInt32Min, kInt32Min, 547},
  };
  for (const Rules* rules : kTodaysRules) {
    for (const auto& c : cases) {
      EXPECT_EQ(CalcX22(*rules, c.opCurrent, c.opPrevious, c.depCurrent, c.depPrevious), c.x22)
          << rules->key << " " << c.opCurrent << " " << c.opPrevious;
    }
  }
}

using Indicators = std::array<double, kIndicatorCount>;

TEST(ReiwaY, WithinZeroAnd1595) {
  const Rules& r = Rules2008();
  Indicators worst{};
  Indicators best{};
  for (int i = 0; i < kIndicatorCount; ++i) {
    worst[static_cast<std::size_t>(i)] = WorstIndicatorValue(r, static_cast<Indicator>(i));
    best[static_cast<std::size_t>(i)] = BestIndicatorValue(r, static_cast<Indicator>(i));
  }
  struct Case {
    Indicators x;
    std::int32_t y2008;
    std::int32_t y;
  };
  const Case cases[] = {
      {worst, -207, 0},
      // A = −2.3715 − 0.9144 − 0.394685 + 0.1906 → −3.49: Y = −0.877 → −1.
      {{5.1, 18.0, 0, 0, 0, 0, -4.825, 0}, -1, 0},
      {{}, 615, 615},
      {{0.312, 5.867, 30.155, 1.867, 136.014, 34.068, 0.462, 2.436}, 772, 772},  // 57期
      {best, 1595, 1595},
      // Unclamped indicators carry Y beyond 32 bits; it saturates first.
      {{0, 0, 0, 0, 0, 0, 0, 1e12}, kInt32Max, 1595},
      {{0, 0, 0, 0, 0, 0, 0, -1e12}, kInt32Min, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.y2008);
    EXPECT_EQ(CalcY(Rules2008(), c.x), c.y2008);
    for (const Rules* rules : kTodaysRules) EXPECT_EQ(CalcY(*rules, c.x), c.y) << rules->key;
  }
}

TEST(ReiwaStaffValue, SixGrades) {
  struct Case {
    StaffCounts staff;
    std::int32_t value;
    std::int32_t value2008;
  };
  const Case cases[] = {
      {{.grade1Lecture = 1}, 6, 6},
      {{.grade1 = 1}, 5, 5},
      {{.assistant = 1}, 4, 0},  // 監理技術者補佐 counts only under today's rules
      {{.coreSkilled = 1}, 3, 3},
      {{.grade2 = 1}, 2, 2},
      {{.other = 1}, 1, 1},
      {{.grade1 = 3, .grade1Lecture = 2, .coreSkilled = 4, .grade2 = 5, .other = 7, .assistant = 1},
       12 + 15 + 4 + 12 + 10 + 7,
       12 + 15 + 12 + 10 + 7},
      {{.grade1 = kInt32Max, .grade1Lecture = kInt32Max}, kInt32Max, kInt32Max},
      {{.grade1Lecture = kInt32Min}, kInt32Min, kInt32Min},
      {{.assistant = kInt32Max}, kInt32Max, 0},
  };
  for (const auto& c : cases) {
    for (const Rules* rules : kTodaysRules) {
      EXPECT_EQ(StaffValue(*rules, c.staff), c.value) << rules->key << " " << c.value;
    }
    EXPECT_EQ(StaffValue(Rules2008(), c.staff), c.value2008) << c.value2008;
  }
}

TEST(ReiwaZ, StaffAndPrimeContractParts) {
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
      {0, -1'000'000, -6363, 5},  // 0.8 × 510 + 0.2 × −33,859 = −6363.8
  };
  for (const Rules* rules : kTodaysRules) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(rules->key) + " " + std::to_string(c.staffValue) + " / " +
                   std::to_string(c.primeAverage));
      EXPECT_EQ(CalcZ(*rules, c.staffValue, c.primeAverage), (TableScore{c.z, c.next}));
    }
  }
}

TEST(ReiwaP, ExactHundredthsRoundedHalfUp) {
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
  for (const Rules* rules : kTodaysRules) {
    for (const auto& c : cases) {
      EXPECT_EQ(CalcP(*rules, c.x1, c.x2, c.y, c.z, c.w), c.p)
          << rules->key << " " << c.x1 << " " << c.x2 << " " << c.y << " " << c.z << " " << c.w;
    }
  }
  // The weights are the rule set's.
  Rules x1Only = RulesReiwa5();
  x1Only.p = {100, 0, 0, 0, 0};
  EXPECT_EQ(CalcP(x1Only, 578, 1507, 612, 883, 1052), 578);
  Rules tenths = RulesReiwa5();
  tenths.p = {10, 10, 10, 10, 10};
  EXPECT_EQ(CalcP(tenths, 1, 1, 1, 1, 1), 1);  // 0.50
}

}  // namespace
}  // namespace ktr
