// Published numbers under the rules of 令和5年8月, recomputed from their
// inputs: a real company's review notices of its 57th business year (figure
// by figure, as the notice prints the indicators rather than the statements)
// and its 58th (the whole company from its statements), the published worked
// examples, and the published (and derived) W and P ranges built from the
// item maxima and minima.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "data/input_data.h"
#include "scoring/arithmetic.h"
#include "scoring/score_sheet.h"

namespace ktr {
namespace {

constexpr std::int32_t Y = kChoiceYes;
constexpr std::int32_t N = kChoiceNo;

const Rules& R5 = RulesReiwa5();
const Rules& R8 = RulesReiwa8();

// The slot of a work type by its code.
std::size_t Slot(std::string_view code) {
  for (std::size_t i = 0; i < kWorkTypes.size(); ++i) {
    if (kWorkTypes[i].code == code) return i;
  }
  ADD_FAILURE() << "no work type " << code;
  return 0;
}

// The social items both notices share: enrolled in every insurance, the
// three welfare items, a disaster agreement and ISO9001; no audit.
SocialItems NoticeSocialItems() {
  SocialItems s;
  s.employmentInsurance = s.healthPensionInsurance = Y;
  s.retirementMutualAid = s.retirementPlan = s.extraAccidentInsurance = Y;
  s.disasterAgreement = Y;
  s.internalAudit = s.accountingAdvisor = s.accountingAuditor = N;
  s.iso9001 = true;
  return s;
}

// The figures W reads beside the social items.
struct SocialFigures {
  SocialItems items;
  std::int32_t years = 0;
  std::int64_t totalAverage = 0;  // thousand yen
  std::int32_t accountants = 0;
  std::int32_t bookkeepers = 0;
  double researchCost = 0;  // thousand yen
};

std::array<std::int32_t, 8> Parts(const Rules& r, const SocialFigures& f) {
  return {CalcW1(r, f.items),
          CalcW2(r, f.items, f.years),
          CalcW3(r, f.items),
          CalcW4(r, f.items),
          CalcW5(r, f.items, f.totalAverage, f.accountants, f.bookkeepers).score,
          CalcW6(r, f.items, f.researchCost),
          CalcW7(r, f.items),
          CalcW8(r, f.items)};
}

std::int32_t Raw(const std::array<std::int32_t, 8>& p) {
  std::int32_t sum = 0;
  for (std::int32_t v : p) sum += v;
  return sum;
}

std::int32_t W(const Rules& r, const std::array<std::int32_t, 8>& p) {
  return CalcW(r, {p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]});
}

TEST(Notice57, ScaleScores) {
  EXPECT_EQ(CalcX1(R5, 962'280).score, 998);  // 電気
  EXPECT_EQ(CalcX1(R5, 44'167).score, 633);   // 管
  EXPECT_EQ(CalcX1(R5, 3'000).score, 436);    // 電気通信
  const std::int32_t x21 = CalcX21(R5, 282'007).score;
  const std::int32_t x22 = CalcX22(R5, 23'012, 10'247, 4'779, 4'934);
  EXPECT_EQ(x21, 795);
  EXPECT_EQ(x22, 651);
  EXPECT_EQ(CalcX2(R5, x21, x22), 723);
}

TEST(Notice57, YFromThePrintedIndicators) {
  EXPECT_EQ(CalcY(R5, {0.312, 5.867, 30.155, 1.867, 136.014, 34.068, 0.462, 2.436}), 772);
}

TEST(Notice57, ZOfTheWorkTypeWithItsStaffAndPrimeContracts) {
  EXPECT_EQ(CalcZ(R5, 58, 498'977).score, 1002);  // 電気
}

TEST(Notice57, EveryWItem) {
  SocialFigures f{.items = NoticeSocialItems(), .years = 56, .bookkeepers = 3};
  // Total of the printed averages (消防施設's, small, is not printed): 10億–40億.
  f.totalAverage = 962'280 + 44'167 + 3'000;
  const auto parts = Parts(R5, f);
  EXPECT_EQ(parts, (std::array<std::int32_t, 8>{45, 60, 20, 0, 6, 0, 0, 5}));
  EXPECT_EQ(CalcW5(R5, f.items, f.totalAverage, 0, 3).nextStep, NextStep(4));
  EXPECT_EQ(Raw(parts), 136);
  EXPECT_EQ(W(R5, parts), 1190);
}

TEST(Notice57, P) {
  // X1, X2 723, Y 772, Z, W 1190 as printed.
  EXPECT_EQ(CalcP(R5, 998, 723, 772, 1002, 1190), 941);  // 電気
  EXPECT_EQ(CalcP(R5, 633, 723, 772, 763, 1190), 790);   // 管
  EXPECT_EQ(CalcP(R5, 436, 723, 772, 471, 1190), 668);   // 電気通信
}

// The 58th year as one company. The notice prints averages, staff values
// and the average profit; each is entered as equal periods (or counts) that
// give it, so the two- and three-year tables agree.
class Notice58 : public ::testing::Test {
 protected:
  void SetUp() override {
    in.sales = 1'668'128;
    in.grossProfit = 270'254;
    in.ordinaryProfitBase = 85'784;
    in.interestPaid = 6'042;
    in.interestDividendsReceived = 844;
    in.currentLiabilities = 185'776;
    in.fixedLiabilities = 227'499;
    in.totalCapitalBase = 749'286;
    in.totalCapitalPrior1 = 827'777;
    in.averageTotalCapital = (749'286 + 827'777) / 2;
    in.equityBase = 336'010;
    in.fixedAssets = 236'308;
    in.retainedEarnings = 299'650;
    // The operating cash flows as the analysis printed them.
    in.flows[kCurrentPeriod].operatingCashFlow = 80'666;
    in.flows[kPreviousPeriod].operatingCashFlow = 78'454;
    in.operatingProfitBase = in.operatingProfitPrior1 = 44'332;

    Enter("080", 1'375'760, 688'475, {.grade1 = 12, .other = 2});  // 電気: 62
    Enter("090", 1'685, 0, {.grade2 = 10});                        // 管: 20
    Enter("220", 13'876, 13'876, {});                              // 電気通信
    Enter("270", 921, 0, {});                                      // 消防施設

    in.social = NoticeSocialItems();
    // The notice prints ⑦ as 1 + 1; these counts are one staff that earns it.
    in.social.technicalStaff = 20;
    in.social.youngStaff = 3;
    in.social.newYoungStaff = 1;
    in.yearsInBusiness = 56;
    in.bookkeeperCount = 3;
    RecomputeScores(in, R5, sheet);
  }

  void Enter(std::string_view code, std::int32_t average, std::int32_t primeAverage,
             StaffCounts staff) {
    WorkTypeInputs& t = in.workTypes[Slot(code)];
    t.entered = true;
    t.completedWorkBase = t.completedWorkPrior1 = t.completedWorkPrior2 = average;
    t.primeWorkBase = t.primeWorkPrior1 = t.primeWorkPrior2 = primeAverage;
    t.staff = staff;
  }

  const WorkTypeScores& Scores(std::string_view code) const { return sheet.workTypes[Slot(code)]; }

  ScoreInputs in;
  ScoreSheet sheet;
};

TEST_F(Notice58, ScaleScores) {
  EXPECT_EQ(Scores("080").x1TwoYear.score, 1067);
  EXPECT_EQ(Scores("090").x1TwoYear.score, 419);
  EXPECT_EQ(Scores("220").x1TwoYear.score, 547);
  EXPECT_EQ(Scores("270").x1TwoYear.score, 409);
  EXPECT_EQ(sheet.equityScoreBaseDate.score, 810);
  EXPECT_EQ(sheet.profitScore, 687);
  EXPECT_EQ(sheet.x2BaseDate, 748);
}

TEST_F(Notice58, YFromTheStatements) { EXPECT_EQ(sheet.y, 852); }

TEST_F(Notice58, ZFromStaffValuesAndPrimeContracts) {
  struct Case {
    const char* code;
    std::int32_t staffValue, z;
  };
  const Case cases[] = {
      {"080", 62, 1028},  // 電気
      {"090", 20, 656},   // 管
      {"220", 0, 529},    // 電気通信
      {"270", 0, 456},    // 消防施設: the lowest Z there is, no staff, no prime contracts
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Scores(c.code).staffValue, c.staffValue) << c.code;
    EXPECT_EQ(Scores(c.code).zTwoYear.score, c.z) << c.code;
  }
}

TEST_F(Notice58, EveryWItem) {
  EXPECT_EQ(sheet.totals.twoYearAverage, 1'375'760 + 1'685 + 13'876 + 921);
  EXPECT_EQ(sheet.w1, 47);
  EXPECT_EQ(sheet.w2, 60);
  EXPECT_EQ(sheet.w3, 20);
  EXPECT_EQ(sheet.w4, 0);
  EXPECT_EQ(sheet.w5TwoYear, (TableScore{6, 4}));
  EXPECT_EQ(sheet.w6, 0);
  EXPECT_EQ(sheet.w7, 0);
  EXPECT_EQ(sheet.w8, 5);
  EXPECT_EQ(sheet.wTwoYear, 1207);  // 138 × 8.75
  EXPECT_EQ(sheet.wThreeYear, 1207);
}

TEST_F(Notice58, P) {
  // 表１: the averages and the base-date equity the notice scored.
  EXPECT_EQ(Scores("080").p[0], 987);  // 電気
  EXPECT_EQ(Scores("090").p[0], 732);  // 管
  EXPECT_EQ(CalcP(R5, 1067, 748, 852, 1028, 1207), 987);
  EXPECT_EQ(CalcP(R5, 419, 748, 852, 656, 1207), 732);
}

TEST(PublishedExamples, PAndX2) {
  EXPECT_EQ(CalcP(R5, 605, 593, 1060, 655, 1026), 770);
  const std::int32_t x21 = CalcX21(R5, 422'327).score;
  const std::int32_t x22 = CalcX22(R5, 88'314, 88'314, 0, 0);  // an average profit of 88,314
  EXPECT_EQ(x21, 832);
  EXPECT_EQ(x22, 731);
  EXPECT_EQ(CalcX2(R5, x21, x22), 781);
}

// The company with every social item at its best: raw W 237 under both
// rule sets. 14 accountants reach the top level at every size; the
// smallest is taken.
SocialFigures BestSocialFigures() {
  SocialFigures f;
  SocialItems& s = f.items;
  s.employmentInsurance = s.healthPensionInsurance = Y;
  s.retirementMutualAid = s.retirementPlan = s.extraAccidentInsurance = Y;
  s.technicalStaff = s.youngStaff = s.newYoungStaff = 10;
  s.knowledgePoints = 10;
  s.workLifeBalance = WorkLifeBalance::PlatinumKurumin;
  s.ccus = CcusMeasure::AllConstructionWorks;
  s.selfDeclaration = SelfDeclaration::AsPrime;
  s.declarationDate = 20251212;
  s.baseDate = 20260630;
  s.disasterAgreement = Y;
  s.businessSuspension = s.instructionOrder = N;
  s.accountingAuditor = Y;
  s.machineCount = 14;
  s.iso9001 = s.iso14001 = true;
  f.years = 35;
  f.accountants = 14;
  f.researchCost = 10'000'000;  // 100億
  return f;
}

// Every item at its worst: uninsured, no welfare item, no agreement, under
// rehabilitation, suspended.
SocialFigures WorstSocialFigures() {
  SocialFigures f;
  SocialItems& s = f.items;
  s.employmentInsurance = s.healthPensionInsurance = N;
  s.retirementMutualAid = s.retirementPlan = s.extraAccidentInsurance = N;
  s.disasterAgreement = N;
  s.rehabilitation = true;
  s.businessSuspension = Y;
  return f;
}

struct Company {
  std::int32_t x1, x2, y, z;
};

std::array<double, kIndicatorCount> IndicatorsAt(const Rules& r, bool best) {
  std::array<double, kIndicatorCount> x{};
  for (int i = 0; i < kIndicatorCount; ++i) {
    const auto indicator = static_cast<Indicator>(i);
    x[static_cast<std::size_t>(i)] =
        best ? BestIndicatorValue(r, indicator) : WorstIndicatorValue(r, indicator);
  }
  return x;
}

Company BestCompany(const Rules& r) {
  return {CalcX1(r, kInt32Max).score,
          CalcX2(r, CalcX21(r, kInt32Max).score,
                 CalcX22(r, kInt32Max, kInt32Max, kInt32Max, kInt32Max)),
          CalcY(r, IndicatorsAt(r, true)), CalcZ(r, kInt32Max, kInt32Max).score};
}

// No completed work, negative equity and profit, no staff, no prime contracts.
Company WorstCompany(const Rules& r) {
  return {CalcX1(r, 0).score,
          CalcX2(r, CalcX21(r, kInt32Min).score,
                 CalcX22(r, kInt32Min, kInt32Min, kInt32Min, kInt32Min)),
          CalcY(r, IndicatorsAt(r, false)), CalcZ(r, 0, 0).score};
}

TEST(Ranges, ScoresOfTheExtremeCompanies) {
  for (const Rules* r : {&R5, &R8}) {
    SCOPED_TRACE(r->key);
    const Company best = BestCompany(*r);
    const Company worst = WorstCompany(*r);
    EXPECT_EQ(best.x1, 2309);
    EXPECT_EQ(best.x2, 2280);
    EXPECT_EQ(best.y, 1595);
    EXPECT_EQ(best.z, 2441);
    EXPECT_EQ(worst.x1, 397);
    EXPECT_EQ(worst.x2, 454);
    EXPECT_EQ(worst.y, 0);  // −207 before the floor
    EXPECT_EQ(worst.z, 456);
  }
}

TEST(Ranges, WAndPByRuleSet) {
  struct Case {
    const Rules* rules;
    std::int32_t bestRaw, worstRaw;
    std::int32_t bestW, worstW, bestP, worstP;
  };
  const Case cases[] = {
      {&R5, 237, -210, 2073, -1837, 2159, 6},  // published
      {&R8, 237, -90, 2073, -787, 2159, 163},  // derived: the factor is taken as unchanged
  };
  for (const auto& c : cases) {
    const Rules& r = *c.rules;
    SCOPED_TRACE(r.key);
    const auto top = Parts(r, BestSocialFigures());
    const auto bottom = Parts(r, WorstSocialFigures());
    EXPECT_EQ(top[0], 77);
    EXPECT_EQ(Raw(top), c.bestRaw);
    EXPECT_EQ(Raw(bottom), c.worstRaw);
    const std::int32_t bestW = W(r, top);
    const std::int32_t worstW = W(r, bottom);
    EXPECT_EQ(bestW, c.bestW);
    EXPECT_EQ(worstW, c.worstW);
    const Company best = BestCompany(r);
    const Company worst = WorstCompany(r);
    EXPECT_EQ(CalcP(r, best.x1, best.x2, best.y, best.z, bestW), c.bestP);
    EXPECT_EQ(CalcP(r, worst.x1, worst.x2, worst.y, worst.z, worstW), c.worstP);
  }
}

}  // namespace
}  // namespace ktr
