// The completed-work what-if of the work-type advice.
#include "scoring/what_if.h"

#include <gtest/gtest.h>

#include "scoring/arithmetic.h"
#include "scoring/rules.h"

namespace ktr {
namespace {

class CompletedWork : public ::testing::Test {
 protected:
  void SetUp() override {
    in.sales = 1'000'000;
    in.grossProfit = 150'000;
    in.ordinaryProfitBase = 30'000;
    in.operatingProfitBase = 40'000;
    in.retainedEarnings = 120'000;
    in.equityBase = 250'000;
    in.averageTotalCapital = 580'000;
  }

  // Enters work type slot with three periods, recomputes, then simulates.
  CompletedWorkWhatIf Simulate(int slot, std::int32_t base, std::int32_t prior1,
                               std::int32_t prior2, AveragingYears form) {
    auto& t = in.workTypes[static_cast<std::size_t>(slot)];
    t.entered = true;
    t.completedWorkBase = base;
    t.completedWorkPrior1 = prior1;
    t.completedWorkPrior2 = prior2;
    DeriveFlows(in);
    RecomputeScores(in, Rules2008(), sheet);
    return SimulateCompletedWork(in, sheet, form, in.equityBase, slot);
  }

  ScoreInputs in;
  ScoreSheet sheet;
};

TEST_F(CompletedWork, AimsTheAverageAtTheNextX1Row) {
  struct Case {
    std::int32_t base, prior1, prior2;
    AveragingYears form;
    std::int32_t target, required, newAverage;
    std::int64_t profitIncrease;
  };
  const Case cases[] = {
      // average 45,000 (row 34): the next row starts at 50,000
      {50'000, 40'000, 0, AveragingYears::Two, 50'000, 60'000, 50'000, 300},
      // average 150,000 (row 28): the next row starts at 200,000
      {180'000, 120'000, 0, AveragingYears::Two, 200'000, 280'000, 200'000, 3'000},
      // older average 30,000, three-year average 40,000
      {60'000, 40'000, 20'000, AveragingYears::Three, 50'000, 90'000, 50'000, 900},
      // already at the top of the table: no higher row, the target is 0
      // (the +0.5 of the rounding truncates toward zero on a decrease)
      {200'000'000, 0, 0, AveragingYears::Two, 0, 0, 0, -5'999'999},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.base);
    const CompletedWorkWhatIf r = Simulate(0, c.base, c.prior1, c.prior2, c.form);
    EXPECT_EQ(r.targetAverage, c.target);
    EXPECT_EQ(r.requiredAmount, c.required);
    EXPECT_EQ(r.newAverage, c.newAverage);
    EXPECT_EQ(r.profitIncrease, c.profitIncrease);
    EXPECT_EQ(r.newSales, in.sales + c.required - c.base);
    EXPECT_EQ(r.newX1, CalcX1(Rules2008(), c.newAverage).score);
  }
}

TEST_F(CompletedWork, DeltaPSumsTheFourWeightedChanges) {
  const CompletedWorkWhatIf r = Simulate(0, 50'000, 40'000, 0, AveragingYears::Two);
  EXPECT_EQ(r.currentX1, sheet.workTypes[0].x1TwoYear.score);
  EXPECT_GT(r.newX1, r.currentX1);
  EXPECT_EQ(r.x1Term.hundredths, 25 * (r.newX1 - r.currentX1));
  EXPECT_EQ(r.yTerm.hundredths, 20 * (r.newY - sheet.y));
  EXPECT_EQ(r.x2Term.hundredths, 15 * (r.newX2 - sheet.X2(sheet.workTypes[0].bestCombination)));
  EXPECT_EQ(r.wTerm.hundredths, 15 * (r.newW - sheet.wTwoYear));
  EXPECT_EQ(r.deltaP, r.x1Term + r.x2Term + r.yTerm + r.wTerm);
  // The extra profit reaches gross and ordinary profit, cash flow and retained earnings.
  EXPECT_EQ(r.indicators[2], CalcGrossProfitToCapital(Rules2008(), 150'300, 580'000));
  EXPECT_EQ(r.indicators[3], CalcOrdinaryProfitToSales(Rules2008(), 30'300, 1'010'000));
  EXPECT_EQ(r.indicators[7], CalcRetainedEarningsIndicator(Rules2008(), 120'300));
  EXPECT_EQ(r.indicators[4], sheet.indicators[4]);
  EXPECT_EQ(r.indicators[5], sheet.indicators[5]);
  EXPECT_EQ(r.newX2, CalcX2(Rules2008(), CalcX21(Rules2008(), 250'000).score,
                            CalcX22(Rules2008(), 40'300, 0, 0, 0)));
}

TEST_F(CompletedWork, WFallsWhenTheLargerCompanyNeedsMoreAccountants) {
  in.bookkeeperCount = 1;  // v = 4: 10 points below 100 million yen, 6 from there
  const CompletedWorkWhatIf r = Simulate(2, 99'998, 99'998, 0, AveragingYears::Two);
  EXPECT_EQ(sheet.w5TwoYear.score, 10);
  EXPECT_EQ(r.newTotalAverage, 100'000);
  EXPECT_EQ(r.newW5.score, 6);
  EXPECT_EQ(r.newW, sheet.wTwoYear - 40);
  EXPECT_EQ(r.wTerm, PIncrease::Points(-6));
}

TEST_F(CompletedWork, ExtremeAmountsSaturate) {
  // 2 × 10,000 − (−2,147,483,648) does not fit 32 bits.
  const CompletedWorkWhatIf r = Simulate(0, kInt32Max, kInt32Min, kInt32Min, AveragingYears::Two);
  EXPECT_EQ(r.requiredAmount, kInt32Max);
  const CompletedWorkWhatIf three =
      Simulate(0, kInt32Min, kInt32Max, kInt32Max, AveragingYears::Three);
  EXPECT_EQ(three.requiredAmount, kInt32Min);
  EXPECT_GE(three.newY, -207);
}

}  // namespace
}  // namespace ktr
