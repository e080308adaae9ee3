/*
 * Reads a CSV of financial statements into thousand-yen amounts for the finance entry items.
 * ReadStatementCsv looks for the first row with a base-period heading. With one, ReadTemplate
 * takes each entry row's amounts from per-period columns. Without one, ReadOnePeriod matches
 * account names against kStatementNames and fills only the chosen period, from a total line or
 * from the sum of part lines. Both fill one StatementImport with amounts, lines, unmatched rows
 * and problems, and MissingItems, WithImportedAmounts and StatementsTemplateCsv work from that
 * result and the record.
 */
#include "data/statement_import.h"

#include <algorithm>
#include <limits>
#include <map>

#include "data/csv_text.h"
#include "data/number_text.h"
#include "data/statement_names.h"

namespace ktr {

// The period headings, in the same order as the finance items' period. The template header and
// Describe's messages use them too.
const std::array<std::string_view, kPeriodCount> kPeriodNames = {"基準決算", "前期", "前々期"};

namespace {

constexpr std::string_view kFullWidthColon = "：";

// Beyond this many digits an amount is out of any range before it is summed.
constexpr std::int64_t kAmountDigitLimit = 1'000'000'000'000'000;

// Blanks and separators that differ between printings of the same item name.
constexpr auto kIgnoredInNames =
    std::to_array<std::string_view>({" ", "\t", "　", "：", ":", "・", "･", "、", "，", ",", "､"});
constexpr auto kOpeningBrackets = std::to_array<std::string_view>({"（", "("});
constexpr auto kClosingBrackets = std::to_array<std::string_view>({"）", ")"});

// Returns the byte length of the first string in any that starts at i, or 0 when none does.
template <std::size_t N>
std::size_t MatchAt(std::string_view s, std::size_t i, const std::array<std::string_view, N>& any) {
  for (std::string_view m : any) {
    if (s.substr(i).starts_with(m)) return m.size();
  }
  return 0;
}

// The name as compared: without blanks, separators and bracketed notes.
std::string NormalName(std::string_view s) {
  // Brackets nest, and everything inside them is dropped, separators included. A stray closing
  // bracket cannot take depth below 0. E.g. "売掛金（注1）：" compares as "売掛金".
  std::string out;
  int depth = 0;
  for (std::size_t i = 0; i < s.size();) {
    if (std::size_t n = MatchAt(s, i, kOpeningBrackets)) {
      ++depth;
      i += n;
    } else if (std::size_t m = MatchAt(s, i, kClosingBrackets)) {
      depth = std::max(0, depth - 1);
      i += m;
    } else if (std::size_t k = MatchAt(s, i, kIgnoredInNames)) {
      i += k;
    } else {
      if (depth == 0) out += s[i];
      ++i;
    }
  }
  return out;
}

// Takes ASCII blanks and tabs, then three-byte full-width spaces, off each end.
std::string Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (s.starts_with("　")) s.remove_prefix(3);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  while (s.ends_with("　")) s.remove_suffix(3);
  return std::string(s);
}

struct Amount {
  // Empty is a blank cell, which callers pass over; NotANumber is anything else that fails to
  // parse.
  enum class Status { Empty, Number, NotANumber, OutOfRange };
  Status status = Status::Empty;
  std::int64_t value = 0;  // as written, in the file's unit
};

// 1234567, 1,234,567, -1,234, △1,234 and (1,234) as accounting software prints
// a negative amount; full-width digits too. Anything else is not a number.
Amount ParseAmount(std::string_view cell) {
  const std::string text = Trimmed(cell);
  std::string_view s = text;
  if (s.empty()) return {};
  bool negative = false;
  // At most one sign is taken; a second sign is left for the digit loop, which rejects it.
  for (std::string_view sign : {"-", "－", "−", "△", "▲"}) {
    if (s.starts_with(sign)) {
      negative = true;
      s.remove_prefix(sign.size());
      break;
    }
  }
  while (s.starts_with(" ")) s.remove_prefix(1);
  // Brackets count only when no sign came first and they enclose at least one character: "(1,234)"
  // is -1234, while "()" fails as not a number.
  if (!negative && s.size() > 2 && s.front() == '(' && s.back() == ')') {
    negative = true;
    s = s.substr(1, s.size() - 2);
  }
  Amount a{Amount::Status::NotANumber, 0};
  bool digits = false;
  bool lastWasComma = false;
  for (std::size_t i = 0; i < s.size();) {
    int digit = -1;
    std::size_t length = 1;
    if (s[i] >= '0' && s[i] <= '9') {
      digit = s[i] - '0';
    } else if (s.substr(i).starts_with("\xEF\xBC") && i + 2 < s.size() &&
               static_cast<unsigned char>(s[i + 2]) >= 0x90 &&
               static_cast<unsigned char>(s[i + 2]) <= 0x99) {  // ０ … ９
      digit = static_cast<unsigned char>(s[i + 2]) - 0x90;
      length = 3;
    } else if (s[i] == ',' || s.substr(i).starts_with("，")) {
      // A comma must follow a digit and not another comma, so ",1" and "1,,2" fail. Group widths
      // are not checked, so "12,34" reads as 1234.
      if (!digits || lastWasComma) return a;
      lastWasComma = true;
      i += s[i] == ',' ? 1 : 3;
      continue;
    } else {
      return a;
    }
    a.value = a.value * 10 + digit;
    // Checked at each digit, so value never nears the 64-bit limit; any value of 10^18 or more is
    // OutOfRange.
    if (a.value >= kAmountDigitLimit) return {Amount::Status::OutOfRange, 0};
    digits = true;
    lastWasComma = false;
    i += length;
  }
  // A lone sign or a trailing comma fails here.
  if (!digits || lastWasComma) return a;
  a.status = Amount::Status::Number;
  if (negative) a.value = -a.value;
  return a;
}

// The entry rows: each distinct row label with its item per period (−1: none).
struct EntryRow {
  std::string_view label;
  std::array<int, kPeriodCount> items{-1, -1, -1};
};

// Built once. Consecutive kFinanceItems with the same rowLabel form one row, each item stored at
// its period, so a row's items must be adjacent in that table.
const std::vector<EntryRow>& EntryRows() {
  static const std::vector<EntryRow> rows = [] {
    std::vector<EntryRow> r;
    for (int i = 0; i < kFinanceItemCount; ++i) {
      const FinanceItem& item = kFinanceItems[i];
      if (r.empty() || r.back().label != item.rowLabel) {
        EntryRow row;
        row.label = item.rowLabel;
        r.push_back(row);
      }
      r.back().items[static_cast<std::size_t>(item.period)] = i;
    }
    return r;
  }();
  return rows;
}

// The normal names are built once in EntryRows' order, so a match's index is the row's index; the
// first equal name wins.
const EntryRow* FindEntryRow(std::string_view normalName) {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const EntryRow& row : EntryRows()) n.push_back(NormalName(row.label));
    return n;
  }();
  const auto it = std::find(names.begin(), names.end(), normalName);
  return it == names.end() ? nullptr : &EntryRows()[static_cast<std::size_t>(it - names.begin())];
}

