// statements and import-statements: the financial items as our CSV template,
// and a CSV (the template or one period's statement) read into a new document.
#include <cctype>
#include <iostream>
#include <sstream>

#include "cli/cli.h"
#include "data/csv_text.h"
#include "data/number_text.h"
#include "data/statement_import.h"
#include "platform/cp932.h"

namespace ktr::cli {
namespace {

constexpr const char* kStatementsUsage =
    "使い方: ktr-report statements FILE [--csv] [--old-layout]";
constexpr const char* kImportUsage =
    "使い方: ktr-report import-statements FILE CSV OUT [--period base|prior1|prior2] "
    "[--unit yen|thousand] [--old-layout]";

// Width of a UTF-8 text on a terminal: Japanese characters take two cells.
std::size_t DisplayWidth(std::string_view s) {
  // Each ASCII byte counts one cell, and each lead byte of a multibyte sequence counts two.
  // Continuation bytes (10xxxxxx) count nothing, so "売上高" (nine bytes, three lead bytes) has width
  // 6.
  std::size_t width = 0;
  for (unsigned char c : s) {
    if (c < 0x80)
      ++width;
    else if ((c & 0xC0) != 0x80)
      width += 2;
  }
  return width;
}

std::string PadRight(const std::string& s, std::size_t width) {
  const std::size_t w = DisplayWidth(s);
  // Text already as wide as the target or wider comes back unchanged; it is never cut.
  return s + std::string(w < width ? width - w : 0, ' ');
}

std::string PadLeft(const std::string& s, std::size_t width) {
  const std::size_t w = DisplayWidth(s);
  return std::string(w < width ? width - w : 0, ' ') + s;
}

// The template's rows as an aligned table with grouped amounts.
void PrintStatementsTable(const std::string& csv) {
  std::istringstream lines(csv);
  std::string line;
  while (std::getline(lines, line)) {
    std::vector<std::string> cells;
    std::istringstream cellStream(line);
    std::string cell;
    while (std::getline(cellStream, cell, ',')) cells.push_back(cell);
    // Short rows gain empty cells and longer rows lose their extras, so every row prints a name
    // and exactly kPeriodCount amount columns.
    cells.resize(1 + kPeriodCount);
    std::cout << PadRight(cells[0], 18);
    for (int p = 1; p <= kPeriodCount; ++p) {
      std::string shown = cells[p];
      // Only cells ending in a digit are parsed and regrouped; captions and empty cells are
      // printed as they are.
      if (!shown.empty() && (std::isdigit(static_cast<unsigned char>(shown.back())) != 0)) {
        shown = GroupDigits(ParseIntText(shown));
      }
      std::cout << PadLeft(shown, 14);
    }
    std::cout << '\n';
  }
}

// Any name other than the three listed gives nothing, and the caller turns that into a usage
// failure.
std::optional<int> PeriodByName(const std::string& name) {
  if (name == "base") return kPeriodBase;
  if (name == "prior1") return kPeriodPrior1;
  if (name == "prior2") return kPeriodPrior2;
  return std::nullopt;
}

std::string CurrentText(const CInputData& record, int item) {
  // Uses the pointer-to-member stored in kFinanceItems to read the record's current text for this
  // item, then shows it regrouped.
  return GroupDigits(ParseIntText(record.*kFinanceItems[static_cast<std::size_t>(item)].field));
}

// Prints the detected form and unit, then every item the file supplies as "current → imported
// (source line)". After that come rows that matched no item, then items the file lacks, which the
// message says stay as they were.
void PrintImport(const StatementImport& import, const CInputData& record) {
  std::cout << "形式: "
            << (import.form == StatementForm::Template
                    ? std::string("取り込み用の表(基準決算・前期・前々期)")
                    : "1期分の決算書 → " +
                          std::string(kPeriodNames[static_cast<std::size_t>(import.period)]))
            << "、単位: " << (import.unit == StatementUnit::Yen ? "円(千円未満切り捨て)" : "千円")
            << '\n';
  std::cout << "取り込む項目:\n";
  for (int i = 0; i < kFinanceItemCount; ++i) {
    if (!import.amounts[i]) continue;
    std::cout << "  " << PadRight(ItemCaption(i), 30) << PadLeft(CurrentText(record, i), 14)
              << " → " << PadLeft(GroupDigits(*import.amounts[i]), 14) << "  (" << import.lines[i]
              << "行目)\n";
  }
  if (!import.unmatched.empty()) {
    std::cout << "一致しない行:\n";
    for (const UnmatchedRow& row : import.unmatched) {
      std::cout << "  " << row.line << "行目 " << row.name << ' ' << row.amount;
      // noColumn marks a row whose item has no column for the chosen period.
      if (row.noColumn) {
        std::cout << " (" << kPeriodNames[static_cast<std::size_t>(import.period)]
                  << "の欄がない科目)";
      }
      std::cout << '\n';
    }
  }
  const std::vector<int> missing = MissingItems(import);
  if (!missing.empty()) {
    std::cout << "ファイルにない項目(元のまま):\n";
    for (int i : missing) std::cout << "  " << ItemCaption(i) << '\n';
  }
}

}  // namespace

// Builds the template CSV from the loaded document. With --csv it prints the CSV unchanged;
// otherwise it prints it as an aligned table.
int StatementsCommand(Args& args) {
  const bool csv = args.TakeFlag("--csv");
  const bool oldLayout = args.TakeFlag("--old-layout");
  if (auto problem = args.Problem()) return Fail(*problem);
  if (args.Rest().size() != 1) return Fail(kStatementsUsage);
  auto record = LoadForCommand(args.Rest()[0], oldLayout);
  if (!record) return kExitError;
  const std::string table = StatementsTemplateCsv(*record);
  if (csv) {
    std::cout << table;
  } else {
    PrintStatementsTable(table);
  }
  return kExitOk;
}

// Checks --period and --unit before any file is read, then loads the document and reads and parses
// the CSV. It shows the preview, refuses to write if any row had a problem, and otherwise saves
// the updated document to OUT, the third argument.
int ImportStatementsCommand(Args& args) {
  const bool oldLayout = args.TakeFlag("--old-layout");
  const auto periodName = args.TakeOption("--period");
  const auto unitName = args.TakeOption("--unit");
  if (auto problem = args.Problem()) return Fail(*problem);
  if (args.Rest().size() != 3) return Fail(kImportUsage);
  StatementImportOptions options;
  if (periodName) {
    const auto period = PeriodByName(*periodName);
    if (!period) return Fail("--period は base、prior1、prior2 のどれかです: " + *periodName);
    options.period = *period;
  }
  if (unitName) {
    if (*unitName != "yen" && *unitName != "thousand") {
      return Fail("--unit は yen か thousand です: " + *unitName);
    }
    // Only "yen" or "thousand" reaches here, because of the check above.
    options.unit = *unitName == "yen" ? StatementUnit::Yen : StatementUnit::Thousand;
  }
  auto record = LoadForCommand(args.Rest()[0], oldLayout);
  if (!record) return kExitError;
  const std::string& csvPath = args.Rest()[1];
  auto bytes = ReadCsvFile(csvPath);
  if (!bytes) return Fail(bytes.error());
  const StatementImport import = ReadStatementCsv(*bytes, options);
  // This can only be checked after parsing, because the form is learned from the file's contents.
  if (periodName && import.form == StatementForm::Template) {
    return Fail(csvPath + ": 取り込み用の表には3期分の欄があるため、--period は指定できません");
  }
  // The preview is printed even when problems follow, so the matched items can be seen together
  // with the errors.
  PrintImport(import, *record);
  if (!import.problems.empty()) {
    for (const StatementProblem& p : import.problems) {
      std::cerr << "ktr-report: " << csvPath << ": " << p.Describe() << '\n';
    }
    // Every problem is listed on stderr first. Then the command fails, and OUT is not written.
    return Fail(csvPath + ": 取り込めない行があるため、文書は書き出しません");
  }
  // The finance entry is taken from the record, the imported amounts are merged into it, and it is
  // applied back before saving.
  ApplyFinanceEntry(WithImportedAmounts(TakeFinanceEntry(*record), import), *record);
  auto saved = SaveDocument(args.Rest()[2], *record);
  if (!saved) return Fail(saved.error().Describe());
  return kExitOk;
}

}  // namespace ktr::cli
