// Published numbers under today's rules, recomputed from their inputs: a real
// company's review notices of its 57th and 58th business years, the published
// worked examples, and the published (and derived) W and P ranges built from
// the item maxima and minima.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "scoring/arithmetic.h"
#include "scoring/current_scores.h"
#include "scoring/current_social_scores.h"
#include "scoring/indicators.h"
#include "scoring/scale_scores.h"

namespace ktr {
namespace {

constexpr auto R5 = WRevision::Reiwa5;
constexpr auto R8 = WRevision::Reiwa8;

struct WorkTypeFigures {
  const char* name;
  std::int32_t average;  // completed work, thousand yen
  std::int32_t x1;
};

void ExpectX1(std::initializer_list<WorkTypeFigures> workTypes) {
  for (const auto& w : workTypes) EXPECT_EQ(CalcCurrentX1(w.average).score, w.x1) << w.name;
}

// The social items both notices share: the three welfare items, 56 years in
// business, a disaster agreement, three 2級 and ISO9001.
CurrentSocialInputs NoticeSocialItems() {
  CurrentSocialInputs s;
  s.retirementMutualAid = true;
  s.retirementPlan = true;
  s.extraAccidentInsurance = true;
  s.yearsInBusiness = 56;
  s.disasterAgreement = true;
  s.bookkeeperCount = 3;
  s.iso9001 = true;
  return s;
}

TEST(Notice57, ScaleScores) {
  ExpectX1({{"電気", 962'280, 998}, {"管", 44'167, 633}, {"電気通信", 3'000, 436}});
  const std::int32_t x21 = CalcCurrentX21(282'007).score;
  const std::int32_t x22 = CalcCurrentX22(AverageProfit(23'012, 10'247, 4'779, 4'934));
  EXPECT_EQ(x21, 795);
  EXPECT_EQ(x22, 651);
  EXPECT_EQ(CalcX2(x21, x22), 723);
}

TEST(Notice57, YFromThePrintedIndicators) {
  EXPECT_EQ(ClampCurrentY(CalcY(0.312, 5.867, 30.155, 1.867, 136.014, 34.068, 0.462, 2.436)), 772);
}

TEST(Notice57, ZOfTheWorkTypeWithItsStaffAndPrimeContracts) {
  EXPECT_EQ(CalcCurrentZ(58, 498'977).score, 1002);  // 電気
}

TEST(Notice57, EveryWItem) {
  // Total of the printed averages (消防施設's, small, is not printed): 10億–40億.
  const std::int64_t total = 962'280 + 44'167 + 3'000;
  const CurrentWParts w = CalcCurrentWParts(NoticeSocialItems(), R5, total);
  EXPECT_EQ(w, (CurrentWParts{45, 60, 20, 0, 6, 0, 0, 5, NextStep(4)}));
  EXPECT_EQ(w.Raw(), 136);
  EXPECT_EQ(CalcCurrentW(w.Raw()), 1190);
}

TEST(Notice57, P) {
  // X1, X2 723, Y 772, Z, W 1190 as printed.
  EXPECT_EQ(CalcCurrentP(998, 723, 772, 1002, 1190), 941);  // 電気
  EXPECT_EQ(CalcCurrentP(633, 723, 772, 763, 1190), 790);   // 管
  EXPECT_EQ(CalcCurrentP(436, 723, 772, 471, 1190), 668);   // 電気通信
}

TEST(Notice58, ScaleScores) {
  ExpectX1({{"電気", 1'375'760, 1067},
            {"管", 1'685, 419},
            {"電気通信", 13'876, 547},
            {"消防施設", 921, 409}});
  const std::int32_t x21 = CalcCurrentX21(336'010).score;
  const std::int32_t x22 = CalcCurrentX22(44'332);
  EXPECT_EQ(x21, 810);
  EXPECT_EQ(x22, 687);
  EXPECT_EQ(CalcX2(x21, x22), 748);
}

TEST(Notice58, YFromTheStatements) {
  const std::int64_t sales = 1'668'128;
  const std::int64_t equity = 336'010;
  const std::int64_t totalCapital = 749'286;
  // The operating cash flows as the analysis printed them (80,666 and 78,454).
  const std::int32_t y = CalcY(
      CalcNetInterestRatio(6'042, 844, sales), CalcDebtTurnoverPeriod(185'776, 227'499, sales),
      CalcGrossProfitToCapital(270'254, (totalCapital + 827'777) / 2),
      CalcOrdinaryProfitToSales(85'784, sales), CalcEquityToFixedAssets(equity, 236'308),
      CalcEquityRatio(equity, totalCapital), CalcOperatingCashFlowIndicator(80'666, 78'454),
      CalcRetainedEarningsIndicator(299'650));
  EXPECT_EQ(ClampCurrentY(y), 852);
}

TEST(Notice58, ZFromStaffValuesAndPrimeContracts) {
  struct Case {
    const char* name;
    std::int32_t staffValue, primeAverage, z;
  };
  const Case cases[] = {
      {"電気", 62, 688'475, 1028},
      {"管", 20, 0, 656},
      {"電気通信", 0, 13'876, 529},
      {"消防施設", 0, 0, 456},  // the lowest Z there is: no staff, no prime contracts
  };
  for (const auto& c : cases)
    EXPECT_EQ(CalcCurrentZ(c.staffValue, c.primeAverage).score, c.z) << c.name;
}

TEST(Notice58, EveryWItem) {
  CurrentSocialInputs s = NoticeSocialItems();
  // The notice prints ⑦ as 1 + 1; these counts are one staff that earns it.
  s.technicalStaff = 20;
  s.youngStaff = 3;
  s.newYoungStaff = 1;
  const std::int64_t total = 1'375'760 + 1'685 + 13'876 + 921;
  const CurrentWParts w = CalcCurrentWParts(s, R5, total);
  EXPECT_EQ(w, (CurrentWParts{47, 60, 20, 0, 6, 0, 0, 5, NextStep(4)}));
  EXPECT_EQ(w.Raw(), 138);
  EXPECT_EQ(CalcCurrentW(w.Raw()), 1207);
}

TEST(Notice58, P) {
  EXPECT_EQ(CalcCurrentP(1067, 748, 852, 1028, 1207), 987);  // 電気
  EXPECT_EQ(CalcCurrentP(419, 748, 852, 656, 1207), 732);    // 管
}

TEST(PublishedExamples, PAndX2) {
  EXPECT_EQ(CalcCurrentP(605, 593, 1060, 655, 1026), 770);
  const std::int32_t x21 = CalcCurrentX21(422'327).score;
  const std::int32_t x22 = CalcCurrentX22(88'314);
  EXPECT_EQ(x21, 832);
  EXPECT_EQ(x22, 731);
  EXPECT_EQ(CalcX2(x21, x22), 781);
}

// The company with every social item at its best: raw W 237 under both
// revisions.
CurrentSocialInputs BestSocialItems() {
  CurrentSocialInputs s;
  s.retirementMutualAid = s.retirementPlan = s.extraAccidentInsurance = true;
  s.technicalStaff = s.youngStaff = s.newYoungStaff = 10;
  s.knowledgePoints = 10;
  s.workLifeBalance = WorkLifeBalance::PlatinumKurumin;
  s.ccus = CcusMeasure::AllConstructionWorks;
  s.selfDeclaration = SelfDeclaration::AsPrime;
  s.declarationDate = 20251212;
  s.baseDate = 20260630;
  s.yearsInBusiness = 35;
  s.disasterAgreement = true;
  s.accountingAuditor = true;
  s.accountantCount = 14;
  s.researchCost = 10'000'000;  // 100億
  s.machineCount = 14;
  s.iso9001 = s.iso14001 = true;
  return s;
}

// Every item at its worst: uninsured, under rehabilitation, suspended.
CurrentSocialInputs WorstSocialItems() {
  CurrentSocialInputs s;
  s.employmentInsuranceMissing = s.healthInsuranceMissing = s.pensionInsuranceMissing = true;
  s.rehabilitation = true;
  s.businessSuspension = true;
  return s;
}

struct Company {
  std::int32_t x1, x2, y, z;
};

Company BestCompany() {
  std::array<double, kIndicatorCount> best = kIndicatorUpper;
  best[0] = kIndicatorLower[0];  // the lower the interest and debt, the better
  best[1] = kIndicatorLower[1];
  return {CalcCurrentX1(kInt32Max).score,
          CalcX2(CalcCurrentX21(kInt32Max).score, CalcCurrentX22(kInt32Max)),
          ClampCurrentY(CalcY(best)), CalcCurrentZ(kInt32Max, kInt32Max).score};
}

Company WorstCompany() {
  std::array<double, kIndicatorCount> worst = kIndicatorLower;
  worst[0] = kIndicatorUpper[0];
  worst[1] = kIndicatorUpper[1];
  // No completed work, negative equity and profit, no staff, no prime contracts.
  return {CalcCurrentX1(0).score,
          CalcX2(CalcCurrentX21(kInt32Min).score, CalcCurrentX22(kInt32Min)),
          ClampCurrentY(CalcY(worst)), CalcCurrentZ(0, 0).score};
}

TEST(Ranges, ScoresOfTheExtremeCompanies) {
  const Company best = BestCompany();
  const Company worst = WorstCompany();
  EXPECT_EQ(best.x1, 2309);
  EXPECT_EQ(best.x2, 2280);
  EXPECT_EQ(best.y, 1595);
  EXPECT_EQ(best.z, 2441);
  EXPECT_EQ(worst.x1, 397);
  EXPECT_EQ(worst.x2, 454);
  EXPECT_EQ(worst.y, 0);  // −207 before the floor
  EXPECT_EQ(worst.z, 456);
}

TEST(Ranges, WAndPByRevision) {
  struct Case {
    WRevision revision;
    std::int64_t bestRaw, worstRaw;
    std::int32_t bestW, worstW, bestP, worstP;
  };
  const Case cases[] = {
      {R5, 237, -210, 2073, -1837, 2159, 6},  // published
      {R8, 237, -90, 2073, -787, 2159, 163},  // derived: the coefficient is assumed unchanged
  };
  const Company best = BestCompany();
  const Company worst = WorstCompany();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.revision == R5 ? "Reiwa5" : "Reiwa8");
    // 14 accountants reach the top level at every size; take the smallest.
    const CurrentWParts top = CalcCurrentWParts(BestSocialItems(), c.revision, 0);
    const CurrentWParts bottom = CalcCurrentWParts(WorstSocialItems(), c.revision, 0);
    EXPECT_EQ(top.w1, 77);
    EXPECT_EQ(top.Raw(), c.bestRaw);
    EXPECT_EQ(bottom.Raw(), c.worstRaw);
    const std::int32_t bestW = CalcCurrentW(top.Raw());
    const std::int32_t worstW = CalcCurrentW(bottom.Raw());
    EXPECT_EQ(bestW, c.bestW);
    EXPECT_EQ(worstW, c.worstW);
    EXPECT_EQ(CalcCurrentP(best.x1, best.x2, best.y, best.z, bestW), c.bestP);
    EXPECT_EQ(CalcCurrentP(worst.x1, worst.x2, worst.y, worst.z, worstW), c.worstP);
  }
}

}  // namespace
}  // namespace ktr