const StatementName* FindStatementName(std::string_view normalName) {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const StatementName& s : kStatementNames) n.push_back(NormalName(s.name));
    return n;
  }();
  const auto it = std::find(names.begin(), names.end(), normalName);
  return it == names.end() ? nullptr
                           : &kStatementNames[static_cast<std::size_t>(it - names.begin())];
}

// Yen are divided toward zero before the range check: -1,500 yen gives -1 and 1,999 gives 1. A
// result outside 32 bits gives no value.
std::optional<std::int32_t> InThousands(std::int64_t value, StatementUnit unit) {
  if (unit == StatementUnit::Yen) value /= 1000;  // toward zero, as the forms truncate
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(value);
}

// A row shorter than column reads as an empty cell; the static string keeps the returned reference
// valid.
const std::string& CellAt(const CsvRow& row, std::size_t column) {
  static const std::string empty;
  return column < row.cells.size() ? row.cells[column] : empty;
}

// Only the cell is normalized, so each name passed in must already be in normal form.
std::optional<std::size_t> FindColumn(const CsvRow& row,
                                      std::initializer_list<std::string_view> names) {
  for (std::size_t c = 0; c < row.cells.size(); ++c) {
    const std::string name = NormalName(row.cells[c]);
    for (std::string_view n : names) {
      if (name == n) return c;
    }
  }
  return std::nullopt;
}

// Every status except OutOfRange is reported as NotANumber.
StatementProblem AmountProblem(const Amount& a, int line, std::string name, std::string text) {
  return {a.status == Amount::Status::OutOfRange ? StatementProblem::Kind::OutOfRange
                                                 : StatementProblem::Kind::NotANumber,
          line, std::move(name), std::move(text)};
}

