// The what-ifs of the business-condition pages 3-1 to 3-4 on constructed
// companies: what each finds, when it is skipped, and how the page closes.
#include "advice/business_what_if.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "advice/company_inputs.h"

namespace ktr {
namespace {

using test::MidSizedCompany;
using test::Scores;

TEST(ProfitabilityWhatIf, RaisesOperatingAndOrdinaryProfitByAPercentOfSales) {
  const ScoreInputs in = MidSizedCompany();
  const ScoreSheet sheet = Scores(in);
  // MidSizedCompany has sales of 1,000,000 and an ordinary profit of 20,000, as the cases below
  // assume.
  const ProfitabilityAdvice r = SimulateProfitability(in, sheet);
  ASSERT_TRUE(r.shown);
  // 0.5 % and 0.6 % fall short; 0.7 % of 1,000,000 lifts Y by 5.
  EXPECT_NEAR(r.raise.percent, 0.7, 1e-9);
  // The search starts at 0.5 % and steps 0.1 %: 0.5 → 0.6 → 0.7 is two increments.
  EXPECT_EQ(r.raise.increments, 2);
  EXPECT_EQ(r.raise.whatIf.whatIfAmount, 7'000);
  // Both profits rise by the same 7,000, giving 37,000 and 27,000.
  EXPECT_EQ(r.raise.whatIf.whatIfValue, 37'000);
  EXPECT_EQ(r.newOrdinaryProfit, 27'000);
  EXPECT_EQ(r.raise.whatIf.whatIfY, sheet.y + 5);
  // Y rising by 5 is worth exactly one whole point of P here.
  EXPECT_EQ(r.raise.whatIf.deltaP, PIncrease::Points(1));
  // Only x4 and x7 move.
  for (int i : {0, 1, 2, 4, 5, 7}) {
    EXPECT_EQ(r.raise.whatIf.whatIfIndicators[i], sheet.indicators[i]) << i;
  }
  // 27,000 over sales of 1,000,000 is 2.7 %.
  EXPECT_DOUBLE_EQ(r.raise.whatIf.whatIfIndicators[kOrdinaryProfitToSales], 2.7);
  EXPECT_EQ(r.closing, AdviceClosing::Notes);
}

TEST(ProfitabilityWhatIf, SkippedAndClosedByTheOrdinaryProfitRatio) {
  struct Case {
    const char* what;
    std::int32_t sales;
    std::int32_t ordinaryProfit;
    bool attempted;
    AdviceClosing closing;
  };
  const Case cases[] = {
      {"ratio already at its limit 5.1", 1'000'000, 51'000, false, AdviceClosing::Appropriate},
      {"ratio above the limit", 1'000'000, 90'000, false, AdviceClosing::Appropriate},
      // the ratio and the cash flow stay clamped at their worst: no block
      {"ratio at its lowest", 1'000'000, -2'000'000, true, AdviceClosing::Lowest},
      // a block lifts the ratio off its lowest: the page ends with the notes
      {"ratio at its lowest, a block shown", 1'000'000, -85'000, true, AdviceClosing::Notes},
      {"zero sales", 0, 20'000, false, AdviceClosing::Lowest},
      {"negative sales", -1'000'000, 20'000, false, AdviceClosing::Notes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScoreInputs in = MidSizedCompany();
    in.sales = c.sales;
    in.ordinaryProfitBase = c.ordinaryProfit;
    in.ordinaryProfitPrior1 = c.ordinaryProfit;
    DeriveFlows(in);
    // Both periods' ordinary profit are set and the flows rederived, so the cash flow follows the
    // changed profit.
    const ProfitabilityAdvice r = SimulateProfitability(in, Scores(in));
    EXPECT_EQ(r.attempted, c.attempted);
    EXPECT_EQ(r.closing, c.closing);
    // A block is shown only when the search was attempted and the page closes with the notes.
    EXPECT_EQ(r.shown, c.closing == AdviceClosing::Notes && c.attempted);
  }
}

TEST(ReceivablesWhatIf, FullCollectionThenThePartOfItThatSuffices) {
  const ScoreInputs in = MidSizedCompany();
  const ScoreSheet sheet = Scores(in);
  const ReceivablesAdvice r = SimulateReceivables(in, sheet);
  // Notes and work receivables of the company total 200,000; collecting all of it leaves 0.
  EXPECT_EQ(r.receivables, 200'000);
  EXPECT_EQ(r.full.whatIfAmount, 200'000);
  EXPECT_EQ(r.full.whatIfValue, 0);
  EXPECT_TRUE(r.fullShown);
  // The cash flow of the base period rises by R: x7 by R / 100,000 / 2.
  EXPECT_DOUBLE_EQ(r.full.whatIfIndicators[kOperatingCashFlow],
                   sheet.indicators[kOperatingCashFlow] + 1.0);
  // The partial search runs only when full collection gains at least kPartialCollectionFrom.
  ASSERT_GE(r.full.deltaP, kPartialCollectionFrom);
  ASSERT_TRUE(r.partialShown);
  // 26 % of 200,000 is 52,000 collected, leaving 148,000.
  EXPECT_EQ(r.partial.percent, 26);
  EXPECT_EQ(r.partial.whatIf.whatIfAmount, 52'000);
  EXPECT_EQ(r.partial.whatIf.whatIfValue, 148'000);
  EXPECT_GE(r.partial.whatIf.deltaP, PIncrease::Points(1));
  EXPECT_EQ(r.closing, AdviceClosing::Notes);
}

TEST(ReceivablesWhatIf, PartialCollectionOnlyAfterAFullCollectionWorthTwoPoints) {
  // Smaller receivables give smaller full-collection gains.
  for (std::int32_t work : {0, 20'000, 60'000, 100'000, 140'000, 400'000}) {
    SCOPED_TRACE(work);
    ScoreInputs in = MidSizedCompany();
    in.notesReceivable.base = 0;
    in.workReceivables.base = work;
    DeriveFlows(in);
    const ReceivablesAdvice r = SimulateReceivables(in, Scores(in));
    EXPECT_EQ(r.attempted, work > 0);
    // A full collection is shown only above 10 hundredths, 0.1 point, and the partial search is
    // tried from two whole points.
    EXPECT_EQ(r.fullShown, r.attempted && r.full.deltaP > PIncrease{10});
    EXPECT_EQ(r.partialAttempted, r.attempted && r.full.deltaP >= PIncrease::Points(2));
    if (r.partialShown) {
      EXPECT_LT(r.partial.whatIf.whatIfAmount, r.receivables);
      // The part left uncollected is the receivables less the collected amount.
      EXPECT_EQ(r.partial.whatIf.whatIfValue, r.receivables - r.partial.whatIf.whatIfAmount);
    }
  }
}

TEST(ReceivablesWhatIf, WithoutABlockTheCashFlowDecidesTheClosing) {
  struct Case {
    const char* what;
    std::int32_t receivables;
    std::int32_t ordinaryProfit;  // moves the cash flow
    bool attempted;
    AdviceClosing closing;
  };
  const Case cases[] = {
      {"no receivables", 0, 20'000, false, AdviceClosing::Appropriate},
      {"no receivables, cash flow at its lowest", 0, -3'000'000, false, AdviceClosing::Lowest},
      {"cash flow at its best", 200'000, 3'000'000, false, AdviceClosing::Appropriate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScoreInputs in = MidSizedCompany();
    in.notesReceivable = {};
    // The same amount goes into each of the three fields, with no notes receivable.
    in.workReceivables = {c.receivables, c.receivables, c.receivables};
    in.ordinaryProfitBase = c.ordinaryProfit;
    in.ordinaryProfitPrior1 = c.ordinaryProfit;
    DeriveFlows(in);
    const ReceivablesAdvice r = SimulateReceivables(in, Scores(in));
    EXPECT_EQ(r.attempted, c.attempted);
    EXPECT_EQ(r.closing, c.closing);
  }
}

TEST(InterestWhatIf, CutsInterestAndRaisesProfitAndRetainedEarnings) {
  const ScoreInputs in = MidSizedCompany();
  const ScoreSheet sheet = Scores(in);
  const InterestAdvice r = SimulateInterest(in, sheet);
  ASSERT_TRUE(r.shown);
  const WhatIf& w = r.cut.whatIf;
  // 5.2 % of the 8,000 of interest is 416, leaving 7,584.
  EXPECT_NEAR(r.cut.percent, 5.2, 1e-9);
  EXPECT_EQ(w.whatIfAmount, 416);
  EXPECT_EQ(w.whatIfValue, 8'000 - 416);
  EXPECT_DOUBLE_EQ(w.whatIfIndicators[kNetInterestRatio], 0.708);
  EXPECT_DOUBLE_EQ(w.whatIfIndicators[kRetainedEarnings], 1.004);
  EXPECT_EQ(r.closing, AdviceClosing::Notes);
}

TEST(InterestWhatIf, SkippedOrFruitlessSearchesCloseByTheInterestRatio) {
  struct Case {
    const char* what;
    std::int32_t interest;
    std::int32_t sales;
    std::int32_t ordinaryProfit;
    std::int32_t retainedEarnings;
    bool attempted;
    AdviceClosing closing;
  };
  const Case cases[] = {
      // 0.3 % of 10 rounds to 0: the search goes on, and never gets far.
      {"interest of 10", 10, 1'000'000, 20'000, 100'000, true, AdviceClosing::Appropriate},
      {"no interest", 0, 1'000'000, 20'000, 100'000, false, AdviceClosing::Appropriate},
      {"no sales", 8'000, 0, 20'000, 100'000, false, AdviceClosing::Lowest},
      // Every indicator the cut touches stays clamped at its worst.
      {"interest at its worst", 500'000, 1'000'000, -2'000'000, -2'000'000, true,
       AdviceClosing::Lowest},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScoreInputs in = MidSizedCompany();
    in.interestPaid = c.interest;
    in.sales = c.sales;
    in.ordinaryProfitBase = c.ordinaryProfit;
    in.ordinaryProfitPrior1 = c.ordinaryProfit;
    in.retainedEarnings = c.retainedEarnings;
    DeriveFlows(in);
    const InterestAdvice r = SimulateInterest(in, Scores(in));
    EXPECT_EQ(r.attempted, c.attempted);
    // None of these cases shows a block; the closing alone depends on the interest ratio.
    EXPECT_FALSE(r.shown);
    EXPECT_EQ(r.closing, c.closing);
    if (c.attempted) {
      // A search that never finds a gain runs to its limit of kMaxAcceptedIncrements.
      EXPECT_EQ(r.cut.increments, kMaxAcceptedIncrements);
    }
  }
}

TEST(EquityWhatIf, TargetAndPercentFormsThenDebtRepayment) {
  const ScoreInputs in = MidSizedCompany();
  const ScoreSheet sheet = Scores(in);
  const EquityAdvice r = SimulateEquity(in, sheet);
  ASSERT_TRUE(r.attempted);
  // A: from 20 % in steps of 2 % to two points.
  EXPECT_TRUE(r.target.shown);
  // From 20 % in 2 % steps, 32 % is the sixth step: 32 % of the 200,000 equity is 64,000, making
  // 264,000 and total capital 800,000 + 64,000.
  EXPECT_EQ(r.target.search.percent, 32);
  EXPECT_EQ(r.target.search.whatIf.whatIfAmount, 64'000);
  EXPECT_EQ(r.target.search.whatIf.whatIfValue, 264'000);
  EXPECT_EQ(r.target.newTotalCapital, 864'000);
  EXPECT_GE(r.target.search.whatIf.deltaP, PIncrease::Points(2));
  // B: from 10 % to one point.
  EXPECT_TRUE(r.percent.shown);
  // 12 % of the same 200,000 equity is 24,000.
  EXPECT_EQ(r.percent.search.percent, 12);
  EXPECT_EQ(r.percent.search.whatIf.whatIfAmount, 24'000);
  // C repays B's 24,000 from the 600,000 of liabilities: x2 falls too.
  const DebtRepayment& c = r.repayment;
  ASSERT_TRUE(c.attempted);
  EXPECT_EQ(c.liabilities, 600'000);
  EXPECT_EQ(c.repaid, 24'000);
  // 600,000 of liabilities less the 24,000 repaid.
  EXPECT_EQ(c.whatIf.whatIfValue, 576'000);
  EXPECT_DOUBLE_EQ(c.whatIf.whatIfIndicators[kDebtTurnoverPeriod], 6.912);
  EXPECT_TRUE(c.shown);
  // The repayment's ΔP must exceed the whole points of B's ΔP.
  EXPECT_GT(c.whatIf.deltaP, PIncrease::Points(r.percent.search.whatIf.deltaP.WholePoints()));
  // This company's equity page runs to two sheets; skipped pages keep one.
  EXPECT_EQ(r.sheetCount, 2);
  EXPECT_EQ(r.closing, AdviceClosing::Notes);
}

TEST(EquityWhatIf, NegativeEquityIsRaisedByAPositiveAmount) {
  ScoreInputs in = MidSizedCompany();
  in.equityBase = -100'000;
  const EquityAdvice r = SimulateEquity(in, Scores(in));
  ASSERT_TRUE(r.attempted);
  EXPECT_EQ(EquityIncreaseAmount(-100'000, 20), 19'999);  // −19,999.5 truncated
  EXPECT_GT(r.target.search.whatIf.whatIfAmount, 0);
  // The raised equity must end above the negative base.
  EXPECT_GT(r.target.search.whatIf.whatIfValue, in.equityBase);
}

TEST(EquityWhatIf, RepaymentNeverExceedsTheLiabilities) {
  ScoreInputs in = MidSizedCompany();
  in.currentLiabilities = 1'000;
  in.fixedLiabilities = 500;
  const EquityAdvice r = SimulateEquity(in, Scores(in));
  ASSERT_TRUE(r.repayment.attempted);
  // B's raise exceeds the 1,500 of liabilities, so the repayment is capped at 1,500, leaving 0.
  ASSERT_GT(r.percent.search.whatIf.whatIfAmount, 1'500);
  EXPECT_EQ(r.repayment.repaid, 1'500);
  EXPECT_EQ(r.repayment.whatIf.whatIfValue, 0);
}

TEST(EquityWhatIf, SkippedPagesCloseByTheEquityRatios) {
  struct Case {
    const char* what;
    std::int32_t equity;
    std::int32_t sales;
    bool attempted;
    int sheets;
    AdviceClosing closing;
  };
  const Case cases[] = {
      {"equity ratio at its best", 600'000, 1'000'000, false, 1, AdviceClosing::Appropriate},
      {"no sales", 200'000, 0, false, 1, AdviceClosing::Appropriate},
      {"no sales, equity ratio at its lowest", -600'000, 0, false, 1, AdviceClosing::Lowest},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScoreInputs in = MidSizedCompany();
    in.equityBase = c.equity;
    in.sales = c.sales;
    // No DeriveFlows call here, as only equity and sales change.
    const EquityAdvice r = SimulateEquity(in, Scores(in));
    EXPECT_EQ(r.attempted, c.attempted);
    EXPECT_EQ(r.sheetCount, c.sheets);
    EXPECT_EQ(r.closing, c.closing);
  }
}

TEST(BusinessWhatIf, ExtremeAmountsStayWithinTheirRanges) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  for (std::int32_t v : {kMax, kMin}) {
    SCOPED_TRACE(v);
    ScoreInputs in;
    // Every listed amount is set to the same extreme, int32 maximum or minimum.
    for (std::int32_t* f :
         {&in.sales, &in.grossProfit, &in.operatingProfitBase, &in.ordinaryProfitBase,
          &in.interestPaid, &in.fixedAssets, &in.currentLiabilities, &in.fixedLiabilities,
          &in.retainedEarnings, &in.equityBase, &in.equityPrior1, &in.totalCapitalBase,
          &in.totalCapitalPrior1, &in.notesReceivable.base, &in.workReceivables.base}) {
      *f = v;
    }
    in.sales = kMax;  // a negative or zero sales figure skips most pages
    DeriveFlows(in);
    const ScoreSheet sheet = Scores(in);
    // Every what-if that was evaluated keeps its indicators inside their ranges.
    const auto inRange = [](bool evaluated, const WhatIf& w) {
      // A what-if that was not evaluated is not checked.
      if (!evaluated) return;
      // Each indicator must lie within the 2008 rules' lower and upper bound.
      for (int i = 0; i < kIndicatorCount; ++i) {
        EXPECT_GE(w.whatIfIndicators[i], Rules2008().indicatorLower[i]);
        EXPECT_LE(w.whatIfIndicators[i], Rules2008().indicatorUpper[i]);
      }
    };
    const ProfitabilityAdvice profit = SimulateProfitability(in, sheet);
    inRange(profit.attempted, profit.raise.whatIf);
    const ReceivablesAdvice receivables = SimulateReceivables(in, sheet);
    inRange(receivables.attempted, receivables.full);
    // The partial collection is checked only when its search was attempted.
    inRange(receivables.partialAttempted, receivables.partial.whatIf);
    const InterestAdvice interest = SimulateInterest(in, sheet);
    inRange(interest.attempted, interest.cut.whatIf);
    const EquityAdvice equity = SimulateEquity(in, sheet);
    inRange(equity.attempted, equity.target.search.whatIf);
    inRange(equity.repayment.attempted, equity.repayment.whatIf);
    // Checked whether or not a repayment was attempted: the liabilities left never go below zero.
    EXPECT_GE(equity.repayment.whatIf.whatIfValue, 0);
  }
}

}  // namespace
}  // namespace ktr
