// The completed-work (X1) and prime-contract (Z2) tables of today's rule
// sets: adjacent rows meet, the ends and negative averages behave as under
// 2008, and amounts with published points score those points.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "scoring/arithmetic.h"
#include "scoring/rules.h"
#include "scoring/scale_scores.h"
#include "scoring/table_lookup.h"

namespace ktr {
namespace {

const std::array<const Rules*, 2> kTodaysRules{&RulesReiwa5(), &RulesReiwa8()};

// The unrounded value of one row's formula at amount a (thousand yen).
double RowValue(const AmountTable& t, const LinearRow& r, double a) {
  const double slope = a * r.multiplier / (static_cast<double>(r.divisor) * t.divisorScale);
  return t.truncateBeforeConstant ? std::trunc(slope) + r.constant : slope + r.constant;
}

struct NamedTable {
  std::string name;
  const AmountTable* table;
};

TEST(ReiwaAmountTables, AdjacentRowsMeetAtEveryBound) {
  for (const Rules* rules : kTodaysRules) {
    for (const auto& [name, t] :
         {NamedTable{"X1", rules->x1Table}, NamedTable{"Z2", rules->z2Table}}) {
      const auto rows = t->rows;
      ASSERT_EQ(rows.size(), 41u);  // 42 区分 with the top
      EXPECT_EQ(rows.back().from, 0);
      for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::int32_t upper = i == 0 ? t->topFrom : rows[i - 1].from;
        const double a = 1000.0 * upper;
        SCOPED_TRACE(std::string(rules->key) + " " + name + " row " + std::to_string(i + 1));
        // This row's formula at its upper bound gives what the table gives
        // there (the row above, or the top value).
        EXPECT_EQ(static_cast<std::int32_t>(std::trunc(RowValue(*t, rows[i], a))),
                  LookUpAmount(*t, static_cast<std::int64_t>(a)).score);
        EXPECT_LT(rows[i].from, upper);
        const TableScore at = LookUpAmount(*t, 1000LL * rows[i].from);
        EXPECT_EQ(at.score, static_cast<std::int32_t>(
                                std::trunc(RowValue(*t, rows[i], 1000.0 * rows[i].from))));
        EXPECT_EQ(at.nextStep, std::optional<std::int32_t>(1000 * upper));
      }
    }
  }
}

struct AmountCase {
  std::int32_t amount;
  std::int32_t score;
  NextStep next;
};

TEST(ReiwaX1, EndsAndNegativeAverages) {
  const AmountCase cases[] = {
      {0, 397, 10'000},         {9'999, 527, 10'000},         {10'000, 528, 12'000},
      {-999, 383, 10'000},  // −999 / 1000 truncates to 0: still the bottom row
      {-1000, 0, std::nullopt}, {kInt32Min, 0, std::nullopt}, {99'999'999, 2308, 100'000'000},
      {100'000'000, 2309, 0},   {kInt32Max, 2309, 0},
  };
  for (const Rules* rules : kTodaysRules) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(rules->key) + " " + std::to_string(c.amount));
      EXPECT_EQ(CalcX1(*rules, c.amount), (TableScore{c.score, c.next}));
    }
  }
}

TEST(ReiwaX1, PublishedPoints) {
  const std::pair<std::int32_t, std::int32_t> cases[] = {
      {98'000, 708},
      {99'000, 709},
      {100'000, 711},  // 9,800万, 9,900万, 1億
      {993'647, 1004},
      {969'957, 1000},
      {11'000, 533},
      {10'000'000, 1475},
      {900'000, 987},       // 100億, 9億
      {100'000'000, 2309},  // 1000億
      // A real company's notices, per work type.
      {962'280, 998},
      {44'167, 633},
      {3'000, 436},  // 57期
      {1'375'760, 1067},
      {1'685, 419},
      {13'876, 547},
      {921, 409},  // 58期
  };
  for (const Rules* rules : kTodaysRules) {
    for (const auto& [amount, x1] : cases) {
      EXPECT_EQ(CalcX1(*rules, amount).score, x1) << rules->key << " " << amount;
    }
  }
}

TEST(ReiwaZ2Table, EndsAndPublishedPoints) {
  const std::pair<std::int32_t, std::int32_t> cases[] = {
      {0, 241},
      {9'999, 241 + 340},
      {10'000, 582},
      {100'000'000, 2865},
      {kInt32Max, 2865},
      // As in 2008 the bottom formula goes on below 0, truncated before the
      // constant.
      {-999, 241 - 34},
      {-1'000'000, 241 - 34'100},
      {10'451, 585},
      {21'085, 649},
      {498'977, 1090},  // 57期 電気
      {688'475, 1152},  // 58期 電気
      {13'876, 609},    // 58期 電気通信
  };
  for (const Rules* rules : kTodaysRules) {
    for (const auto& [amount, z2] : cases) {
      EXPECT_EQ(LookUpAmount(*rules->z2Table, amount).score, z2) << rules->key << " " << amount;
    }
  }
}

}  // namespace
}  // namespace ktr