// A period whose heading is absent is skipped for every row, and without a name heading, column 0
// holds the names. Rows before headerIndex are not read.
bool ReadTemplate(const std::vector<CsvRow>& rows, std::size_t headerIndex,
                  StatementImport& import) {
  const CsvRow& header = rows[headerIndex];
  std::array<std::optional<std::size_t>, kPeriodCount> periodColumns;
  for (int p = 0; p < kPeriodCount; ++p) periodColumns[p] = FindColumn(header, {kPeriodNames[p]});
  const std::size_t nameColumn = FindColumn(header, {"科目", "科目名", "項目"}).value_or(0);
  // The line each item was first given on: a second one refuses it.
  std::array<int, kFinanceItemCount> firstLine{};
  bool anyItemRow = false;
  for (std::size_t r = headerIndex + 1; r < rows.size(); ++r) {
    const CsvRow& row = rows[r];
    const std::string name = Trimmed(CellAt(row, nameColumn));
    const EntryRow* entryRow = FindEntryRow(NormalName(name));
    if (!entryRow) {
      // The first non-empty cell among the period columns is recorded as the unmatched row's
      // amount.
      std::string firstAmount;
      for (const auto& column : periodColumns) {
        if (column && firstAmount.empty()) firstAmount = Trimmed(CellAt(row, *column));
      }
      import.unmatched.push_back({row.line, name, firstAmount, false});
      continue;
    }
    anyItemRow = true;
    for (int p = 0; p < kPeriodCount; ++p) {
      if (!periodColumns[p]) continue;
      const std::string cell = Trimmed(CellAt(row, *periodColumns[p]));
      const Amount amount = ParseAmount(cell);
      if (amount.status == Amount::Status::Empty) continue;
      const int item = entryRow->items[p];
      // The row has an amount for a period that its entry row has no item for.
      if (item < 0) {
        import.problems.push_back(
            {StatementProblem::Kind::NoSuchColumn, row.line, name, cell, 0, p});
        continue;
      }
      // A value of 0 means the item has not been given yet. firstLine is set before the amount is
      // checked, so even a cell that failed to parse makes a later cell for that item a duplicate.
      // A duplicate also clears any amount already taken, so neither is imported.
      if (firstLine[item] != 0) {
        import.problems.push_back(
            {StatementProblem::Kind::FoundTwice, row.line, name, cell, firstLine[item], p});
        import.amounts[item].reset();
        continue;
      }
      firstLine[item] = row.line;
      std::optional<std::int32_t> value;
      if (amount.status == Amount::Status::Number) value = InThousands(amount.value, import.unit);
      if (!value) {
        Amount shown = amount;
        // A number too large for 32-bit thousands is reported as OutOfRange.
        if (amount.status == Amount::Status::Number) shown.status = Amount::Status::OutOfRange;
        import.problems.push_back(AmountProblem(shown, row.line, name, cell));
        continue;
      }
      import.amounts[item] = *value;
      import.lines[item] = row.line;
    }
  }
  // True once any row named an entry row, even if all its cells were blank.
  return anyItemRow;
}

// A statement line that names an item: its amount as written and where.
struct Found {
  std::int64_t amount = 0;
  int line = 0;
  std::string name;
  std::string text;
};

