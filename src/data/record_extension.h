// What the record holds beyond the 2008 layout: the rule set a document is
// scored by and the items today's rules add. The file keeps it in an
// extension block after the 2008 record, so a file written by an older
// build still opens and the 2008 bytes never change.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/work_types.h"

namespace ktr {

// The rule set a document is scored by. The values are stored in files.
enum class RuleSetId : std::int32_t {
  Heisei20 = 0,  // 平成20年改正: the rules of 2008
  Reiwa5 = 1,    // 令和5年8月14日以降の審査基準日
  Reiwa8 = 2,    // 令和8年7月改正 (applications from 2026-07-01)
};

// ⑨ ワーク・ライフ・バランス: the highest certification the company holds.
// The values are stored in files.
enum class WorkLifeBalance : std::int32_t {
  None = 0,
  Eruboshi1 = 1,         // えるぼし 1段階目
  Eruboshi2 = 2,         // えるぼし 2段階目
  Eruboshi3 = 3,         // えるぼし 3段階目
  PlatinumEruboshi = 4,  // プラチナえるぼし
  Kurumin = 5,           // くるみん
  TryKurumin = 6,        // トライくるみん
  PlatinumKurumin = 7,   // プラチナくるみん
  YouthYell = 8,         // ユースエール
};

// ⑩ 建設工事に従事する者の就業履歴を蓄積するために必要な措置 (CCUS).
enum class CcusMeasure : std::int32_t {
  None = 0,
  AllPublicWorks = 1,        // 全ての公共工事で実施
  AllConstructionWorks = 2,  // 全ての建設工事で実施
};

// 建設技能者を大切にする企業の自主宣言 (from 2026-07-01).
enum class SelfDeclaration : std::int32_t {
  None = 0,
  AsPrime = 1,          // 元請として
  AsSubcontractor = 2,  // 下請として
};

// A capital-type loan (資本性借入金): the balance in thousand yen, as text
// like every amount of the record, and the months left until repayment at
// the review base date.
struct CapitalLoan {
  std::string amount;
  std::int32_t remainingMonths = 0;

  bool operator==(const CapitalLoan&) const = default;
};

// 解体工事 (code 290), a work type only today's rules know. Its figures are
// those of every other work type; its staff has the six grades of today.
struct DemolitionWorkType {
  std::int32_t entered = 0;
  std::int32_t permitKind = 0;  // 0 一般, 1 特定
  std::string completedWorkBase, completedWorkPrior1, completedWorkPrior2;
  std::string primeWorkBase, primeWorkPrior1, primeWorkPrior2;
  std::string staffGrade1Lecture, staffGrade1, staffAssistant, staffCoreSkilled, staffGrade2,
      staffOther;

  bool operator==(const DemolitionWorkType&) const = default;
};

// An item of the extension block this build does not know, kept as read so a
// later build's data survives a load and save here.
struct UnknownExtensionItem {
  std::uint16_t tag = 0;
  std::vector<std::uint8_t> bytes;

  bool operator==(const UnknownExtensionItem&) const = default;
};

struct RecordExtension {
  RuleSetId ruleSet = RuleSetId::Heisei20;
  // 1 once the user confirmed a rule set in the 審査基準 dialog (its menu
  // check mark); a new document's default rule set is no choice yet.
  std::int32_t ruleSetEntered = 0;
  // Dates as YYYYMMDD, 0 when not given.
  std::int32_t baseDate = 0;         // 審査基準日
  std::int32_t applicationDate = 0;  // 経営規模等評価の申請日

  // 監理技術者補佐 per work-type slot (a sub-type's stay empty, as its
  // other staff counts do).
  PerWorkType<std::string> staffAssistant;
  DemolitionWorkType demolition;

  // W1 ②③: the 2008 record has one choice for both. Until insuranceSplit is
  // 1 they follow healthPensionInsurance; then these hold kChoiceYes (加入
  // or 適用除外) or kChoiceNo (未加入).
  std::int32_t insuranceSplit = 0;
  std::int32_t healthInsurance = 0;
  std::int32_t pensionInsurance = 0;
  // ⑦ 若年技術者: counts as texts.
  std::string technicalStaffCount;  // 技術職員数
  std::string youngStaffCount;      // うち35歳未満
  std::string newYoungStaffCount;  // うち審査対象年に新たに技術職員となった35歳未満
  std::string knowledgePoints;  // ⑧ 知識及び技術又は技能の向上, 0–10 points
  WorkLifeBalance workLifeBalance = WorkLifeBalance::None;  // ⑨
  CcusMeasure ccus = CcusMeasure::None;                     // ⑩
  SelfDeclaration selfDeclaration = SelfDeclaration::None;
  std::int32_t declarationDate = 0;  // YYYYMMDD of the 自主宣言
  // W2: 民事再生法 or 会社更生法 proceedings not yet concluded (1).
  std::int32_t rehabilitation = 0;
  std::string machineCount;  // W7 建設機械の保有台数
  std::int32_t iso9001 = 0;  // W8, 1 when certified
  std::int32_t iso14001 = 0;
  std::int32_t ecoAction21 = 0;

  std::vector<CapitalLoan> capitalLoans;
  std::vector<UnknownExtensionItem> unknownItems;

  bool operator==(const RecordExtension&) const = default;
};

}  // namespace ktr
