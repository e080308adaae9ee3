// The fields the financial and social-items dialogs edit, with the labels the
// dialogs show them under. Labels are UTF-8; the record fields hold CP932.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/input_data.h"

namespace ktr {

// Settlement periods, the columns of the financial dialog.
inline constexpr int kPeriodBase = 0;    // 基準決算
inline constexpr int kPeriodPrior1 = 1;  // 前期
inline constexpr int kPeriodPrior2 = 2;  // 前々期
// Valid period values therefore run from 0 to 2, and only the receivables through allowances
// groups use kPeriodPrior2.
inline constexpr int kPeriodCount = 3;

// Within a group, items sharing a rowLabel differ only in period; for example, equityBase and
// equityPrior1 both carry "自己資本：".
enum class FinanceGroup {
  BalanceSheet,     // 貸借対照表
  IncomeStatement,  // 損益計算書
  Receivables,      // 売掛債権
  Inventories,      // 棚卸資産
  Payables,         // 仕入債務
  Advances,         // 受入金
  Allowances,       // 引当金
};

// `field` is a pointer to member, so record.*item.field reaches the CP932 string that the entry
// edits.
struct FinanceItem {
  std::string CInputData::*field;
  std::string_view name;  // the field's name, also the input's objectName
  // Entries of one group are consecutive, in enum order: 9 balance-sheet, 12 income-statement, 6
  // each of receivables, inventories and payables, then 3 advances and 3 allowances, 45 in all.
  FinanceGroup group;
  // Most labels end in a full-width colon, but some, such as "受取利息・配当金", do not, so code that
  // matches labels cannot rely on the colon.
  std::string_view rowLabel;
  // One of kPeriodBase, kPeriodPrior1 or kPeriodPrior2; each label's entries are listed Base
  // first, then Prior1, then Prior2.
  int period;
};

// Must equal the number of initializers below: more fail to compile, while fewer leave trailing
// entries value-initialized with a null field pointer.
inline constexpr int kFinanceItemCount = 45;

// In the record's declaration order, which is also the dialog's tab order.
// clang-format off
inline constexpr std::array<FinanceItem, kFinanceItemCount> kFinanceItems{{
    {&CInputData::currentAssets,             "currentAssets",             FinanceGroup::BalanceSheet,    "流動資産：",       kPeriodBase},
    {&CInputData::fixedAssets,               "fixedAssets",               FinanceGroup::BalanceSheet,    "固定資産：",       kPeriodBase},
    {&CInputData::currentLiabilities,        "currentLiabilities",        FinanceGroup::BalanceSheet,    "流動負債：",       kPeriodBase},
    {&CInputData::fixedLiabilities,          "fixedLiabilities",          FinanceGroup::BalanceSheet,    "固定負債：",       kPeriodBase},
    {&CInputData::retainedEarnings,          "retainedEarnings",          FinanceGroup::BalanceSheet,    "利益剰余金：",     kPeriodBase},
    {&CInputData::equityBase,                "equityBase",                FinanceGroup::BalanceSheet,    "自己資本：",       kPeriodBase},
    {&CInputData::equityPrior1,              "equityPrior1",              FinanceGroup::BalanceSheet,    "自己資本：",       kPeriodPrior1},
    {&CInputData::totalCapitalBase,          "totalCapitalBase",          FinanceGroup::BalanceSheet,    "総 資 本：",       kPeriodBase},
    {&CInputData::totalCapitalPrior1,        "totalCapitalPrior1",        FinanceGroup::BalanceSheet,    "総 資 本：",       kPeriodPrior1},
    {&CInputData::sales,                     "sales",                     FinanceGroup::IncomeStatement, "売上高：",         kPeriodBase},
    {&CInputData::grossProfit,               "grossProfit",               FinanceGroup::IncomeStatement, "売上総利益：",     kPeriodBase},
    {&CInputData::operatingProfitBase,       "operatingProfitBase",       FinanceGroup::IncomeStatement, "営業利益：",       kPeriodBase},
    {&CInputData::operatingProfitPrior1,     "operatingProfitPrior1",     FinanceGroup::IncomeStatement, "営業利益：",       kPeriodPrior1},
    {&CInputData::ordinaryProfitBase,        "ordinaryProfitBase",        FinanceGroup::IncomeStatement, "経常利益：",       kPeriodBase},
    {&CInputData::ordinaryProfitPrior1,      "ordinaryProfitPrior1",      FinanceGroup::IncomeStatement, "経常利益：",       kPeriodPrior1},
    {&CInputData::depreciationBase,          "depreciationBase",          FinanceGroup::IncomeStatement, "減価償却費：",     kPeriodBase},
    {&CInputData::depreciationPrior1,        "depreciationPrior1",        FinanceGroup::IncomeStatement, "減価償却費：",     kPeriodPrior1},
    {&CInputData::interestPaid,              "interestPaid",              FinanceGroup::IncomeStatement, "支払利息：",       kPeriodBase},
    {&CInputData::interestDividendsReceived, "interestDividendsReceived", FinanceGroup::IncomeStatement, "受取利息・配当金", kPeriodBase},
    {&CInputData::corporateTaxBase,          "corporateTaxBase",          FinanceGroup::IncomeStatement, "法人税等：",       kPeriodBase},
    {&CInputData::corporateTaxPrior1,        "corporateTaxPrior1",        FinanceGroup::IncomeStatement, "法人税等：",       kPeriodPrior1},
    {&CInputData::notesReceivableBase,       "notesReceivableBase",       FinanceGroup::Receivables,     "受取手形：",       kPeriodBase},
    {&CInputData::notesReceivablePrior1,     "notesReceivablePrior1",     FinanceGroup::Receivables,     "受取手形：",       kPeriodPrior1},
    {&CInputData::notesReceivablePrior2,     "notesReceivablePrior2",     FinanceGroup::Receivables,     "受取手形：",       kPeriodPrior2},
    {&CInputData::workReceivablesBase,       "workReceivablesBase",       FinanceGroup::Receivables,     "完成工事未収入金", kPeriodBase},
    {&CInputData::workReceivablesPrior1,     "workReceivablesPrior1",     FinanceGroup::Receivables,     "完成工事未収入金", kPeriodPrior1},
    {&CInputData::workReceivablesPrior2,     "workReceivablesPrior2",     FinanceGroup::Receivables,     "完成工事未収入金", kPeriodPrior2},
    {&CInputData::workInProgressBase,        "workInProgressBase",        FinanceGroup::Inventories,     "未成工事支出金",   kPeriodBase},
    {&CInputData::workInProgressPrior1,      "workInProgressPrior1",      FinanceGroup::Inventories,     "未成工事支出金",   kPeriodPrior1},
    {&CInputData::workInProgressPrior2,      "workInProgressPrior2",      FinanceGroup::Inventories,     "未成工事支出金",   kPeriodPrior2},
    {&CInputData::materialsBase,             "materialsBase",             FinanceGroup::Inventories,     "材料貯蔵品：",     kPeriodBase},
    {&CInputData::materialsPrior1,           "materialsPrior1",           FinanceGroup::Inventories,     "材料貯蔵品：",     kPeriodPrior1},
    {&CInputData::materialsPrior2,           "materialsPrior2",           FinanceGroup::Inventories,     "材料貯蔵品：",     kPeriodPrior2},
    {&CInputData::notesPayableBase,          "notesPayableBase",          FinanceGroup::Payables,        "支払手形：",       kPeriodBase},
    {&CInputData::notesPayablePrior1,        "notesPayablePrior1",        FinanceGroup::Payables,        "支払手形：",       kPeriodPrior1},
    {&CInputData::notesPayablePrior2,        "notesPayablePrior2",        FinanceGroup::Payables,        "支払手形：",       kPeriodPrior2},
    {&CInputData::workPayablesBase,          "workPayablesBase",          FinanceGroup::Payables,        "工事未払金：",     kPeriodBase},
    {&CInputData::workPayablesPrior1,        "workPayablesPrior1",        FinanceGroup::Payables,        "工事未払金：",     kPeriodPrior1},
    {&CInputData::workPayablesPrior2,        "workPayablesPrior2",        FinanceGroup::Payables,        "工事未払金：",     kPeriodPrior2},
    {&CInputData::advancesReceivedBase,      "advancesReceivedBase",      FinanceGroup::Advances,        "未成工事受入金",   kPeriodBase},
    {&CInputData::advancesReceivedPrior1,    "advancesReceivedPrior1",    FinanceGroup::Advances,        "未成工事受入金",   kPeriodPrior1},
    {&CInputData::advancesReceivedPrior2,    "advancesReceivedPrior2",    FinanceGroup::Advances,        "未成工事受入金",   kPeriodPrior2},
    {&CInputData::doubtfulAllowanceBase,     "doubtfulAllowanceBase",     FinanceGroup::Allowances,      "貸倒引当金：",     kPeriodBase},
    {&CInputData::doubtfulAllowancePrior1,   "doubtfulAllowancePrior1",   FinanceGroup::Allowances,      "貸倒引当金：",     kPeriodPrior1},
    {&CInputData::doubtfulAllowancePrior2,   "doubtfulAllowancePrior2",   FinanceGroup::Allowances,      "貸倒引当金：",     kPeriodPrior2},
}};
// clang-format on

// The social items' frames, top to bottom as the dialog shows them.
enum class SocialFrame {
  // kSocialChoices lists its entries frame by frame in this same order.
  LabourWelfare,      // 労働福祉の状況
  DisasterAgreement,  // a frame of its own
  Compliance,         // 法令遵守状況
  Accounting,         // 経理状況
};

// A yes/no choice: value 0 is the first button (有), 1 the second (無).
struct SocialChoice {
  // Points at the int32 member that stores the chosen button's index.
  std::int32_t CInputData::*field;
  // Spelled exactly as the member that `field` points at, in every entry below.
  std::string_view name;
  SocialFrame frame;
  // The question shown for the pair; yesText and noText caption the two buttons, and the two
  // insurance items widen yesText to take in exemptions.
  std::string_view label;
  std::string_view yesText;
  std::string_view noText;
};

// Five labour-welfare, one disaster-agreement, two compliance and three accounting entries make
// the 11; the count rule of kFinanceItemCount holds here too.
inline constexpr int kSocialChoiceCount = 11;

// clang-format off
inline constexpr std::array<SocialChoice, kSocialChoiceCount> kSocialChoices{{
    {&CInputData::employmentInsurance,    "employmentInsurance",    SocialFrame::LabourWelfare,     "雇用保険加入の有無",                                       "有(適用除外も含める)", "無"},
    {&CInputData::healthPensionInsurance, "healthPensionInsurance", SocialFrame::LabourWelfare,     "健康保険及び厚生年金保険加入の有無",                       "有(適用除外も含める)", "無"},
    {&CInputData::retirementMutualAid,    "retirementMutualAid",    SocialFrame::LabourWelfare,     "建設業退職金共済制度加入の有無",                           "有", "無"},
    {&CInputData::retirementPlan,         "retirementPlan",         SocialFrame::LabourWelfare,     "退職一時金制度の有無 （もしくは企業年金制度の導入の有無）", "有", "無"},
    {&CInputData::extraAccidentInsurance, "extraAccidentInsurance", SocialFrame::LabourWelfare,     "法定外労働災害補償制度加入の有無",                         "有", "無"},
    {&CInputData::disasterAgreement,      "disasterAgreement",      SocialFrame::DisasterAgreement, "防災協定締結の有無",                                       "有", "無"},
    {&CInputData::businessSuspension,     "businessSuspension",     SocialFrame::Compliance,        "審査期間内の営業停止処分",                                 "有", "無"},
    {&CInputData::instructionOrder,       "instructionOrder",       SocialFrame::Compliance,        "審査期間内の指示処分",                                     "有", "無"},
    {&CInputData::internalAudit,          "internalAudit",          SocialFrame::Accounting,        "自主監査の有無",                                           "有", "無"},
    {&CInputData::accountingAdvisor,      "accountingAdvisor",      SocialFrame::Accounting,        "会計参与の設置の有無",                                     "有", "無"},
    {&CInputData::accountingAuditor,      "accountingAuditor",      SocialFrame::Accounting,        "会計監査人の設置の有無",                                   "有", "無"},
}};
// clang-format on

// The four social texts, in the order the dialog's entry keeps them.
struct SocialText {
  // Years, head counts and the research cost are kept as text members, like the financial items,
  // not as integers.
  std::string CInputData::*field;
  std::string_view name;
  std::string_view label;
};

// Must match the four initializers below, by the same rule as the other counts.
inline constexpr int kSocialTextCount = 4;

// Order: years in business, accountants, second-grade bookkeepers, then research and development
// cost, entered in thousands of yen as its label says.
inline constexpr std::array<SocialText, kSocialTextCount> kSocialTexts{{
    {&CInputData::yearsInBusiness, "yearsInBusiness", "営業年数(年）："},
    {&CInputData::accountantCount, "accountantCount", "公認会計士等の数："},
    {&CInputData::bookkeeperCount, "bookkeeperCount", "二級登録経理試験合格者の数："},
    {&CInputData::researchCost, "researchCost", "研究開発費（単位：千円）："},
}};

}  // namespace ktr
