// The assessment record: everything the user enters for one company.
// Amounts and counts are kept as the text the entry boxes showed (CP932,
// digit grouping included); only choices and flags are integers.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/record_extension.h"
#include "data/work_types.h"

namespace ktr {

// Choices of the social items: the index of the radio button chosen.
inline constexpr std::int32_t kChoiceYes = 0;  // 有
inline constexpr std::int32_t kChoiceNo = 1;   // 無

class CInputData {
 public:
  // Financial-statement items, in declaration order (the file order of these 45).
  std::string currentAssets;
  std::string fixedAssets;
  std::string currentLiabilities;
  std::string fixedLiabilities;
  std::string retainedEarnings;
  std::string equityBase;
  std::string equityPrior1;
  std::string totalCapitalBase;
  std::string totalCapitalPrior1;
  std::string sales;
  std::string grossProfit;
  std::string operatingProfitBase;
  std::string operatingProfitPrior1;
  std::string ordinaryProfitBase;
  std::string ordinaryProfitPrior1;
  std::string depreciationBase;
  std::string depreciationPrior1;
  std::string interestPaid;
  std::string interestDividendsReceived;
  std::string corporateTaxBase;
  std::string corporateTaxPrior1;
  std::string notesReceivableBase, notesReceivablePrior1, notesReceivablePrior2;
  std::string workReceivablesBase, workReceivablesPrior1, workReceivablesPrior2;
  std::string workInProgressBase, workInProgressPrior1, workInProgressPrior2;
  std::string materialsBase, materialsPrior1, materialsPrior2;
  std::string notesPayableBase, notesPayablePrior1, notesPayablePrior2;
  std::string workPayablesBase, workPayablesPrior1, workPayablesPrior2;
  std::string advancesReceivedBase, advancesReceivedPrior1, advancesReceivedPrior2;
  std::string doubtfulAllowanceBase, doubtfulAllowancePrior1, doubtfulAllowancePrior2;

  // Company particulars.
  std::string companyName;
  std::string permitPrefix;
  std::string permitNumber;
  std::string companyKana;
  std::string phoneNumber;
  std::string reviewBaseDate;
  std::string capital;
  std::string reservedText1, reservedText2, reservedText3;
  std::int32_t corporationKind = 0;  // 0 法人, 1 個人

  // Social items: kChoiceYes / kChoiceNo, or -1 (no button) from a file.
  std::int32_t employmentInsurance = kChoiceYes;
  std::int32_t healthPensionInsurance = kChoiceYes;
  std::int32_t retirementMutualAid = kChoiceYes;
  std::int32_t retirementPlan = kChoiceYes;
  std::int32_t extraAccidentInsurance = kChoiceYes;
  std::int32_t disasterAgreement = kChoiceYes;
  std::int32_t businessSuspension = kChoiceNo;
  std::int32_t instructionOrder = kChoiceNo;
  std::int32_t internalAudit = kChoiceNo;
  std::int32_t accountingAdvisor = kChoiceNo;
  std::int32_t accountingAuditor = kChoiceNo;

  // Registered flags (0 or 1); no command sets one back to 0.
  std::int32_t nameEntered = 0;
  std::int32_t reservedFlag1 = 0;
  std::int32_t socialEntered = 0;
  std::int32_t financeEntered = 0;
  std::int32_t reservedFlag2 = 0;

  // Further social items.
  std::string yearsInBusiness;
  std::string accountantCount;
  std::string bookkeeperCount;
  std::string researchCost;

  // Kept through copy, save and load; nothing shows them.
  std::string reservedValue1, reservedValue2, reservedValue3, reservedValue4;

  // Per work-type slot (see work_types.h).
  PerWorkType<std::int32_t> workTypeEntered{};
  PerWorkType<std::int32_t> permitKind{};  // 0 一般, 1 特定
  PerWorkType<std::string> completedWorkPrior2;
  PerWorkType<std::string> completedWorkPrior1;
  PerWorkType<std::string> completedWorkBase;
  PerWorkType<std::string> staffGrade1;
  PerWorkType<std::string> staffGrade2;
  PerWorkType<std::string> staffOther;
  PerWorkType<std::string> primeWorkBase;
  PerWorkType<std::string> primeWorkPrior1;
  PerWorkType<std::string> primeWorkPrior2;
  PerWorkType<std::string> staffGrade1Lecture;
  PerWorkType<std::string> staffCoreSkilled;

  // The rule set and what today's rules add; not part of the 2008 layout.
  RecordExtension extension;

  bool operator==(const CInputData&) const = default;
};

}  // namespace ktr
