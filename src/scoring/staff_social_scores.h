// The technical-staff score Z of a work type and the social score W of the
// company with its parts W1..W6.
#pragma once

#include <cstdint>

#include "scoring/table_lookup.h"

namespace ktr {

// The social choices as the record holds them: 0 有, 1 無, −1 (no button)
// only from a file, which counts as neither.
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

  bool operator==(const SocialItems&) const = default;
};

struct StaffCounts {
  std::int32_t grade1 = 0;         // 一級
  std::int32_t grade1Lecture = 0;  // 一級（講習受講）
  std::int32_t coreSkilled = 0;    // 基幹
  std::int32_t grade2 = 0;         // 二級
  std::int32_t other = 0;          // その他

  bool operator==(const StaffCounts&) const = default;
};

// 5 × 一級 + 6 × 講習受講 + 3 × 基幹 + 2 × 二級 + その他, saturated to 32 bits.
std::int32_t StaffValue(const StaffCounts& staff);

// Z = trunc(0.8 × Z1 + 0.2 × Z2). NextStep: the staff value still missing
// for the next Z1 row.
TableScore CalcZ(std::int32_t staffValue, std::int32_t primeAverage);

std::int32_t CalcW1(const SocialItems& s);          // 労働福祉の状況
std::int32_t CalcW2(std::int32_t yearsInBusiness);  // 建設業の営業年数
std::int32_t CalcW3(const SocialItems& s);          // 防災協定の締結の有無
std::int32_t CalcW4(const SocialItems& s);          // 法令遵守の状況

// 10 × 公認会計士等 + 4 × 二級登録経理試験合格者, 64 bits wide.
std::int64_t AccountantValue(std::int32_t accountantCount, std::int32_t bookkeeperCount);

// 建設業の経理の状況: audit points plus accountant points for the company's
// size (totalAverage: the total completed-work average, thousand yen).
// NextStep: the accountant value still missing for the next level.
TableScore CalcW5(const SocialItems& s, std::int64_t totalAverage, std::int32_t accountantCount,
                  std::int32_t bookkeeperCount);

// 研究開発の状況; researchCost in thousand yen.
std::int32_t CalcW6(const SocialItems& s, double researchCost);

// 10 × (W1 + … + W6), never below 0.
std::int32_t CalcW(std::int32_t w1, std::int32_t w2, std::int32_t w3, std::int32_t w4,
                   std::int32_t w5, std::int32_t w6);

}  // namespace ktr
