// A rule set is a value: with other weights of P, the scores, the increase
// of P every what-if promises and the printed formula all follow, and
// nothing anywhere keeps the weights of 2008.
#include <gtest/gtest.h>

#include "advice/business_what_if.h"
#include "advice/company_inputs.h"
#include "advice/social_proposals.h"
#include "advice/work_type_what_if.h"
#include "platform/cp932.h"
#include "platform/recording_dc.h"
#include "report/page_ids.h"
#include "report/page_state.h"
#include "report/table_pages.h"

namespace ktr {
namespace {

// Weights no year ever had, none a multiple of another.
Rules OtherWeights() {
  // Only P's weights differ from the 2008 rules, so any change in a result traces back to the
  // weights alone.
  Rules r = Rules2008();
  // Weights in hundredths, summing to 100; they print as 0.10X1 + 0.20X2 + 0.30Y + 0.35Z + 0.05W,
  // the formula the table test expects.
  r.p = {.x1 = 10, .x2 = 20, .y = 30, .z = 35, .w = 5};
  return r;
}

// A weighted increase in hundredths of a point, as P's weights are given.
std::int64_t Weighted(std::int32_t hundredths, std::int64_t delta) { return delta * hundredths; }

// A mid-sized company scored under OtherWeights, shared by the tests below as their input, rules
// and score sheet.
struct Company {
  Rules rules = OtherWeights();
  ScoreInputs in;
  ScoreSheet sheet;

  Company() {
    in = test::MidSizedCompany();
    test::EnterWorkType(in, 0, 180'000, 120'000, 60'000, {.grade1 = 10, .grade2 = 20});
    in.social.retirementMutualAid = 1;  // 無: page ２ has something to propose
    RecomputeScores(in, rules, sheet);
  }
};

TEST(RuleSet, PFollowsTheWeights) {
  const Company c;
  const PWeights& k = c.rules.p;
  const WorkTypeScores& ws = c.sheet.workTypes[0];
  for (int t = 0; t < kCombinationCount; ++t) {
    // A two-year combination takes the two-year X1 and Z; every other combination takes the
    // three-year ones.
    const bool two = kCombinations[static_cast<std::size_t>(t)].years == AveragingYears::Two;
    // P is the weighted sum in hundredths, rounded half up: a sum of 123,450 gives (123,450 + 50)
    // / 100 = 1,235.
    const std::int64_t hundredths =
        std::int64_t{k.x1} * ws.X1(two ? AveragingYears::Two : AveragingYears::Three).score +
        std::int64_t{k.x2} * c.sheet.X2(t) + std::int64_t{k.y} * c.sheet.y +
        std::int64_t{k.z} * (two ? ws.zTwoYear : ws.zThreeYear).score +
        std::int64_t{k.w} * c.sheet.W(t);
    EXPECT_EQ(ws.p[static_cast<std::size_t>(t)], (hundredths + 50) / 100) << t;
  }
}

TEST(RuleSet, EveryWhatIfWeighsByTheRules) {
  const Company c;
  const PWeights& k = c.rules.p;

  const CompletedWorkAdvice scale = SimulateScaleIncrease(c.in, c.sheet, 0);
  ASSERT_TRUE(scale.attempted);
  const CompletedWorkWhatIf& s = scale.whatIf;
  const AveragingYears years = kCombinations[static_cast<std::size_t>(scale.combination)].years;
  // The scale what-if moves X1, X2, Y and W but not Z, so its promised increase is the weighted
  // sum of those four changes.
  EXPECT_EQ(s.deltaP.hundredths, Weighted(k.x1, s.newX1 - s.currentX1) +
                                     Weighted(k.x2, s.newX2 - c.sheet.X2(scale.combination)) +
                                     Weighted(k.y, s.newY - c.sheet.y) +
                                     Weighted(k.w, s.newW - c.sheet.W(years)));

  const EquityScaleAdvice equity = SimulateEquityScale(c.in, c.sheet, 0);
  ASSERT_TRUE(equity.attempted);
  // The equity what-if changes only X2 and Y.
  EXPECT_EQ(equity.whatIf.deltaP.hundredths, Weighted(k.x2, equity.newX2 - equity.currentX2) +
                                                 Weighted(k.y, equity.whatIf.whatIfY - c.sheet.y));

  const StaffAdvice staff = SimulateStaff(c.in, c.sheet, 0);
  ASSERT_EQ(staff.outcome, StaffAdvice::Outcome::Proposals);
  for (const StaffProposal& p : staff.proposals) {
    // Each staff proposal changes only Z.
    EXPECT_EQ(p.deltaP.hundredths, Weighted(k.z, p.newZ - staff.z.score));
  }

  const auto social = ProposeSocialItems(c.in, c.sheet);
  ASSERT_FALSE(social.empty());
  for (const SocialItemProposal& p : social) {
    // Social items change only W, and so does each accountant proposal below.
    EXPECT_EQ(p.deltaP.hundredths, Weighted(k.w, p.wAfter - p.wNow));
  }
  // Accountant proposals may be empty; every one present must weigh by W alone.
  for (const AccountantProposal& p : ProposeAccountants(c.in, c.sheet)) {
    EXPECT_EQ(p.deltaP.hundredths, Weighted(k.w, p.wAfter - p.wNow));
  }

  const ProfitabilityAdvice profit = SimulateProfitability(c.in, c.sheet);
  ASSERT_TRUE(profit.attempted);
  EXPECT_EQ(profit.raise.whatIf.deltaP.hundredths,
            Weighted(k.y, profit.raise.whatIf.whatIfY - c.sheet.y));
}

TEST(RuleSet, TheTablesPrintTheRulesFormula) {
  Company c;
  CInputData record;
  PageState state;
  state.record = &record;
  state.layout = MakeLayoutValues(0, 0);
  state.inputs = c.in;
  state.scores = c.sheet;
  state.pageId = kPageTable1;
  RecordingDc dc;
  DrawTablePage(dc, state);
  // The table prints the formula of the rule set in the scores, not the 2008 weights checked as
  // absent below.
  EXPECT_NE(dc.FindText(Sjis("P = 0.10X1 + 0.20X2 + 0.30Y + 0.35Z + 0.05W")), nullptr);
  EXPECT_EQ(dc.FindText(Sjis("P = 0.25X1 + 0.15X2 + 0.20Y + 0.25Z + 0.15W")), nullptr);
}

}  // namespace
}  // namespace ktr
