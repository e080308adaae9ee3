#include "scoring/staff_social_scores.h"

#include <cmath>

#include "data/input_data.h"
#include "scoring/arithmetic.h"

namespace ktr {
namespace {

bool Yes(std::int32_t choice) { return choice == kChoiceYes; }
bool No(std::int32_t choice) { return choice == kChoiceNo; }

}  // namespace

std::int32_t StaffValue(const StaffCounts& c) {
  return SaturateInt32(5 * std::int64_t{c.grade1} + 6 * std::int64_t{c.grade1Lecture} +
                       3 * std::int64_t{c.coreSkilled} + 2 * std::int64_t{c.grade2} +
                       std::int64_t{c.other});
}

TableScore CalcZ(std::int32_t staffValue, std::int32_t primeAverage) {
  const TableScore z1 = LookUpStaff(kZ1Table, staffValue);
  const std::int32_t z2 = LookUpAmount(kZ2Table, primeAverage).score;
  return {TruncInt32(0.8 * z1.score + 0.2 * z2), z1.nextStep};
}

std::int32_t CalcW1(const SocialItems& s) {
  std::int32_t w = 0;
  if (No(s.employmentInsurance)) w -= 30;
  if (No(s.healthPensionInsurance)) w -= 30;
  if (Yes(s.retirementMutualAid)) w += 15;
  if (Yes(s.retirementPlan)) w += 15;
  if (Yes(s.extraAccidentInsurance)) w += 15;
  return w;
}

std::int32_t CalcW2(std::int32_t years) {
  if (years >= 35) return 60;
  if (years <= 5) return 0;
  return 2 * years - 10;
}

std::int32_t CalcW3(const SocialItems& s) { return Yes(s.disasterAgreement) ? 15 : 0; }

std::int32_t CalcW4(const SocialItems& s) {
  if (Yes(s.businessSuspension)) return -30;
  if (Yes(s.instructionOrder)) return -15;
  return 0;
}

std::int64_t AccountantValue(std::int32_t accountantCount, std::int32_t bookkeeperCount) {
  return 10 * std::int64_t{accountantCount} + 4 * std::int64_t{bookkeeperCount};
}

TableScore CalcW5(const SocialItems& s, std::int64_t totalAverage, std::int32_t accountantCount,
                  std::int32_t bookkeeperCount) {
  std::int32_t audit = 0;
  if (Yes(s.accountingAuditor)) {
    audit = 20;
  } else if (Yes(s.accountingAdvisor)) {
    audit = 10;
  } else if (Yes(s.internalAudit)) {
    audit = 2;
  }
  // Units of 100 million yen, truncated toward zero.
  const std::int64_t size = TruncInt64(static_cast<double>(totalAverage) * 1e-5);
  TableScore points =
      LookUpAccountantPoints(size, AccountantValue(accountantCount, bookkeeperCount));
  points.score += audit;
  return points;
}

std::int32_t CalcW6(const SocialItems& s, double researchCost) {
  if (!Yes(s.accountingAuditor)) return 0;
  // Units of 10 million yen.
  return LookUpBand(kResearchBands, researchCost * 1e-4);
}

std::int32_t CalcW(std::int32_t w1, std::int32_t w2, std::int32_t w3, std::int32_t w4,
                   std::int32_t w5, std::int32_t w6) {
  const std::int64_t w =
      10 * (std::int64_t{w1} + w2 + w3 + w4 + std::int64_t{w5} + std::int64_t{w6});
  return w < 0 ? 0 : SaturateInt32(w);
}

}  // namespace ktr
