// summary: one row per company and entered work type with its best P, for
// comparing several companies (or several what-if copies of one) at a glance.
#include <iomanip>
#include <iostream>
#include <sstream>

#include "cli/cli.h"
#include "data/csv_text.h"
#include "platform/cp932.h"
#include "scoring/score_sheet.h"

namespace ktr::cli {
namespace {

// One row per document and entered work type. p holds the P of each of the kCombinationCount
// combinations, and bestCombination indexes kCombinations.
struct Row {
  std::string file, company, rules, code, label;
  std::int32_t bestP;
  int bestCombination;
  std::array<std::int32_t, kCombinationCount> p;
};

// The short name of a combination: the label up to its opening parenthesis.
std::string CombinationName(int combination) {
  std::string_view label = kCombinations[static_cast<std::size_t>(combination)].label;
  // When the label has no full-width "（", find returns npos and substr keeps the whole label; a
  // label "A（B）" gives "A".
  return std::string(label.substr(0, label.find("（")));
}

void PrintCsv(const std::vector<Row>& rows) {
  // Text fields go through CsvField; the p1 to p4 columns follow the order of the p array.
  std::cout << "file,company,code,workType,bestP,bestCombination,p1,p2,p3,p4,rules\n";
  for (const auto& r : rows) {
    std::cout << CsvField(r.file) << ',' << CsvField(r.company) << ',' << CsvField(r.code) << ','
              << CsvField(r.label) << ',' << r.bestP << ',' << CombinationName(r.bestCombination);
    for (auto p : r.p) std::cout << ',' << p;
    std::cout << ',' << CsvField(r.rules) << '\n';
  }
}

void PrintTable(const std::vector<Row>& rows) {
  std::string lastCompany;
  for (const auto& r : rows) {
    // A heading is printed whenever the file and company pair changes. Rows are pushed one file at
    // a time, so each document's rows stay under one heading.
    if (r.file + r.company != lastCompany) {
      std::cout << r.company << "  (" << r.file << ")  " << r.rules << '\n';
      lastCompany = r.file + r.company;
    }
    std::ostringstream p;
    // Each P is right-aligned in a six-character column.
    for (auto v : r.p) p << std::setw(6) << v;
    // When the label is the same as the code, the code is shown only once.
    const std::string name = r.code == r.label ? r.code : r.code + " " + r.label;
    std::cout << "  " << name << "  P=" << r.bestP << " (" << CombinationName(r.bestCombination)
              << ")  表１〜表４:" << p.str() << '\n';
  }
}

}  // namespace

// Every file is loaded and scored before anything is printed. A single load failure therefore ends
// the command with no summary output at all.
int SummaryCommand(Args& args) {
  const bool csv = args.TakeFlag("--csv");
  const bool oldLayout = args.TakeFlag("--old-layout");
  if (auto problem = args.Problem()) return Fail(*problem);
  if (args.Rest().empty()) return Fail("使い方: ktr-report summary FILE... [--csv] [--old-layout]");

  std::vector<Row> rows;
  for (const auto& path : args.Rest()) {
    auto record = LoadForCommand(path, oldLayout);
    if (!record) return kExitError;
    ScoreInputs in;
    ScoreSheet sheet;
    // Each document is scored under its own rules; this command has no --rules option.
    RecomputeScores(*record, DocumentRules(*record), in, sheet);
    const std::string company = Cp932ToUtf8Lossy(record->companyName);
    const std::string rules(sheet.rules->label);
    for (int slot : EnteredScoredSlots(in, *sheet.rules)) {
      const auto& w = sheet.workTypes[static_cast<std::size_t>(slot)];
      rows.push_back({path, company, rules, std::string(WorkTypeCode(slot)),
                      std::string(ScoredWorkType(slot).tableLabel), w.bestP, w.bestCombination,
                      w.p});
    }
  }
  csv ? PrintCsv(rows) : PrintTable(rows);
  return kExitOk;
}

}  // namespace ktr::cli
