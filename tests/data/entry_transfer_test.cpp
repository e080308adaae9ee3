#include "data/entry_transfer.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/cp932.h"

namespace ktr {
namespace {

const WorkTypeDialog& Dialog(int number) { return kWorkTypeDialogs[number - 1]; }

TEST(EntryValueRule, TextHasValue) {
  struct Row {
    const char* text;
    bool value;
  };
  const Row rows[] = {
      {"", false},      {" ", false},     {"0", false},   {" 0", false},
      {"0,500", false},  // the leading group 0 stops the number
      {"000", false},   {"-0", false},    {"abc", false}, {"5", true},
      {" 1,234", true}, {"-5,000", true}, {"12.5", true}, {"99999999999", true},
  };
  for (const Row& r : rows) EXPECT_EQ(TextHasValue(r.text), r.value) << '"' << r.text << '"';
}

// Which slots a confirmed work-type dialog registers, for entries filled in one way.
TEST(EntryValueRule, WorkTypeFlags) {
  enum Fill { Nothing, Zeros, LeadingZeroGroup, OneAmount, OneStaff, SubAmountOnly };
  struct Row {
    int dialog;
    Fill fill;
    int expected;  // flag of the dialog's slot and, where there is one, its sub-slot
  };
  const Row rows[] = {
      {2, Nothing, 0},
      {2, Zeros, 0},
      {2, LeadingZeroGroup, 0},
      {2, OneAmount, 1},
      {2, OneStaff, 1},
      {29, OneAmount, 1},
      {1, SubAmountOnly, 1},   // only 011 amounts
                               // register 010 and 011
      {5, SubAmountOnly, 1},   // only 051 likewise
      {11, SubAmountOnly, 0},  // only 111 amounts register neither 110 nor 111
      {11, OneStaff, 1},
      {1, Zeros, 0},
  };
  for (const Row& r : rows) {
    const WorkTypeDialog& d = Dialog(r.dialog);
    WorkTypeEntry e;
    e.permitKind = 1;  // never tested
    auto fillAll = [&](const char* text) {
      e.amounts.fill(text);
      e.subAmounts.fill(text);
      e.staff.fill(text);
    };
    switch (r.fill) {
      case Nothing:
        break;
      case Zeros:
        fillAll("0");
        break;
      case LeadingZeroGroup:
        fillAll("0,500");
        break;
      case OneAmount:
        e.amounts[5] = "1";
        break;
      case OneStaff:
        e.staff[4] = " 12";
        break;
      case SubAmountOnly:
        e.subAmounts[2] = " 1,500";
        break;
    }
    CInputData record;
    record.workTypeEntered.fill(1);  // a cleared entry must unregister
    ApplyWorkTypeEntry(e, d, record);
    SCOPED_TRACE(testing::Message() << "dialog " << r.dialog << " fill " << r.fill);
    EXPECT_EQ(record.workTypeEntered[d.slot], r.expected);
    if (d.subSlot >= 0) {
      EXPECT_EQ(record.workTypeEntered[d.subSlot], r.expected);
    }
    for (int k = 0; k < kWorkTypeCount; ++k) {
      if (k != d.slot && k != d.subSlot) {
        EXPECT_EQ(record.workTypeEntered[k], 1) << k;
      }
    }
  }
}

TEST(WorkTypeDialogs, RowsMatchTheSlotTable) {
  std::set<int> slots;
  std::set<int> commands;
  for (int i = 0; i < kWorkTypeDialogCount; ++i) {
    const WorkTypeDialog& d = kWorkTypeDialogs[i];
    SCOPED_TRACE(d.number);
    EXPECT_EQ(d.number, i + 1);
    for (int slot : {d.slot, d.subSlot}) {
      if (slot < 0) continue;
      EXPECT_TRUE(slots.insert(slot).second);
      EXPECT_EQ(kWorkTypes[slot].commandId, d.commandId);
      EXPECT_EQ(kWorkTypes[slot].dialogNumber, d.number);
      EXPECT_EQ(kWorkTypes[slot].dialogResourceId, d.resourceId);
    }
    EXPECT_EQ(kWorkTypes[d.slot].parentSlot, -1);
    if (d.subSlot >= 0) {
      EXPECT_EQ(kWorkTypes[d.subSlot].parentSlot, d.slot);
    }
    EXPECT_EQ(d.subRowLabel.empty(), d.subSlot < 0);
    EXPECT_TRUE(commands.insert(d.commandId).second);
    EXPECT_EQ(FindWorkTypeDialog(d.commandId), &d);
    EXPECT_TRUE(IsEntryCommand(d.commandId));
    EXPECT_TRUE(Utf8ToCp932(d.caption).has_value());
  }
  EXPECT_EQ(slots.size(), std::size_t{kWorkTypeCount});
  EXPECT_EQ(FindWorkTypeDialog(kCompanyEntryCommand), nullptr);
  EXPECT_FALSE(IsEntryCommand(32775));
}

TEST(EntryTransfer, TwoTypeDialogKeepsStaffAndPermitInTheParentSlot) {
  const WorkTypeDialog& d = Dialog(5);  // 050 + 051
  CInputData record;
  record.staffGrade1[6] = "kept";
  record.permitKind[6] = 0;
  record.completedWorkBase[6] = " 300";
  record.staffGrade2[5] = " 4";

  WorkTypeEntry e = TakeWorkTypeEntry(record, d);
  EXPECT_EQ(e.subAmounts[0], " 300");
  EXPECT_EQ(e.staff[3], " 4");  // 二級 is fourth on screen

  e.permitKind = 1;
  e.amounts[0] = " 1,000";
  e.subAmounts[1] = " 200";
  e.staff[0] = " 7";
  ApplyWorkTypeEntry(e, d, record);
  EXPECT_EQ(record.permitKind[5], 1);
  EXPECT_EQ(record.permitKind[6], 0);
  EXPECT_EQ(record.completedWorkBase[5], " 1,000");
  EXPECT_EQ(record.completedWorkPrior1[6], " 200");
  EXPECT_EQ(record.staffGrade1[5], " 7");
  EXPECT_EQ(record.staffGrade1[6], "kept");
}

// Taking an entry and applying it unchanged leaves the record as it was, but for the flag.
TEST(EntryTransfer, RoundTripSetsOnlyTheFlag) {
  CInputData record;
  for (const FinanceItem& item : kFinanceItems) record.*item.field = std::string(item.name);
  record.companyName = "name";
  record.capital = " 50,000";
  record.corporationKind = 1;
  record.researchCost = "12.5";
  record.accountingAuditor = -1;

  CInputData expected = record;
  expected.nameEntered = 1;
  ApplyCompanyEntry(TakeCompanyEntry(record), record);
  EXPECT_EQ(record, expected);

  expected.financeEntered = 1;
  ApplyFinanceEntry(TakeFinanceEntry(record), record);
  EXPECT_EQ(record, expected);

  expected.socialEntered = 1;
  ApplySocialEntry(TakeSocialEntry(record), record);
  EXPECT_EQ(record, expected);
}

// Each of the 45 rows edits a field of its own, and only financial fields.
TEST(EntryTransfer, FinanceTableNamesEachFieldOnce) {
  std::set<std::string> names;
  CInputData record;
  for (const FinanceItem& item : kFinanceItems) {
    EXPECT_TRUE(names.insert(std::string(item.name)).second) << item.name;
    record.*item.field = std::string(item.name);
  }
  for (const FinanceItem& item : kFinanceItems) EXPECT_EQ(record.*item.field, item.name);
  CInputData onlyFinance;
  ApplyFinanceEntry(TakeFinanceEntry(record), onlyFinance);
  onlyFinance.financeEntered = 0;
  EXPECT_EQ(onlyFinance, record);
}

}  // namespace
}  // namespace ktr
