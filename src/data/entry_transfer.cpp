#include "data/entry_transfer.h"

#include <algorithm>

#include "data/number_text.h"

namespace ktr {

bool IsEntryCommand(std::int32_t commandId) {
  return commandId == kCompanyEntryCommand || commandId == kFinanceEntryCommand ||
         commandId == kSocialEntryCommand || FindWorkTypeDialog(commandId) != nullptr;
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

}  // namespace

CompanyEntry TakeCompanyEntry(const CInputData& r) {
  CompanyEntry e;
  PairCompanyFields(e, r,
                    [](auto& entryField, const auto& recordField) { entryField = recordField; });
  return e;
}

void ApplyCompanyEntry(const CompanyEntry& e, CInputData& r) {
  r.nameEntered = 1;
  PairCompanyFields(e, r,
                    [](const auto& entryField, auto& recordField) { recordField = entryField; });
}

FinanceEntry TakeFinanceEntry(const CInputData& r) {
  FinanceEntry e;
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
  return e;
}

void ApplySocialEntry(const SocialEntry& e, CInputData& r) {
  r.socialEntered = 1;
  for (int i = 0; i < kSocialChoiceCount; ++i) r.*kSocialChoices[i].field = e.choices[i];
  for (int i = 0; i < kSocialTextCount; ++i) r.*kSocialTexts[i].field = e.texts[i];
}

WorkTypeEntry TakeWorkTypeEntry(const CInputData& r, const WorkTypeDialog& d) {
  WorkTypeEntry e;
  e.permitKind = r.permitKind[d.slot];
  for (int i = 0; i < kWorkTypeAmountCount; ++i) {
    e.amounts[i] = (r.*kWorkTypeAmounts[i].field)[d.slot];
    if (d.subSlot >= 0) e.subAmounts[i] = (r.*kWorkTypeAmounts[i].field)[d.subSlot];
  }
  for (int i = 0; i < kWorkTypeStaffCount; ++i) e.staff[i] = (r.*kWorkTypeStaff[i].field)[d.slot];
  return e;
}

void ApplyWorkTypeEntry(const WorkTypeEntry& e, const WorkTypeDialog& d, CInputData& r) {
  const std::int32_t flag = WorkTypeEntryHasValue(e, d) ? 1 : 0;
  r.workTypeEntered[d.slot] = flag;
  r.permitKind[d.slot] = e.permitKind;
  for (int i = 0; i < kWorkTypeAmountCount; ++i) {
    (r.*kWorkTypeAmounts[i].field)[d.slot] = e.amounts[i];
  }
  for (int i = 0; i < kWorkTypeStaffCount; ++i) (r.*kWorkTypeStaff[i].field)[d.slot] = e.staff[i];
  if (d.subSlot >= 0) {
    r.workTypeEntered[d.subSlot] = flag;
    for (int i = 0; i < kWorkTypeAmountCount; ++i) {
      (r.*kWorkTypeAmounts[i].field)[d.subSlot] = e.subAmounts[i];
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
  return any(e.amounts) || any(e.staff) ||
         (d.subSlot >= 0 && d.subAmountsRegister && any(e.subAmounts));
}

}  // namespace ktr
