// The social score W under today's rules: W1..W8 and W, for the items from
// 審査基準日 2023-08-14 on (Reiwa5) and for the revision applied from
// 2026-07-01 (Reiwa8).
#pragma once

#include <cstdint>

#include "data/record_extension.h"
#include "scoring/table_lookup.h"

namespace ktr {

enum class WRevision {
  Reiwa5,  // W1 ①–⑩, CCUS 15 / 10
  Reiwa8,  // ①–③ deleted, CCUS 10 / 5, 自主宣言 5
};

// The social items as numbers; the record's texts are parsed before.
struct CurrentSocialInputs {
  // W1 ①–③ (Reiwa5 only): true when 未加入. 適用除外 counts as enrolled.
  bool employmentInsuranceMissing = false;
  bool healthInsuranceMissing = false;
  bool pensionInsuranceMissing = false;
  // ④–⑥
  bool retirementMutualAid = false;     // 建設業退職金共済制度
  bool retirementPlan = false;          // 退職一時金制度若しくは企業年金制度
  bool extraAccidentInsurance = false;  // 法定外労働災害補償制度
  // ⑦ 若年技術者
  std::int32_t technicalStaff = 0;  // 技術職員数
  std::int32_t youngStaff = 0;      // うち35歳未満
  std::int32_t newYoungStaff = 0;  // うち審査対象年に新たに技術職員となった35歳未満
  std::int32_t knowledgePoints = 0;                         // ⑧ as entered
  WorkLifeBalance workLifeBalance = WorkLifeBalance::None;  // ⑨
  CcusMeasure ccus = CcusMeasure::None;                     // ⑩
  // 自主宣言 (Reiwa8); dates YYYYMMDD, 0 when not given.
  SelfDeclaration selfDeclaration = SelfDeclaration::None;
  std::int32_t declarationDate = 0;
  std::int32_t baseDate = 0;  // 審査基準日
  // W2
  std::int32_t yearsInBusiness = 0;
  bool rehabilitation = false;     // 民事再生法・会社更生法の手続中
  bool disasterAgreement = false;  // W3
  // W4, within the review period
  bool businessSuspension = false;  // 営業停止処分
  bool instructionOrder = false;    // 指示処分
  // W5, W6
  bool accountingAuditor = false;    // 会計監査人の設置
  bool accountingAdvisor = false;    // 会計参与の設置
  bool internalAudit = false;        // 経理処理の適正を確認した旨の書類
  std::int32_t accountantCount = 0;  // 公認会計士等
  std::int32_t bookkeeperCount = 0;  // 2級登録経理試験合格者
  std::int32_t researchCost = 0;     // 研究開発費 (2期平均), thousand yen
  std::int32_t machineCount = 0;     // W7 建設機械の保有台数
  // W8
  bool iso9001 = false;
  bool iso14001 = false;
  bool ecoAction21 = false;
};

// W1's items that both revisions share or change.
std::int32_t YoungStaffPoints(const CurrentSocialInputs& s);        // ⑦ 0..2
std::int32_t KnowledgePoints(std::int32_t enteredPoints);           // ⑧ 0..10
std::int32_t WorkLifeBalancePoints(WorkLifeBalance certification);  // ⑨ 0..5
std::int32_t CcusPoints(CcusMeasure measure, WRevision revision);   // ⑩
std::int32_t SelfDeclarationPoints(const CurrentSocialInputs& s);   // 0 or 5

// 建設工事の担い手の育成及び確保に関する取組の状況.
std::int32_t CalcCurrentW1(const CurrentSocialInputs& s, WRevision revision);
// 建設業の営業継続の状況: the 2008 years rule, −60 during rehabilitation.
std::int32_t CalcCurrentW2(const CurrentSocialInputs& s);
std::int32_t CalcCurrentW3(const CurrentSocialInputs& s);  // 防災協定
std::int32_t CalcCurrentW4(const CurrentSocialInputs& s);  // 法令遵守の状況
// 建設業の経理の状況: audit points plus accountant points for the total
// completed-work average (thousand yen). NextStep: the accountant value in
// tenths still missing for the next level, 0 at the highest.
TableScore CalcCurrentW5(const CurrentSocialInputs& s, std::int64_t totalAverage);
std::int32_t CalcCurrentW6(const CurrentSocialInputs& s);  // 研究開発の状況
std::int32_t CalcCurrentW7(std::int32_t machineCount);     // 建設機械の保有状況
std::int32_t CalcCurrentW8(const CurrentSocialInputs& s);  // ISO 等

struct CurrentWParts {
  std::int32_t w1 = 0, w2 = 0, w3 = 0, w4 = 0, w5 = 0, w6 = 0, w7 = 0, w8 = 0;
  NextStep w5NextStep;

  std::int64_t Raw() const;
  bool operator==(const CurrentWParts&) const = default;
};

CurrentWParts CalcCurrentWParts(const CurrentSocialInputs& s, WRevision revision,
                                std::int64_t totalAverage);

// W = trunc(raw × numerator / denominator) toward zero; there is no floor.
struct WCoefficient {
  std::int64_t numerator;
  std::int64_t denominator;
};
inline constexpr WCoefficient kCurrentWCoefficient{1750, 200};

std::int32_t CalcCurrentW(std::int64_t raw, const WCoefficient& k = kCurrentWCoefficient);

}  // namespace ktr
