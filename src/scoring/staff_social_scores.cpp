/*
 * Computes the technical-staff score Z and the parts of the social score W from parsed items,
 * taking every weight, point value and table from the Rules passed in. Sums are formed in 64 bits
 * and saturated back to 32. CalcW1 adds up CalcW1Items, CalcW5 adds audit points to an accountant
 * lookup by company size, and CalcW turns the eight parts into W with the rules' factor and floor.
 */
#include "scoring/staff_social_scores.h"

#include <algorithm>
#include <cmath>

#include "data/input_data.h"
#include "scoring/arithmetic.h"
#include "scoring/rules.h"

namespace ktr {
namespace {

// A choice of −1 is neither yes nor no, so it neither earns points nor triggers a deduction.
bool Yes(std::int32_t choice) { return choice == kChoiceYes; }
bool No(std::int32_t choice) { return choice == kChoiceNo; }

// Points of an enumerated choice; a value no table row holds scores 0.
template <std::size_t N, class E>
std::int32_t PointsOf(const std::array<std::int32_t, N>& points, E choice) {
  // Widened to 64 bits so that a negative enum value fails the lower bound instead of wrapping to
  // a large index.
  const auto i = static_cast<std::int64_t>(choice);
  return i >= 0 && i < static_cast<std::int64_t>(N) ? points[static_cast<std::size_t>(i)] : 0;
}

// share × 100 ≥ percent × staff, in integers; a company without technical
// staff has no share to reach.
bool ReachesShare(std::int32_t share, std::int32_t staff, std::int32_t percent) {
  // Example: share 3, staff 10, percent 30 gives 300 ≥ 300, so the share is reached.
  return staff > 0 && std::int64_t{share} * 100 >= std::int64_t{percent} * staff;
}

}  // namespace

std::int32_t StaffValue(const Rules& rules, const StaffCounts& c) {
  const StaffWeights& k = rules.staff;
  return SaturateInt32(
      std::int64_t{k.grade1} * c.grade1 + std::int64_t{k.grade1Lecture} * c.grade1Lecture +
      std::int64_t{k.assistant} * c.assistant + std::int64_t{k.coreSkilled} * c.coreSkilled +
      std::int64_t{k.grade2} * c.grade2 + std::int64_t{k.other} * c.other);
}

TableScore CalcZ(const Rules& rules, std::int32_t staffValue, std::int32_t primeAverage) {
  // Only Z1's step is passed on, so the advice sees the staff value still missing; Z2's step is
  // dropped.
  const TableScore z1 = LookUpStaff(*rules.z1Table, staffValue);
  const std::int32_t z2 = LookUpAmount(*rules.z2Table, primeAverage).score;
  // Example: with weights 0.8 and 0.2, Z1 1000 and Z2 900 give 800 + 180 = 980.
  return {TruncInt32(rules.z1Weight * z1.score + rules.z2Weight * z2), z1.nextStep};
}

W1Items CalcW1Items(const Rules& rules, const SocialItems& s) {
  const SocialPoints& k = rules.social;
  W1Items w;
  // Only an explicit 無 deducts; 有 and −1 give 0.
  const auto deduction = [&k](std::int32_t choice) {
    return No(choice) ? k.insuranceUnenrolled : 0;
  };
  w.employmentInsurance = deduction(s.employmentInsurance);
  // When the rules keep health and pension apart, each reads its own choice only if
  // insuranceSplit; otherwise both read the combined choice. Under the other rules only
  // healthInsurance carries a deduction and pensionInsurance stays 0.
  if (k.healthAndPensionApart) {
    w.healthInsurance = deduction(s.insuranceSplit ? s.healthInsurance : s.healthPensionInsurance);
    w.pensionInsurance =
        deduction(s.insuranceSplit ? s.pensionInsurance : s.healthPensionInsurance);
  } else {
    w.healthInsurance = deduction(s.healthPensionInsurance);
  }
  if (Yes(s.retirementMutualAid)) w.retirementMutualAid = k.retirementMutualAid;
  if (Yes(s.retirementPlan)) w.retirementPlan = k.retirementPlan;
  if (Yes(s.extraAccidentInsurance)) w.extraAccidentInsurance = k.extraAccidentInsurance;
  if (ReachesShare(s.youngStaff, s.technicalStaff, k.youngSharePercent)) {
    w.youngStaffShare = k.youngStaffShare;
  }
  if (ReachesShare(s.newYoungStaff, s.technicalStaff, k.newYoungSharePercent)) {
    w.newYoungStaffShare = k.newYoungStaffShare;
  }
  // Knowledge points are kept within 0 to the rules' maximum.
  w.knowledge = std::clamp(s.knowledgePoints, 0, k.knowledgeMaximum);
  w.workLifeBalance = PointsOf(k.workLifeBalance, s.workLifeBalance);
  w.ccus = PointsOf(k.ccus, s.ccus);
  // The declaration counts from its date on: a base date before it does not.
  const bool declared = s.selfDeclaration == SelfDeclaration::AsPrime ||
                        s.selfDeclaration == SelfDeclaration::AsSubcontractor;
  // Both dates must be set. As YYYYMMDD integers they compare in calendar order, so a declaration
  // on the base date itself counts.
  if (declared && s.declarationDate > 0 && s.baseDate > 0 && s.declarationDate <= s.baseDate) {
    w.selfDeclaration = k.selfDeclaration;
  }
  return w;
}

std::int32_t CalcW1(const Rules& rules, const SocialItems& s) {
  const W1Items w = CalcW1Items(rules, s);
  return SaturateInt32(std::int64_t{w.employmentInsurance} + w.healthInsurance +
                       w.pensionInsurance + w.retirementMutualAid + w.retirementPlan +
                       w.extraAccidentInsurance + w.youngStaffShare + w.newYoungStaffShare +
                       w.knowledge + w.workLifeBalance + w.ccus + w.selfDeclaration);
}

std::int32_t CalcW2(const Rules& rules, const SocialItems& s, std::int32_t years) {
  const SocialPoints& k = rules.social;
  std::int64_t w = 0;
  // Example: 20 years, above yearsNone and below yearsFull, gives 2 × 20 − 10 = 30 points.
  if (years >= k.yearsFull) {
    w = k.yearsFullPoints;
  } else if (years > k.yearsNone) {
    w = 2 * std::int64_t{years} - 10;
  }
  // The rehabilitation points are added whatever the years branch gave, including 0.
  if (s.rehabilitation) w += k.rehabilitation;
  return SaturateInt32(w);
}

std::int32_t CalcW3(const Rules& rules, const SocialItems& s) {
  return Yes(s.disasterAgreement) ? rules.social.disasterAgreement : 0;
}

std::int32_t CalcW4(const Rules& rules, const SocialItems& s) {
  // Business suspension is checked first, so at most one of the two items applies.
  if (Yes(s.businessSuspension)) return rules.social.businessSuspension;
  if (Yes(s.instructionOrder)) return rules.social.instructionOrder;
  return 0;
}

std::int64_t AccountantValue(const Rules& rules, std::int32_t accountantCount,
                             std::int32_t bookkeeperCount) {
  return std::int64_t{rules.social.accountantWeight} * accountantCount +
         std::int64_t{rules.social.bookkeeperWeight} * bookkeeperCount;
}

TableScore CalcW5(const Rules& rules, const SocialItems& s, std::int64_t totalAverage,
                  std::int32_t accountantCount, std::int32_t bookkeeperCount) {
  const SocialPoints& k = rules.social;
  std::int32_t audit = 0;
  // Only the highest audit item that applies counts: auditor before advisor before internal audit.
  if (Yes(s.accountingAuditor)) {
    audit = k.accountingAuditor;
  } else if (Yes(s.accountingAdvisor)) {
    audit = k.accountingAdvisor;
  } else if (Yes(s.internalAudit)) {
    audit = k.internalAudit;
  }
  // Units of 100 million yen, truncated toward zero.
  const std::int64_t size = TruncInt64(static_cast<double>(totalAverage) * 1e-5);
  TableScore points = LookUpAccountantPoints(
      k.accountantTable, size, AccountantValue(rules, accountantCount, bookkeeperCount));
  points.score += audit;
  return points;
}

std::int32_t CalcW6(const Rules& rules, const SocialItems& s, double researchCost) {
  // Research points are given only to a company with an accounting auditor.
  if (!Yes(s.accountingAuditor)) return 0;
  // Units of 10 million yen.
  return LookUpBand(rules.social.researchBands, researchCost * 1e-4);
}

std::int32_t CalcW7(const Rules& rules, const SocialItems& s) {
  const auto& points = rules.social.machinePoints;
  // A count beyond the table takes its last entry: with 4 entries, 9 machines read index 3.
  if (points.empty() || s.machineCount <= 0) return 0;
  const auto last = static_cast<std::int32_t>(points.size()) - 1;
  return points[static_cast<std::size_t>(std::min(s.machineCount, last))];
}

std::int32_t CalcW8(const Rules& rules, const SocialItems& s) {
  const SocialPoints& k = rules.social;
  // ISO 14001 and Eco-Action 21 do not add up; ISO 14001 is checked first.
  std::int32_t w = s.iso9001 ? k.iso9001 : 0;
  if (s.iso14001) {
    w += k.iso14001;
  } else if (s.ecoAction21) {
    w += k.ecoAction21;
  }
  return w;
}

std::int32_t CalcW(const Rules& rules, const SocialScores& p) {
  const std::int64_t sum = std::int64_t{p.w1} + p.w2 + p.w3 + p.w4 + std::int64_t{p.w5} + p.w6 +
                           std::int64_t{p.w7} + p.w8;
  // Far inside 64 bits: each part is a 32-bit value and the factor is small.
  const std::int64_t w = sum * rules.w.numerator / rules.w.denominator;
  // Integer division truncates toward zero before the floor is applied, so a small or negative sum
  // ends at the floor.
  return std::max(SaturateInt32(w), rules.w.floor);
}

}  // namespace ktr
