// What each entry dialog edits, taken from a record and written back into it.
// A dialog starts from Take…Entry of a working copy and hands its entry back;
// Apply…Entry writes it into the document's record with the registered flags.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/entry_fields.h"
#include "data/input_data.h"
#include "data/work_type_dialogs.h"

namespace ktr {

// Data-entry commands other than the work types (see work_type_dialogs.h for those).
inline constexpr std::int32_t kCompanyEntryCommand = 32771;  // 商号・職員数等
inline constexpr std::int32_t kFinanceEntryCommand = 32816;  // 経営状況
inline constexpr std::int32_t kSocialEntryCommand = 32772;   // 社会性
// Beyond the 2008 program: today's rules.
inline constexpr std::int32_t kRuleSetEntryCommand = 32910;      // 審査基準
inline constexpr std::int32_t kCapitalLoanEntryCommand = 32912;  // 資本性借入金
// 決算書の取り込み: a statements CSV into the 経営状況 entry.
inline constexpr std::int32_t kStatementImportCommand = 32920;

bool IsEntryCommand(std::int32_t commandId);

struct CompanyEntry {
  std::string companyName;
  std::int32_t corporationKind = -1;  // 0 法人, 1 個人, -1 neither chosen
  std::string companyKana;
  std::string reviewBaseDate;
  std::string phoneNumber;
  std::string capital;
  std::string permitPrefix;
  std::string permitNumber;

  bool operator==(const CompanyEntry&) const = default;
};

struct FinanceEntry {
  std::array<std::string, kFinanceItemCount> items;  // in kFinanceItems order

  bool operator==(const FinanceEntry&) const = default;
};

struct SocialEntry {
  std::array<std::int32_t, kSocialChoiceCount> choices{};  // in kSocialChoices order
  std::array<std::string, kSocialTextCount> texts;         // in kSocialTexts order

  // The items of today's rules, as RecordExtension holds them. A dialog that
  // does not show an item hands it back as it was taken.
  std::int32_t insuranceSplit = 0;
  std::int32_t healthInsurance = 0;
  std::int32_t pensionInsurance = 0;
  std::string technicalStaffCount;
  std::string youngStaffCount;
  std::string newYoungStaffCount;
  std::string knowledgePoints;
  WorkLifeBalance workLifeBalance = WorkLifeBalance::None;
  CcusMeasure ccus = CcusMeasure::None;
  SelfDeclaration selfDeclaration = SelfDeclaration::None;
  std::int32_t declarationDate = 0;
  std::int32_t rehabilitation = 0;
  std::string machineCount;
  std::int32_t iso9001 = 0;
  std::int32_t iso14001 = 0;
  std::int32_t ecoAction21 = 0;

  bool operator==(const SocialEntry&) const = default;
};

// 審査基準: the rule set the document is scored by and the two dates that
// decide which one applies.
struct RuleSetEntry {
  RuleSetId ruleSet = RuleSetId::Heisei20;
  std::int32_t baseDate = 0;         // YYYYMMDD, 0 when not given
  std::int32_t applicationDate = 0;  // YYYYMMDD, 0 when not given

  bool operator==(const RuleSetEntry&) const = default;
};

// 資本性借入金, in the order entered.
struct CapitalLoanEntry {
  std::vector<CapitalLoan> loans;

