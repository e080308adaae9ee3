// The social score W and its parts.
#include <gtest/gtest.h>

#include <string>

#include "scoring/arithmetic.h"
#include "scoring/rules.h"
#include "scoring/staff_social_scores.h"

namespace ktr {
namespace {

// Item codes as stored: 0 for 有, 1 for 無, and -1 when no button was chosen, which the W1 cases
// count as neither.
constexpr std::int32_t Y = 0;   // 有
constexpr std::int32_t N = 1;   // 無
constexpr std::int32_t U = -1;  // no button chosen (only from a file)

// Eleven items, all 無: the baseline the tests change one field at a time.
SocialItems AllNo() { return {N, N, N, N, N, N, N, N, N, N, N}; }

TEST(CalcW1, WelfareItems) {
  struct Case {
    SocialItems s;
    std::int32_t w1;
  };
  const Case cases[] = {
      {SocialItems{}, 45},  // a new record: the first five are 有
      {AllNo(), -60},
      {{U, U, U, U, U, N, N, N, N, N, N}, 0},  // neither 有 nor 無
      {{N, Y, Y, N, N, N, N, N, N, N, N}, -15},
      {{Y, N, N, Y, Y, N, N, N, N, N, N}, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(CalcW1(Rules2008(), c.s), c.w1);
}

TEST(CalcW2, YearsInBusiness) {
  // Points rise by 2 for each year past 5 (6 gives 2, 20 gives 30, 34 gives 58) and stop at 60
  // from 35 years; zero, negative and extreme years stay in that range.
  const std::pair<std::int32_t, std::int32_t> cases[] = {
      {kInt32Min, 0}, {-3, 0},  {0, 0},   {5, 0},   {6, 2},
      {20, 30},       {34, 58}, {35, 60}, {99, 60}, {kInt32Max, 60},
  };
  for (const auto& [years, w2] : cases)
    EXPECT_EQ(CalcW2(Rules2008(), SocialItems{}, years), w2) << years;
}

TEST(CalcW3W4, AgreementAndDispositions) {
  SocialItems s = AllNo();
  EXPECT_EQ(CalcW3(Rules2008(), s), 0);
  EXPECT_EQ(CalcW4(Rules2008(), s), 0);
  s.disasterAgreement = Y;
  s.instructionOrder = Y;
  EXPECT_EQ(CalcW3(Rules2008(), s), 15);
  EXPECT_EQ(CalcW4(Rules2008(), s), -15);
  s.businessSuspension = Y;  // the suspension outweighs the order
  // The heavier disposition is taken rather than both being summed, so the result is -30, not -45.
  EXPECT_EQ(CalcW4(Rules2008(), s), -30);
}

TEST(CalcW5, AuditLadder) {
  struct Case {
    std::int32_t internal, advisor, auditor, points;
  };
  // Only the highest rung counts (internal audit 2, accounting advisor 10, auditor 20): all three
  // give 20, not 32. Size and staff are zero here, so only the audit part is tested.
  const Case cases[] = {
      {N, N, N, 0}, {Y, N, N, 2}, {Y, Y, N, 10}, {N, Y, N, 10}, {Y, Y, Y, 20}, {N, N, Y, 20},
  };
  for (const auto& c : cases) {
    SocialItems s = AllNo();
    s.internalAudit = c.internal;
    s.accountingAdvisor = c.advisor;
    s.accountingAuditor = c.auditor;
    EXPECT_EQ(CalcW5(Rules2008(), s, 0, 0, 0).score, c.points);
  }
}

TEST(CalcW5, AccountantPointsBySize) {
  struct Case {
    std::int64_t totalAverage;
    std::int32_t accountants, bookkeepers;
    std::int32_t points;
    NextStep next;
  };
  // By the cases' numbers, d is the total divided by 100,000 and truncated, v is 10 per accountant
  // plus 4 per bookkeeper (1 and 1 give 14), and next is how much more v reaches the next level, 0
  // at the top; the last case shows maximal counts still reach the top.
  const Case cases[] = {
      {60'000'000, 10, 0, 6, 8},   // d = 600, v = 100: 72 ≤ v < 108
      {59'999'999, 10, 0, 10, 0},  // d = 599: 88 is the highest level there
      {60'000'000, 0, 0, 0, 28},   // below the lowest level
      {60'000'000, 14, 0, 10, 0},
      {500'000, 0, 2, 8, 4},  // d = 5, v = 8
      {500'000, 0, 1, 6, 4},  // v = 4
      {500'000, 0, 0, 0, 2},
      {500'000, 1, 1, 10, 0},  // v = 14
      {99'999, 0, 1, 10, 0},   // d = 0: v ≥ 4
      {0, 0, 0, 0, 2},
      {-5'000'000, 0, 1, 10, 0},  // a negative total is the smallest size
      {100'000, 0, 0, 0, 2},      // d = 1
      {1'000'000, 0, 1, 2, 4},    // d = 10, v = 4: the lowest level
      {kInt32Max * 32LL, kInt32Max, kInt32Max, 10, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.totalAverage) + " / " + std::to_string(c.accountants) + " / " +
                 std::to_string(c.bookkeepers));
    EXPECT_EQ(CalcW5(Rules2008(), AllNo(), c.totalAverage, c.accountants, c.bookkeepers),
              (TableScore{c.points, c.next}));
  }
}

TEST(AccountantTable, EachLevelHoldsUpToTheNext) {
  for (const AccountantRow& row : kAccountantTable) {
    const std::int64_t size = row.sizeFrom == kSmallestSize ? 0 : row.sizeFrom;
    for (int i = 0; i < row.levelCount; ++i) {
      const Level& level = row.levels[static_cast<std::size_t>(i)];
      SCOPED_TRACE("size " + std::to_string(size) + " level " + std::to_string(level.from));
      // Levels are listed highest first, so the next level up is the previous entry; the expected
      // step is the distance from this level's start up to it, and 0 for the top level.
      const std::int32_t next = i == 0 ? 0 : row.levels[static_cast<std::size_t>(i) - 1].from;
      EXPECT_EQ(LookUpAccountantPoints(kAccountantTable, size, level.from),
                (TableScore{level.points, i == 0 ? 0 : next - level.from}));
      if (i > 0) {
        // Just below the next level the points are still this level's.
        EXPECT_EQ(LookUpAccountantPoints(kAccountantTable, size, next - 1).score, level.points);
      }
      const std::int32_t below =
          i + 1 < row.levelCount ? row.levels[static_cast<std::size_t>(i) + 1].points : 0;
      // One below a level's start scores the next lower level, or 0 below the lowest.
      EXPECT_EQ(LookUpAccountantPoints(kAccountantTable, size, level.from - 1).score, below);
    }
  }
}

TEST(CalcW6, ResearchCostNeedsAnAuditor) {
  SocialItems s = AllNo();
  EXPECT_EQ(CalcW6(Rules2008(), s, 100'000'000), 0);
  s.accountingAuditor = Y;
  // Without an auditor even a large cost scores 0; with one, 50,000 earns the first point,
  // 1,900,000 gives 20, and from 10,000,000 the score stops at 25.
  const std::pair<double, std::int32_t> cases[] = {
      {100'000'000, 25}, {10'000'000, 25}, {9'999'999, 24}, {49'999, 0}, {50'000, 1}, {0, 0},
      {-50'000, 0},      {1'900'000, 20},  {1'899'999, 19},
  };
  for (const auto& [cost, points] : cases) EXPECT_EQ(CalcW6(Rules2008(), s, cost), points) << cost;
}

TEST(ResearchBands, EveryBoundBelongsToItsBand) {
  SocialItems s = AllNo();
  s.accountingAuditor = Y;
  for (std::size_t i = 0; i < kResearchBands.size(); ++i) {
    // A band's from is in units of 10,000; each bound must score its band, one below must score
    // the band beneath or 0, and adjacent bands differ by exactly one point.
    const double cost = kResearchBands[i].from * 10'000;
    const std::int32_t below = i + 1 < kResearchBands.size() ? kResearchBands[i + 1].points : 0;
    EXPECT_EQ(CalcW6(Rules2008(), s, cost), kResearchBands[i].points) << cost;
    EXPECT_EQ(CalcW6(Rules2008(), s, cost - 1), below) << cost - 1;
    if (i > 0) {
      EXPECT_EQ(kResearchBands[i].points + 1, kResearchBands[i - 1].points);
    }
  }
}

TEST(CalcW, TenTimesTheSumNeverNegative) {
  // W is ten times the sum of its six parts, floored at 0: 45+60+15+0+30+25 = 175 gives 1750, and
  // -60+2+59 = 1 gives 10.
  EXPECT_EQ(CalcW(Rules2008(), {-60, 0, 0, 0, 0, 0}), 0);  // all 無, no years, no accountants
  EXPECT_EQ(CalcW(Rules2008(), {-60, 60, 0, 0, 0, 0}), 0);
  EXPECT_EQ(CalcW(Rules2008(), {45, 60, 15, 0, 30, 25}), 1750);
  EXPECT_EQ(CalcW(Rules2008(), {-60, 0, 0, -30, 0, 0}), 0);
  EXPECT_EQ(CalcW(Rules2008(), {-60, 2, 0, 0, 0, 59}), 10);
}

TEST(StaffValue, WeightedSumFormedWide) {
  // By the cases the weights are 5, 6, 3, 2 and 1; the sum is formed in a wider type and clamped
  // to the int32 range, so all maximal gives kInt32Max and five times kInt32Min gives kInt32Min.
  EXPECT_EQ(StaffValue(Rules2008(), {1, 1, 0, 0, 0}), 11);
  EXPECT_EQ(StaffValue(Rules2008(), {1, 2, 3, 4, 5}), 5 + 12 + 9 + 8 + 5);
  EXPECT_EQ(StaffValue(Rules2008(), {kInt32Max, kInt32Max, kInt32Max, kInt32Max, kInt32Max}),
            kInt32Max);
  EXPECT_EQ(StaffValue(Rules2008(), {kInt32Min, 0, 0, 0, 0}), kInt32Min);
  EXPECT_EQ(StaffValue(Rules2008(), {-1, 0, 0, 0, 0}), -5);
}

}  // namespace
}  // namespace ktr
