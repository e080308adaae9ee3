// trend: the best P of each work type over up to six periods, with Y, X2
// and W, as text, CSV or the 推移 page in a PDF.
#include <iostream>

#include "cli/cli.h"
#include "cli/rules_option.h"
#include "data/csv_text.h"
#include "platform/cp932.h"
#include "report/trend_page.h"

#if KTR_WITH_QT
#include "platform/qt/page_output.h"
#endif

namespace ktr::cli {
namespace {

// Shown when no FILE is given, or when --csv and --pdf are both given.
constexpr const char* kUsage =
    "使い方: ktr-report trend FILE... [--pdf OUT | --csv] [--rules 2008|R5.8|R8.7] "
    "[--old-layout]";

void PrintCsv(const ScoreTrend& trend) {
  // The header has one P column per work type in trend.workTypes, in that order.
  std::cout << "file,baseDate,company,rules,Y,x2BaseDate,x2Average,wTwoYear,wThreeYear";
  for (int slot : trend.workTypes) std::cout << ",P" << WorkTypeCode(slot);
  std::cout << '\n';
  for (const TrendPeriod& p : trend.periods) {
    std::cout << CsvField(p.name) << ',' << FormatDateText(p.baseDate) << ','
              << CsvField(Cp932ToUtf8Lossy(p.companyName)) << ','
              << CsvField(std::string(trend.rules->label)) << ',' << p.y << ',' << p.x2BaseDate
              << ',' << p.x2Average << ',' << p.wTwoYear << ',' << p.wThreeYear;
    for (int slot : trend.workTypes) {
      const auto s = static_cast<std::size_t>(slot);
      std::cout << ',';
      // A period that lacks the work type leaves its cell empty, so the columns still line up.
      if (p.entered[s]) std::cout << p.bestP[s];
    }
    std::cout << '\n';
  }
}

// For each period it prints a heading line (date, company, name), then Y, X2 base-date/average and
// W two-year/three-year, then one line per work type entered in that period.
void PrintText(const ScoreTrend& trend) {
  std::cout << "審査基準: " << trend.rules->label << '\n';
  for (const TrendPeriod& p : trend.periods) {
    std::cout << FormatDateText(p.baseDate) << "  " << Cp932ToUtf8Lossy(p.companyName) << "  ("
              << p.name << ")\n  Y=" << p.y << " X2=" << p.x2BaseDate << '/' << p.x2Average
              << " W=" << p.wTwoYear << '/' << p.wThreeYear << '\n';
    for (int slot : trend.workTypes) {
      const auto s = static_cast<std::size_t>(slot);
      if (!p.entered[s]) continue;
      std::cout << "  " << WorkTypeCode(slot) << ' ' << ScoredWorkType(slot).tableLabel
                << "  P=" << p.bestP[s] << '\n';
    }
  }
}

}  // namespace

// Resolves --rules before loading anything. It loads every FILE, checking each one against the
// --pdf path before loading it, and builds the trend. Left-out documents are reported on stderr,
// and the command fails only when no period remains.
int TrendCommand(Args& args) {
  const bool oldLayout = args.TakeFlag("--old-layout");
  const bool csv = args.TakeFlag("--csv");
  const auto pdf = args.TakeOption("--pdf");
  const auto rulesKey = args.TakeOption("--rules");
  if (auto problem = args.Problem()) return Fail(*problem);
  if (args.Rest().empty() || (csv && pdf)) return Fail(kUsage);
  const auto chosen = ChosenRules(rulesKey);
  // An empty result means the unknown key has already been reported. When --rules is absent the
  // value holds nullptr, and that is what MakeScoreTrend receives.
  if (!chosen) return kExitError;
  std::vector<TrendDocument> documents;
  for (const std::string& path : args.Rest()) {
    if (pdf && IsSameFile(*pdf, path)) return Fail(*pdf + ": 出力先が読み込む文書そのものです");
    auto record = LoadForCommand(path, oldLayout);
    if (!record) return kExitError;
    // The loaded record is moved into the document list rather than copied.
    documents.push_back({path, std::move(*record)});
  }
  const ScoreTrend trend = MakeScoreTrend(documents, *chosen);
  // Left-out documents are reported and the rest still shown.
  for (const TrendLeftOut& out : trend.leftOut) {
    std::cerr << "ktr-report: " << out.name << ": " << out.reason << std::endl;
  }
  if (trend.periods.empty()) return Fail("審査基準日を読める文書がありません");
  // Documents with different company names only draw a warning; the output is still produced.
  if (HasOtherCompanies(trend)) {
    std::cerr << "ktr-report: 商号が異なる文書があります" << std::endl;
  }
  if (pdf) {
#if KTR_WITH_QT
    // The PDF has a single page, so the page number is ignored.
    const auto draw = [&trend](Dc& dc, int) { DrawTrendSheet(dc, trend); };
    const auto written = WritePdf(*pdf, 1, 1, draw);
    if (!written) return Fail(written.error().Describe());
    return kExitOk;
#else
    return FailWithoutPageOutput();
#endif
  }
  csv ? PrintCsv(trend) : PrintText(trend);
  return kExitOk;
}

}  // namespace ktr::cli