  bool operator==(const CapitalLoanEntry&) const = default;
};

// The six amounts of one work type, in the dialog's tab order: the completed-work
// row (基準決算, 前期, 前々期), then the prime-contract row.
struct WorkTypeAmount {
  PerWorkType<std::string> CInputData::*field;
  std::string DemolitionWorkType::*demolitionField;  // the same figure of 解体
  std::string_view name;  // objectName of the input (the sub-type's gets a "sub" prefix)
  bool prime;             // 元請完成工事高 row, else 完成工事高
  int period;
};

// clang-format off
inline constexpr int kWorkTypeAmountCount = 6;
inline constexpr std::array<WorkTypeAmount, kWorkTypeAmountCount> kWorkTypeAmounts{{
    {&CInputData::completedWorkBase,   &DemolitionWorkType::completedWorkBase,   "completedWorkBase",   false, kPeriodBase},
    {&CInputData::completedWorkPrior1, &DemolitionWorkType::completedWorkPrior1, "completedWorkPrior1", false, kPeriodPrior1},
    {&CInputData::completedWorkPrior2, &DemolitionWorkType::completedWorkPrior2, "completedWorkPrior2", false, kPeriodPrior2},
    {&CInputData::primeWorkBase,       &DemolitionWorkType::primeWorkBase,       "primeWorkBase",       true,  kPeriodBase},
    {&CInputData::primeWorkPrior1,     &DemolitionWorkType::primeWorkPrior1,     "primeWorkPrior1",     true,  kPeriodPrior1},
    {&CInputData::primeWorkPrior2,     &DemolitionWorkType::primeWorkPrior2,     "primeWorkPrior2",     true,  kPeriodPrior2},
}};

// Technical-staff counts in screen (and tab) order.
struct WorkTypeStaff {
  PerWorkType<std::string> CInputData::*field;
  std::string DemolitionWorkType::*demolitionField;
  std::string_view name;
  std::string_view label;  // UTF-8
};

inline constexpr int kWorkTypeStaffCount = 5;
inline constexpr std::array<WorkTypeStaff, kWorkTypeStaffCount> kWorkTypeStaff{{
    {&CInputData::staffGrade1,        &DemolitionWorkType::staffGrade1,        "staffGrade1",        "一級"},
    {&CInputData::staffGrade1Lecture, &DemolitionWorkType::staffGrade1Lecture, "staffGrade1Lecture", "一級管理受講者"},
    {&CInputData::staffCoreSkilled,   &DemolitionWorkType::staffCoreSkilled,   "staffCoreSkilled",   "基幹技能者"},
    {&CInputData::staffGrade2,        &DemolitionWorkType::staffGrade2,        "staffGrade2",        "二級"},
    {&CInputData::staffOther,         &DemolitionWorkType::staffOther,         "staffOther",         "その他"},
}};
// clang-format on

// 監理技術者補佐, a grade of today's rules; shown after 一級管理受講者.
inline constexpr WorkTypeStaff kAssistantStaff{nullptr, &DemolitionWorkType::staffAssistant,
                                               "staffAssistant", "監理技術者補佐"};
inline constexpr int kAssistantStaffAfter = 1;  // index in kWorkTypeStaff

struct WorkTypeEntry {
  std::int32_t permitKind = -1;                              // 0 一般, 1 特定
  std::array<std::string, kWorkTypeAmountCount> amounts;     // the dialog's work type
  std::array<std::string, kWorkTypeAmountCount> subAmounts;  // its sub-type, when it has one
  std::array<std::string, kWorkTypeStaffCount> staff;
  // 監理技術者補佐, only where the rules have the grade: otherwise it is
  // neither shown, written back nor counted.
  std::optional<std::string> assistant;

  bool operator==(const WorkTypeEntry&) const = default;
};

CompanyEntry TakeCompanyEntry(const CInputData& record);
FinanceEntry TakeFinanceEntry(const CInputData& record);
SocialEntry TakeSocialEntry(const CInputData& record);
// assistantGrade: whether the document's rules have 監理技術者補佐.
WorkTypeEntry TakeWorkTypeEntry(const CInputData& record, const WorkTypeDialog& dialog,
                                bool assistantGrade = false);
RuleSetEntry TakeRuleSetEntry(const CInputData& record);
CapitalLoanEntry TakeCapitalLoanEntry(const CInputData& record);

// Each writes the entry's texts exactly as given and sets the entry's flag to 1.
void ApplyCompanyEntry(const CompanyEntry& entry, CInputData& record);
void ApplyFinanceEntry(const FinanceEntry& entry, CInputData& record);
void ApplySocialEntry(const SocialEntry& entry, CInputData& record);
// Sets ruleSetEntered.
void ApplyRuleSetEntry(const RuleSetEntry& entry, CInputData& record);
// Capital-type loans have no flag: the record holds them or not.
void ApplyCapitalLoanEntry(const CapitalLoanEntry& entry, CInputData& record);

// Writes the amounts to the slot (and the sub-type's to the sub-slot); 許可区分 and
// the staff go to the dialog's slot only. Both slots' flags take WorkTypeEntryHasValue.
// 解体 (kDemolitionSlot) is written to the record's extension.
void ApplyWorkTypeEntry(const WorkTypeEntry& entry, const WorkTypeDialog& dialog,
                        CInputData& record);

// Whether an entered amount or count counts as an entry: its leading integer, read the
// way atoi reads it, is not 0. So "", " ", "0", " 0" and "0,500" are no value.
bool TextHasValue(std::string_view text);

// The value rule of a work-type dialog: any of the work type's amounts and staff (and the
// sub-type's amounts where they register) has a value. permitKind is never tested.
bool WorkTypeEntryHasValue(const WorkTypeEntry& entry, const WorkTypeDialog& dialog);

}  // namespace ktr
