/*
 * Copies each entry dialog's fields out of a CInputData record into an entry struct, and back
 * again. Each Take function builds an entry from the record. The matching Apply writes it back and
 * sets that dialog's entered flag; the capital-loan pair has no flag. The company fields and
 * today's social fields each go through one pairing template, called with kTake or kApply, so both
 * directions visit the same fields. Work-type figures are reached through FigureOf, AssistantOf
 * and PermitKindOf. These send kDemolitionSlot to extension.demolition and every other slot to a
 * per-work-type array.
 */
#include "data/entry_transfer.h"

#include <algorithm>

#include "data/number_text.h"

namespace ktr {

// True for the five fixed entry commands and for any command that FindWorkTypeDialog finds a
// work-type dialog for.
bool IsEntryCommand(std::int32_t commandId) {
  return commandId == kCompanyEntryCommand || commandId == kFinanceEntryCommand ||
         commandId == kSocialEntryCommand || commandId == kRuleSetEntryCommand ||
         commandId == kCapitalLoanEntryCommand || FindWorkTypeDialog(commandId) != nullptr;
}

namespace {

// The company dialog's fields beside their record fields, walked once for
// taking and once for writing back, so the two can never drift apart.
template <class Entry, class Record, class Op>
void PairCompanyFields(Entry& e, Record& r, Op op) {
  op(e.companyName, r.companyName);
  op(e.corporationKind, r.corporationKind);
  op(e.companyKana, r.companyKana);
  op(e.reviewBaseDate, r.reviewBaseDate);
  op(e.phoneNumber, r.phoneNumber);
  op(e.capital, r.capital);
  op(e.permitPrefix, r.permitPrefix);
  op(e.permitNumber, r.permitNumber);
}

// Today's social items beside their places in the record's extension.
template <class Entry, class Extension, class Op>
void PairTodaySocialFields(Entry& e, Extension& x, Op op) {
  op(e.insuranceSplit, x.insuranceSplit);
  op(e.healthInsurance, x.healthInsurance);
  op(e.pensionInsurance, x.pensionInsurance);
  op(e.technicalStaffCount, x.technicalStaffCount);
  op(e.youngStaffCount, x.youngStaffCount);
  op(e.newYoungStaffCount, x.newYoungStaffCount);
  op(e.knowledgePoints, x.knowledgePoints);
  op(e.workLifeBalance, x.workLifeBalance);
  op(e.ccus, x.ccus);
  op(e.selfDeclaration, x.selfDeclaration);
  op(e.declarationDate, x.declarationDate);
  op(e.rehabilitation, x.rehabilitation);
  op(e.machineCount, x.machineCount);
  op(e.iso9001, x.iso9001);
  op(e.iso14001, x.iso14001);
  op(e.ecoAction21, x.ecoAction21);
}

// Both lambdas take the entry field first, matching the pairing templates' argument order, so only
// the direction of assignment differs.
constexpr auto kTake = [](auto& entryField, const auto& recordField) { entryField = recordField; };
constexpr auto kApply = [](const auto& entryField, auto& recordField) { recordField = entryField; };

// A work type's figure: in its slot of the 2008 arrays, or 解体's in the extension.
template <class Record, class Field>
auto& FigureOf(Record& r, const Field& f, int slot) {
  // f carries two member pointers: field picks a per-work-type array indexed by slot, and
  // demolitionField picks the same figure in extension.demolition. A reference comes back so
  // callers can read or assign through it.
  return slot == kDemolitionSlot ? r.extension.demolition.*f.demolitionField : (r.*f.field)[slot];
}

template <class Record>
auto& AssistantOf(Record& r, int slot) {
  return slot == kDemolitionSlot ? r.extension.demolition.staffAssistant
                                 : r.extension.staffAssistant[slot];
}

template <class Record>
auto& PermitKindOf(Record& r, int slot) {
  return slot == kDemolitionSlot ? r.extension.demolition.permitKind : r.permitKind[slot];
}

}  // namespace

CompanyEntry TakeCompanyEntry(const CInputData& r) {
  CompanyEntry e;
  PairCompanyFields(e, r, kTake);
  return e;
}

void ApplyCompanyEntry(const CompanyEntry& e, CInputData& r) {
  // The flag becomes 1 even when every field is empty.
  r.nameEntered = 1;
  PairCompanyFields(e, r, kApply);
}

FinanceEntry TakeFinanceEntry(const CInputData& r) {
  FinanceEntry e;
  // items[i] lines up with kFinanceItems[i], whose member pointer names the record field.
  for (int i = 0; i < kFinanceItemCount; ++i) e.items[i] = r.*kFinanceItems[i].field;
  return e;
}

void ApplyFinanceEntry(const FinanceEntry& e, CInputData& r) {
  r.financeEntered = 1;
  for (int i = 0; i < kFinanceItemCount; ++i) r.*kFinanceItems[i].field = e.items[i];
}

SocialEntry TakeSocialEntry(const CInputData& r) {
  SocialEntry e;
  for (int i = 0; i < kSocialChoiceCount; ++i) e.choices[i] = r.*kSocialChoices[i].field;
  for (int i = 0; i < kSocialTextCount; ++i) e.texts[i] = r.*kSocialTexts[i].field;
  // Today's items come from r.extension, not from the 2008 fields.
  PairTodaySocialFields(e, r.extension, kTake);
  return e;
}

void ApplySocialEntry(const SocialEntry& e, CInputData& r) {
  r.socialEntered = 1;
  for (int i = 0; i < kSocialChoiceCount; ++i) r.*kSocialChoices[i].field = e.choices[i];
  for (int i = 0; i < kSocialTextCount; ++i) r.*kSocialTexts[i].field = e.texts[i];
  PairTodaySocialFields(e, r.extension, kApply);
}

RuleSetEntry TakeRuleSetEntry(const CInputData& r) {
  // Braced in RuleSetEntry's member order: ruleSet, baseDate, applicationDate.
  return {r.extension.ruleSet, r.extension.baseDate, r.extension.applicationDate};
}

void ApplyRuleSetEntry(const RuleSetEntry& e, CInputData& r) {
  // ruleSetEntered is set here but not read back by TakeRuleSetEntry.
  r.extension.ruleSetEntered = 1;
  r.extension.ruleSet = e.ruleSet;
  r.extension.baseDate = e.baseDate;
  r.extension.applicationDate = e.applicationDate;
}

CapitalLoanEntry TakeCapitalLoanEntry(const CInputData& r) { return {r.extension.capitalLoans}; }

void ApplyCapitalLoanEntry(const CapitalLoanEntry& e, CInputData& r) {
  // Replaces the whole list.
  r.extension.capitalLoans = e.loans;
}

WorkTypeEntry TakeWorkTypeEntry(const CInputData& r, const WorkTypeDialog& d, bool assistantGrade) {
  WorkTypeEntry e;
  // The permit kind and staff come from d.slot only; the sub-slot supplies amounts alone.
  e.permitKind = PermitKindOf(r, d.slot);
  for (int i = 0; i < kWorkTypeAmountCount; ++i) {
    e.amounts[i] = FigureOf(r, kWorkTypeAmounts[i], d.slot);
    // Without a sub-type (subSlot negative), subAmounts stays as empty strings.
    if (d.subSlot >= 0) e.subAmounts[i] = FigureOf(r, kWorkTypeAmounts[i], d.subSlot);
  }
  for (int i = 0; i < kWorkTypeStaffCount; ++i) e.staff[i] = FigureOf(r, kWorkTypeStaff[i], d.slot);
  // Without the grade, assistant stays empty, so ApplyWorkTypeEntry keeps the stored text and
  // WorkTypeEntryHasValue ignores it.
  if (assistantGrade) e.assistant = AssistantOf(r, d.slot);
  return e;
}

void ApplyWorkTypeEntry(const WorkTypeEntry& e, const WorkTypeDialog& d, CInputData& r) {
  // Computed before any write. An entry whose texts all read as 0 clears the flag to 0 rather than
  // leaving it as it was.
  const std::int32_t flag = WorkTypeEntryHasValue(e, d) ? 1 : 0;
  if (d.slot == kDemolitionSlot) {
    r.extension.demolition.entered = flag;
  } else {
    r.workTypeEntered[d.slot] = flag;
  }
  PermitKindOf(r, d.slot) = e.permitKind;
  for (int i = 0; i < kWorkTypeAmountCount; ++i) {
    FigureOf(r, kWorkTypeAmounts[i], d.slot) = e.amounts[i];
  }
  for (int i = 0; i < kWorkTypeStaffCount; ++i) FigureOf(r, kWorkTypeStaff[i], d.slot) = e.staff[i];
  if (e.assistant) AssistantOf(r, d.slot) = *e.assistant;
  if (d.subSlot >= 0) {
    // The sub-slot takes the same flag as the main slot. For example, a main amount "100" with
    // empty sub amounts sets both flags to 1.
    r.workTypeEntered[d.subSlot] = flag;
    for (int i = 0; i < kWorkTypeAmountCount; ++i) {
      FigureOf(r, kWorkTypeAmounts[i], d.subSlot) = e.subAmounts[i];
    }
  }
}

bool TextHasValue(std::string_view text) {
  // Empty, " ", "0" and a grouped text whose first group is 0 all read as 0 here.
  return LeadingInt(text) != 0;
}

bool WorkTypeEntryHasValue(const WorkTypeEntry& e, const WorkTypeDialog& d) {
  auto any = [](const auto& texts) {
    return std::any_of(texts.begin(), texts.end(), TextHasValue);
  };
  // Sub amounts count only where d.subAmountsRegister is set. Otherwise, sub amounts of "500" with
  // no main amounts or staff give false, and both flags become 0.
  return any(e.amounts) || any(e.staff) || (e.assistant && TextHasValue(*e.assistant)) ||
         (d.subSlot >= 0 && d.subAmountsRegister && any(e.subAmounts));
}

}  // namespace ktr
