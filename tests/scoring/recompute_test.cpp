// The whole engine from a record: parsing the entry texts, the averages and
// totals over the work types, and P with its best combination.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scoring/arithmetic.h"
#include "scoring/score_sheet.h"

namespace ktr {
namespace {

// The older two periods are averaged and rounded first, so 1 and 0 give 1, and that value feeds
// the three-year figure; this is why (0, 1, 0) gives 1. Half-up rounding here means adding 0.5 and
// truncating toward zero, so the minimum pair gives −2,147,483,647.5 → kInt32Min + 1.
TEST(Averages, RoundHalfUpFromTheRoundedOlderAverage) {
  EXPECT_EQ(TwoPeriodAverage(3, 4), 4);
  EXPECT_EQ(TwoPeriodAverage(-3, -4), -3);               // −3.5 + 0.5 truncates to −3
  EXPECT_EQ(ThreeYearAverage(Rules2008(), 0, 1, 0), 1);  // not (0 + 1 + 0) / 3
  EXPECT_EQ(TwoPeriodAverage(kInt32Max, kInt32Max), kInt32Max);
  EXPECT_EQ(TwoPeriodAverage(kInt32Min, kInt32Min), kInt32Min + 1);
  EXPECT_EQ(ThreeYearAverage(Rules2008(), kInt32Max, kInt32Max, kInt32Max), kInt32Max);
  // The negative extremes come back a little above kInt32Min instead of overflowing.
  EXPECT_EQ(ThreeYearAverage(Rules2008(), kInt32Min, kInt32Min, kInt32Min), kInt32Min + 2);
}

// The rows with only X1 set show its weight is a quarter: 2 gives 0.5 → 1, 6 gives 1.5 → 2, 1
// gives 0.25 → 0, and −2 gives −0.5 + 0.5 → 0.
TEST(CalcP, WeightedSumRoundedHalfUp) {
  struct Case {
    std::int32_t x1, x2, y, z, w, p;
  };
  const Case cases[] = {
      {700, 800, 775, 707, 500, 702},
      {2, 0, 0, 0, 0, 1},   // exactly 0.5 rounds up
      {6, 0, 0, 0, 0, 2},   // 1.5 → 2
      {1, 0, 0, 0, 0, 0},   // 0.25
      {-2, 0, 0, 0, 0, 0},  // −0.5 + 0.5
      // 871.50 exactly: summed in floating point it lands just below the half
      {578, 1507, 612, 883, 1052, 872},
      {kInt32Max, kInt32Max, kInt32Max, kInt32Max, kInt32Max, kInt32Max},
      {kInt32Min, kInt32Min, kInt32Min, kInt32Min, kInt32Min, kInt32Min + 1},
  };
  // Only x1 is streamed, and it is enough to tell these rows apart.
  for (const auto& c : cases) EXPECT_EQ(CalcP(Rules2008(), c.x1, c.x2, c.y, c.z, c.w), c.p) << c.x1;
}

// A company entered as the dialogs leave the texts: digit groups, and a
// leading blank on numbers of odd length.
class WholeRecord : public ::testing::Test {
 protected:
  // The texts have digit groups and leading blanks, so every figure goes through the parser before
  // any score is computed.
  void SetUp() override {
    r.sales = " 1,000,000";
    r.interestPaid = " 5,000";
    r.interestDividendsReceived = " 1,000";
    r.currentLiabilities = " 200,000";
    r.fixedLiabilities = " 100,000";
    r.grossProfit = " 150,000";
    r.totalCapitalBase = " 600,000";
    r.totalCapitalPrior1 = " 560,000";
    r.equityBase = " 250,000";
    r.equityPrior1 = " 230,000";
    r.fixedAssets = " 200,000";
    r.retainedEarnings = " 120,000";
    r.operatingProfitBase = "40,000";
    r.operatingProfitPrior1 = "30,000";
    r.ordinaryProfitBase = "30,000";
    r.ordinaryProfitPrior1 = "20,000";
    r.depreciationBase = "15,000";
    r.depreciationPrior1 = "12,000";
    r.corporateTaxBase = " 9,000";
    r.corporateTaxPrior1 = " 4,000";
    // Cash-flow corrections: +2,000 and +2,000 in the current period, +2,000 before.
    r.notesReceivableBase = "10,000";
    r.notesReceivablePrior1 = "12,000";
    r.notesReceivablePrior2 = "12,000";
    r.workPayablesBase = " 7,000";
    r.workPayablesPrior1 = " 5,000";
    r.workPayablesPrior2 = " 5,000";
    r.materialsBase = " 1,000";
    r.materialsPrior1 = " 1,000";
    r.materialsPrior2 = " 3,000";
    // Allowance and advances are equal in every period, so they add no change to the cash-flow
    // corrections.
    r.doubtfulAllowanceBase = r.doubtfulAllowancePrior1 = r.doubtfulAllowancePrior2 = " 500";
    r.advancesReceivedBase = r.advancesReceivedPrior1 = r.advancesReceivedPrior2 = " 3,000";

    r.yearsInBusiness = "25";
    r.accountantCount = " 1";
    r.bookkeeperCount = " 2";

    // Slot 0's prime work gives a two-year average of 125,000 and a three-year average of 100,000.
    Enter(0, {" 300,000", " 200,000", " 100,000"}, {" 150,000", " 100,000", "50,000"});
    r.staffGrade1[0] = " 3";
    r.staffGrade1Lecture[0] = " 1";
    r.staffCoreSkilled[0] = " 2";
    r.staffGrade2[0] = " 4";
    r.staffOther[0] = " 5";
    // Slot 1 gives (10,000 + 5,001) / 2 = 7,500.5 → 7,501, and its empty third text parses as 0.
    // It has no staff counts of its own.
    Enter(1, {"10,000", " 5,001", ""}, {"", "", ""});  // 011: staff of 010
    Enter(9, {" 2,000,000", " 2,000,000", " 2,000,000"}, {"", "", ""});
    r.staffOther[9] = "10";
    // Slot 31's three-year 667 fits (1,000 + 2 × 500) / 3 = 666.7, rounded half up; slot 0 gives
    // (300,000 + 2 × 150,000) / 3 = 200,000 the same way.
    Enter(31, {"1,000", "1,000", ""}, {"", "", ""});
    // Amounts of a work type that is not entered count nowhere.
    r.completedWorkBase[12] = " 9,000,000";
  }

