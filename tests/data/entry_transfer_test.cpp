/*
 * Tests how the entry dialogs move figures between a CInputData record and the entry structs, and
 * what a confirmed entry does to the record's entered flags. Each Take function fills an entry
 * from the record, the matching Apply function writes it back and sets a flag, and the tests check
 * that nothing outside an entry's own fields changes. Work-type entries use the kWorkTypeDialogs
 * table, which maps a dialog to a parent slot and an optional sub-slot in kWorkTypes. Other tests
 * cover the table's consistency, the extension fields for today's rules, and demolition's separate
 * storage.
 */
#include "data/entry_transfer.h"

#include <gtest/gtest.h>

#include <set>

#include "data/record_test_support.h"
#include "platform/cp932.h"

namespace ktr {
namespace {

// Dialog numbers start at 1, so the table index is number - 1; a number outside
// 1..kWorkTypeDialogCount reads outside the array.
const WorkTypeDialog& Dialog(int number) { return kWorkTypeDialogs[number - 1]; }

// In these rows, blanks, zero with or without a sign or padding, and non-numeric text count as no
// value. Any non-zero figure counts as a value, including a decimal and one too large for a 32-bit
// int.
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
  // The text is printed inside quotes so that a failing blank or padded row can be seen in the
  // output.
  for (const Row& r : rows) EXPECT_EQ(TextHasValue(r.text), r.value) << '"' << r.text << '"';
}

// Which slots a confirmed work-type dialog registers, for entries filled in one way.
TEST(EntryValueRule, WorkTypeFlags) {
  // Each way of filling an entry tests a different rule: all blank, every field zero, every field
  // "0,500", a single amount, a single staff count, or a single sub-slot amount.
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
    // The permit kind is set in every row, yet the rows with Nothing still expect 0, so a permit
    // kind alone does not register a slot.
    e.permitKind = 1;  // never tested
    // Fills the amount, sub-amount and staff arrays alike, so Zeros and LeadingZeroGroup leave no
    // field holding a value.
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
    // Every flag starts at 1, so a 0 shows the entry cleared its own slot, and an untouched 1
    // elsewhere shows no other slot was written.
    record.workTypeEntered.fill(1);  // a cleared entry must unregister
    ApplyWorkTypeEntry(e, d, record);
    SCOPED_TRACE(testing::Message() << "dialog " << r.dialog << " fill " << r.fill);
    EXPECT_EQ(record.workTypeEntered[d.slot], r.expected);
    // The parent slot and the sub-slot share one flag value. Per rows 1 and 11, a sub-amount alone
    // sets both flags for some dialogs and neither for others.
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

// Checks that the dialog table and the slot table agree. Dialog numbers run 1, 2, 3 and so on.
// Every slot belongs to one dialog and points back to that dialog's command, number and resource.
// Sub-slots name their parent. Commands are unique and can be looked up.
TEST(WorkTypeDialogs, RowsMatchTheSlotTable) {
  std::set<int> slots;
  std::set<int> commands;
  for (int i = 0; i < kWorkTypeDialogCount; ++i) {
    const WorkTypeDialog& d = kWorkTypeDialogs[i];
    SCOPED_TRACE(d.number);
    EXPECT_EQ(d.number, i + 1);
    // Visits the parent slot and then the sub-slot; a negative sub-slot marks a dialog with a
    // single type and is skipped.
    for (int slot : {d.slot, d.subSlot}) {
      if (slot < 0) continue;
      // insert returns false as its second member for a slot already seen, so two dialogs claiming
      // one slot fail here.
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
    // Captions must convert to CP932; a character that cannot be encoded makes the conversion
    // return no value.
    EXPECT_TRUE(Utf8ToCp932(d.caption).has_value());
  }
  // Together with the uniqueness check, this shows the dialogs cover all kWorkTypeCount slots,
  // each exactly once.
  EXPECT_EQ(slots.size(), std::size_t{kWorkTypeCount});
  EXPECT_EQ(FindWorkTypeDialog(kCompanyEntryCommand), nullptr);
  EXPECT_FALSE(IsEntryCommand(32775));
}

TEST(EntryTransfer, TwoTypeDialogKeepsStaffAndPermitInTheParentSlot) {
  // Dialog 5's parent is slot 5 and its sub-slot is 6, per the indices the assertions below use.
  const WorkTypeDialog& d = Dialog(5);  // 050 + 051
  CInputData record;
  record.staffGrade1[6] = "kept";
  record.permitKind[6] = 0;
  record.completedWorkBase[6] = " 300";
  record.staffGrade2[5] = " 4";

  // Take reads the sub-slot's base figure into subAmounts[0] and the parent's staffGrade2 into
  // staff[3].
  WorkTypeEntry e = TakeWorkTypeEntry(record, d);
  EXPECT_EQ(e.subAmounts[0], " 300");
  EXPECT_EQ(e.staff[3], " 4");  // 二級 is fourth on screen

  e.permitKind = 1;
  e.amounts[0] = " 1,000";
  e.subAmounts[1] = " 200";
  e.staff[0] = " 7";
  // Apply writes the amounts to slot 5 and the sub-amounts to slot 6, but the permit kind and
  // staff only to the parent. That is why slot 6's permitKind 0 and "kept" survive.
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
  // Writing each finance item's own name into its field gives every field a distinct non-default
  // value, so a misrouted field would show.
  for (const FinanceItem& item : kFinanceItems) record.*item.field = std::string(item.name);
  record.companyName = "name";
  record.capital = " 50,000";
  record.corporationKind = 1;
  record.researchCost = "12.5";
  record.accountingAuditor = -1;

  // expected gains one entered flag per Apply below and otherwise must match the record exactly.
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

  // Today's items, every one away from its default, go back as they came.
  record.extension = test::FullExtension();
  // Reset so that the rule-set Apply below is seen setting the flag again.
  record.extension.ruleSetEntered = 0;
  // Gives demolition a figure, so its Apply sets demolition.entered even though nothing else
  // changes.
  record.extension.demolition.primeWorkBase = " 700";
  expected = record;
  ApplySocialEntry(TakeSocialEntry(record), record);
  EXPECT_EQ(record, expected);
  expected.extension.ruleSetEntered = 1;
  ApplyRuleSetEntry(TakeRuleSetEntry(record), record);
  EXPECT_EQ(record, expected);
  // Applying capital loans sets no flag: expected stays as it was.
  ApplyCapitalLoanEntry(TakeCapitalLoanEntry(record), record);
  EXPECT_EQ(record, expected);
  ApplyWorkTypeEntry(TakeWorkTypeEntry(record, kDemolitionDialog, true), kDemolitionDialog, record);
  expected.extension.demolition.entered = 1;  // it holds a figure
  EXPECT_EQ(record, expected);
}

// What the today's-rules parts of the social dialog write lands in the
// extension and nowhere else.
TEST(EntryTransfer, SocialItemsOfTodayGoToTheExtension) {
  // Starting from a default record makes expected a default record plus these fields. Any extra
  // write by ApplySocialEntry breaks equality.
  CInputData record;
  SocialEntry e = TakeSocialEntry(record);
  e.insuranceSplit = 1;
  e.healthInsurance = kChoiceNo;
  e.technicalStaffCount = "20";
  e.youngStaffCount = "4";
  e.knowledgePoints = "7";
  e.workLifeBalance = WorkLifeBalance::Eruboshi2;
  e.ccus = CcusMeasure::AllPublicWorks;
  e.selfDeclaration = SelfDeclaration::AsPrime;
  e.declarationDate = 20260115;
  e.machineCount = "3";
  e.ecoAction21 = 1;
  ApplySocialEntry(e, record);

  CInputData expected;
  expected.socialEntered = 1;
  RecordExtension& x = expected.extension;
  x.insuranceSplit = 1;
  x.healthInsurance = kChoiceNo;
  x.technicalStaffCount = "20";
  x.youngStaffCount = "4";
  x.knowledgePoints = "7";
  x.workLifeBalance = WorkLifeBalance::Eruboshi2;
  x.ccus = CcusMeasure::AllPublicWorks;
  x.selfDeclaration = SelfDeclaration::AsPrime;
  x.declarationDate = 20260115;
  x.machineCount = "3";
  x.ecoAction21 = 1;
  EXPECT_EQ(record, expected);
}

TEST(EntryTransfer, RuleSetAndLoansGoToTheExtension) {
  CInputData record;
  // The rule-set entry is the rule set plus two dates; applying it also sets ruleSetEntered. The
  // capital-loan entry is a list of amount and month pairs and sets no flag.
  ApplyRuleSetEntry({RuleSetId::Reiwa5, 20250331, 20250801}, record);
  ApplyCapitalLoanEntry({{{" 50,000", 84}, {"1,200", 0}}}, record);
  CInputData expected;
  expected.extension.ruleSet = RuleSetId::Reiwa5;
  expected.extension.ruleSetEntered = 1;
  expected.extension.baseDate = 20250331;
  expected.extension.applicationDate = 20250801;
  expected.extension.capitalLoans = {{" 50,000", 84}, {"1,200", 0}};
  EXPECT_EQ(record, expected);
  EXPECT_TRUE(IsEntryCommand(kRuleSetEntryCommand));
  EXPECT_TRUE(IsEntryCommand(kCapitalLoanEntryCommand));

  // An empty entry removes the stored loans rather than leaving the old ones.
  ApplyCapitalLoanEntry({}, record);  // every row removed
  EXPECT_TRUE(record.extension.capitalLoans.empty());
}

// 監理技術者補佐 goes to the parent slot like the other grades, and only where
// the rules have it: elsewhere it is neither taken, written nor counted.
TEST(EntryTransfer, AssistantOnlyUnderRulesThatHaveIt) {
  const WorkTypeDialog& d = Dialog(1);  // 010 + 011
  CInputData record;
  record.extension.staffAssistant[0] = "2";
  record.extension.staffAssistant[1] = "kept";

  // Without the third argument Take leaves assistant empty. Apply then leaves the stored "2"
  // alone, and HasValue ignores it, so flag 0 stays 0.
  WorkTypeEntry without = TakeWorkTypeEntry(record, d);
  EXPECT_FALSE(without.assistant);
  EXPECT_FALSE(WorkTypeEntryHasValue(without, d));  // a hidden count registers nothing
  ApplyWorkTypeEntry(without, d, record);
  EXPECT_EQ(record.extension.staffAssistant[0], "2");
  EXPECT_EQ(record.workTypeEntered[0], 0);

  // Passing true fills assistant from the parent slot's entry, index 0.
  WorkTypeEntry with = TakeWorkTypeEntry(record, d, true);
  ASSERT_TRUE(with.assistant);
  EXPECT_EQ(*with.assistant, "2");
  EXPECT_TRUE(WorkTypeEntryHasValue(with, d));  // the only staff of the type
  with.assistant = " 3";
  // The assistant is written only to the parent slot, so the sub-slot's "kept" survives, and the
  // count sets both flags.
  ApplyWorkTypeEntry(with, d, record);
  EXPECT_EQ(record.extension.staffAssistant[0], " 3");
  EXPECT_EQ(record.extension.staffAssistant[1], "kept");
  EXPECT_EQ(record.workTypeEntered[0], 1);
  EXPECT_EQ(record.workTypeEntered[1], 1);
}

// 解体 reads and writes its own figures in the extension; the 2008 slots and
// flags stay as they are.
TEST(EntryTransfer, DemolitionHasFiguresOfItsOwn) {
  EXPECT_EQ(FindWorkTypeDialog(kDemolitionEntryCommand), &kDemolitionDialog);
  EXPECT_TRUE(IsEntryCommand(kDemolitionEntryCommand));
  EXPECT_EQ(kDemolitionDialog.slot, kDemolitionSlot);

  CInputData record;
  record.extension.demolition.completedWorkBase = " 9,000";
  record.extension.demolition.staffGrade2 = "4";
  record.extension.demolition.permitKind = 1;
  const CInputData before = record;

  // Take reads demolition from extension.demolition, not from any slot array.
  WorkTypeEntry e = TakeWorkTypeEntry(record, kDemolitionDialog, true);
  EXPECT_EQ(e.amounts[0], " 9,000");
  EXPECT_EQ(e.staff[3], "4");
  EXPECT_EQ(e.permitKind, 1);
  e.amounts[4] = " 2,500";
  e.assistant = "1";
  // amounts[4] lands in primeWorkPrior1. Since expected is the record before plus three demolition
  // fields, no slot array or workTypeEntered flag was touched.
  ApplyWorkTypeEntry(e, kDemolitionDialog, record);

  CInputData expected = before;
  expected.extension.demolition.primeWorkPrior1 = " 2,500";
  expected.extension.demolition.staffAssistant = "1";
  expected.extension.demolition.entered = 1;
  EXPECT_EQ(record, expected);

  e = TakeWorkTypeEntry(record, kDemolitionDialog, true);
  e.amounts.fill("");
  e.staff.fill("");
  // "0" counts as no value, like blank text, so the cleared entry leaves demolition unregistered
  // even with its permit kind still 1.
  e.assistant = "0";
  ApplyWorkTypeEntry(e, kDemolitionDialog, record);
  EXPECT_EQ(record.extension.demolition.entered, 0);  // cleared: unregistered again
}

// Each of the 45 rows edits a field of its own, and only financial fields.
TEST(EntryTransfer, FinanceTableNamesEachFieldOnce) {
  std::set<std::string> names;
  CInputData record;
  for (const FinanceItem& item : kFinanceItems) {
    EXPECT_TRUE(names.insert(std::string(item.name)).second) << item.name;
    // If two rows shared a field, the later name would overwrite the earlier one and the check
    // below would fail.
    record.*item.field = std::string(item.name);
  }
  for (const FinanceItem& item : kFinanceItems) EXPECT_EQ(record.*item.field, item.name);
  CInputData onlyFinance;
  // Applying to a default record and clearing the flag must give back the record exactly. This
  // shows Take reads every finance field and Apply writes those fields and no others.
  ApplyFinanceEntry(TakeFinanceEntry(record), onlyFinance);
  onlyFinance.financeEntered = 0;
  EXPECT_EQ(onlyFinance, record);
}

}  // namespace
}  // namespace ktr
