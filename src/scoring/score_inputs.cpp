/*
 * Builds the numeric ScoreInputs from a CInputData record. Each text field goes through
 * ParseIntText or ParseRealText, and the two-period averages of equity and total capital are
 * taken. The three-period balance items are turned by DeriveFlows into per-period increases and
 * operating cash flows. The social items, the work-type slots and the 解体 slot from the record
 * extension are copied. TakeScoreInputs uses no rule set; ApplyCapitalLoans is called afterwards
 * with one, and it changes equityBase in place, so a second call on the same inputs adds the loans
 * again.
 */
#include "scoring/score_inputs.h"

#include "data/number_text.h"
#include "scoring/arithmetic.h"
#include "scoring/rules.h"

namespace ktr {
namespace {

// The arguments go in the order base, prior1, prior2, which is the member order of ThreePeriods.
ThreePeriods Parse3(const std::string& base, const std::string& prior1, const std::string& prior2) {
  return {ParseIntText(base), ParseIntText(prior1), ParseIntText(prior2)};
}

// Truncates toward zero rather than rounding half up: 3 and 4 give 3, and −3 and −4 give −3. This
// differs from TwoPeriodAverage.
std::int32_t Average(std::int32_t a, std::int32_t b) {
  // The mean of two 32-bit values always fits again.
  return static_cast<std::int32_t>((std::int64_t{a} + b) / 2);
}

// 0 reads base, 1 reads prior1, and any other value reads prior2. Increase passes periodsBack and
// periodsBack + 1, so its calls with 0 and 1 read up to prior2.
std::int64_t At(const ThreePeriods& p, int periodsBack) {
  return periodsBack == 0 ? p.base : periodsBack == 1 ? p.prior1 : p.prior2;
}

// Increase of a sum of items over the period that ends periodsBack periods
// before the base date.
template <class... Items>
std::int64_t Increase(int periodsBack, const Items&... items) {
  // A fold over the items, summing each item's later value minus its earlier one. Example:
  // notesReceivable base 500, prior1 300 and workReceivables base 100, prior1 200 give Increase(0,
  // …) = 200 + (−100) = 100.
  return ((At(items, periodsBack) - At(items, periodsBack + 1)) + ...);
}

// Flags held as integers in the extension become bools through != 0, and the counts are parsed
// from their texts.
SocialItems TakeSocialItems(const CInputData& r) {
  const RecordExtension& x = r.extension;
  SocialItems s;
  s.employmentInsurance = r.employmentInsurance;
  s.healthPensionInsurance = r.healthPensionInsurance;
  s.retirementMutualAid = r.retirementMutualAid;
  s.retirementPlan = r.retirementPlan;
  s.extraAccidentInsurance = r.extraAccidentInsurance;
  s.disasterAgreement = r.disasterAgreement;
  s.businessSuspension = r.businessSuspension;
  s.instructionOrder = r.instructionOrder;
  s.internalAudit = r.internalAudit;
  s.accountingAdvisor = r.accountingAdvisor;
  s.accountingAuditor = r.accountingAuditor;
  s.insuranceSplit = x.insuranceSplit != 0;
  s.healthInsurance = x.healthInsurance;
  s.pensionInsurance = x.pensionInsurance;
  s.technicalStaff = ParseIntText(x.technicalStaffCount);
  s.youngStaff = ParseIntText(x.youngStaffCount);
  s.newYoungStaff = ParseIntText(x.newYoungStaffCount);
  s.knowledgePoints = ParseIntText(x.knowledgePoints);
  s.workLifeBalance = x.workLifeBalance;
  s.ccus = x.ccus;
  s.selfDeclaration = x.selfDeclaration;
  s.declarationDate = x.declarationDate;
  s.baseDate = x.baseDate;
  s.rehabilitation = x.rehabilitation != 0;
  s.machineCount = ParseIntText(x.machineCount);
  s.iso9001 = x.iso9001 != 0;
  s.iso14001 = x.iso14001 != 0;
  s.ecoAction21 = x.ecoAction21 != 0;
  return s;
}

}  // namespace

// p serves both as the index into the two-element arrays and as periodsBack, so kCurrentPeriod
// must stay 0 and kPreviousPeriod must stay 1. Example: ordinary 1000, depreciation 200, tax 300,
// allowance +10, receivables +100, payables +50, inventories +20, advances +30 give 1000 + 200 −
// 300 + 10 − 100 + 50 − 20 + 30 = 870.
void DeriveFlows(ScoreInputs& in) {
  const std::int64_t ordinary[2] = {in.ordinaryProfitBase, in.ordinaryProfitPrior1};
  const std::int64_t depreciation[2] = {in.depreciationBase, in.depreciationPrior1};
  const std::int64_t tax[2] = {in.corporateTaxBase, in.corporateTaxPrior1};
  for (int p : {kCurrentPeriod, kPreviousPeriod}) {
    PeriodFlows& f = in.flows[static_cast<std::size_t>(p)];
    f.receivablesIncrease = Increase(p, in.notesReceivable, in.workReceivables);
    f.inventoriesIncrease = Increase(p, in.workInProgress, in.materials);
    f.payablesIncrease = Increase(p, in.notesPayable, in.workPayables);
    f.advancesIncrease = Increase(p, in.advancesReceived);
    f.allowanceIncrease = Increase(p, in.doubtfulAllowance);
    f.operatingCashFlow = ordinary[p] + depreciation[p] - tax[p] + f.allowanceIncrease -
                          f.receivablesIncrease + f.payablesIncrease - f.inventoriesIncrease +
                          f.advancesIncrease;
  }
}

ScoreInputs TakeScoreInputs(const CInputData& r) {
  ScoreInputs in;
  in.currentAssets = ParseIntText(r.currentAssets);
  in.fixedAssets = ParseIntText(r.fixedAssets);
  in.currentLiabilities = ParseIntText(r.currentLiabilities);
  in.fixedLiabilities = ParseIntText(r.fixedLiabilities);
  in.retainedEarnings = ParseIntText(r.retainedEarnings);
  in.equityBase = ParseIntText(r.equityBase);
  in.equityPrior1 = ParseIntText(r.equityPrior1);
  // Formed from the equity as entered; ApplyCapitalLoans forms it again after adding loans to
  // equityBase.
  in.averageEquity = Average(in.equityBase, in.equityPrior1);
  in.totalCapitalBase = ParseIntText(r.totalCapitalBase);
  in.totalCapitalPrior1 = ParseIntText(r.totalCapitalPrior1);
  in.averageTotalCapital = Average(in.totalCapitalBase, in.totalCapitalPrior1);
  in.sales = ParseIntText(r.sales);
  in.grossProfit = ParseIntText(r.grossProfit);
  in.operatingProfitBase = ParseIntText(r.operatingProfitBase);
  in.operatingProfitPrior1 = ParseIntText(r.operatingProfitPrior1);
  in.ordinaryProfitBase = ParseIntText(r.ordinaryProfitBase);
  in.ordinaryProfitPrior1 = ParseIntText(r.ordinaryProfitPrior1);
  in.depreciationBase = ParseIntText(r.depreciationBase);
  in.depreciationPrior1 = ParseIntText(r.depreciationPrior1);
  in.interestPaid = ParseIntText(r.interestPaid);
  in.interestDividendsReceived = ParseIntText(r.interestDividendsReceived);
  in.corporateTaxBase = ParseIntText(r.corporateTaxBase);
  in.corporateTaxPrior1 = ParseIntText(r.corporateTaxPrior1);
  in.notesReceivable =
      Parse3(r.notesReceivableBase, r.notesReceivablePrior1, r.notesReceivablePrior2);
  in.workReceivables =
      Parse3(r.workReceivablesBase, r.workReceivablesPrior1, r.workReceivablesPrior2);
  in.workInProgress = Parse3(r.workInProgressBase, r.workInProgressPrior1, r.workInProgressPrior2);
  in.materials = Parse3(r.materialsBase, r.materialsPrior1, r.materialsPrior2);
  in.notesPayable = Parse3(r.notesPayableBase, r.notesPayablePrior1, r.notesPayablePrior2);
  in.workPayables = Parse3(r.workPayablesBase, r.workPayablesPrior1, r.workPayablesPrior2);
  in.advancesReceived =
      Parse3(r.advancesReceivedBase, r.advancesReceivedPrior1, r.advancesReceivedPrior2);
  in.doubtfulAllowance =
      Parse3(r.doubtfulAllowanceBase, r.doubtfulAllowancePrior1, r.doubtfulAllowancePrior2);
  // Must follow the parsing of every ThreePeriods item and of the profit, depreciation and tax
  // fields, which it reads.
  DeriveFlows(in);

  in.social = TakeSocialItems(r);
  in.yearsInBusiness = ParseIntText(r.yearsInBusiness);
  in.accountantCount = ParseIntText(r.accountantCount);
  in.bookkeeperCount = ParseIntText(r.bookkeeperCount);
  in.researchCost = ParseIntText(r.researchCost);
  in.reservedValues = {ParseRealText(r.reservedValue1), ParseRealText(r.reservedValue2),
                       ParseRealText(r.reservedValue3), ParseRealText(r.reservedValue4)};

  // The braced staff values initialise StaffCounts in member order, so their order here has to
  // follow that declaration.
  for (std::size_t w = 0; w < static_cast<std::size_t>(kWorkTypeCount); ++w) {
    WorkTypeInputs& t = in.workTypes[w];
    t.entered = r.workTypeEntered[w] != 0;
    t.completedWorkBase = ParseIntText(r.completedWorkBase[w]);
    t.completedWorkPrior1 = ParseIntText(r.completedWorkPrior1[w]);
    t.completedWorkPrior2 = ParseIntText(r.completedWorkPrior2[w]);
    t.primeWorkBase = ParseIntText(r.primeWorkBase[w]);
    t.primeWorkPrior1 = ParseIntText(r.primeWorkPrior1[w]);
    t.primeWorkPrior2 = ParseIntText(r.primeWorkPrior2[w]);
    t.staff = {ParseIntText(r.staffGrade1[w]),      ParseIntText(r.staffGrade1Lecture[w]),
               ParseIntText(r.staffCoreSkilled[w]), ParseIntText(r.staffGrade2[w]),
               ParseIntText(r.staffOther[w]),       ParseIntText(r.extension.staffAssistant[w])};
  }
  const DemolitionWorkType& d = r.extension.demolition;
  // The 解体 slot is filled from its own extension record whatever the rule set. Whether it is
  // scored is decided later by ScoresWorkType.
  WorkTypeInputs& t = in.workTypes[kDemolitionSlot];
  t.entered = d.entered != 0;
  t.completedWorkBase = ParseIntText(d.completedWorkBase);
  t.completedWorkPrior1 = ParseIntText(d.completedWorkPrior1);
  t.completedWorkPrior2 = ParseIntText(d.completedWorkPrior2);
  t.primeWorkBase = ParseIntText(d.primeWorkBase);
  t.primeWorkPrior1 = ParseIntText(d.primeWorkPrior1);
  t.primeWorkPrior2 = ParseIntText(d.primeWorkPrior2);
  t.staff = {ParseIntText(d.staffGrade1),      ParseIntText(d.staffGrade1Lecture),
             ParseIntText(d.staffCoreSkilled), ParseIntText(d.staffGrade2),
             ParseIntText(d.staffOther),       ParseIntText(d.staffAssistant)};

  // Only the amount is parsed; the months left are copied as stored.
  for (const CapitalLoan& loan : r.extension.capitalLoans) {
    in.capitalLoans.push_back({ParseIntText(loan.amount), loan.remainingMonths});
  }
  in.baseDate = r.extension.baseDate;
  return in;
}

void ApplyCapitalLoans(ScoreInputs& in, const Rules& rules) {
  // Reset first so that each early return below leaves zero counted.
  in.capitalLoansCounted = 0;
  // Rule sets with no share table, such as 2008, count no loans.
  if (rules.capitalLoanShares.empty()) return;
  // A base date of 0 (not given) still counts. Under 令和5年8月 rules a base date of 20250330 counts
  // nothing, while 20250331 counts.
  if (in.baseDate != 0 && in.baseDate < rules.capitalLoansFromBaseDate) return;
  std::int64_t counted = 0;
  for (const auto& loan : in.capitalLoans) {
    // Loans with a zero or negative balance are skipped.
    if (loan.amount <= 0) continue;
    // Whole thousand yen, the fraction cut off.
    counted += std::int64_t{loan.amount} * CapitalLoanPercent(rules, loan.remainingMonths) / 100;
  }
  in.capitalLoansCounted = counted;
  // The same amount leaves fixedLiabilities, and totalCapital fields are not touched.
  // averageEquity must be formed again because it derives from equityBase.
  in.equityBase = SaturateInt32(std::int64_t{in.equityBase} + counted);
  in.averageEquity = Average(in.equityBase, in.equityPrior1);
  in.fixedLiabilities = SaturateInt32(std::int64_t{in.fixedLiabilities} - counted);
}

}  // namespace ktr
