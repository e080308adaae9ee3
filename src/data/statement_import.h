// Financial statements read from CSV into the financial entry: our own
// template (one row per entry row, the columns 基準決算 / 前期 / 前々期, as
// StatementsTemplateCsv writes it) or the statement of one period as accounting
// software exports it (rows of item name and amount, matched by the names of
// statement_names.h). Nothing is written anywhere: the import is a value the
// user looks at before it is applied to an entry.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/entry_fields.h"
#include "data/entry_transfer.h"
#include "data/input_data.h"

namespace ktr {

enum class StatementForm {
  Template,   // rows of the entry, three period columns
  OnePeriod,  // one period's statement, into the column the user chooses
};

enum class StatementUnit {
  Yen,       // truncated to thousands, as the forms are filled in
  Thousand,  // the entry's own unit
};

struct StatementImportOptions {
  // Unset: the template is read in thousand yen, a statement in yen, which is
  // what each is normally written in.
  std::optional<StatementUnit> unit;
  int period = kPeriodBase;  // the column a one-period statement goes into
};

struct StatementProblem {
  enum class Kind {
    Unreadable,    // neither UTF-8 nor CP932
    NoItemRow,     // not one row names an entry item
    NotANumber,    // the amount
    OutOfRange,    // beyond the entry's 32-bit amounts, in thousand yen
    FoundTwice,    // the item again (in a statement: with another amount)
    NoSuchColumn,  // a template amount in a column the item does not have
  };
  Kind kind;
  int line = 0;              // the file's line, 0 for the file as a whole
  std::string name;          // the row's item name as the file has it (UTF-8)
  std::string text;          // the amount as the file has it, or the reader's message
  int otherLine = 0;         // FoundTwice: the line of the first one
  int period = kPeriodBase;  // NoSuchColumn

  std::string Describe() const;  // Japanese, starting with the line
};

// A row of the file that fills no entry item.
struct UnmatchedRow {
  int line = 0;
  std::string name;    // UTF-8
  std::string amount;  // as the file has it
  // The name is a statement item, but the entry has no such item in the
  // column being imported (流動資産 into 前期, say).
  bool noColumn = false;
};

struct StatementImport {
  StatementForm form = StatementForm::Template;
  StatementUnit unit = StatementUnit::Thousand;
  int period = kPeriodBase;  // OnePeriod only
  // Thousand yen, in kFinanceItems order; unset when the file did not give it.
  std::array<std::optional<std::int32_t>, kFinanceItemCount> amounts;
  std::array<int, kFinanceItemCount> lines{};  // where each amount was found
  std::vector<UnmatchedRow> unmatched;
  std::vector<StatementProblem> problems;

  bool HasAmounts() const;
};

StatementImport ReadStatementCsv(std::string_view bytes, const StatementImportOptions& options);

// The items the import covers (every item of the template; the chosen column's
// of a statement) that it did not give, in kFinanceItems order.
std::vector<int> MissingItems(const StatementImport& import);

// The entry with the imported amounts, written as the dialog regroups a typed
// amount. An amount equal to what the entry holds keeps the entry's text.
FinanceEntry WithImportedAmounts(FinanceEntry entry, const StatementImport& import);

// The record's financial items as our template: UTF-8, comma-separated, amounts
// in thousand yen without grouping; a cell the item does not have, or an item
// never entered, stays empty.
std::string StatementsTemplateCsv(const CInputData& record);

// The entry row label without its "：" ("総 資 本" for "総 資 本："), as the
// template and messages name a row.
std::string RowName(std::string_view rowLabel);

// "流動資産（基準決算）": an item as messages name it.
std::string ItemCaption(int item);

extern const std::array<std::string_view, kPeriodCount> kPeriodNames;

}  // namespace ktr
