/*
 * Maps a command id to its entry dialog and runs it as a transaction. The dialog is built on a
 * copy of the record, and the record changes only when the runner reports Accepted. Then the
 * record is reset to that copy and the dialog's entry is written through the matching Apply
 * function. Ids not listed in the switch are looked up as work-type dialogs, which also need the
 * rules to score that work type.
 */
#include "entry/entry_command.h"

#include "data/entry_transfer.h"
#include "entry/capital_loan_dlg.h"
#include "entry/item_dlg.h"
#include "entry/name_dlg.h"
#include "entry/rules_dlg.h"
#include "entry/soci_dlg.h"
#include "entry/statement_import_dlg.h"
#include "entry/yloan_dlg.h"
#include "scoring/rules.h"

namespace ktr {
namespace {

// The dialog works on `working`; only on 登録 does `record` change, and then only
// through `apply`, which writes the dialog's entry and the flags.
template <class Dialog, class Apply>
bool Transact(Dialog& dialog, const CInputData& working, CInputData& record,
              const EntryDialogRunner& run, Apply apply) {
  // Any result other than Accepted, including Rejected, leaves record as it was.
  if (run(dialog) != QDialog::Accepted) return false;
  record = working;
  apply(dialog.entry(), record);
  return true;
}

}  // namespace

bool RunEntryCommand(int commandId, CInputData& record, QWidget* parent) {
  // The plain modal run: exec() returns Accepted or Rejected.
  return RunEntryCommand(commandId, record, parent, [](EntryDialog& d) { return d.exec(); });
}

bool RunEntryCommand(int commandId, CInputData& record, QWidget* parent,
                     const EntryDialogRunner& run) {
  const CInputData working = record;
  // One rule set, chosen by the record, serves every dialog and decides which entries exist at
  // all.
  const Rules& rules = RulesFor(working.extension.ruleSet);
  switch (commandId) {
    case kCompanyEntryCommand: {
      CNameDlg dialog(working, parent);
      return Transact(dialog, working, record, run, ApplyCompanyEntry);
    }
    case kFinanceEntryCommand: {
      CYLoanDlg dialog(working, parent);
      return Transact(dialog, working, record, run, ApplyFinanceEntry);
    }
    case kSocialEntryCommand: {
      CSociDlg dialog(working, rules, parent);
      return Transact(dialog, working, record, run, ApplySocialEntry);
    }
    case kRuleSetEntryCommand: {
      CRulesDlg dialog(working, parent);
      return Transact(dialog, working, record, run, ApplyRuleSetEntry);
    }
    case kCapitalLoanEntryCommand: {
      // Rules with no capital-loan shares have no such entry, so the call returns false without
      // showing a dialog.
      if (rules.capitalLoanShares.empty()) return false;
      CCapitalLoanDlg dialog(working, rules, parent);
      return Transact(dialog, working, record, run, ApplyCapitalLoanEntry);
    }
    default:
      break;
  }
  // An id that is neither listed nor a work-type dialog returns false.
  const WorkTypeDialog* design = FindWorkTypeDialog(commandId);
  if (!design) return false;
  if (!ScoresWorkType(rules, design->slot)) return false;
  CItemDlg dialog(working, *design, rules, parent);
  // The lambda captures design, because ApplyWorkTypeEntry needs it alongside the entry.
  return Transact(dialog, working, record, run, [design](const WorkTypeEntry& e, CInputData& r) {
    ApplyWorkTypeEntry(e, *design, r);
  });
}

bool RunStatementImport(const QString& fileName, std::string bytes, CInputData& record,
                        QWidget* parent, const EntryDialogRunner& run) {
  const CInputData working = record;
  // The bytes are moved into the dialog, so the caller's buffer is not kept.
  CStatementImportDlg dialog(working, fileName, std::move(bytes), parent);
  return Transact(dialog, working, record, run, ApplyFinanceEntry);
}

}  // namespace ktr
