// Writes the sample documents of examples/: invented companies with
// plausible statements over three periods, four under the rules of 2008
// (one of them the previous period of another) and one under those of
// 令和5年8月. Amounts are in thousand yen and
// stored the way the entry boxes leave them (digit-grouped, even length).
//
//   make-examples OUTPUT_DIR
#include <cstdio>
#include <initializer_list>
#include <string>

#include "data/document_file.h"
#include "data/number_text.h"
#include "platform/cp932.h"

namespace {

using ktr::CInputData;
using ktr::kChoiceNo;
using ktr::kChoiceYes;

// Every numeric field in the samples goes through this helper, so each stored amount is the text
// that ktr::CProStr::FormatInt leaves in its text member, not a bare decimal string; counts such
// as staff or accountants are formatted the same way as yen amounts.
std::string Amount(std::int32_t v) {
  ktr::CProStr p;
  p.FormatInt(v);
  return p.text;
}

// Wraps ktr::Sjis so that the Japanese literals in the company builders are written as UTF-8
// source text and stored in the record as whatever ktr::Sjis returns.
std::string Jp(const char* utf8) { return ktr::Sjis(utf8); }

// The company builders fill this struct with positional braces, so their columns follow the field
// order declared here; reordering or inserting a field would silently shift every later value into
// the wrong member.
struct Financials {
  std::int32_t currentAssets, fixedAssets, currentLiabilities, fixedLiabilities, retainedEarnings;
  // The two-element arrays hold the base period at index 0 and prior 1 at index 1; SetFinancials
  // writes them to the ...Base and ...Prior1 fields.
  std::int32_t equity[2], totalCapital[2];
  std::int32_t sales, grossProfit, operatingProfit[2], ordinaryProfit[2], depreciation[2];
  std::int32_t interestPaid, interestDividendsReceived, corporateTax[2];
  // base, prior 1, prior 2
  std::int32_t notesReceivable[3], workReceivables[3], workInProgress[3], materials[3];
  std::int32_t notesPayable[3], workPayables[3], advancesReceived[3], doubtfulAllowance[3];
};

// Copies each figure into the matching CInputData text field through Amount. Lone fields exist
// only for the base period, pairs fill Base and Prior1, and the eight three-period items fill
// Base, Prior1 and Prior2.
void SetFinancials(CInputData& r, const Financials& f) {
  r.currentAssets = Amount(f.currentAssets);
  r.fixedAssets = Amount(f.fixedAssets);
  r.currentLiabilities = Amount(f.currentLiabilities);
  r.fixedLiabilities = Amount(f.fixedLiabilities);
  r.retainedEarnings = Amount(f.retainedEarnings);
  r.equityBase = Amount(f.equity[0]);
  r.equityPrior1 = Amount(f.equity[1]);
  r.totalCapitalBase = Amount(f.totalCapital[0]);
  r.totalCapitalPrior1 = Amount(f.totalCapital[1]);
  r.sales = Amount(f.sales);
  r.grossProfit = Amount(f.grossProfit);
  r.operatingProfitBase = Amount(f.operatingProfit[0]);
  r.operatingProfitPrior1 = Amount(f.operatingProfit[1]);
  r.ordinaryProfitBase = Amount(f.ordinaryProfit[0]);
  r.ordinaryProfitPrior1 = Amount(f.ordinaryProfit[1]);
  r.depreciationBase = Amount(f.depreciation[0]);
  r.depreciationPrior1 = Amount(f.depreciation[1]);
  r.interestPaid = Amount(f.interestPaid);
  r.interestDividendsReceived = Amount(f.interestDividendsReceived);
  r.corporateTaxBase = Amount(f.corporateTax[0]);
  r.corporateTaxPrior1 = Amount(f.corporateTax[1]);
  // Taking the array by reference to exactly three elements makes the compiler reject any
  // three-period item given with a different length.
  auto three = [](std::string& b, std::string& p1, std::string& p2, const std::int32_t(&v)[3]) {
    b = Amount(v[0]);
    p1 = Amount(v[1]);
    p2 = Amount(v[2]);
  };
  three(r.notesReceivableBase, r.notesReceivablePrior1, r.notesReceivablePrior2, f.notesReceivable);
  three(r.workReceivablesBase, r.workReceivablesPrior1, r.workReceivablesPrior2, f.workReceivables);
  three(r.workInProgressBase, r.workInProgressPrior1, r.workInProgressPrior2, f.workInProgress);
  three(r.materialsBase, r.materialsPrior1, r.materialsPrior2, f.materials);
  three(r.notesPayableBase, r.notesPayablePrior1, r.notesPayablePrior2, f.notesPayable);
  three(r.workPayablesBase, r.workPayablesPrior1, r.workPayablesPrior2, f.workPayables);
  three(r.advancesReceivedBase, r.advancesReceivedPrior1, r.advancesReceivedPrior2,
        f.advancesReceived);
  three(r.doubtfulAllowanceBase, r.doubtfulAllowancePrior1, r.doubtfulAllowancePrior2,
        f.doubtfulAllowance);
  // Set only after all financial fields are written, so a record from this helper always carries
  // both the figures and the flag saying they were entered.
  r.financeEntered = 1;
}

// Unlike the three-period arrays in Financials, completed and prime run oldest first, so index 2
// is the base period; a column copied between the two structs must be reversed.
struct WorkType {
  int slot;
  std::int32_t completed[3];  // prior 2, prior 1, base
  std::int32_t prime[3];      // prior 2, prior 1, base
  std::int32_t staff[5];      // grade 1, grade 2, other, grade-1 lecture, core skilled
  std::int32_t permitKind;
};

// The slot index is used unchecked for every per-work-type array in CInputData, so it must lie
// within their bounds.
void SetWorkType(CInputData& r, const WorkType& w) {
  const int k = w.slot;
  r.completedWorkPrior2[k] = Amount(w.completed[0]);
  r.completedWorkPrior1[k] = Amount(w.completed[1]);
  r.completedWorkBase[k] = Amount(w.completed[2]);
  r.primeWorkPrior2[k] = Amount(w.prime[0]);
  r.primeWorkPrior1[k] = Amount(w.prime[1]);
  r.primeWorkBase[k] = Amount(w.prime[2]);
  // The entered flag and both work-amount rows are written for every slot, sub-type or not; only
  // staff and permit depend on the slot kind.
  r.workTypeEntered[k] = 1;
  // For sub-type slots the staff array is ignored, which is why callers pass {} there; those
  // CInputData fields keep whatever value the record already held.
  if (ktr::IsSubType(k)) return;  // the parent slot holds staff and permit
  r.staffGrade1[k] = Amount(w.staff[0]);
  r.staffGrade2[k] = Amount(w.staff[1]);
  r.staffOther[k] = Amount(w.staff[2]);
  r.staffGrade1Lecture[k] = Amount(w.staff[3]);
  r.staffCoreSkilled[k] = Amount(w.staff[4]);
  r.permitKind[k] = w.permitKind;
}

struct Social {
  std::int32_t choices[11];
  const char* years;
  std::int32_t accountants, bookkeepers, researchCost;
};

// The pointer table lets one loop copy the eleven yes/no choices. Its order is the order of the
// choices rows in the company builders, so the fifth value in a row always lands in
// extraAccidentInsurance.
void SetSocial(CInputData& r, const Social& s) {
  std::int32_t* fields[] = {
      &r.employmentInsurance, &r.healthPensionInsurance, &r.retirementMutualAid,
      &r.retirementPlan,      &r.extraAccidentInsurance, &r.disasterAgreement,
      &r.businessSuspension,  &r.instructionOrder,       &r.internalAudit,
      &r.accountingAdvisor,   &r.accountingAuditor};
  for (int i = 0; i < 11; ++i) *fields[i] = s.choices[i];
  // Years in business are stored as the given text, not through Amount, so "18" stays exactly
  // "18".
  r.yearsInBusiness = s.years;
  r.accountantCount = Amount(s.accountants);
  r.bookkeeperCount = Amount(s.bookkeepers);
  r.researchCost = Amount(s.researchCost);
  r.socialEntered = 1;
}

// Single-letter aliases keep each row of eleven social choices on one line, so it reads as a
// table.
constexpr std::int32_t Y = kChoiceYes, N = kChoiceNo;

// The companies' figures read best as the tables they are.
// clang-format off

// A small one-trade firm: an individual carpenter's business.
CInputData Matsukaze() {
  CInputData r;
  r.companyName = Jp("松風工務店　松風　誠");
  r.companyKana = Jp("まつかぜこうむてん");
  r.permitPrefix = "22";
  r.permitNumber = "018342";
  r.phoneNumber = "0263-00-4127";
  r.reviewBaseDate = Jp("令和７年６月３０日");
  r.capital = "";
  r.corporationKind = 1;
  // Marks the name page as filled; without it the saved record would carry the name fields but not
  // the flag that they were entered.
  r.nameEntered = 1;
  // The figures balance: assets 38200 + 21400 = 59600 equal totalCapital base, and liabilities
  // 24800 + 18300 plus equity 16500 also make 59600. Sales of 68500 equal the single work type's
  // base completed amount.
  SetFinancials(r, {38200,
                    21400,
                    24800,
                    18300,
                    12400,
                    {16500, 15200},
                    {59600, 57100},
                    68500,
                    13600,
                    {2100, 1650},
                    {1980, 1540},
                    {1850, 1920},
                    420,
                    15,
                    {380, 310},
                    {0, 0, 0},
                    {9800, 9100, 8700},
                    {3200, 2900, 3500},
                    {650, 600, 580},
                    {0, 0, 0},
                    {5400, 5100, 4900},
                    {1200, 1500, 900},
                    {0, 0, 0}});
  // Slot 3 is the only work type here; the completed row runs oldest first and ends at 68500, the
  // sales figure above.
  SetWorkType(r, {3, {61200, 64800, 68500}, {41000, 43500, 47200}, {1, 2, 1, 0, 0}, 0});
  SetSocial(r, {{Y, Y, Y, N, Y, N, N, N, N, N, N}, "18", 0, 0, 0});
  return r;
}

// A mid-size general contractor: civil engineering with prestressed concrete, and building.
CInputData Yamabuki() {
  CInputData r;
  r.companyName = Jp("山吹建設株式会社");
  r.companyKana = Jp("やまぶきけんせつ");
  r.permitPrefix = "11";
  r.permitNumber = "004518";
  r.phoneNumber = "048-000-2741";
  r.reviewBaseDate = Jp("令和７年３月３１日");
  r.capital = Amount(80000);
  r.nameEntered = 1;
  // Assets 1850000 + 920000 = 2770000 match liabilities 1210000 + 480000 plus equity 1080000 and
  // the totalCapital base.
  SetFinancials(r, {1850000,
                    920000,
                    1210000,
                    480000,
                    860000,
                    {1080000, 1020000},
                    {2770000, 2650000},
                    3240000,
                    412000,
                    {96000, 84000},
                    {101500, 88200},
                    {38400, 36900},
                    9800,
                    3100,
                    {39000, 33500},
                    {152000, 138000, 141000},
                    {684000, 645000, 610000},
                    {212000, 198000, 225000},
                    {18500, 17900, 16800},
                    {265000, 251000, 240000},
                    {418000, 402000, 389000},
                    {236000, 221000, 247000},
                    {6800, 6400, 6100}});
  // Base completed amounts over slots 0, 1 and 2 give 1610000 + 140000 + 1490000 = 3240000, the
  // sales figure. Slot 1 passes {} staff and permit kind 0.
  SetWorkType(r, {0, {1480000, 1520000, 1610000}, {980000, 1010000, 1090000}, {8, 12, 5, 3, 2}, 1});
  SetWorkType(r, {1, {120000, 95000, 140000}, {80000, 60000, 95000}, {}, 0});
  SetWorkType(r, {2, {1350000, 1410000, 1490000}, {1120000, 1160000, 1230000}, {6, 9, 4, 2, 1}, 1});
  SetSocial(r, {{Y, Y, Y, Y, Y, Y, N, N, Y, N, N}, "42", 1, 2, 3500});
  return r;
}

// 山吹建設's previous business period, a year before the document above, so
// that the comparison and the trend of one company can be tried at once.
// Every figure the later document carries for this period agrees with it.
CInputData YamabukiPrevious() {
  CInputData r;
  r.companyName = Jp("山吹建設株式会社");
  r.companyKana = Jp("やまぶきけんせつ");
  r.permitPrefix = "11";
  r.permitNumber = "004518";
  r.phoneNumber = "048-000-2741";
  r.reviewBaseDate = Jp("令和６年３月３１日");
  r.capital = Amount(80000);
  r.nameEntered = 1;
  // Each figure is the later document shifted by one period. The later equity prior 1 is 1020000,
  // which is this base, and its notesReceivable {152000, 138000, 141000} continues here as
  // {138000, 141000, 129000}: the base becomes prior 1 there, and prior 1 becomes prior 2.
  SetFinancials(r, {1760000,
                    890000,
                    1170000,
                    460000,
                    800000,
                    {1020000, 968000},
                    {2650000, 2580000},
                    3105000,
                    389000,
                    {84000, 79000},
                    {88200, 82600},
                    {36900, 35800},
                    10400,
                    2900,
                    {33500, 30100},
                    {138000, 141000, 129000},
                    {645000, 610000, 588000},
                    {198000, 225000, 207000},
                    {17900, 16800, 16100},
                    {251000, 240000, 232000},
                    {402000, 389000, 371000},
                    {221000, 247000, 215000},
                    {6400, 6100, 5900}});
  // Work rows shift the other way because they run oldest first: this base 1520000 is the middle
  // value of the later slot-0 row {1480000, 1520000, 1610000}.
  SetWorkType(r, {0, {1395000, 1480000, 1520000}, {940000, 980000, 1010000}, {8, 11, 5, 3, 2}, 1});
  SetWorkType(r, {1, {110000, 120000, 95000}, {70000, 80000, 60000}, {}, 0});
  SetWorkType(r, {2, {1290000, 1350000, 1410000}, {1080000, 1120000, 1160000}, {6, 8, 4, 2, 1}, 1});
  SetSocial(r, {{Y, Y, Y, Y, Y, N, N, N, Y, N, N}, "41", 1, 2, 3200});
  return r;
}

// A firm of several specialist trades, with sub-types and その他.
CInputData Aoba() {
  CInputData r;
  r.companyName = Jp("青葉工業株式会社");
  r.companyKana = Jp("あおばこうぎょう");
  r.permitPrefix = "04";
  r.permitNumber = "012907";
  r.phoneNumber = "022-000-6390";
  r.reviewBaseDate = Jp("令和６年１２月３１日");
  r.capital = Amount(30000);
  r.nameEntered = 1;
  // Assets 690000 + 415000 = 1105000 equal liabilities 452000 + 233000 plus equity 420000. Sales
  // of 1180000 equal the sum of the seven work types' base completed amounts below.
  SetFinancials(r, {690000,
                    415000,
                    452000,
                    233000,
                    318000,
                    {420000, 398000},
                    {1105000, 1062000},
                    1180000,
                    171000,
                    {38600, 35200},
                    {41200, 36900},
                    {19800, 18700},
                    5200,
                    1400,
                    {15100, 13400},
                    {48000, 52000, 45000},
                    {262000, 248000, 239000},
                    {74000, 69000, 81000},
                    {12400, 11800, 12900},
                    {96000, 91000, 88000},
                    {158000, 149000, 152000},
                    {61000, 58000, 66000},
                    {2600, 2500, 2300}});
  // Slots 6 and 13 pass {} staff; the other slots list their own staff counts.
  SetWorkType(r, {5, {310000, 335000, 352000}, {182000, 190000, 204000}, {4, 7, 6, 2, 3}, 0});
  SetWorkType(r, {6, {42000, 38000, 45000}, {30000, 26000, 33000}, {}, 0});
  SetWorkType(r, {12, {265000, 281000, 298000}, {96000, 104000, 118000}, {3, 5, 4, 1, 2}, 1});
  SetWorkType(r, {13, {88000, 96000, 104000}, {41000, 45000, 52000}, {}, 0});
  SetWorkType(r, {14, {120000, 126000, 131000}, {38000, 40000, 43000}, {2, 4, 3, 0, 1}, 0});
  SetWorkType(r, {15, {150000, 158000, 170000}, {110000, 117000, 126000}, {3, 6, 2, 1, 2}, 0});
  SetWorkType(r, {31, {72000, 75000, 80000}, {50000, 52000, 55000}, {0, 1, 2, 0, 0}, 0});
  SetSocial(r, {{Y, Y, Y, Y, N, Y, N, N, Y, N, N}, "27", 0, 1, 0});
  return r;
}

// A demolition and civil-engineering firm under the rules of 令和5年8月: 解体
// beside three 2008 work types, 監理技術者補佐 among its staff, the social
// items of today and two capital-type loans counted as equity.
CInputData Wakakusa() {
  CInputData r;
  r.companyName = Jp("若草解体工業株式会社");
  r.companyKana = Jp("わかくさかいたいこうぎょう");
  r.permitPrefix = "12";
  r.permitNumber = "027561";
  r.phoneNumber = "043-000-5182";
  r.reviewBaseDate = Jp("令和７年６月３０日");
  r.capital = Amount(45000);
  r.nameEntered = 1;
  SetFinancials(r, {512000, 298000, 318000, 186000, 214000, {268000, 251000}, {810000, 772000},
                    1046000, 158000, {42800, 38100}, {44600, 39400}, {21500, 20300}, 4300, 600,
                    {14200, 12600}, {22000, 25000, 19000}, {176000, 162000, 158000},
                    {38000, 35000, 41000}, {7400, 6900, 7100}, {41000, 38000, 36000},
                    {96000, 92000, 89000}, {28000, 24000, 30000}, {1800, 1700, 1600}});
  // The base completed amounts of slots 0, 5 and 15 (251000 + 301000 + 118000) plus the demolition
  // base 376000 come to 1046000, the sales figure.
  SetWorkType(r, {0, {218000, 236000, 251000}, {96000, 104000, 112000}, {3, 5, 4, 1, 1}, 0});
  SetWorkType(r, {5, {265000, 282000, 301000}, {142000, 150000, 163000}, {2, 6, 5, 1, 2}, 1});
  SetWorkType(r, {15, {96000, 104000, 118000}, {61000, 66000, 72000}, {1, 3, 2, 0, 1}, 0});
  // The extension's staffAssistant array is indexed by the same slot numbers as the work types, so
  // slots 0 and 5 gain assistants and slot 15 keeps none.
  r.extension.staffAssistant[0] = Amount(1);
  r.extension.staffAssistant[5] = Amount(2);

  // The demolition work type is not filled through SetWorkType; it lives in its own struct in the
  // extension, with its own entered flag, permit kind, work rows and staff including assistants.
  ktr::DemolitionWorkType& d = r.extension.demolition;
  d.entered = 1;
  d.permitKind = 1;
  d.completedWorkPrior2 = Amount(298000);
  d.completedWorkPrior1 = Amount(334000);
  d.completedWorkBase = Amount(376000);
  d.primeWorkPrior2 = Amount(121000);
  d.primeWorkPrior1 = Amount(139000);
  d.primeWorkBase = Amount(158000);
  d.staffGrade1Lecture = Amount(1);
  d.staffGrade1 = Amount(3);
  d.staffAssistant = Amount(2);
  d.staffCoreSkilled = Amount(3);
  d.staffGrade2 = Amount(6);
  d.staffOther = Amount(4);

  // SetSocial fills the shared social fields first; the extension fields after it add the items
  // that exist only under this rule set.
  SetSocial(r, {{Y, Y, Y, N, Y, Y, N, N, Y, N, N}, "31", 1, 2, 0});
  ktr::RecordExtension& x = r.extension;
  // Selecting the Reiwa5 rule set is what makes the extension fields below part of the record; the
  // four other documents leave the extension at its defaults.
  x.ruleSet = ktr::RuleSetId::Reiwa5;
  x.baseDate = 20250630;
  x.applicationDate = 20251020;
  x.insuranceSplit = 1;
  x.healthInsurance = Y;
  x.pensionInsurance = Y;
  x.technicalStaffCount = Amount(38);
  x.youngStaffCount = Amount(5);
  x.newYoungStaffCount = Amount(1);
  x.knowledgePoints = Amount(3);
  x.workLifeBalance = ktr::WorkLifeBalance::Eruboshi1;
  x.ccus = ktr::CcusMeasure::AllPublicWorks;
  x.machineCount = Amount(6);
  x.iso9001 = 1;
  x.ecoAction21 = 1;
  // Each loan is an Amount-formatted sum paired with an integer, written as an initializer list of
  // two entries.
  x.capitalLoans = {{Amount(60000), 84}, {Amount(40000), 30}};
  return r;
}

// clang-format on

}  // namespace

int main(int argc, char** argv) {
  // Any other argument count prints the usage line and exits with 2, the same status used for a
  // failed save.
  if (argc != 2) {
    std::fprintf(stderr, "usage: make-examples OUTPUT_DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  // All five records are built before the first save. The file names are relative and are joined
  // to the output directory with "/".
  const std::pair<const char*, CInputData> documents[] = {
      {"matsukaze-koumuten.ktr", Matsukaze()},
      {"yamabuki-kensetsu.ktr", Yamabuki()},
      {"yamabuki-kensetsu-r6.ktr", YamabukiPrevious()},
      {"aoba-kougyou.ktr", Aoba()},
      {"wakakusa-kaitai.ktr", Wakakusa()},
  };
  // The loop stops at the first failed save, so files written before it stay on disk and the later
  // ones are never attempted.
  for (const auto& [name, record] : documents) {
    auto saved = ktr::SaveDocument(dir + "/" + name, record);
    if (!saved) {
      // The error's Describe text is the only report; the path that failed is printed only if that
      // text includes it.
      std::fprintf(stderr, "%s\n", saved.error().Describe().c_str());
      return 2;
    }
  }
  // Zero only when all five documents were saved.
  return 0;
}
