// The parts of the social score W under today's rule sets, item by item,
// and W itself.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "data/input_data.h"
#include "scoring/arithmetic.h"
#include "scoring/rules.h"
#include "scoring/staff_social_scores.h"

namespace ktr {
namespace {

// Y and N stand for the two radio choices and are passed unchanged into the choice fields of
// SocialItems, so every test here scores the same values a record read from a file would carry.
constexpr std::int32_t Y = kChoiceYes;
constexpr std::int32_t N = kChoiceNo;
// U is neither choice. The combined insurance case below expects it to score like Y, with no
// penalty under any rule set.
constexpr std::int32_t U = -1;  // no button chosen (only from a file)

const Rules& R5 = RulesReiwa5();
const Rules& R8 = RulesReiwa8();
const std::array<const Rules*, 2> kTodaysRules{&R5, &R8};

// Callers pass the negation of a 未加入 flag, so a case that sets employment to true turns into N and
// draws the penalty.
std::int32_t Choice(bool yes) { return yes ? Y : N; }

// A company that holds none of the items: enrolled in every insurance, no
// welfare plan, no agreement, no disposition, no audit.
SocialItems NoItems() {
  // Fields left alone keep their SocialItems defaults. Every test built on NoItems relies on those
  // defaults scoring 0 in each W part, since the all-false rows expect 0.
  SocialItems s;
  s.retirementMutualAid = s.retirementPlan = s.extraAccidentInsurance = N;
  s.disasterAgreement = N;
  return s;
}

TEST(ReiwaW1, InsuranceAndWelfareItems) {
  struct Case {
    bool employment, health, pension;  // 未加入
    bool mutualAid, plan, accident;
    std::int32_t reiwa5, reiwa8;
  };
  // Under 令和5年8月 each 未加入 costs 40, and it costs nothing under 令和8年7月. Each welfare item adds 15
  // under both. For example, the last row gives −40 + 15 + 15 = −10 against 0 + 30 = 30.
  const Case cases[] = {
      {false, false, false, false, false, false, 0, 0},
      {true, false, false, false, false, false, -40, 0},
      {false, true, true, false, false, false, -80, 0},
      {true, true, true, false, false, false, -120, 0},
      {false, true, false, false, false, false, -40, 0},
      {false, false, true, false, false, false, -40, 0},
      {false, false, false, true, false, false, 15, 15},
      {false, false, false, true, true, true, 45, 45},
      {true, false, false, true, true, false, -10, 30},
  };
  for (const auto& c : cases) {
    SocialItems s = NoItems();
    s.employmentInsurance = Choice(!c.employment);
    // ② and ③ entered apart.
    s.insuranceSplit = true;
    s.healthInsurance = Choice(!c.health);
    s.pensionInsurance = Choice(!c.pension);
    s.healthPensionInsurance = U;  // not read once they are apart
    s.retirementMutualAid = Choice(c.mutualAid);
    s.retirementPlan = Choice(c.plan);
    s.extraAccidentInsurance = Choice(c.accident);
    SCOPED_TRACE(std::to_string(c.reiwa5) + " / " + std::to_string(c.reiwa8));
    EXPECT_EQ(CalcW1(R5, s), c.reiwa5);
    EXPECT_EQ(CalcW1(R8, s), c.reiwa8);
  }
}

TEST(ReiwaW1, CombinedHealthAndPensionChoiceCountsTwice) {
  // Until ② and ③ are entered apart the one choice of the 2008 record
  // stands for both.
  struct Case {
    std::int32_t combined;
    std::int32_t reiwa5, reiwa8, heisei20;
  };
  // A combined N counts as both ② and ③. That is 2 × −40 = −80 under 令和5年8月 and −30 under 2008,
  // while U scores 0 everywhere.
  const Case cases[] = {
      {Y, 0, 0, 0}, {N, -80, 0, -30}, {U, 0, 0, 0},  // neither 有 nor 無
  };
  for (const auto& c : cases) {
    SocialItems s = NoItems();
    s.healthPensionInsurance = c.combined;
    // Both split choices are N, so a read of them before the split would show up as −80 instead of
    // 0.
    s.healthInsurance = s.pensionInsurance = N;  // not read before the split
    EXPECT_EQ(CalcW1(R5, s), c.reiwa5) << c.combined;
    EXPECT_EQ(CalcW1(R8, s), c.reiwa8) << c.combined;
    EXPECT_EQ(CalcW1(Rules2008(), s), c.heisei20) << c.combined;
  }
}

TEST(ReiwaW1, YoungStaffExactSharesAndNoStaff) {
  struct Case {
    std::int32_t staff, young, newYoung, points;
  };
  // One point comes when young / staff reaches 15 % and one more when newYoung / staff reaches 1
  // %. For example, 1 of 7 is 14.3 % and gives nothing. No staff, or a negative count, never gives
  // a point.
  const Case cases[] = {
      {20, 3, 0, 1},    // exactly 15 %
      {100, 15, 0, 1},  // exactly 15 %
      {100, 14, 0, 0},  // just below
      {7, 1, 0, 0},     // 14.3 %
      {101, 15, 0, 0},  // 14.85 %
      {100, 0, 1, 1},   // exactly 1 %
      {101, 0, 1, 0},   // just below 1 %
      {100, 15, 1, 2},
      {1, 1, 1, 2},
      {0, 0, 0, 0},  // no technical staff: 0 ≥ 0 gives no point
      {0, 3, 1, 0},
      {-5, 0, 0, 0},
      {kInt32Max, kInt32Max, kInt32Max, 2},
      {kInt32Max, kInt32Max / 100 * 15, 0, 0},  // wide products, no overflow
  };
  for (const auto& c : cases) {
    SocialItems s = NoItems();
    s.technicalStaff = c.staff;
    s.youngStaff = c.young;
    s.newYoungStaff = c.newYoung;
    for (const Rules* rules : kTodaysRules) {
      EXPECT_EQ(CalcW1(*rules, s), c.points)
          << rules->key << " " << c.staff << " " << c.young << " " << c.newYoung;
    }
    // 2008 scores none of the staff share items, whatever the counts.
    EXPECT_EQ(CalcW1(Rules2008(), s), 0);
  }
}

TEST(ReiwaW1, KnowledgePointsWithinZeroAndTen) {
  // The entered points are clamped to 0…10 under both current rule sets, down to the int32 limits.
  const std::pair<std::int32_t, std::int32_t> cases[] = {
      {kInt32Min, 0}, {-1, 0}, {0, 0}, {7, 7}, {10, 10}, {11, 10}, {kInt32Max, 10},
  };
  for (const auto& [entered, points] : cases) {
    SocialItems s = NoItems();
    s.knowledgePoints = entered;
    for (const Rules* rules : kTodaysRules) {
      EXPECT_EQ(CalcW1(*rules, s), points) << rules->key << " " << entered;
    }
  }
}

TEST(ReiwaW1, WorkLifeBalanceHighestCertificationCounts) {
  // The highest certification held is entered as one value. The two casts check that an enumerator
  // outside the list scores 0 and does not read past a table.
  const std::pair<WorkLifeBalance, std::int32_t> cases[] = {
      {WorkLifeBalance::None, 0},
      {WorkLifeBalance::Eruboshi1, 2},
      {WorkLifeBalance::Eruboshi2, 3},
      {WorkLifeBalance::Eruboshi3, 4},
      {WorkLifeBalance::PlatinumEruboshi, 5},
      {WorkLifeBalance::Kurumin, 3},
      {WorkLifeBalance::TryKurumin, 3},
      {WorkLifeBalance::PlatinumKurumin, 5},
      {WorkLifeBalance::YouthYell, 4},
      {static_cast<WorkLifeBalance>(99), 0},  // from a later build's file
      {static_cast<WorkLifeBalance>(-1), 0},
  };
  for (const auto& [certification, points] : cases) {
    SocialItems s = NoItems();
    s.workLifeBalance = certification;
    for (const Rules* rules : kTodaysRules) {
      EXPECT_EQ(CalcW1(*rules, s), points) << rules->key << " " << static_cast<int>(certification);
    }
  }
}

TEST(ReiwaW1, CcusByRuleSet) {
  struct Case {
    CcusMeasure measure;
    std::int32_t reiwa5, reiwa8;
  };
  // Only the CCUS item scores differently between the current sets: 10 and 15 under 令和5年8月, 5 and
  // 10 under 令和8年7月.
  const Case cases[] = {
      {CcusMeasure::None, 0, 0},
      {CcusMeasure::AllPublicWorks, 10, 5},
      {CcusMeasure::AllConstructionWorks, 15, 10},
      {static_cast<CcusMeasure>(7), 0, 0},
  };
  for (const auto& c : cases) {
    SocialItems s = NoItems();
    s.ccus = c.measure;
    EXPECT_EQ(CalcW1(R5, s), c.reiwa5) << static_cast<int>(c.measure);
    EXPECT_EQ(CalcW1(R8, s), c.reiwa8) << static_cast<int>(c.measure);
  }
}

TEST(ReiwaW1, SelfDeclarationOnOrBeforeTheBaseDate) {
  struct Case {
    SelfDeclaration declaration;
    std::int32_t declared, baseDate, points;
  };
  // Under 令和8年7月 the declaration gives 5 only when both dates are set and the declaration is on or
  // before the base date. A zero or negative date on either side gives 0, as does an unknown
  // enumerator.
  const Case cases[] = {
      {SelfDeclaration::AsPrime, 20260331, 20260331, 5},          // on the base date
      {SelfDeclaration::AsPrime, 20251212, 20260331, 5},          // before
      {SelfDeclaration::AsSubcontractor, 20251212, 20260331, 5},  // before
      {SelfDeclaration::AsPrime, 20260401, 20260331, 0},          // after
      {SelfDeclaration::AsSubcontractor, 20270101, 20261231, 0},  // after
      {SelfDeclaration::None, 20251212, 20260331, 0},
      {SelfDeclaration::AsPrime, 0, 20260331, 0},  // no date of the declaration
      {SelfDeclaration::AsPrime, 20251212, 0, 0},  // no base date
      {SelfDeclaration::AsPrime, -1, 20260331, 0},
      {static_cast<SelfDeclaration>(3), 20251212, 20260331, 0},
  };
  for (const auto& c : cases) {
    SocialItems s = NoItems();
    s.selfDeclaration = c.declaration;
    s.declarationDate = c.declared;
    s.baseDate = c.baseDate;
    SCOPED_TRACE(std::to_string(c.declared) + " / " + std::to_string(c.baseDate));
    EXPECT_EQ(CalcW1(R8, s), c.points);
    EXPECT_EQ(CalcW1(R5, s), 0);  // no such item before 2026-07
  }
}

// The expected sums follow the items one by one. Health 未加入 costs −40 under 令和5年8月 only, mutual
// aid gives 15, and 2 of 10 young staff is 20 %, which gives 1. Knowledge gives 4, くるみん 3, CCUS 15
// or 10, and the declaration of 20260101 is before the base date 20260630, so it gives 5 under
// 令和8年7月.
TEST(ReiwaW1, SumsEveryItem) {
  SocialItems s = NoItems();
  s.insuranceSplit = true;
  s.healthInsurance = N;
  s.pensionInsurance = Y;
  s.retirementMutualAid = Y;
  s.technicalStaff = 10;
  s.youngStaff = 2;
  s.knowledgePoints = 4;
  s.workLifeBalance = WorkLifeBalance::Kurumin;
  s.ccus = CcusMeasure::AllConstructionWorks;
  s.selfDeclaration = SelfDeclaration::AsPrime;
  s.declarationDate = 20260101;
  s.baseDate = 20260630;
  EXPECT_EQ(CalcW1(R5, s), -40 + 15 + 1 + 4 + 3 + 15);
  EXPECT_EQ(CalcW1(R8, s), 15 + 1 + 4 + 3 + 10 + 5);
}

// The pages list W1 item by item: each item's points stand in its own place.
TEST(ReiwaW1, EachItemInItsOwnPlace) {
  SocialItems s = NoItems();
  s.insuranceSplit = true;
  s.healthInsurance = N;
  s.pensionInsurance = Y;
  s.retirementMutualAid = Y;
  s.technicalStaff = 10;
  s.youngStaff = 2;
  s.knowledgePoints = 4;
  s.workLifeBalance = WorkLifeBalance::Kurumin;
  s.ccus = CcusMeasure::AllConstructionWorks;
  s.selfDeclaration = SelfDeclaration::AsPrime;
  s.declarationDate = 20260101;
  s.baseDate = 20260630;
  struct Case {
    const char* item;
    // A pointer to a member of W1Items lets one loop check each item's place on all three sheets.
    std::int32_t W1Items::*field;
    std::int32_t reiwa5, reiwa8, of2008;
  };
  const Case cases[] = {
      {"employment", &W1Items::employmentInsurance, 0, 0, 0},
      {"health", &W1Items::healthInsurance, -40, 0, 0},  // 2008 reads the combined choice
      {"pension", &W1Items::pensionInsurance, 0, 0, 0},
      {"mutual aid", &W1Items::retirementMutualAid, 15, 15, 15},
      {"plan", &W1Items::retirementPlan, 0, 0, 0},
      {"accident", &W1Items::extraAccidentInsurance, 0, 0, 0},
      {"young", &W1Items::youngStaffShare, 1, 1, 0},
      {"new young", &W1Items::newYoungStaffShare, 0, 0, 0},
      {"knowledge", &W1Items::knowledge, 4, 4, 0},
      {"work-life balance", &W1Items::workLifeBalance, 3, 3, 0},
      {"ccus", &W1Items::ccus, 15, 10, 0},
      {"declaration", &W1Items::selfDeclaration, 0, 5, 0},
  };
  // The same inputs as SumsEveryItem, so each split value here should add up to the sums checked
  // there.
  const W1Items r5 = CalcW1Items(R5, s);
  const W1Items r8 = CalcW1Items(R8, s);
  const W1Items h20 = CalcW1Items(Rules2008(), s);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    EXPECT_EQ(r5.*c.field, c.reiwa5);
    EXPECT_EQ(r8.*c.field, c.reiwa8);
    EXPECT_EQ(h20.*c.field, c.of2008);
  }
  // With insuranceSplit still true, 2008 ignores the split choices and puts its −30 for the
  // combined N into the healthInsurance place only.
  s.healthPensionInsurance = N;  // 2008's one choice for both
  EXPECT_EQ(CalcW1Items(Rules2008(), s).healthInsurance, -30);
  EXPECT_EQ(CalcW1Items(Rules2008(), s).pensionInsurance, 0);
}

TEST(ReiwaW2, YearsAndRehabilitation) {
  struct Case {
    std::int32_t years;
    bool rehabilitation;
    std::int32_t w2;
  };
  // W2 is 2 × years − 10 from 6 years, capped at 60 from 35 years, so 34 gives 58. Fewer years,
  // including negatives, give 0. Rehabilitation takes off 60, so 20 years gives 30 − 60 = −30, and
  // the result may go below zero.
  const Case cases[] = {
      {kInt32Min, false, 0}, {0, false, 0},   {5, false, 0},   {6, false, 2},
      {34, false, 58},       {35, false, 60}, {56, false, 60}, {kInt32Max, false, 60},
      {0, true, -60},        {20, true, -30}, {56, true, 0},
  };
  for (const auto& c : cases) {
    SocialItems s = NoItems();
    s.rehabilitation = c.rehabilitation;
    for (const Rules* rules : kTodaysRules) {
      EXPECT_EQ(CalcW2(*rules, s, c.years), c.w2)
          << rules->key << " " << c.years << " " << c.rehabilitation;
    }
  }
}

TEST(ReiwaW3W4, AgreementAndDispositions) {
  for (const Rules* rules : kTodaysRules) {
    SCOPED_TRACE(rules->key);
    SocialItems s = NoItems();
    EXPECT_EQ(CalcW3(*rules, s), 0);
    EXPECT_EQ(CalcW4(*rules, s), 0);
    s.disasterAgreement = Y;
    s.instructionOrder = Y;
    EXPECT_EQ(CalcW3(*rules, s), 20);
    EXPECT_EQ(CalcW4(*rules, s), -15);
    // The two dispositions do not add up. Only the heavier one, −30, is kept.
    s.businessSuspension = Y;  // the suspension outweighs the order
    EXPECT_EQ(CalcW4(*rules, s), -30);
  }
}

TEST(ReiwaW5, AuditLadder) {
  struct Case {
    bool internal, advisor, auditor;
    std::int32_t points;
  };
  // Only the highest audit level counts: the auditor gives 20, the advisor 10, the internal audit
  // 2. Holding more than one adds nothing.
  const Case cases[] = {
      {false, false, false, 0}, {true, false, false, 2}, {true, true, false, 10},
      {false, true, false, 10}, {true, true, true, 20},  {false, false, true, 20},
  };
  for (const auto& c : cases) {
    SocialItems s = NoItems();
    s.internalAudit = Choice(c.internal);
    s.accountingAdvisor = Choice(c.advisor);
    s.accountingAuditor = Choice(c.auditor);
    for (const Rules* rules : kTodaysRules) {
      EXPECT_EQ(CalcW5(*rules, s, 0, 0, 0).score, c.points) << rules->key << " " << c.points;
    }
  }
}

TableScore AccountantPoints(std::int64_t totalAverage, std::int32_t accountants,
                            std::int32_t bookkeepers) {
  // NoItems leaves the audit choices at their defaults, which the zero rows in the tables below
  // expect to score 0. So only the accountant part of W5 is measured here.
  return CalcW5(R5, NoItems(), totalAverage, accountants, bookkeepers);
}

// Accountants and 2級 (10 and 4 tenths each) reaching the highest value not
// above the given one (2 and 6 tenths, for one, cannot be reached).
std::pair<std::int32_t, std::int32_t> HeadsAtMost(std::int32_t tenths) {
  // The search goes down from the wanted value and, for each value, tries the fewest 2級 first. For
  // example, 28 → (2, 2), while 6 goes down to 4 → (0, 1).
  for (std::int32_t v = tenths; v >= 0; --v) {
    for (std::int32_t bookkeepers = 0; 4 * bookkeepers <= v; ++bookkeepers) {
      if ((v - 4 * bookkeepers) % 10 == 0) return {(v - 4 * bookkeepers) / 10, bookkeepers};
    }
  }
  return {0, 0};
}

TEST(ReiwaW5, EveryCellOfTheTable) {
  struct Cell {
    std::int32_t from;  // accountant value in tenths
    std::int32_t points;
  };
  struct Row {
    std::int64_t totalFrom, totalBelow;  // thousand yen
    std::vector<Cell> cells;             // highest first
  };
  // Each row is a band of the average completed work total. Each cell is the lowest value in
  // tenths that earns its points.
  const Row rows[] = {
      {60'000'000, kInt32Max, {{136, 10}, {108, 8}, {72, 6}, {52, 4}, {28, 2}}},
      {15'000'000, 60'000'000, {{88, 10}, {68, 8}, {48, 6}, {28, 4}, {16, 2}}},
      {4'000'000, 15'000'000, {{44, 10}, {32, 8}, {24, 6}, {12, 4}, {8, 2}}},
      {1'000'000, 4'000'000, {{24, 10}, {16, 8}, {12, 6}, {8, 4}, {4, 2}}},
      {100'000, 1'000'000, {{12, 10}, {8, 8}, {4, 6}}},
      {0, 100'000, {{4, 10}}},
  };
  for (const Row& row : rows) {
    // Each band is checked at its first total and at its last, one below the next band.
    for (const std::int64_t total : {row.totalFrom, row.totalBelow - 1}) {
      for (std::size_t i = 0; i < row.cells.size(); ++i) {
        const Cell& cell = row.cells[i];
        SCOPED_TRACE("total " + std::to_string(total) + " value " + std::to_string(cell.from));
        // The step is how many tenths are missing to reach the cell above, and 0 at the top. For
        // example, in the 1億–10億 band the 8-point cell needs 12 − 8 = 4 more.
        const std::int32_t next = i == 0 ? 0 : row.cells[i - 1].from - cell.from;
        const auto [accountants, bookkeepers] = HeadsAtMost(cell.from);
        // This guards the table itself: a level that 10a + 4b cannot reach would make the score
        // checks meaningless.
        ASSERT_EQ(10 * accountants + 4 * bookkeepers, cell.from);
        EXPECT_EQ(AccountantPoints(total, accountants, bookkeepers),
                  (TableScore{cell.points, next}));
        // One tenth below a level must fall to the cell beneath it, or to 0 under the lowest cell.
        const std::int32_t beneath = i + 1 < row.cells.size() ? row.cells[i + 1].points : 0;
        const auto [a, b] = HeadsAtMost(cell.from - 1);
        EXPECT_EQ(AccountantPoints(total, a, b).score, beneath);
      }
      // Below the lowest level: no points, and the step up to it.
      EXPECT_EQ(AccountantPoints(total, 0, 0), (TableScore{0, row.cells.back().from}));
    }
  }
}

TEST(ReiwaW5, JustBelowEachLevelAndPublishedCells) {
  struct Case {
    std::int64_t totalAverage;
    std::int32_t accountants, bookkeepers;
    std::int32_t points;
    NextStep next;
  };
  // 10 accountants and nine 2級 make 100 + 36 = 136 tenths, which meets the top cell of the ≥ 600億
  // band. With 13 and 1 the value is 134, which gets 8 and a step of 2.
  const Case cases[] = {
      {60'000'000, 10, 9, 10, 0},  // ≥ 600億: 13.6 → 10
      {60'000'000, 13, 1, 8, 2},   // 13.4
      {59'999'999, 13, 1, 10, 0},  // 150億–600億: 13.4 ≥ 8.8
      {1'000'000, 0, 3, 6, 4},     // 10億–40億: 1.2 → 6 (57期)
      {999'999, 0, 3, 10, 0},      // 1億–10億: 1.2 → 10
      {999'999, 0, 2, 8, 4},       // 0.8 → 8
      {999'999, 0, 1, 6, 4},       // 0.4 → 6
      {100'000, 0, 0, 0, 4},
      {99'999, 0, 1, 10, 0},  // < 1億: 0.4 → 10
      {99'999, 0, 0, 0, 4},
      {-5'000'000, 0, 1, 10, 0},  // a negative total is the smallest size
      {std::int64_t{kInt32Max} * 32, kInt32Max, kInt32Max, 10, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.totalAverage) + " / " + std::to_string(c.accountants) + " / " +
                 std::to_string(c.bookkeepers));
    EXPECT_EQ(AccountantPoints(c.totalAverage, c.accountants, c.bookkeepers),
              (TableScore{c.points, c.next}));
    // Both current rule sets share the table, so 令和8年7月 must give the same score and step.
    EXPECT_EQ(CalcW5(R8, NoItems(), c.totalAverage, c.accountants, c.bookkeepers),
              (TableScore{c.points, c.next}));
  }
}

TEST(ReiwaW6, ResearchCostNeedsAnAuditor) {
  struct Case {
    bool auditor;
    std::int32_t researchCost;
    std::int32_t w6;
  };
  // Research cost scores only when an accounting auditor is chosen. Below 50,000 it gives 0, the
  // steps run 1 at 50,000, 2 at 100,000 and 20 at 1,900,000, and it is capped at 25 from
  // 10,000,000.
  const Case cases[] = {
      {false, 10'000'000, 0}, {true, 10'000'000, 25}, {true, 9'999'999, 24},
      {true, 49'999, 0},      {true, 50'000, 1},      {true, 100'000, 2},
      {true, 1'900'000, 20},  {true, 0, 0},           {true, kInt32Max, 25},
  };
  for (const auto& c : cases) {
    SocialItems s = NoItems();
    s.accountingAuditor = Choice(c.auditor);
    for (const Rules* rules : kTodaysRules) {
      EXPECT_EQ(CalcW6(*rules, s, c.researchCost), c.w6) << rules->key << " " << c.researchCost;
    }
  }
}

TEST(ReiwaW7, MachineCount) {
  // One machine gives 5, and each one up to 8 machines adds 1 (12). After that it rises by 1 every
  // two machines, up to 15 at 14. Counts of zero or below give 0, and 2008 never scores machines.
  const std::pair<std::int32_t, std::int32_t> cases[] = {
      {kInt32Min, 0}, {-1, 0},  {0, 0},   {1, 5},   {2, 6},          {3, 7},   {4, 8},
      {5, 9},         {6, 10},  {7, 11},  {8, 12},  {9, 12},         {10, 13}, {11, 13},
      {12, 14},       {13, 14}, {14, 15}, {15, 15}, {kInt32Max, 15},
  };
  for (const auto& [count, points] : cases) {
    SocialItems s = NoItems();
    s.machineCount = count;
    for (const Rules* rules : kTodaysRules) {
      EXPECT_EQ(CalcW7(*rules, s), points) << rules->key << " " << count;
    }
    EXPECT_EQ(CalcW7(Rules2008(), s), 0) << count;
  }
}

TEST(ReiwaW8, Standards) {
  // ISO9001 and ISO14001 give 5 each. Eco Action 21 adds 3 only when ISO14001 is not held: the
  // three rows with it give 8, 5 and 10, not 11 and 13.
  const std::tuple<bool, bool, bool, std::int32_t> cases[] = {
      {false, false, false, 0}, {true, false, false, 5}, {false, true, false, 5},
      {false, false, true, 3},  {true, false, true, 8},  {true, true, false, 10},
      {true, true, true, 10},   {false, true, true, 5},
  };
  for (const auto& [iso9001, iso14001, eco, w8] : cases) {
    SocialItems s = NoItems();
    s.iso9001 = iso9001;
    s.iso14001 = iso14001;
    s.ecoAction21 = eco;
    for (const Rules* rules : kTodaysRules) {
      EXPECT_EQ(CalcW8(*rules, s), w8) << rules->key << " " << iso9001 << iso14001 << eco;
    }
    EXPECT_EQ(CalcW8(Rules2008(), s), 0);
  }
}

TEST(ReiwaW, TruncatesTowardZeroWithoutFloor) {
  const std::pair<std::int32_t, std::int32_t> cases[] = {
      {0, 0},      {1, 8},      {-1, -8},                    // ±8.75
      {136, 1190}, {138, 1207}, {237, 2073}, {-210, -1837},  // −1837.5
      {-90, -787}, {217, 1898},
  };
  for (const Rules* rules : kTodaysRules) {
    for (const auto& [raw, w] : cases) {
      EXPECT_EQ(CalcW(*rules, {raw, 0, 0, 0, 0, 0, 0, 0}), w) << rules->key << " " << raw;
    }
    // Eight parts at a limit are summed wide, then W saturates.
    EXPECT_EQ(CalcW(*rules, {kInt32Max, kInt32Max, kInt32Max, kInt32Max, kInt32Max, kInt32Max,
                             kInt32Max, kInt32Max}),
              kInt32Max);
    EXPECT_EQ(CalcW(*rules, {kInt32Min, kInt32Min, kInt32Min, kInt32Min, kInt32Min, kInt32Min,
                             kInt32Min, kInt32Min}),
              kInt32Min);
    // Each part counts.
    EXPECT_EQ(CalcW(*rules, {1, 2, 3, 4, 5, 6, 7, 8}), 315);  // 36 × 8.75
  }
  // The factor is the rule set's.
  Rules reiwa5Before = RulesReiwa5();
  // The w field holds the multiplier, the divisor and the floor of the rule set. With 1900 / 200,
  // a raw 200 gives 1900, which shows CalcW reads them and not fixed numbers.
  reiwa5Before.w = {1900, 200, reiwa5Before.w.floor};
  EXPECT_EQ(CalcW(reiwa5Before, {200, 0, 0, 0, 0, 0, 0, 0}), 1900);
}

}  // namespace
}  // namespace ktr