// The first row holding both a name heading and an amount heading fixes the columns and starts the
// data. Without such a row, every row is data and its columns are found row by row.
bool ReadOnePeriod(const std::vector<CsvRow>& rows, StatementImport& import) {
  std::optional<std::size_t> nameColumn, amountColumn;
  std::size_t first = 0;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    auto n = FindColumn(rows[r], {"科目", "科目名", "勘定科目", "勘定科目名", "項目", "項目名"});
    auto a = FindColumn(rows[r], {"金額", "当期", "当期金額", "残高", "当期残高", "期末残高"});
    if (n && a) {
      nameColumn = n;
      amountColumn = a;
      first = r + 1;
      break;
    }
  }

  // Per item the total rows and, per part name, the part rows.
  std::array<std::optional<Found>, kFinanceItemCount> totals;
  std::array<std::map<std::string, std::optional<Found>>, kFinanceItemCount> parts;
  std::array<bool, kFinanceItemCount> refused{};
  bool currentAssetsEnded = false;
  bool anyItemRow = false;
  for (std::size_t r = first; r < rows.size(); ++r) {
    const CsvRow& row = rows[r];
    std::size_t nameAt = nameColumn.value_or(0);
    // Without headings the name is the first cell that is not a number, so an
    // account code before it is passed over.
    if (!nameColumn) {
      while (nameAt < row.cells.size() &&
             (Trimmed(row.cells[nameAt]).empty() ||
              ParseAmount(row.cells[nameAt]).status == Amount::Status::Number))
        ++nameAt;
    }
    // Without an amount heading, the amount is the first non-blank cell after the name.
    std::size_t amountAt = amountColumn.value_or(nameAt + 1);
    if (!amountColumn) {
      while (amountAt < row.cells.size() && Trimmed(row.cells[amountAt]).empty()) ++amountAt;
    }
    const std::string name = Trimmed(CellAt(row, nameAt));
    const std::string cell = Trimmed(CellAt(row, amountAt));
    const std::string normal = NormalName(name);
    const bool endsCurrentAssets = std::find(kCurrentAssetsEnd.begin(), kCurrentAssetsEnd.end(),
                                             normal) != kCurrentAssetsEnd.end();

    const StatementName* known = FindStatementName(normal);
    // After a row listed in kCurrentAssetsEnd, the allowance names no longer match, so a later
    // allowance line goes to unmatched. The ending row itself is tested before the flag is set.
    if (known && known->row == kAllowanceRow && currentAssetsEnded) known = nullptr;
    if (endsCurrentAssets) currentAssetsEnded = true;
    const Amount amount = ParseAmount(cell);
    // The row is also not listed as unmatched.
    if (amount.status == Amount::Status::Empty) continue;  // a heading
    if (!known) {
      import.unmatched.push_back({row.line, name, cell, false});
      continue;
    }
    anyItemRow = true;
    // Dereferenced without a check, so each kStatementNames row must normalize to an entry row's
    // label.
    const int item = FindEntryRow(NormalName(known->row))->items[import.period];
    if (item < 0) {
      import.unmatched.push_back({row.line, name, cell, true});
      continue;
    }
    if (amount.status != Amount::Status::Number) {
      import.problems.push_back(AmountProblem(amount, row.line, name, cell));
      // Any bad amount refuses the whole item, whatever else was found for it.
      refused[item] = true;
      continue;
    }
    Found found{amount.value, row.line, name, cell};
    // Totals keep one line per item, and parts keep one line per normalized name. A repeat with
    // the same amount is ignored, while a different amount refuses the item.
    std::optional<Found>& slot =
        known->role == StatementNameRole::Total ? totals[item] : parts[item][normal];
    if (slot && slot->amount != found.amount) {
      import.problems.push_back(
          {StatementProblem::Kind::FoundTwice, row.line, name, cell, slot->line, import.period});
      refused[item] = true;
      continue;
    }
    if (!slot) slot = found;
  }

  for (int item = 0; item < kFinanceItemCount; ++item) {
    if (refused[item]) continue;
    std::int64_t sum = 0;
    const Found* where = nullptr;
    if (totals[item]) {
      sum = totals[item]->amount;
      where = &*totals[item];
    } else if (!parts[item].empty()) {
      for (const auto& [partName, part] : parts[item]) {
        sum += part->amount;
        if (!where || part->line < where->line) where = &*part;
      }
    } else {
      continue;
    }
    // A negative allowance such as △500 is entered as 500.
    if (kFinanceItems[item].rowLabel == kAllowanceRow) sum = sum < 0 ? -sum : sum;
    // Converted after summing, so yen parts of 600 and 600 give 1 thousand, where converting each
    // part would give 0.
    const auto value = InThousands(sum, import.unit);
    if (!value) {
      import.problems.push_back(
          {StatementProblem::Kind::OutOfRange, where->line, where->name, where->text});
      continue;
    }
    import.amounts[item] = *value;
    import.lines[item] = where->line;
  }
  return anyItemRow;
}

}  // namespace

// Each message except NoItemRow starts with the line number.
std::string StatementProblem::Describe() const {
  const std::string at = std::to_string(line) + "行目: ";
  switch (kind) {
    case Kind::Unreadable:
      return at + text;
    case Kind::NoItemRow:
      return "取り込める科目の行がありません(決算書の科目名の行か、科目・基準決算・前期・前々期の"
             "見出しのある表が必要です)";
    case Kind::NotANumber:
      return at + name + " の金額「" + text + "」は数値として読めません";
    case Kind::OutOfRange:
      return at + name + " の金額 " + text +
             " は取り込める範囲(千円単位で -2,147,483,648 から 2,147,483,647 まで)を超えています";
    case Kind::FoundTwice:
      return at + name + " が" + std::to_string(otherLine) +
             "行目と重複しています(この項目は取り込みません)";
    case Kind::NoSuchColumn:
      return at + name + " に" + std::string(kPeriodNames[static_cast<std::size_t>(period)]) +
             "の欄はありません";
  }
  return at;
}

