// The score tables: every pair of adjacent rows meets, and the lookups hand
// back the right row and next step at and around the bounds.
#include "scoring/table_lookup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "scoring/arithmetic.h"
#include "scoring/rules.h"
#include "scoring/scale_scores.h"
#include "scoring/staff_social_scores.h"

namespace ktr {
namespace {

// The unrounded value of one row's formula at amount a (thousand yen).
double RowValue(const AmountTable& t, const LinearRow& r, double a) {
  const double slope = a * r.multiplier / (static_cast<double>(r.divisor) * t.divisorScale);
  return t.truncateBeforeConstant ? std::trunc(slope) + r.constant : slope + r.constant;
}

struct NamedTable {
  const char* name;
  const AmountTable* table;
};

TEST(AmountTables, AdjacentRowsMeetAtEveryBound) {
  for (const auto& [name, t] : {NamedTable{"X1", &kX1Table}, NamedTable{"X21", &kX21Table},
                                NamedTable{"X22", &kX22Table}, NamedTable{"Z2", &kZ2Table}}) {
    const auto rows = t->rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const std::int32_t upper = i == 0 ? t->topFrom : rows[i - 1].from;
      const double a = 1000.0 * upper;
      // From below: this row's formula at its upper bound; from above: what
      // the table gives there (the row above, or the top value).
      const auto fromBelow = static_cast<std::int32_t>(std::trunc(RowValue(*t, rows[i], a)));
      SCOPED_TRACE(std::string(name) + " row " + std::to_string(i + 1));
      EXPECT_EQ(fromBelow, LookUpAmount(*t, static_cast<std::int64_t>(a)).score);
      EXPECT_LT(rows[i].from, upper);
      // The row's own lower bound belongs to it.
      const TableScore at = LookUpAmount(*t, 1000LL * rows[i].from);
      EXPECT_EQ(at.score, static_cast<std::int32_t>(
                              std::trunc(RowValue(*t, rows[i], 1000.0 * rows[i].from))));
      EXPECT_EQ(at.nextStep, std::optional<std::int32_t>(1000 * upper));
    }
  }
}

TEST(StaffTable, AdjacentRowsMeetUpToTheTruncation) {
  const auto rows = kZ1Table.rows;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::int32_t upper = i == 0 ? kZ1Table.topFrom : rows[i - 1].from;
    const std::int32_t fromBelow = rows[i].multiplier * upper / rows[i].divisor + rows[i].constant;
    SCOPED_TRACE("Z1 row " + std::to_string(i + 1));
    EXPECT_NEAR(fromBelow, LookUpStaff(kZ1Table, upper).score, 1);
    EXPECT_EQ(LookUpStaff(kZ1Table, rows[i].from).nextStep, upper - rows[i].from);
  }
}

struct AmountCase {
  std::int32_t amount;
  std::int32_t score;
  NextStep next;
};

TEST(CalcX1, ScoresAndNextSteps) {
  const AmountCase cases[] = {
      {0, 390, 10'000},
      {9'999, 518, 10'000},
      {10'000, 519, 12'000},
      {-999, 377, 10'000},
      {-1000, 0, std::nullopt},
      {kInt32Min, 0, std::nullopt},
      {99'999'999, 2267, 100'000'000},
      {100'000'000, 2268, 0},
      {kInt32Max, 2268, 0},
      {85'000'000, 2184, 100'000'000},
      {65'000'000, 2081, 80'000'000},
      {150'000, 743, 200'000},
      {80'000'000, 2156, 100'000'000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    EXPECT_EQ(CalcX1(Rules2008(), c.amount), (TableScore{c.score, c.next}));
  }
}

TEST(CalcX21, ScoresAndNextSteps) {
  const AmountCase cases[] = {
      {0, 361, 10'000},
      {-999, 338, 10'000},  // −999 / 1000 truncates to 0: still the bottom row
      {-1000, 361, std::nullopt},
      {kInt32Min, 361, std::nullopt},
      {10'000, 584, 12'000},
      {9'999, 583, 10'000},
      {300'000'000, 2114, 0},
      {kInt32Max, 2114, 0},
      {299'999'999, 2113, 300'000'000},
      {45'000'000, 1559, 50'000'000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    EXPECT_EQ(CalcX21(Rules2008(), c.amount), (TableScore{c.score, c.next}));
  }
}

TEST(CalcX22, AveragesFourAmountsThenLooksUp) {
  struct Case {
    std::int64_t opCurrent, opPrevious, depCurrent, depPrevious;
    std::int32_t x22;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 547},
      {-999, -999, 0, 0, 539},            // average −999
      {-1000, -1000, 0, 0, 547},          // average −1000: below the table
      {1, 0, 0, 0, 547},                  // the sum 1 halves to 0
      {10'000, 10'000, 0, 0, 625},        // 10 million yen from either side
      {5'000, 5'000, 4'999, 5'000, 624},  // average 9,999
      {30'000'000, 30'000'000, 0, 0, 2447},
      // Four amounts at the 32-bit limits: the sum is formed wide.
      {kInt32Max, kInt32Max, kInt32Max, kInt32Max, 2447},
      {kInt32Min, kInt32Min, kInt32Min, kInt32Min, 547},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.opCurrent);
    EXPECT_EQ(CalcX22(Rules2008(), c.opCurrent, c.opPrevious, c.depCurrent, c.depPrevious), c.x22);
  }
}

TEST(CalcX2, MeanWithinItsRange) {
  struct Case {
    std::int32_t x21, x22, x2;
  };
  const Case cases[] = {
      {2114, 2447, 2280},
      {361, 547, 454},
      {338, 539, 454},
      {700, 701, 700},
      {2114, 2114, 2114},
      {kInt32Max, kInt32Max, 2280},
      {kInt32Min, kInt32Min, 454},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CalcX2(Rules2008(), c.x21, c.x22), c.x2) << c.x21 << " " << c.x22;
}

std::int32_t TruncZ(std::int32_t z1, std::int32_t z2) {
  return static_cast<std::int32_t>(0.8 * z1 + 0.2 * z2);
}

TEST(CalcZ, StaffAndPrimeContractParts) {
  struct Case {
    std::int32_t staffValue, primeAverage, z;
    NextStep next;
  };
  // Z2 alone shows through as trunc(0.8 × Z1 + 0.2 × Z2) with Z1 fixed.
  const Case cases[] = {
      {11, 500'000, 707, 4},  // Z1 647, Z2 949
      {15'500, 0, TruncZ(2335, 210), 0},
      {15'499, 0, TruncZ(2334, 210), 1},
      {0, 0, TruncZ(510, 210), 5},
      {-1, 0, TruncZ(0, 210), std::nullopt},
      {0, 9'999, TruncZ(510, 505), 5},
      {0, 10'000, TruncZ(510, 506), 5},
      {0, 100'000'000, TruncZ(510, 2491), 5},
      {0, 80'000'000, TruncZ(510, 2388), 5},
      {kInt32Max, kInt32Max, TruncZ(2335, 2491), 0},
      // The bottom formula of Z2 has no floor.
      {0, kInt32Min, TruncZ(510, 210 + static_cast<std::int32_t>(296.0 * kInt32Min / 10'000)), 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.staffValue) + " / " + std::to_string(c.primeAverage));
    EXPECT_EQ(CalcZ(Rules2008(), c.staffValue, c.primeAverage), (TableScore{c.z, c.next}));
  }
}

}  // namespace
}  // namespace ktr