  // Each vector must hold at least three texts, because indexes 0 to 2 are read unchecked.
  void Enter(int slot, std::vector<std::string> completed, std::vector<std::string> prime) {
    const auto w = static_cast<std::size_t>(slot);
    r.workTypeEntered[w] = 1;
    r.completedWorkBase[w] = completed[0];
    r.completedWorkPrior1[w] = completed[1];
    r.completedWorkPrior2[w] = completed[2];
    r.primeWorkBase[w] = prime[0];
    r.primeWorkPrior1[w] = prime[1];
    r.primeWorkPrior2[w] = prime[2];
  }

  // Each call rebuilds in and sheet from r, so a test can edit r and recompute again.
  void Recompute() { RecomputeScores(r, Rules2008(), in, sheet); }

  CInputData r;
  ScoreInputs in;
  ScoreSheet sheet;
};

TEST_F(WholeRecord, FinancialScores) {
  Recompute();
  EXPECT_EQ(in.sales, 1'000'000);
  // (250,000 + 230,000) / 2 = 240,000 and (600,000 + 560,000) / 2 = 580,000.
  EXPECT_EQ(in.averageEquity, 240'000);
  EXPECT_EQ(in.averageTotalCapital, 580'000);
  EXPECT_EQ(in.flows[kCurrentPeriod].operatingCashFlow, 40'000);
  EXPECT_EQ(in.flows[kPreviousPeriod].operatingCashFlow, 30'000);
  EXPECT_EQ(in.flows[kCurrentPeriod].receivablesIncrease, -2'000);
  EXPECT_EQ(in.flows[kPreviousPeriod].inventoriesIncrease, -2'000);
  // The doubles are compared exactly, so each indicator must come out as the nearest double to its
  // three-decimal value.
  EXPECT_EQ(sheet.indicators,
            (std::array<double, 8>{0.4, 3.6, 25.862, 3.0, 125.0, 41.667, 0.35, 1.2}));
  EXPECT_EQ(sheet.y, 775);
  // The second member of a TableScore is the next step; for X21 here it is 300,000.
  EXPECT_EQ(sheet.equityScoreBaseDate, (TableScore{786, 300'000}));
  EXPECT_EQ(sheet.equityScoreAverage, (TableScore{782, 250'000}));
  EXPECT_EQ(sheet.profitScore, 692);  // (40,000 + 30,000 + 15,000 + 12,000) / 2 = 48,500
  EXPECT_EQ(sheet.x2BaseDate, 739);
  EXPECT_EQ(sheet.x2Average, 737);
}

TEST_F(WholeRecord, WorkTypesTotalsAndSocialScore) {
  Recompute();
  const auto& civil = sheet.workTypes[0];
  EXPECT_EQ(civil.twoYearAverage, 250'000);
  EXPECT_EQ(civil.olderAverage, 150'000);
  EXPECT_EQ(civil.threeYearAverage, 200'000);
  EXPECT_EQ(civil.primeTwoYearAverage, 125'000);
  EXPECT_EQ(civil.primeThreeYearAverage, 100'000);
  EXPECT_EQ(civil.staffValue, 40);
  EXPECT_EQ(civil.x1TwoYear, (TableScore{804, 300'000}));
  // trunc((4 × 885 + 750) / 5) = 4,290 / 5 = 858.
  EXPECT_EQ(civil.zTwoYear, (TableScore{858, 10}));  // Z1 885, Z2 750

  const auto& prestressed = sheet.workTypes[1];
  EXPECT_EQ(prestressed.twoYearAverage, 7'501);
  EXPECT_EQ(prestressed.threeYearAverage, 5'001);
  // Slot 1 has no counts of its own, so its staff value 40 equals that of slot 0.
  EXPECT_EQ(prestressed.staffValue, 40);  // the counts of 010
  EXPECT_EQ(sheet.workTypes[31].threeYearAverage, 667);

  // 011 is left out of the totals; その他 counts; slot 12 is not entered.
  EXPECT_EQ(sheet.totals.completedWorkBase, 300'000 + 2'000'000 + 1'000);
  EXPECT_EQ(sheet.totals.twoYearAverage, 250'000 + 2'000'000 + 1'000);
  EXPECT_EQ(sheet.totals.threeYearAverage, 200'000 + 2'000'000 + 667);
  EXPECT_EQ(sheet.totals.primeTwoYearAverage, 125'000);
  // Only slots 0 and 9 are listed, even though slots 1 and 31 are also entered.
  EXPECT_EQ(sheet.adviceWorkTypeCount, 2);
  EXPECT_EQ(sheet.adviceWorkTypes[0], 0);
  EXPECT_EQ(sheet.adviceWorkTypes[1], 9);

  EXPECT_EQ(sheet.w1, 45);
  EXPECT_EQ(sheet.w2, 40);
  EXPECT_EQ(sheet.w3, 15);
  EXPECT_EQ(sheet.w4, 0);
  EXPECT_EQ(sheet.w5TwoYear, (TableScore{8, 6}));  // d = 22, v = 18
  EXPECT_EQ(sheet.w6, 0);
  // The items sum to 45 + 40 + 15 + 8 = 108, which fits 108 × 10 = 1080 under these rules.
  EXPECT_EQ(sheet.wTwoYear, 1080);
  EXPECT_EQ(sheet.wThreeYear, 1080);

  EXPECT_EQ(civil.p[0], 843);  // 201 + 110.85 + 155 + 214.5 + 162 + 0.5
  // Each combination takes the two- or three-year X1 and Z by its years, and X2(c) and W(c) by its
  // index.
  for (int c = 0; c < kCombinationCount; ++c) {
    const bool two = kCombinations[static_cast<std::size_t>(c)].years == AveragingYears::Two;
    EXPECT_EQ(civil.p[static_cast<std::size_t>(c)],
              CalcP(Rules2008(), (two ? civil.x1TwoYear : civil.x1ThreeYear).score, sheet.X2(c),
                    sheet.y, (two ? civil.zTwoYear : civil.zThreeYear).score, sheet.W(c)));
  }
  // The two-year table with base-date equity comes first, and it is best here.
  EXPECT_EQ(civil.bestCombination, 0);
  EXPECT_EQ(civil.bestP, 843);
}

TEST_F(WholeRecord, OnlyASubTypeEntered) {
  // All entry flags are cleared, so slot 1 alone is entered.
  r.workTypeEntered = {};
  r.workTypeEntered[1] = 1;
  Recompute();
  EXPECT_EQ(sheet.adviceWorkTypeCount, 0);
  EXPECT_EQ(sheet.totals.twoYearAverage, 0);
  EXPECT_EQ(sheet.totals.completedWorkBase, 0);
  EXPECT_EQ(sheet.workTypes[1].staffValue, 40);
  // Slot 1 still takes its staff value 40 from slot 0's counts while slot 0 is not entered, yet
  // slot 0 itself scores 0.
  EXPECT_EQ(sheet.workTypes[0].staffValue, 0);  // 010 itself was never entered
}

// After the slot is taken out, its changed base text "1" is not reread, so it keeps the previous
// run's averages and staff value. The totals drop it all the same.
TEST_F(WholeRecord, AWorkTypeTakenOutKeepsItsAverages) {
  Recompute();
  r.workTypeEntered[0] = 0;
  r.completedWorkBase[0] = "1";
  Recompute();
  EXPECT_EQ(sheet.workTypes[0].twoYearAverage, 250'000);
  EXPECT_EQ(sheet.workTypes[0].staffValue, 40);
  EXPECT_EQ(sheet.totals.twoYearAverage, 2'000'000 + 1'000);
  EXPECT_EQ(sheet.adviceWorkTypeCount, 1);
}

TEST_F(WholeRecord, BestCombinationPrefersTheEarlierTableOnATie) {
  struct Case {
    const char* equityPrior1;
    const char* completedPrior2;
    int best;
  };
  const Case cases[] = {
      {" 250,000", " 300,000", 0},   // every table alike
      {"1,250,000", " 300,000", 1},  // a higher average equity: 表２
      {" 250,000", "5,000,000", 2},  // a higher three-year average: 表３
      {"1,250,000", "5,000,000", 3},
  };
  for (const auto& c : cases) {
    r.equityPrior1 = c.equityPrior1;
    r.completedWorkBase[0] = r.completedWorkPrior1[0] = " 300,000";
    r.completedWorkPrior2[0] = c.completedPrior2;
    // Emptying prime work leaves every combination with a prime average of zero.
    r.primeWorkBase[0] = r.primeWorkPrior1[0] = r.primeWorkPrior2[0] = "";
    Recompute();
    const auto& civil = sheet.workTypes[0];
    EXPECT_EQ(civil.bestCombination, c.best) << c.equityPrior1 << " " << c.completedPrior2;
    EXPECT_EQ(civil.bestP, civil.p[static_cast<std::size_t>(c.best)]);
  }
}

// Every field at a limit (or beyond, which parsing saturates): the engine
// finishes with scores in their ranges and no overflow on the way.
TEST(ExtremeRecord, EveryAmountAtALimit) {
  // Two texts sit at the int32 limits and two lie beyond them. The expectations need the wide ones
  // to parse as the nearest limit.
  for (const char* text : {"2147483647", "-2147483648", "99,999,999,999", "-99999999999"}) {
    CInputData r;
    for (std::string* f : {&r.currentAssets,
                           &r.fixedAssets,
                           &r.currentLiabilities,
                           &r.fixedLiabilities,
                           &r.retainedEarnings,
                           &r.equityBase,
                           &r.equityPrior1,
                           &r.totalCapitalBase,
                           &r.totalCapitalPrior1,
                           &r.sales,
                           &r.grossProfit,
                           &r.operatingProfitBase,
                           &r.operatingProfitPrior1,
                           &r.ordinaryProfitBase,
                           &r.ordinaryProfitPrior1,
                           &r.depreciationBase,
                           &r.depreciationPrior1,
                           &r.interestPaid,
                           &r.interestDividendsReceived,
                           &r.corporateTaxBase,
                           &r.corporateTaxPrior1,
                           &r.notesReceivableBase,
                           &r.workReceivablesBase,
                           &r.workInProgressPrior1,
                           &r.materialsPrior2,
                           &r.notesPayableBase,
                           &r.workPayablesPrior1,
                           &r.advancesReceivedBase,
                           &r.doubtfulAllowancePrior2,
                           &r.yearsInBusiness,
                           &r.accountantCount,
                           &r.bookkeeperCount,
                           &r.researchCost}) {
      *f = text;
    }
    r.accountingAuditor = kChoiceYes;
    // Every slot is entered with every amount and staff count set to the same text.
    for (std::size_t w = 0; w < kWorkTypeCount; ++w) {
      r.workTypeEntered[w] = 1;
      for (auto* a : {&r.completedWorkBase, &r.completedWorkPrior1, &r.completedWorkPrior2,
                      &r.primeWorkBase, &r.primeWorkPrior1, &r.primeWorkPrior2, &r.staffGrade1,
                      &r.staffGrade1Lecture, &r.staffCoreSkilled, &r.staffGrade2, &r.staffOther}) {
        (*a)[w] = text;
      }
    }
    ScoreInputs in;
    ScoreSheet sheet;
    RecomputeScores(r, Rules2008(), in, sheet);
    SCOPED_TRACE(text);
    // Y may stay unclamped here, but it must fall within −207 to 1595.
    EXPECT_GE(sheet.y, -207);
    EXPECT_LE(sheet.y, 1595);
    EXPECT_GE(sheet.x2BaseDate, 454);
    EXPECT_LE(sheet.x2Average, 2280);
    EXPECT_GE(sheet.wTwoYear, 0);
    EXPECT_EQ(sheet.adviceWorkTypeCount, 28);
    const bool positive = text[0] != '-';
    // Each entered total stays at a limit, and a pair of minimums averages to kInt32Min + 1 as
    // pinned above. Twenty-nine of them need a 64-bit total.
    EXPECT_EQ(sheet.totals.twoYearAverage, positive ? 29LL * kInt32Max : 29LL * (kInt32Min + 1));
    for (int w = 0; w < kWorkTypeCount; ++w) {  // 解体 is not entered
      const auto& ws = sheet.workTypes[static_cast<std::size_t>(w)];
      // The staff values must stop at the int32 limits instead of wrapping.
      EXPECT_EQ(ws.staffValue, positive ? kInt32Max : kInt32Min);
      // A saturated positive average scores 2268, and a negative one scores 0.
      EXPECT_EQ(ws.x1TwoYear.score, positive ? 2268 : 0);
    }
  }
}

}  // namespace
}  // namespace ktr