bool StatementImport::HasAmounts() const {
  return std::any_of(amounts.begin(), amounts.end(), [](const auto& a) { return a.has_value(); });
}

StatementImport ReadStatementCsv(std::string_view bytes, const StatementImportOptions& options) {
  StatementImport import;
  import.period = std::clamp(options.period, 0, kPeriodCount - 1);
  auto rows = ReadCsvRows(bytes);
  if (!rows) {
    import.problems.push_back(
        {StatementProblem::Kind::Unreadable, rows.error().line, "", rows.error().message});
    return import;
  }
  std::optional<std::size_t> header;
  for (std::size_t r = 0; r < rows->size() && !header; ++r) {
    if (FindColumn((*rows)[r], {kPeriodNames[kPeriodBase]})) header = r;
  }
  import.form = header ? StatementForm::Template : StatementForm::OnePeriod;
  import.unit = options.unit.value_or(header ? StatementUnit::Thousand : StatementUnit::Yen);
  const bool anyItemRow =
      header ? ReadTemplate(*rows, *header, import) : ReadOnePeriod(*rows, import);
  if (!anyItemRow) {
    import.problems.insert(import.problems.begin(),
                           StatementProblem{StatementProblem::Kind::NoItemRow, 0, "", ""});
  }
  std::stable_sort(
      import.problems.begin(), import.problems.end(),
      [](const StatementProblem& a, const StatementProblem& b) { return a.line < b.line; });
  return import;
}

// The template form covers every item, while a one-period statement covers only the items of
// import.period. Returns the indices of covered items that have no amount.
std::vector<int> MissingItems(const StatementImport& import) {
  std::vector<int> missing;
  for (int i = 0; i < kFinanceItemCount; ++i) {
    const bool covered =
        import.form == StatementForm::Template || kFinanceItems[i].period == import.period;
    if (covered && !import.amounts[i]) missing.push_back(i);
  }
  return missing;
}

FinanceEntry WithImportedAmounts(FinanceEntry entry, const StatementImport& import) {
  for (int i = 0; i < kFinanceItemCount; ++i) {
    // Only items whose current text parses to a different amount are rewritten, so an equal value
    // keeps the user's formatting. A new value is grouped and padded, e.g. 1234 becomes " 1,234".
    if (!import.amounts[i] || ParseIntText(entry.items[i]) == *import.amounts[i]) continue;
    CProStr number;
    number.FormatInt(*import.amounts[i]);
    entry.items[i] = number.text;
  }
  return entry;
}

// Strips one trailing full-width colon.
std::string RowName(std::string_view rowLabel) {
  if (rowLabel.ends_with(kFullWidthColon)) rowLabel.remove_suffix(kFullWidthColon.size());
  return std::string(rowLabel);
}

// E.g. a period-0 item of a row labelled "流動資産：" gives "流動資産（基準決算）".
std::string ItemCaption(int item) {
  const FinanceItem& f = kFinanceItems[static_cast<std::size_t>(item)];
  return RowName(f.rowLabel) + "（" +
         std::string(kPeriodNames[static_cast<std::size_t>(f.period)]) + "）";
}

// Writes a heading row of 科目 and the three period names, then one line per entry row. A cell stays
// empty where the row has no item for that period or the record's text is blank, and amounts are
// written as plain integers without commas. The base-period heading, and row names that normalize
// like the entry labels, let ReadStatementCsv read the file back as the template form in
// thousands.
std::string StatementsTemplateCsv(const CInputData& record) {
  std::string csv = "科目";
  for (std::string_view p : kPeriodNames) csv += "," + std::string(p);
  csv += "\n";
  for (const EntryRow& row : EntryRows()) {
    csv += RowName(row.label);
    for (int item : row.items) {
      csv += ",";
      if (item < 0) continue;
      const std::string& text = record.*kFinanceItems[static_cast<std::size_t>(item)].field;
      if (RemoveSpaces(text).empty()) continue;
      csv += std::to_string(ParseIntText(text));
    }
    csv += "\n";
  }
  return csv;
}

}  // namespace ktr
