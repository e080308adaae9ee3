// The what-ifs of the work-type pages 4-k.1 and 4-k.2 on constructed companies.
#include "advice/work_type_what_if.h"

#include <gtest/gtest.h>

#include "advice/company_inputs.h"

namespace ktr {
namespace {

using test::EnterWorkType;
using test::MidSizedCompany;
using test::Scores;

// For work type 0 the trial aims at the next row of the completed-work table, using whichever
// average the best combination scores. In the first case the two-year average is (180,000 +
// 120,000) / 2 = 150,000, so the base year must reach 280,000 to make (280,000 + 120,000) / 2 =
// 200,000. In the second case the three-year average is (100,000 + 120,000 + 240,000) / 3 =
// 153,333, so the base year must reach 3 × 200,000 − (120,000 + 240,000) = 240,000.
TEST(ScaleWhatIf, CompletedWorkFollowsTheBestCombinationsYears) {
  struct Case {
    const char* what;
    std::int32_t base, prior1, prior2;
    int combination;
    // required is the base-year amount the trial asks for, and newAverage is the average that
    // amount gives.
    std::int32_t required, newAverage;
  };
  const Case cases[] = {
      // two-year average 150,000, the next row at 200,000
      {"two-year", 180'000, 120'000, 60'000, 0, 280'000, 200'000},
      // three-year average 153,333 (older 180,000): 3 × 200,000 − 2 × 180,000
      {"three-year", 100'000, 120'000, 240'000, 2, 240'000, 200'000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScoreInputs in = MidSizedCompany();
    in.equityPrior1 = in.equityBase;  // both equity forms score alike: the lower table wins
    in.averageEquity = in.equityBase;
    // The three amounts go to work type 0 in the order the case names them: base year, then the
    // two prior years.
    EnterWorkType(in, 0, c.base, c.prior1, c.prior2);
    const ScoreSheet sheet = Scores(in);
    const CompletedWorkAdvice r = SimulateScaleIncrease(in, sheet, 0);
    // This is the combination the sheet scored best: 0 for the two-year case and 2 for the
    // three-year case.
    EXPECT_EQ(r.combination, c.combination);
    // ASSERT rather than EXPECT, because the fields below mean nothing when no trial was made.
    ASSERT_TRUE(r.attempted);
    EXPECT_EQ(r.whatIf.requiredAmount, c.required);
    EXPECT_EQ(r.whatIf.newAverage, c.newAverage);
    EXPECT_TRUE(r.shown);
    EXPECT_GT(r.whatIf.deltaP, PIncrease{});
  }
}

// requiredEquity is where the next row starts for the equity form the combination scores. At the
// base date, 200,000 becomes 250,000, an increase of 50,000. With the two-period average (150,000
// + 250,000) / 2 = 200,000, the base date needs 2 × 250,000 − 250,000 = 250,000, so the increase
// is 100,000 and the new average is 250,000.
TEST(ScaleWhatIf, EquityAimsAtTheNextRowOfTheEquityTheCombinationScores) {
  struct Case {
    const char* what;
    std::int32_t base, prior1;
    int combination;
    std::int64_t required;
    std::int32_t newAverage;
  };
  const Case cases[] = {
      // 200,000 lies in the row that ends at 250,000
      {"base date", 200'000, 180'000, 0, 250'000, 0},
      // average 200,000 → 250,000 needs 2 × 250,000 − 250,000 at the base date,
      // and the new average is that of the new base-date equity and the prior one
      {"two-period average", 150'000, 250'000, 1, 250'000, 250'000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScoreInputs in = MidSizedCompany();
    in.equityBase = c.base;
    in.equityPrior1 = c.prior1;
    // Both cases have an even sum, so the integer halving loses nothing.
    in.averageEquity = (c.base + c.prior1) / 2;
    EnterWorkType(in, 0, 180'000, 120'000, 60'000);
    const ScoreSheet sheet = Scores(in);
    const EquityScaleAdvice r = SimulateEquityScale(in, sheet, 0);
    EXPECT_EQ(r.combination, c.combination);
    ASSERT_TRUE(r.attempted);
    EXPECT_EQ(r.requiredEquity, c.required);
    EXPECT_EQ(r.increase, c.required - c.base);
    // averaged says which equity form was scored. With the average, the new score comes from the
    // new average; otherwise it comes from the required base-date equity, cast down from 64 bits.
    if (r.averaged) {
      EXPECT_EQ(r.newAverageEquity, c.newAverage);
      EXPECT_EQ(r.newEquityScore, CalcX21(Rules2008(), c.newAverage).score);
    } else {
      EXPECT_EQ(r.newEquityScore,
                CalcX21(Rules2008(), static_cast<std::int32_t>(c.required)).score);
    }
    EXPECT_GT(r.newEquityScore, r.currentEquityScore.score);
    // Total capital grows by exactly the equity increase.
    EXPECT_EQ(r.newTotalCapital, in.totalCapitalBase + r.increase);
    // Each point of X2 is worth 0.15 of P (15 hundredths) and each point of Y is worth 0.20 (20
    // hundredths).
    EXPECT_EQ(r.whatIf.deltaP.hundredths,
              (r.newX2 - r.currentX2) * 15 + (r.whatIf.whatIfY - sheet.y) * 20);
    EXPECT_TRUE(r.shown);
  }
}

// Equity and profit this large put X2 at 954 or more. The ASSERT guards that premise, and at that
// level no equity trial is attempted or shown.
TEST(ScaleWhatIf, NoEquityBlockAtTheX2Ceiling) {
  ScoreInputs in = MidSizedCompany();
  in.equityBase = in.equityPrior1 = in.averageEquity = 290'000'000;
  in.operatingProfitBase = in.operatingProfitPrior1 = 20'000'000;
  EnterWorkType(in, 0, 180'000, 120'000, 60'000);
  const ScoreSheet sheet = Scores(in);
  ASSERT_GE(sheet.X2(sheet.workTypes[0].bestCombination), 954);
  const EquityScaleAdvice r = SimulateEquityScale(in, sheet, 0);
  EXPECT_FALSE(r.attempted);
  EXPECT_FALSE(r.shown);
}

// Equity of 300,000,000 already lies in the table's top row, so there is no next row to aim at.
TEST(ScaleWhatIf, EquityAtTheTopRowHasNoNextRow) {
  ScoreInputs in = MidSizedCompany();
  in.equityBase = in.equityPrior1 = in.averageEquity = 300'000'000;
  EnterWorkType(in, 0, 180'000, 120'000, 60'000);
  const EquityScaleAdvice r = SimulateEquityScale(in, Scores(in), 0);
  EXPECT_FALSE(r.attempted);
  EXPECT_FALSE(r.shown);
}

TEST(ScaleWhatIf, EquityBlockOfAHandWorkedCompany) {
  // Equity 200,000 (200 million yen): X21 row 200–250, 200 × 19 / 50 + 691 =
  // 767; profit (30,000 + 28,000 + 5,000 + 5,000) / 2 = 34 million yen: X22
  // row 30–40, 34 × 15 / 10 + 622 = 673; X2 = (767 + 673) / 2 = 720.
  // The next row starts at 250,000: 250 × 15 / 50 + 711 = 786 and
  // X2 = trunc((786 + 673) / 2) = 729.
  ScoreInputs in = MidSizedCompany();
  EnterWorkType(in, 0, 180'000, 120'000, 60'000);
  const ScoreSheet sheet = Scores(in);
  const EquityScaleAdvice r = SimulateEquityScale(in, sheet, 0);
  ASSERT_EQ(r.combination, 0);
  EXPECT_EQ(r.currentEquityScore.score, 767);
  EXPECT_EQ(r.currentX2, 720);
  EXPECT_EQ(r.requiredEquity, 250'000);
  EXPECT_EQ(r.increase, 50'000);
  EXPECT_EQ(r.newEquityScore, 786);
  EXPECT_EQ(r.newX2, 729);
  // 850,000 is the base total capital plus the 50,000 increase, which follows from the equality
  // checked in the test above.
  EXPECT_EQ(r.newTotalCapital, 850'000);
  // Average total capital (780,000 + 800,000 + 50,000) / 2 = 815,000.
  const auto& x = r.whatIf.whatIfIndicators;
  // The three indicators that use equity or total capital are recomputed with the new equity, and
  // Y is then recalculated from them.
  EXPECT_EQ(x[kGrossProfitToCapital], CalcGrossProfitToCapital(Rules2008(), 150'000, 815'000));
  EXPECT_EQ(x[kEquityToFixedAssets], CalcEquityToFixedAssets(Rules2008(), 250'000, 300'000));
  EXPECT_EQ(x[kEquityRatio], CalcEquityRatio(Rules2008(), 250'000, 850'000));
  EXPECT_EQ(r.whatIf.whatIfY, CalcY(Rules2008(), x));
  // 9 × 0.15 = 1.35, plus 0.20 a point of Y.
  EXPECT_EQ(r.whatIf.deltaP.hundredths, 135 + 20 * (r.whatIf.whatIfY - sheet.y));
  EXPECT_TRUE(r.shown);
}

// Each grade's proposal is the smallest count that closes the gap of 7 by itself. For grade 1 with
// weight 5, ceil(7 / 5) = 2, which gives 673.
TEST(StaffWhatIf, EachGradeClosesTheShortfallAlone) {
  ScoreInputs in = MidSizedCompany();
  // 5 × 132 + 3 = 663, seven short of the row that starts at 670.
  EnterWorkType(in, 0, 180'000, 120'000, 60'000, {.grade1 = 132, .other = 3});
  const ScoreSheet sheet = Scores(in);
  const StaffAdvice r = SimulateStaff(in, sheet, 0);
  ASSERT_EQ(r.outcome, StaffAdvice::Outcome::Proposals);
  EXPECT_EQ(r.staffValue, 663);
  EXPECT_EQ(r.z.nextStep, 7);
  struct Expected {
    std::int32_t extra, current, after;
  };
  const Expected expected[] = {{2, 132, 134}, {4, 0, 4}, {7, 3, 10}};
  for (std::size_t g = 0; g < kStaffGrades.size(); ++g) {
    SCOPED_TRACE(g);
    const StaffProposal& p = r.proposals[g];
    EXPECT_EQ(p.extra, expected[g].extra);
    EXPECT_EQ(p.currentCount, expected[g].current);
    EXPECT_EQ(p.newCount, expected[g].after);
    const std::int32_t value =
        663 + expected[g].extra * (Rules2008().staff.*kStaffGrades[g].weight);
    EXPECT_EQ(p.newZ, CalcZ(Rules2008(), value, r.primeAverage).score);
    EXPECT_GT(p.newZ, r.z.score);
    // Each point of Z is worth 0.25 of P.
    EXPECT_EQ(p.deltaP.hundredths, (p.newZ - r.z.score) * 25);
  }
}

// 3,100 grade-1 staff already sit in the top row, giving Appropriate. A negative count falls below
// the table and gives Nothing.
TEST(StaffWhatIf, NothingToProposeAtTheTopOrBelowTheTable) {
  struct Case {
    const char* what;
    std::int32_t grade1;
    StaffAdvice::Outcome outcome;
  };
  const Case cases[] = {
      {"staff value at the top row", 3'100, StaffAdvice::Outcome::Appropriate},
      {"negative staff value", -1, StaffAdvice::Outcome::Nothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScoreInputs in = MidSizedCompany();
    EnterWorkType(in, 0, 180'000, 120'000, 60'000, {.grade1 = c.grade1});
    EXPECT_EQ(SimulateStaff(in, Scores(in), 0).outcome, c.outcome);
  }
}

// An int32-max count of other staff must not overflow the staff value. It is expected to stop at
// the top of the table.
TEST(StaffWhatIf, ExtremeCountsSaturate) {
  ScoreInputs in = MidSizedCompany();
  EnterWorkType(in, 0, 180'000, 120'000, 60'000,
                {.grade1 = 0, .grade2 = 0, .other = std::numeric_limits<std::int32_t>::max()});
  // The staff value saturates at the top of the table: nothing to add.
  EXPECT_EQ(SimulateStaff(in, Scores(in), 0).outcome, StaffAdvice::Outcome::Appropriate);
}

}  // namespace
}  // namespace ktr
