/*
 * Computes the eight W parts under today's rules from one CurrentSocialInputs. WRevision chooses
 * between Reiwa5 and Reiwa8: the uninsured penalties apply only under Reiwa5, the self-declaration
 * points only under Reiwa8, and CCUS points are lower under Reiwa8. CalcCurrentWParts gathers the
 * parts and carries W5's next step from the accountant table. CalcCurrentW then scales the raw sum
 * by the rule's coefficient.
 */
#include "scoring/current_social_scores.h"

#include <algorithm>

#include "scoring/arithmetic.h"
#include "scoring/current_social_tables.h"
#include "scoring/staff_social_scores.h"

namespace ktr {
namespace {

constexpr std::int32_t kUninsuredPenalty = -40;
constexpr std::int32_t kWelfarePoints = 15;
constexpr std::int32_t kSelfDeclarationPoints = 5;

// v reaching the share percent / 100 of staff, compared in integers.
bool ReachesShare(std::int64_t v, std::int64_t staff, std::int64_t percent) {
  // With 20 technical staff and 15 %, v × 100 must reach 300, so three young staff earn the point.
  return v * 100 >= percent * staff;
}

// Takes the first table row whose totalFrom the average reaches, then that row's first level v
// reaches. The next step is the gap to the level above; the top level reports 0. Below every
// level, the points are 0 and the gap is to the lowest level.
TableScore LookUpCurrentAccountantPoints(std::int64_t totalAverage, std::int64_t v) {
  const auto& row =
      *std::find_if(kCurrentAccountantTable.begin(), kCurrentAccountantTable.end(),
                    [&](const CurrentAccountantRow& r) { return totalAverage >= r.totalFrom; });
  for (int i = 0; i < row.levelCount; ++i) {
    const auto& level = row.levels[static_cast<std::size_t>(i)];
    if (v >= level.from) {
      if (i == 0) return {level.points, 0};
      return {level.points, SaturateInt32(row.levels[static_cast<std::size_t>(i) - 1].from - v)};
    }
  }
  return {0, SaturateInt32(row.levels[static_cast<std::size_t>(row.levelCount) - 1].from - v)};
}

}  // namespace

std::int32_t YoungStaffPoints(const CurrentSocialInputs& s) {
  // Without technical staff neither share means anything: 0 ≥ 0 gives no point.
  if (s.technicalStaff <= 0) return 0;
  std::int32_t points = 0;
  if (ReachesShare(s.youngStaff, s.technicalStaff, 15)) ++points;
  if (ReachesShare(s.newYoungStaff, s.technicalStaff, 1)) ++points;
  return points;
}

std::int32_t KnowledgePoints(std::int32_t enteredPoints) {
  // The tables that turn CPD units and skill-level rises into points are not
  // at hand; the applicant's own points are taken as they stand.
  return std::clamp(enteredPoints, 0, 10);
}

std::int32_t WorkLifeBalancePoints(WorkLifeBalance certification) {
  switch (certification) {
    case WorkLifeBalance::PlatinumEruboshi:
    case WorkLifeBalance::PlatinumKurumin:
      return 5;
    case WorkLifeBalance::Eruboshi3:
    case WorkLifeBalance::YouthYell:
      return 4;
    case WorkLifeBalance::Eruboshi2:
    case WorkLifeBalance::Kurumin:
    case WorkLifeBalance::TryKurumin:
      return 3;
    case WorkLifeBalance::Eruboshi1:
      return 2;
    case WorkLifeBalance::None:
      break;
  }
  return 0;  // also a value from a file this build does not know
}

std::int32_t CcusPoints(CcusMeasure measure, WRevision revision) {
  const bool reiwa8 = revision == WRevision::Reiwa8;
  switch (measure) {
    case CcusMeasure::AllConstructionWorks:
      // Whole construction works earn 15 under Reiwa5 and 10 under Reiwa8.
      return reiwa8 ? 10 : 15;
    case CcusMeasure::AllPublicWorks:
      return reiwa8 ? 5 : 10;
    case CcusMeasure::None:
      break;
  }
  return 0;
}

std::int32_t SelfDeclarationPoints(const CurrentSocialInputs& s) {
  const bool declared = s.selfDeclaration == SelfDeclaration::AsPrime ||
                        s.selfDeclaration == SelfDeclaration::AsSubcontractor;
  // The points need the declaration on or before the base date; without
  // either date that cannot be shown, so none are given.
  if (!declared || s.declarationDate <= 0 || s.baseDate <= 0) return 0;
  // The two dates are compared as plain integers.
  return s.declarationDate <= s.baseDate ? kSelfDeclarationPoints : 0;
}

std::int32_t CalcCurrentW1(const CurrentSocialInputs& s, WRevision revision) {
  // W1 can go negative. Under Reiwa5, three missing insurances alone give −120.
  std::int32_t w = 0;
  if (revision == WRevision::Reiwa5) {
    for (bool missing :
         {s.employmentInsuranceMissing, s.healthInsuranceMissing, s.pensionInsuranceMissing}) {
      if (missing) w += kUninsuredPenalty;
    }
  }
  for (bool held : {s.retirementMutualAid, s.retirementPlan, s.extraAccidentInsurance}) {
    if (held) w += kWelfarePoints;
  }
  w += YoungStaffPoints(s) + KnowledgePoints(s.knowledgePoints) +
       WorkLifeBalancePoints(s.workLifeBalance) + CcusPoints(s.ccus, revision);
  if (revision == WRevision::Reiwa8) w += SelfDeclarationPoints(s);
  return w;
}

std::int32_t CalcCurrentW2(const CurrentSocialInputs& s) {
  // Rehabilitation subtracts 60 from the years-in-business points.
  return CalcW2(s.yearsInBusiness) + (s.rehabilitation ? -60 : 0);
}

std::int32_t CalcCurrentW3(const CurrentSocialInputs& s) { return s.disasterAgreement ? 20 : 0; }

std::int32_t CalcCurrentW4(const CurrentSocialInputs& s) {
  // A suspension takes precedence, so having both gives −30, not −45.
  if (s.businessSuspension) return -30;
  if (s.instructionOrder) return -15;
  return 0;
}

// The audit points are exclusive, chosen by the first "yes". They are added to the table score and
// leave its next step unchanged.
TableScore CalcCurrentW5(const CurrentSocialInputs& s, std::int64_t totalAverage) {
  std::int32_t audit = 0;
  if (s.accountingAuditor) {
    audit = 20;
  } else if (s.accountingAdvisor) {
    audit = 10;
  } else if (s.internalAudit) {
    audit = 2;
  }
  TableScore points = LookUpCurrentAccountantPoints(
      totalAverage, AccountantValue(s.accountantCount, s.bookkeeperCount));
  points.score += audit;
  return points;
}

std::int32_t CalcCurrentW6(const CurrentSocialInputs& s) {
  // Research cost earns points only with an accounting auditor.
  if (!s.accountingAuditor) return 0;
  // Units of 10 million yen, as the 2008 bands are read.
  return LookUpBand(kResearchBands, static_cast<double>(s.researchCost) * 1e-4);
}

std::int32_t CalcCurrentW7(std::int32_t machineCount) {
  if (machineCount <= 0) return 0;
  // Any count at or beyond the table's size gets the top points.
  if (machineCount >= static_cast<std::int32_t>(kMachinePoints.size())) return kMachinePointsTop;
  return kMachinePoints[static_cast<std::size_t>(machineCount)];
}

std::int32_t CalcCurrentW8(const CurrentSocialInputs& s) {
  // ISO 14001 and Eco Action 21 do not add together: holding both still gives 5.
  std::int32_t w = s.iso9001 ? 5 : 0;
  if (s.iso14001) {
    w += 5;
  } else if (s.ecoAction21) {
    w += 3;
  }
  return w;
}

std::int64_t CurrentWParts::Raw() const {
  return std::int64_t{w1} + w2 + w3 + w4 + w5 + w6 + w7 + w8;
}

CurrentWParts CalcCurrentWParts(const CurrentSocialInputs& s, WRevision revision,
                                std::int64_t totalAverage) {
  const TableScore w5 = CalcCurrentW5(s, totalAverage);
  return {CalcCurrentW1(s, revision),
          CalcCurrentW2(s),
          CalcCurrentW3(s),
          CalcCurrentW4(s),
          w5.score,
          CalcCurrentW6(s),
          CalcCurrentW7(s.machineCount),
          CalcCurrentW8(s),
          w5.nextStep};
}

// The product is formed in 64 bits before dividing, and only then saturated to 32 bits.
std::int32_t CalcCurrentW(std::int64_t raw, const WCoefficient& k) {
  // C++ division truncates toward zero, as the review does: raw −210 gives
  // −1837, not −1838.
  return SaturateInt32(raw * k.numerator / k.denominator);
}

}  // namespace ktr
