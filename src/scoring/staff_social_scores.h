// The technical-staff score Z of a work type and the social score W of the
// company with its parts, under a rule set. Parts a rule set does not have
// score 0 there (W7 and W8 under the rules of 2008, say).
#pragma once

#include <cstdint>

#include "data/record_extension.h"
#include "scoring/table_lookup.h"

namespace ktr {

struct Rules;

// The social items, parsed. The choices are as the record holds them: 0 有,
// 1 無, −1 (no button) only from a file, which counts as neither.
struct SocialItems {
  std::int32_t employmentInsurance = 0;
  std::int32_t healthPensionInsurance = 0;
  std::int32_t retirementMutualAid = 0;
  std::int32_t retirementPlan = 0;
  std::int32_t extraAccidentInsurance = 0;
  std::int32_t disasterAgreement = 0;
  std::int32_t businessSuspension = 1;
  std::int32_t instructionOrder = 1;
  std::int32_t internalAudit = 1;
  std::int32_t accountingAdvisor = 1;
  std::int32_t accountingAuditor = 1;

  // Items of today's rules.
  bool insuranceSplit = false;  // ② and ③ entered apart from the combined choice
  std::int32_t healthInsurance = 0;
  std::int32_t pensionInsurance = 0;
  std::int32_t technicalStaff = 0;
  std::int32_t youngStaff = 0;
  std::int32_t newYoungStaff = 0;
  std::int32_t knowledgePoints = 0;
  WorkLifeBalance workLifeBalance = WorkLifeBalance::None;
  CcusMeasure ccus = CcusMeasure::None;
  SelfDeclaration selfDeclaration = SelfDeclaration::None;
  std::int32_t declarationDate = 0;  // YYYYMMDD
  std::int32_t baseDate = 0;         // YYYYMMDD, the review base date
  bool rehabilitation = false;
  std::int32_t machineCount = 0;
  bool iso9001 = false;
  bool iso14001 = false;
  bool ecoAction21 = false;

  bool operator==(const SocialItems&) const = default;
};

struct StaffCounts {
  std::int32_t grade1 = 0;         // 一級
  std::int32_t grade1Lecture = 0;  // 一級（講習受講）
  std::int32_t coreSkilled = 0;    // 基幹
  std::int32_t grade2 = 0;         // 二級
  std::int32_t other = 0;          // その他
  std::int32_t assistant = 0;      // 監理技術者補佐 (today's rules)

  bool operator==(const StaffCounts&) const = default;
};

// Σ weight × persons of each grade, saturated to 32 bits.
std::int32_t StaffValue(const Rules& rules, const StaffCounts& staff);

// Z = trunc(0.8 × Z1 + 0.2 × Z2). NextStep: the staff value still missing
// for the next Z1 row.
TableScore CalcZ(const Rules& rules, std::int32_t staffValue, std::int32_t primeAverage);

// The points each item of W1 gives under the rules (0 for an item the rules
// do not have); CalcW1 is their sum. Under the rules of 2008 the combined
// 健康保険及び厚生年金保険 counts in healthInsurance.
struct W1Items {
  std::int32_t employmentInsurance = 0;  // the insurance items: 0 or the deduction
  std::int32_t healthInsurance = 0;
  std::int32_t pensionInsurance = 0;
  std::int32_t retirementMutualAid = 0;
  std::int32_t retirementPlan = 0;
  std::int32_t extraAccidentInsurance = 0;
  std::int32_t youngStaffShare = 0;
  std::int32_t newYoungStaffShare = 0;
  std::int32_t knowledge = 0;
  std::int32_t workLifeBalance = 0;
  std::int32_t ccus = 0;
  std::int32_t selfDeclaration = 0;
};
W1Items CalcW1Items(const Rules& rules, const SocialItems& s);

std::int32_t CalcW1(const Rules& rules, const SocialItems& s);  // 労働福祉 / 担い手の育成及び確保
std::int32_t CalcW2(const Rules& rules, const SocialItems& s,
                    std::int32_t yearsInBusiness);  // 営業年数 (営業継続の状況)
std::int32_t CalcW3(const Rules& rules, const SocialItems& s);  // 防災協定の締結の有無
std::int32_t CalcW4(const Rules& rules, const SocialItems& s);  // 法令遵守の状況

// weight × 公認会計士等 + weight × 二級登録経理試験合格者, 64 bits wide.
std::int64_t AccountantValue(const Rules& rules, std::int32_t accountantCount,
                             std::int32_t bookkeeperCount);

// 建設業の経理の状況: audit points plus accountant points for the company's
// size (totalAverage: the total completed-work average, thousand yen).
// NextStep: the accountant value still missing for the next level.
TableScore CalcW5(const Rules& rules, const SocialItems& s, std::int64_t totalAverage,
                  std::int32_t accountantCount, std::int32_t bookkeeperCount);

// 研究開発の状況; researchCost in thousand yen.
std::int32_t CalcW6(const Rules& rules, const SocialItems& s, double researchCost);
std::int32_t CalcW7(const Rules& rules, const SocialItems& s);  // 建設機械の保有状況
std::int32_t CalcW8(const Rules& rules, const SocialItems& s);  // 国際標準化機構が定めた規格

struct SocialScores {
  std::int32_t w1 = 0, w2 = 0, w3 = 0, w4 = 0, w5 = 0, w6 = 0, w7 = 0, w8 = 0;
};

// W from its parts: the sum × the rules' factor, truncated toward zero, not
// below the rules' floor.
std::int32_t CalcW(const Rules& rules, const SocialScores& parts);

}  // namespace ktr
