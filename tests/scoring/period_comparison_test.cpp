// 前期比較 against a pair of periods worked by hand from the 2008 tables: the
// later period has more equity, no disaster agreement and more completed
// work in 土木一式.
#include "scoring/period_comparison.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace ktr {
namespace {

// Marks the slot entered and sets only its three completed-work texts. Prime work and staff counts
// keep whatever the record already holds.
void Enter(CInputData& r, int slot, const char* base, const char* prior1, const char* prior2) {
  const auto w = static_cast<std::size_t>(slot);
  r.workTypeEntered[w] = 1;
  r.completedWorkBase[w] = base;
  r.completedWorkPrior1[w] = prior1;
  r.completedWorkPrior2[w] = prior2;
}

// Y 775, X21 786 (base date) and 782 (average), X22 692, W 1080, and 土木一式
// with averages 250,000 / 200,000 and X1 804 / 776.
CInputData EarlierPeriod() {
  // These texts are the same figures as the WholeRecord fixture without its tax and cash-flow
  // rows, which is why Y 775, X2 739 / 737 and W 1080 match there.
  CInputData r;
  r.companyName = "A";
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
  r.yearsInBusiness = "25";
  r.accountantCount = " 1";
  r.bookkeeperCount = " 2";
  // Slot 0 gives a two-year average of (300,000 + 200,000) / 2 = 250,000 and a three-year average
  // of 200,000.
  Enter(r, 0, " 300,000", " 200,000", " 100,000");
  r.primeWorkBase[0] = " 150,000";
  r.staffGrade1[0] = " 3";
  // Slot 9 has the same amount in every period and in both records, so none of its averages move.
  Enter(r, 9, " 2,000,000", " 2,000,000", " 2,000,000");
  r.staffOther[9] = "10";
  return r;
}

// The later record differs in three ways: base-date equity rises to 300,000, there is no disaster
// agreement, and slot 0 is 100,000 higher in each period.
CInputData LaterPeriod() {
  CInputData r = EarlierPeriod();
  r.equityBase = " 300,000";
  // With no agreement W3 drops from 15 to 0, and the two-year W falls by 10 × 15 = 150, from 1080
  // to 930.
  r.disasterAgreement = kChoiceNo;
  // This gives slot 0 a two-year average of (400,000 + 300,000) / 2 = 350,000 and a three-year
  // average of 300,000.
  Enter(r, 0, " 400,000", " 300,000", " 200,000");
  return r;
}

TEST(PeriodComparison, ScaleAndSocialFiguresOfTheHandWorkedPair) {
  // Each ScorePair holds the earlier record's value as before and the later one's as after.
  const PeriodComparison c = ComparePeriods(EarlierPeriod(), LaterPeriod(), Rules2008());
  struct Row {
    const char* what;
    ScorePair actual, expected;
  };
  const Row rows[] = {
      // 250,000 → 15 × 250,000 / 50,000 + 711; 300,000 → 27 × 300,000 / 100,000 + 720
      {"X21 base date", c.x21BaseDate, {786, 801}},
      // (300,000 + 230,000) / 2 = 265,000 → trunc(15 × 265,000 / 50,000 + 711)
      {"X21 average", c.x21Average, {782, 790}},
      {"X22", c.x22, {692, 692}},
      {"X2 base date", c.x2BaseDate, {739, 746}},  // trunc((801 + 692) / 2)
      {"X2 average", c.x2Average, {737, 741}},
      {"W3", c.wItems[2], {15, 0}},
      {"W2", c.wItems[1], {40, 40}},
      {"W5", c.wItems[4], {c.wItems[4].before, c.wItems[4].before}},
      {"W two years", c.wTwoYear, {1080, 930}},  // 10 × (−15)
  };
  // Every row streams its name, so a failure says which figure differed.
  for (const Row& row : rows) EXPECT_EQ(row.actual, row.expected) << row.what;
  // Change() is after minus before, so 746 − 739 = 7.
  EXPECT_EQ(c.x2BaseDate.Change(), 7);
  EXPECT_EQ(c.wTwoYear.Change(), -150);
}

TEST(PeriodComparison, WorkTypeFiguresOfTheHandWorkedPair) {
  const PeriodComparison c = ComparePeriods(EarlierPeriod(), LaterPeriod(), Rules2008());
  // Only the entered slots appear, in slot order: 0, then 9.
  ASSERT_EQ(c.workTypes.size(), 2u);
  const WorkTypeComparison& civil = c.workTypes[0];
  EXPECT_EQ(civil.slot, 0);
  EXPECT_EQ(civil.twoYearAverage, (ScorePair{250'000, 350'000}));
  EXPECT_EQ(civil.threeYearAverage, (ScorePair{200'000, 300'000}));
  // 350,000 → trunc(41 × 350,000 / 100,000 + 705); 300,000 → 41 × 3 + 705
  EXPECT_EQ(civil.x1TwoYear, (ScorePair{804, 848}));
  EXPECT_EQ(civil.x1ThreeYear, (ScorePair{776, 828}));
  // Staff counts and prime work are identical in both records, so Z has nothing to move it.
  EXPECT_EQ(civil.zTwoYear.Change(), 0);  // neither staff nor prime work moved
  const std::int32_t z = civil.zTwoYear.after;
  // p[0] is checked against the two-year X1, the base-date X2 and the two-year W of each side.
  EXPECT_EQ(civil.p[0].after, CalcP(Rules2008(), 848, 746, c.y.after, z, 930));
  EXPECT_EQ(civil.p[0].before, CalcP(Rules2008(), 804, 739, c.y.before, z, 1080));
  // std::max_element returns the first of equal maxima, so bestCombinationAfter has to name the
  // earliest combination on a tie.
  const auto best =
      std::max_element(civil.p.begin(), civil.p.end(),
                       [](const ScorePair& l, const ScorePair& r) { return l.after < r.after; });
  EXPECT_EQ(civil.bestP.after, best->after);
  EXPECT_EQ(civil.bestCombinationAfter, best - civil.p.begin());
  // Slot 9 has identical amounts in both records, so its change is 0.
  EXPECT_EQ(c.workTypes[1].slot, 9);
  EXPECT_EQ(c.workTypes[1].twoYearAverage.Change(), 0);
}

// Each indicator's yPoints is the change in Y when that indicator alone takes its later value and
// all the others keep their earlier ones. Only the base-date equity changed, so only the two
// equity indicators may move.
TEST(PeriodComparison, OnlyTheIndicatorsThatMovedCarryYPoints) {
  const PeriodComparison c = ComparePeriods(EarlierPeriod(), LaterPeriod(), Rules2008());
  EXPECT_EQ(c.y.before, 775);
  for (std::size_t i = 0; i < kIndicatorCount; ++i) {
    const IndicatorChange& x = c.indicators[i];
    const bool moved = i == kEquityToFixedAssets || i == kEquityRatio;  // the equity
    EXPECT_EQ(x.before != x.after, moved) << i;
    if (!moved) {
      EXPECT_EQ(x.yPoints, 0) << i;
    }
    // This is the earlier indicator set with just indicator i replaced.
    auto alone = std::array<double, kIndicatorCount>{};
    for (std::size_t k = 0; k < kIndicatorCount; ++k) alone[k] = c.indicators[k].before;
    alone[i] = x.after;
    EXPECT_EQ(x.yPoints, CalcY(Rules2008(), alone) - c.y.before) << i;
  }
  // More equity raises the equity ratio, so its effect on Y has to be positive.
  EXPECT_GT(c.indicators[kEquityRatio].yPoints, 0);
  // The largest move first; the unmoved ones last.
  const auto effect = [&c](int i) { return std::abs(c.indicators[std::size_t(i)].yPoints); };
  for (std::size_t k = 1; k < kIndicatorCount; ++k) {
    EXPECT_GE(effect(c.byYEffect[k - 1]), effect(c.byYEffect[k]));
  }
}

// A slot entered in only one record counts as zero on the other side. Amounts typed into a slot
// that was never entered are ignored.
TEST(PeriodComparison, AWorkTypeOfOnePeriodOnlyCountsAsNothingInTheOther) {
  CInputData later = LaterPeriod();
  Enter(later, 12, " 50,000", " 40,000", "");
  CInputData earlier = EarlierPeriod();
  earlier.completedWorkBase[12] = " 9,000,000";  // typed once, but never entered
  const PeriodComparison c = ComparePeriods(earlier, later, Rules2008());
  ASSERT_EQ(c.workTypes.size(), 3u);
  // The slots sort in order 0, 9, 12, so slot 12 comes third.
  const WorkTypeComparison& steel = c.workTypes[2];  // after 010 and 080
  EXPECT_EQ(steel.slot, 12);
  EXPECT_FALSE(steel.enteredBefore);
  EXPECT_TRUE(steel.enteredAfter);
  // The later record gives (50,000 + 40,000) / 2 = 45,000. The earlier one gives 0 despite its
  // 9,000,000 text, because slot 12 was not entered there.
  EXPECT_EQ(steel.twoYearAverage, (ScorePair{0, 45'000}));
  EXPECT_EQ(steel.bestP.before, 0);
}

// The later record names its own rule set, yet the comparison must use the rules passed in. Each
// before side must equal a full recompute of the earlier record under those same rules.
TEST(PeriodComparison, BothPeriodsUnderTheRulesGiven) {
  CInputData earlier = EarlierPeriod();
  CInputData later = LaterPeriod();
  later.extension.ruleSet = RuleSetId::Reiwa5;
  for (const Rules* rules : AllRules()) {
    const PeriodComparison c = ComparePeriods(earlier, later, *rules);
    EXPECT_EQ(c.rules, rules);
    ScoreInputs in;
    ScoreSheet sheet;
    // in receives the parsed figures and sheet receives the scores. The test only reads sheet.
    RecomputeScores(earlier, *rules, in, sheet);
    EXPECT_EQ(c.y.before, sheet.y) << rules->key;
    EXPECT_EQ(c.wTwoYear.before, sheet.wTwoYear) << rules->key;
    EXPECT_EQ(c.workTypes[0].bestP.before, sheet.workTypes[0].bestP) << rules->key;
  }
}

}  // namespace
}  // namespace ktr
