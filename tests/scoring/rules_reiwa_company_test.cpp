// Whole companies under today's rule sets: the W of 令和5年8月 and of
// 令和8年7月 apart by exactly the changed items, capital-type loans counted
// as equity, and 解体 scored as a work type of its own.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "data/input_data.h"
#include "scoring/arithmetic.h"
#include "scoring/score_sheet.h"

namespace ktr {
namespace {

constexpr std::int32_t Y = kChoiceYes;
constexpr std::int32_t N = kChoiceNo;

const Rules& R5 = RulesReiwa5();
const Rules& R8 = RulesReiwa8();

// A company with none of the items the rule sets score apart, worked by hand
// (the same under both):
//   W1 建退共 15 + ⑦ 3 of 20 under 35 → 1 + ⑧ 4 + ⑨ くるみん 3      = 23
//   W2 20 years → 2 × 20 − 10                                      = 30
//   W3 防災協定                                                    = 20
//   W4 none                                                        =  0
//   W5 自主監査 2 + two 2級 (0.8) at 3億 (1億–10億) → 8               = 10
//   W6 none                                                        =  0
//   W7 3 machines                                                  =  7
//   W8 ISO9001                                                     =  5
//   raw 95 → W = 95 × 1750 / 200 = 831.25 → 831
class TwoRuleSets : public ::testing::Test {
 protected:
  void SetUp() override {
    WorkTypeInputs& civil = in.workTypes[0];
    civil.entered = true;
    civil.completedWorkBase = civil.completedWorkPrior1 = civil.completedWorkPrior2 = 300'000;

    SocialItems& s = in.social;
    s.employmentInsurance = s.healthPensionInsurance = Y;
    s.retirementMutualAid = Y;
    s.retirementPlan = s.extraAccidentInsurance = N;
    s.technicalStaff = 20;
    s.youngStaff = 3;
    s.knowledgePoints = 4;
    s.workLifeBalance = WorkLifeBalance::Kurumin;
    s.disasterAgreement = Y;
    s.internalAudit = Y;
    s.machineCount = 3;
    s.iso9001 = true;
    s.baseDate = in.baseDate = 20260331;
    in.yearsInBusiness = 20;
    in.bookkeeperCount = 2;
  }

