// compare: two periods of one company side by side, as text, CSV or the
// 前期比較表 in a PDF.
#include <iostream>

#include "cli/cli.h"
#include "cli/rules_option.h"
#include "data/csv_text.h"
#include "platform/cp932.h"
#include "report/comparison_page.h"
#include "report/period_page.h"

#if KTR_WITH_QT
#include "platform/qt/page_output.h"
#endif

namespace ktr::cli {
namespace {

constexpr const char* kUsage =
    "使い方: ktr-report compare OLD NEW [--pdf OUT | --csv] [--rules 2008|R5.8|R8.7] "
    "[--old-layout]";

// Every column is already text, so CSV and text output print it as it is; an empty change or
// yPoints is left out of the text lines.
struct Line {
  std::string section, item;
  std::string before, after, change, yPoints;
};

// Lossy conversion is enough here because the result is only shown, never stored.
std::string Utf8(const std::string& cp932) { return Cp932ToUtf8Lossy(cp932); }

void AddPair(std::vector<Line>& lines, const std::string& section, const std::string& item,
             const ScorePair& p) {
  lines.push_back({section, item, std::to_string(p.before), std::to_string(p.after),
                   std::to_string(p.Change()), ""});
}

// Rows come in a fixed order: indicators, Y, X2, W, then each work type. Rows of one section stay
// together, which the section headings in PrintText rely on.
std::vector<Line> Lines(const PeriodComparison& c) {
  std::vector<Line> lines;
  for (std::size_t i = 0; i < kIndicatorCount; ++i) {
    const IndicatorChange& x = c.indicators[i];
    // Indicator rows are named "x1", "x2" and so on from the zero-based index, show after − before
    // as the change, and alone carry the Y points.
    lines.push_back({"Y", "x" + std::to_string(i + 1) + " " + std::string(kIndicatorLabels[i]),
                     IndicatorText(x.before), IndicatorText(x.after),
                     IndicatorText(x.after - x.before), std::to_string(x.yPoints)});
  }
  AddPair(lines, "Y", "Y", c.y);
  AddPair(lines, "X2", "X21 基準決算", c.x21BaseDate);
  AddPair(lines, "X2", "X21 2年平均", c.x21Average);
  AddPair(lines, "X2", "X22", c.x22);
  AddPair(lines, "X2", "X2 基準決算", c.x2BaseDate);
  AddPair(lines, "X2", "X2 2年平均", c.x2Average);
  // The rules with id Heisei20 compare 6 W items; any other rule set compares 8.
  const int items = c.rules->id == RuleSetId::Heisei20 ? 6 : 8;
  for (int k = 0; k < items; ++k) {
    AddPair(lines, "W", "W" + std::to_string(k + 1), c.wItems[static_cast<std::size_t>(k)]);
  }
  AddPair(lines, "W", "W5 3年", c.w5ThreeYear);
  AddPair(lines, "W", "W 2年", c.wTwoYear);
  AddPair(lines, "W", "W 3年", c.wThreeYear);
  for (const WorkTypeComparison& w : c.workTypes) {
    const std::string section(WorkTypeCode(w.slot));
    AddPair(lines, section, "2年平均", w.twoYearAverage);
    AddPair(lines, section, "3年平均", w.threeYearAverage);
    AddPair(lines, section, "X1 2年", w.x1TwoYear);
    AddPair(lines, section, "X1 3年", w.x1ThreeYear);
    AddPair(lines, section, "Z 2年", w.zTwoYear);
    AddPair(lines, section, "Z 3年", w.zThreeYear);
    for (std::size_t k = 0; k < kCombinationCount; ++k) {
      AddPair(lines, section, "P 表" + std::to_string(k + 1), w.p[k]);
    }
    AddPair(lines, section, "最高P", w.bestP);
    // The best combination is stored zero-based; adding one matches the "P 表1"… numbering above.
    // Its change is left empty, so the text line has no parenthesis.
    lines.push_back({section, "最高Pの表", std::to_string(w.bestCombinationBefore + 1),
                     std::to_string(w.bestCombinationAfter + 1), "", ""});
  }
  return lines;
}

void PrintCsv(const std::vector<Line>& lines) {
  std::cout << "section,item,before,after,change,yPoints\n";
  for (const Line& l : lines) {
    std::cout << CsvField(l.section) << ',' << CsvField(l.item) << ',' << l.before << ',' << l.after
              << ',' << l.change << ',' << l.yPoints << '\n';
  }
}

void PrintText(const ComparisonPage& page, const std::vector<Line>& lines) {
  std::cout << "前期: " << Utf8(page.companyBefore) << "  " << Utf8(page.baseDateBefore) << '\n'
            << "今期: " << Utf8(page.companyAfter) << "  " << Utf8(page.baseDateAfter) << '\n'
            << "審査基準: " << page.figures.rules->label << '\n';
  for (const std::string& warning : ComparisonWarnings(page)) std::cout << Utf8(warning) << '\n';
  std::string section;
  for (const Line& l : lines) {
    // A section heading is printed each time the section differs from the row before.
    if (l.section != section) {
      section = l.section;
      std::cout << '[' << section << "]\n";
    }
    std::cout << "  " << l.item << ": " << l.before << " -> " << l.after;
    if (!l.change.empty()) std::cout << " (" << l.change << ')';
    if (!l.yPoints.empty()) std::cout << " Y " << l.yPoints;
    std::cout << '\n';
  }
}

}  // namespace

// Flags and options are all taken before Problem, so any leftover "--x" is reported as unknown.
// Both files are loaded with the same --old-layout.
int CompareCommand(Args& args) {
  const bool oldLayout = args.TakeFlag("--old-layout");
  const bool csv = args.TakeFlag("--csv");
  const auto pdf = args.TakeOption("--pdf");
  const auto rulesKey = args.TakeOption("--rules");
  if (auto problem = args.Problem()) return Fail(*problem);
  // Exactly two files are needed, and --csv and --pdf cannot be combined.
  if (args.Rest().size() != 2 || (csv && pdf)) return Fail(kUsage);
  const auto chosen = ChosenRules(rulesKey);
  // A failed --rules choice ends the command with the error status without a further message here.
  if (!chosen) return kExitError;
  const std::string& oldFile = args.Rest()[0];
  const std::string& newFile = args.Rest()[1];
  // The output is checked against both inputs before anything is loaded, so a PDF never replaces a
  // document being compared.
  if (pdf && (IsSameFile(*pdf, oldFile) || IsSameFile(*pdf, newFile))) {
    return Fail(*pdf + ": 出力先が読み込む文書そのものです");
  }
  auto before = LoadForCommand(oldFile, oldLayout);
  if (!before) return kExitError;
  auto after = LoadForCommand(newFile, oldLayout);
  if (!after) return kExitError;
  // When no rule set is chosen, the rules of the later document (NEW) apply.
  const Rules& rules = *chosen ? **chosen : DocumentRules(*after);
  const ComparisonPage page = MakeComparisonPage(*before, *after, rules);
  if (pdf) {
#if KTR_WITH_QT
    // The lambda holds page by reference; WritePdf finishes within this scope, so page outlives
    // every call.
    const auto draw = [&page](Dc& dc, int sheet) { DrawComparisonSheet(dc, page, sheet); };
    const auto written = WritePdf(*pdf, 1, ComparisonSheetCount(page), draw);
    if (!written) return Fail(written.error().Describe());
    return kExitOk;
#else
    return FailWithoutPageOutput();
#endif
  }
  const std::vector<Line> lines = Lines(page.figures);
  // Without --pdf the result goes to standard output, as CSV when --csv is given and as text
  // otherwise.
  csv ? PrintCsv(lines) : PrintText(page, lines);
  return kExitOk;
}

}  // namespace ktr::cli
