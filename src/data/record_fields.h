// The fields of the assessment record in the order the document file holds
// them. One walk serves writing, reading and the JSON dump: an archive gets
// each field with its name (and its slot for per-work-type fields).
#pragma once

#include "data/input_data.h"

namespace ktr {

// Which social-items block a file carries: the current one has all eleven
// choices, the previous one only the first seven.
enum class FileLayout { Current, Previous };

// The number of social choices each layout walks: the current layout adds instructionOrder through
// accountingAuditor to the seven that end with businessSuspension.
inline constexpr int kSocialChoicesCurrent = 11;
inline constexpr int kSocialChoicesPrevious = 7;

// Ar provides Text(name, text, slot) and Int(name, value, slot); slot is -1
// for fields that are not per work type. Rec is CInputData or const CInputData.
template <class Ar, class Rec>
void WalkRecordFields(Ar& ar, Rec& r, FileLayout layout) {
  // 45 financial items
  ar.Text("currentAssets", r.currentAssets, -1);
  // Each call passes the member itself, so the same sequence reads into a record or writes from
  // it. The order here is the file's order, not the declaration order of CInputData, and moving a
  // line would make a read put bytes into the wrong member.
  ar.Text("fixedAssets", r.fixedAssets, -1);
  ar.Text("currentLiabilities", r.currentLiabilities, -1);
  ar.Text("fixedLiabilities", r.fixedLiabilities, -1);
  ar.Text("retainedEarnings", r.retainedEarnings, -1);
  ar.Text("equityBase", r.equityBase, -1);
  ar.Text("equityPrior1", r.equityPrior1, -1);
  ar.Text("totalCapitalBase", r.totalCapitalBase, -1);
  ar.Text("totalCapitalPrior1", r.totalCapitalPrior1, -1);
  ar.Text("sales", r.sales, -1);
  ar.Text("grossProfit", r.grossProfit, -1);
  ar.Text("operatingProfitBase", r.operatingProfitBase, -1);
  ar.Text("operatingProfitPrior1", r.operatingProfitPrior1, -1);
  ar.Text("ordinaryProfitBase", r.ordinaryProfitBase, -1);
  ar.Text("ordinaryProfitPrior1", r.ordinaryProfitPrior1, -1);
  ar.Text("depreciationBase", r.depreciationBase, -1);
  ar.Text("depreciationPrior1", r.depreciationPrior1, -1);
  ar.Text("interestPaid", r.interestPaid, -1);
  ar.Text("interestDividendsReceived", r.interestDividendsReceived, -1);
  ar.Text("corporateTaxBase", r.corporateTaxBase, -1);
  ar.Text("corporateTaxPrior1", r.corporateTaxPrior1, -1);
  ar.Text("notesReceivableBase", r.notesReceivableBase, -1);
  ar.Text("notesReceivablePrior1", r.notesReceivablePrior1, -1);
  ar.Text("notesReceivablePrior2", r.notesReceivablePrior2, -1);
  ar.Text("workReceivablesBase", r.workReceivablesBase, -1);
  ar.Text("workReceivablesPrior1", r.workReceivablesPrior1, -1);
  ar.Text("workReceivablesPrior2", r.workReceivablesPrior2, -1);
  ar.Text("workInProgressBase", r.workInProgressBase, -1);
  ar.Text("workInProgressPrior1", r.workInProgressPrior1, -1);
  ar.Text("workInProgressPrior2", r.workInProgressPrior2, -1);
  ar.Text("materialsBase", r.materialsBase, -1);
  ar.Text("materialsPrior1", r.materialsPrior1, -1);
  ar.Text("materialsPrior2", r.materialsPrior2, -1);
  ar.Text("notesPayableBase", r.notesPayableBase, -1);
  ar.Text("notesPayablePrior1", r.notesPayablePrior1, -1);
  ar.Text("notesPayablePrior2", r.notesPayablePrior2, -1);
  ar.Text("workPayablesBase", r.workPayablesBase, -1);
  ar.Text("workPayablesPrior1", r.workPayablesPrior1, -1);
  ar.Text("workPayablesPrior2", r.workPayablesPrior2, -1);
  ar.Text("advancesReceivedBase", r.advancesReceivedBase, -1);
  ar.Text("advancesReceivedPrior1", r.advancesReceivedPrior1, -1);
  ar.Text("advancesReceivedPrior2", r.advancesReceivedPrior2, -1);
  ar.Text("doubtfulAllowanceBase", r.doubtfulAllowanceBase, -1);
  ar.Text("doubtfulAllowancePrior1", r.doubtfulAllowancePrior1, -1);
  ar.Text("doubtfulAllowancePrior2", r.doubtfulAllowancePrior2, -1);
  // The finance block's two flags sit right after its 45 amounts, not with the other flags.
  ar.Int("financeEntered", r.financeEntered, -1);
  ar.Int("reservedFlag2", r.reservedFlag2, -1);

  // company particulars
  ar.Text("companyName", r.companyName, -1);
  ar.Text("companyKana", r.companyKana, -1);
  ar.Text("phoneNumber", r.phoneNumber, -1);
  ar.Text("reviewBaseDate", r.reviewBaseDate, -1);
  // The one integer among the company's texts.
  ar.Int("corporationKind", r.corporationKind, -1);
  ar.Text("capital", r.capital, -1);
  ar.Text("reservedText1", r.reservedText1, -1);
  ar.Text("reservedText2", r.reservedText2, -1);
  ar.Text("reservedText3", r.reservedText3, -1);
  // The permit fields come after the reserved texts, not after companyName as CInputData declares
  // them.
  ar.Text("permitPrefix", r.permitPrefix, -1);
  ar.Text("permitNumber", r.permitNumber, -1);
  ar.Text("yearsInBusiness", r.yearsInBusiness, -1);
  // The file holds reservedValue3 before reservedValue2. Each name stays with its own member, so
  // FieldLabel and the JSON dump still tell them apart.
  ar.Text("reservedValue1", r.reservedValue1, -1);
  ar.Text("reservedValue3", r.reservedValue3, -1);
  ar.Text("reservedValue2", r.reservedValue2, -1);
  ar.Text("reservedValue4", r.reservedValue4, -1);

  // social-items block; the previous layout ends it after businessSuspension
  ar.Int("employmentInsurance", r.employmentInsurance, -1);
  ar.Int("healthPensionInsurance", r.healthPensionInsurance, -1);
  ar.Int("retirementMutualAid", r.retirementMutualAid, -1);
  ar.Int("retirementPlan", r.retirementPlan, -1);
  ar.Int("extraAccidentInsurance", r.extraAccidentInsurance, -1);
  ar.Int("disasterAgreement", r.disasterAgreement, -1);
  ar.Int("businessSuspension", r.businessSuspension, -1);
  // A previous-layout file has no bytes for these four, so reading one leaves them as the record
  // held them, which is kChoiceNo in a new CInputData.
  if (layout == FileLayout::Current) {
    ar.Int("instructionOrder", r.instructionOrder, -1);
    ar.Int("internalAudit", r.internalAudit, -1);
    ar.Int("accountingAdvisor", r.accountingAdvisor, -1);
    ar.Int("accountingAuditor", r.accountingAuditor, -1);
  }

  // Texts and flags alternate here, nameEntered included, though it belongs to the company
  // particulars.
  ar.Text("accountantCount", r.accountantCount, -1);
  ar.Int("nameEntered", r.nameEntered, -1);
  ar.Text("bookkeeperCount", r.bookkeeperCount, -1);
  ar.Int("reservedFlag1", r.reservedFlag1, -1);
  ar.Text("researchCost", r.researchCost, -1);
  ar.Int("socialEntered", r.socialEntered, -1);

  // Fields are grouped by slot: all thirteen of slot k come before any of slot k+1, so the file is
  // not one array after another. The slot index goes to the archive so that a label can name the
  // work type.
  for (int k = 0; k < kWorkTypeCount; ++k) {
    // Within a slot the completed amounts run from the oldest period to the base one, and the
    // prime amounts below do the same.
    ar.Text("completedWorkPrior2", r.completedWorkPrior2[k], k);
    ar.Text("completedWorkPrior1", r.completedWorkPrior1[k], k);
    ar.Text("completedWorkBase", r.completedWorkBase[k], k);
    ar.Text("staffGrade1", r.staffGrade1[k], k);
    ar.Text("staffGrade2", r.staffGrade2[k], k);
    ar.Text("staffOther", r.staffOther[k], k);
    ar.Int("permitKind", r.permitKind[k], k);
    ar.Int("workTypeEntered", r.workTypeEntered[k], k);
    ar.Text("primeWorkPrior2", r.primeWorkPrior2[k], k);
    ar.Text("primeWorkPrior1", r.primeWorkPrior1[k], k);
    ar.Text("primeWorkBase", r.primeWorkBase[k], k);
    ar.Text("staffGrade1Lecture", r.staffGrade1Lecture[k], k);
    // The walk ends with the last slot; the record's extension member is not visited here.
    ar.Text("staffCoreSkilled", r.staffCoreSkilled[k], k);
  }
}

}  // namespace ktr