  ScoreInputs in;
};

TEST_F(TwoRuleSets, WApartByExactlyTheChangedItems) {
  struct Case {
    const char* change;
    void (*apply)(SocialItems&);
    std::int32_t w1Reiwa5, w1Reiwa8;
    std::int32_t wReiwa5, wReiwa8;
  };
  const Case cases[] = {
      {"none", [](SocialItems&) {}, 23, 23, 831, 831},
      // 未加入 −40 under 令和5年8月, nothing under 令和8年7月: raw 55 → 481.25.
      {"雇用保険 未加入", [](SocialItems& s) { s.employmentInsurance = N; }, -17, 23, 481, 831},
      // The one choice of the 2008 record stands for ② and ③: raw 15 → 131.25.
      {"健康保険・厚生年金保険 未加入", [](SocialItems& s) { s.healthPensionInsurance = N; }, -57,
       23, 131, 831},
      {"厚生年金保険 未加入 (entered apart)",
       [](SocialItems& s) {
         s.insuranceSplit = true;
         s.healthInsurance = Y;
         s.pensionInsurance = N;
       },
       -17, 23, 481, 831},
      // CCUS 10 → 5: raw 105 → 918.75 and 100 → 875.
      {"CCUS 全ての公共工事", [](SocialItems& s) { s.ccus = CcusMeasure::AllPublicWorks; }, 33, 28,
       918, 875},
      // CCUS 15 → 10: raw 110 → 962.5 and 105 → 918.75.
      {"CCUS 全ての建設工事", [](SocialItems& s) { s.ccus = CcusMeasure::AllConstructionWorks; },
       38, 33, 962, 918},
      // 宣言 +5 under 令和8年7月 only: raw 100 → 875.
      {"自主宣言 on the base date",
       [](SocialItems& s) {
         s.selfDeclaration = SelfDeclaration::AsPrime;
         s.declarationDate = s.baseDate;
       },
       23, 28, 831, 875},
      {"自主宣言 after the base date",
       [](SocialItems& s) {
         s.selfDeclaration = SelfDeclaration::AsSubcontractor;
         s.declarationDate = 20260401;
       },
       23, 23, 831, 831},
      // Everything at once: raw 95 − 120 + 15 = −10 → −87.5, truncated toward
      // zero with no floor; raw 95 + 10 + 5 = 110 → 962.5.
      {"all",
       [](SocialItems& s) {
         s.employmentInsurance = s.healthPensionInsurance = N;
         s.ccus = CcusMeasure::AllConstructionWorks;
         s.selfDeclaration = SelfDeclaration::AsSubcontractor;
         s.declarationDate = 20251212;
       },
       -82, 38, -87, 962},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    ScoreInputs changed = in;
    c.apply(changed.social);
    ScoreSheet reiwa5;
    ScoreSheet reiwa8;
    RecomputeScores(changed, R5, reiwa5);
    RecomputeScores(changed, R8, reiwa8);
    EXPECT_EQ(reiwa5.w1, c.w1Reiwa5);
    EXPECT_EQ(reiwa8.w1, c.w1Reiwa8);
    EXPECT_EQ(reiwa5.wTwoYear, c.wReiwa5);
    EXPECT_EQ(reiwa8.wTwoYear, c.wReiwa8);
    EXPECT_EQ(reiwa5.wThreeYear, c.wReiwa5);
    EXPECT_EQ(reiwa8.wThreeYear, c.wReiwa8);
    // Every other part is the same under both.
    const std::array<std::int32_t, 7> rest5{reiwa5.w2, reiwa5.w3, reiwa5.w4, reiwa5.w5TwoYear.score,
                                            reiwa5.w6, reiwa5.w7, reiwa5.w8};
    const std::array<std::int32_t, 7> rest8{reiwa8.w2, reiwa8.w3, reiwa8.w4, reiwa8.w5TwoYear.score,
                                            reiwa8.w6, reiwa8.w7, reiwa8.w8};
    EXPECT_EQ(rest5, (std::array<std::int32_t, 7>{30, 20, 0, 10, 0, 7, 5}));
    EXPECT_EQ(rest8, rest5);
  }
}

// The part of the loans the rules count, for the given base date.
std::int64_t Counted(const Rules& rules, std::vector<ScoreInputs::CapitalLoanTerms> loans,
                     std::int32_t baseDate = 0) {
  ScoreInputs in;
  in.capitalLoans = std::move(loans);
  in.baseDate = baseDate;
  ApplyCapitalLoans(in, rules);
  return in.capitalLoansCounted;
}

TEST(CapitalLoans, ShareByRemainingTerm) {
  const std::pair<std::int32_t, std::int32_t> cases[] = {
      {kInt32Min, 0}, {-1, 0},   {0, 0},     {11, 0},          {12, 20}, {23, 20},
      {24, 40},       {35, 40},  {36, 60},   {47, 60},         {48, 80}, {59, 80},
      {60, 100},      {61, 100}, {600, 100}, {kInt32Max, 100},
  };
  for (const Rules* rules : {&R5, &R8}) {
    for (const auto& [months, percent] : cases) {
      EXPECT_EQ(Counted(*rules, {{100'000, months}}), percent * 1'000)
          << rules->key << " " << months;
    }
  }
}

TEST(CapitalLoans, CountedAmountsTruncateAndSumWide) {
  struct Case {
    ScoreInputs::CapitalLoanTerms loan;
    std::int64_t counted;
  };
  const Case cases[] = {
      {{100'000, 60}, 100'000}, {{100'000, 59}, 80'000},
      {{999, 12}, 199},  // 199.8: whole thousand yen
      {{999, 11}, 0},           {{0, 60}, 0},
      {{-500, 60}, 0},          {{kInt32Max, 48}, std::int64_t{kInt32Max} * 80 / 100},
  };
  for (const auto& c : cases) EXPECT_EQ(Counted(R5, {c.loan}), c.counted) << c.loan.amount;
  EXPECT_EQ(Counted(R5, {}), 0);

  ScoreInputs in;
  in.capitalLoans = {{kInt32Max, 60}, {kInt32Max, 120}, {kInt32Max, 60}, {1'000, 30}, {5'000, 6}};
  in.equityBase = 1;
  ApplyCapitalLoans(in, R5);
  EXPECT_EQ(in.capitalLoansCounted, 3 * std::int64_t{kInt32Max} + 400);
  // The amounts the scores read saturate instead of wrapping.
  EXPECT_EQ(in.equityBase, kInt32Max);
  EXPECT_EQ(in.fixedLiabilities, kInt32Min);
}

TEST(CapitalLoans, CountedIntoEquityAndTakenOffFixedLiabilities) {
  ScoreInputs in;
  in.equityBase = 100'000;
  in.equityPrior1 = 80'000;
  in.averageEquity = 90'000;
  in.fixedLiabilities = 200'000;
  in.totalCapitalBase = 500'000;
  in.capitalLoans = {{50'000, 48}, {999, 12}};  // 40,000 + 199
  ApplyCapitalLoans(in, R5);
  EXPECT_EQ(in.capitalLoansCounted, 40'199);
  EXPECT_EQ(in.equityBase, 140'199);
  EXPECT_EQ(in.averageEquity, 110'099);  // (140,199 + 80,000) / 2, truncated as before
  EXPECT_EQ(in.fixedLiabilities, 159'801);
  EXPECT_EQ(in.totalCapitalBase, 500'000);
  EXPECT_EQ(in.equityPrior1, 80'000);
}

TEST(CapitalLoans, CountedFromABaseDateOf20250331UnderTodaysRulesOnly) {
  struct Case {
    const Rules* rules;
    std::int32_t baseDate;
    std::int64_t counted;
  };
  const Case cases[] = {
      {&R5, 20250330, 0},   {&R5, 20250331, 100'000},    {&R5, 20260331, 100'000},
      {&R5, 0, 100'000},  // a document without a base date counts them
      {&R8, 20250330, 0},   {&R8, 20250331, 100'000},    {&R8, 0, 100'000},
      {&Rules2008(), 0, 0}, {&Rules2008(), 20260331, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.rules->key) + " " + std::to_string(c.baseDate));
    ScoreInputs in;
    in.equityBase = in.averageEquity = 10'000;
    in.fixedLiabilities = 200'000;
    in.capitalLoans = {{100'000, 60}};
    in.baseDate = c.baseDate;
    ApplyCapitalLoans(in, *c.rules);
    EXPECT_EQ(in.capitalLoansCounted, c.counted);
    EXPECT_EQ(in.equityBase, 10'000 + c.counted);
    EXPECT_EQ(in.fixedLiabilities, 200'000 - c.counted);
  }
}

// From the record: the loans move X21 and the indicators that read equity
// and liabilities, but not total capital.
TEST(CapitalLoans, ScoresOfARecord) {
  CInputData r;
  r.sales = "1,200,000";  // a month's sales: 100,000
  r.currentLiabilities = "100,000";
  r.fixedLiabilities = "200,000";
  r.equityBase = r.equityPrior1 = "100,000";
  r.fixedAssets = "200,000";
  r.totalCapitalBase = r.totalCapitalPrior1 = "500,000";
  r.extension.capitalLoans = {{"50,000", 48}};  // 40,000 counted
  struct Case {
    const Rules* rules;
    std::int32_t baseDate;
    double debtTurnover, equityToFixedAssets, equityRatio;
    std::int32_t x21BaseDate, x21Average;
  };
  const Case cases[] = {
      // 300,000 / 100,000; 100,000 / 200,000; 100,000 / 500,000; X21 of 100,000.
      {&Rules2008(), 20260331, 3.0, 50.0, 20.0, 715, 715},
      {&R5, 20250330, 3.0, 50.0, 20.0, 715, 715},
      // 260,000 / 100,000; 140,000 / 200,000; 140,000 / 500,000; X21 of
      // 140,000 (738) and of (140,000 + 100,000) / 2 (728).
      {&R5, 20260331, 2.6, 70.0, 28.0, 738, 728},
      {&R8, 20260331, 2.6, 70.0, 28.0, 738, 728},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.rules->key) + " " + std::to_string(c.baseDate));
    r.extension.baseDate = c.baseDate;
    ScoreInputs in;
    ScoreSheet sheet;
    RecomputeScores(r, *c.rules, in, sheet);
    EXPECT_DOUBLE_EQ(sheet.indicators[kDebtTurnoverPeriod], c.debtTurnover);
    EXPECT_DOUBLE_EQ(sheet.indicators[kEquityToFixedAssets], c.equityToFixedAssets);
    EXPECT_DOUBLE_EQ(sheet.indicators[kEquityRatio], c.equityRatio);
    EXPECT_EQ(sheet.equityScoreBaseDate.score, c.x21BaseDate);
    EXPECT_EQ(sheet.equityScoreAverage.score, c.x21Average);
  }
}

// 解体 entered beside a 土木 of 50,000 a year, from the record.
class Demolition : public ::testing::Test {
 protected:
  void SetUp() override {
    r.workTypeEntered[0] = 1;
    r.completedWorkBase[0] = r.completedWorkPrior1[0] = r.completedWorkPrior2[0] = "50,000";
    DemolitionWorkType& d = r.extension.demolition;
    d.entered = 1;
    d.completedWorkBase = "300,000";
    d.completedWorkPrior1 = "200,000";
    d.completedWorkPrior2 = "100,000";
    d.primeWorkBase = "150,000";
    d.primeWorkPrior1 = "100,000";
    d.primeWorkPrior2 = "50,000";
    d.staffGrade1 = "3";
    d.staffAssistant = "2";
    d.staffOther = "5";
    r.bookkeeperCount = "1";
    r.accountingAuditor = r.accountingAdvisor = r.internalAudit = kChoiceNo;
  }

  CInputData r;
  ScoreInputs in;
  ScoreSheet sheet;
};

TEST_F(Demolition, ScoredUnderReiwa5) {
  RecomputeScores(r, R5, in, sheet);
  const WorkTypeScores& d = sheet.workTypes[kDemolitionSlot];
  EXPECT_EQ(d.twoYearAverage, 250'000);
  EXPECT_EQ(d.threeYearAverage, 200'000);
  EXPECT_EQ(d.primeTwoYearAverage, 125'000);
  EXPECT_EQ(d.primeThreeYearAverage, 100'000);
  EXPECT_EQ(d.staffValue, 15 + 8 + 5);                 // 監理技術者補佐 at 4
  EXPECT_EQ(d.x1TwoYear, (TableScore{818, 300'000}));  // 250,000 × 24 / 50,000 + 698
  // Z1 of 28: 62 × 28 / 10 + 636 = 809; Z2 of 125,000: 133 + 730 = 863;
  // 0.8 × 809 + 0.2 × 863 = 819.8.
  EXPECT_EQ(d.zTwoYear, (TableScore{819, 2}));
  EXPECT_GT(d.bestP, 0);
  // It counts in the company's total, which moves W5 from the smallest size
  // (one 2級 → 10) to 1億–10億 (→ 6) ...
  EXPECT_EQ(sheet.totals.twoYearAverage, 50'000 + 250'000);
  EXPECT_EQ(sheet.totals.threeYearAverage, 50'000 + 200'000);
  EXPECT_EQ(sheet.w5TwoYear.score, 6);
  // ... and has advice pages after those of the 2008 work types.
  EXPECT_EQ(sheet.adviceWorkTypeCount, 2);
  EXPECT_EQ(sheet.adviceWorkTypes[0], 0);
  EXPECT_EQ(sheet.adviceWorkTypes[1], kDemolitionSlot);
}

TEST_F(Demolition, AdvisedInCodeOrderBetween280AndOther) {
  for (int slot : {30, kOtherWorkTypeSlot}) {
    r.workTypeEntered[static_cast<std::size_t>(slot)] = 1;
    r.completedWorkBase[static_cast<std::size_t>(slot)] = "10,000";
  }
  RecomputeScores(r, R5, in, sheet);
  const std::vector<int> listed(sheet.adviceWorkTypes.begin(),
                                sheet.adviceWorkTypes.begin() + sheet.adviceWorkTypeCount);
  EXPECT_EQ(listed, (std::vector<int>{0, 30, kDemolitionSlot}));
}

TEST_F(Demolition, IgnoredUnder2008) {
  RecomputeScores(r, Rules2008(), in, sheet);
  const WorkTypeScores& d = sheet.workTypes[kDemolitionSlot];
  EXPECT_EQ(in.workTypes[kDemolitionSlot].completedWorkBase, 300'000);  // read, not scored
  EXPECT_EQ(d.twoYearAverage, 0);
  EXPECT_EQ(d.threeYearAverage, 0);
  EXPECT_EQ(d.staffValue, 0);
  EXPECT_EQ(sheet.totals.twoYearAverage, 50'000);
  EXPECT_EQ(sheet.totals.completedWorkBase, 50'000);
  EXPECT_EQ(sheet.w5TwoYear.score, 10);
  EXPECT_EQ(sheet.adviceWorkTypeCount, 1);
}

}  // namespace
}  // namespace ktr
