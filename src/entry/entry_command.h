// The entry transaction behind every data-entry command: a working copy of the
// record, the command's modal dialog on it, and on 登録 the write-back with the
// registered flags. Marking the document modified, updating the views and saving
// are the caller's part.
#pragma once

#include <functional>
#include <string>

#include "data/input_data.h"

class QString;
class QWidget;

namespace ktr {

class EntryDialog;

// Runs the entry transaction for one data-entry command: working copy, modal dialog,
// and on 登録 the write-back into `record` with the registered flags.
// Returns true when the user confirmed (the caller then marks the document modified,
// updates the views and saves), false when cancelled (record untouched).
bool RunEntryCommand(int commandId, ktr::CInputData& record, QWidget* parent);

// Runs the dialog and returns its result (QDialog::Accepted or Rejected); the default
// is exec(). Tests drive the dialog in their own runner instead.
using EntryDialogRunner = std::function<int(EntryDialog&)>;

// The same transaction with the dialog run by `run`. A command that is no data-entry
// command, or an entry the document's rules do not have (解体 or the capital-type
// loans under the 2008 rules), changes nothing and returns false.
bool RunEntryCommand(int commandId, ktr::CInputData& record, QWidget* parent,
                     const EntryDialogRunner& run);

// 決算書の取り込み: the preview of a statements CSV (`bytes`, read from the file
// `fileName`) over the record's 経営状況 entry, run by `run`; on 取り込み the entry
// as the import leaves it is written back exactly as 経営状況's 登録 writes it.
bool RunStatementImport(const QString& fileName, std::string bytes, ktr::CInputData& record,
                        QWidget* parent, const EntryDialogRunner& run);

}  // namespace ktr
