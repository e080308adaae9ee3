// The whole report of an example company into one PDF, as ktr-report report
// writes it: every sheet of the page sequence drawn through the painter.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>

#include "data/document_file.h"
#include "platform/qt/page_output.h"
#include "report/page_ids.h"
#include "view/report_sheets.h"
#include "view/report_view.h"

namespace ktr {
namespace {

// Each iteration builds a fresh view and its sheet list. WritePdf then calls the callback with
// sheet numbers from 1 to the count, and n - 1 indexes the list.
void BM_ReportPdf(benchmark::State& state) {
  auto record = LoadDocument(KTR_SOURCE_DIR "/examples/aoba-kougyou.ktr", FileLayout::Current);
  if (!record) {
    state.SkipWithError("example document missing");
    return;
  }
  const std::string out =
      (std::filesystem::temp_directory_path() / "ktr-bench-report.pdf").string();
  // Called before the loop, so the PDF writing in each iteration does not include application
  // setup.
  EnsureGuiApplication();
  for (auto _ : state) {
    ReportView view;
    view.SetRecord(&*record);
    const std::vector<PrintedSheet> sheets = ReportSheets(view);
    const auto written = WritePdf(out, 1, static_cast<int>(sheets.size()), [&](Dc& dc, int n) {
      const PrintedSheet& s = sheets[static_cast<std::size_t>(n - 1)];
      // The page must be selected before drawing; s.sheet is the sheet's number within that page.
      view.SelectPage(s.page);
      view.OnDraw(dc, s.sheet);
    });
    // A failed write is reported, but the loop goes on.
    if (!written) state.SkipWithError(written.error().Describe().c_str());
    state.counters["sheets"] = static_cast<double>(sheets.size());
  }
  std::filesystem::remove(out);
}
BENCHMARK(BM_ReportPdf)->Unit(benchmark::kMillisecond);

// A document the reader accepts at nearly its size limit: an example company
// whose name is 50 MB. A page of it should take well under a second and
// 300 MB, the whole report under five seconds.
CInputData CraftedRecord() {
  auto record = LoadDocument(KTR_SOURCE_DIR "/examples/aoba-kougyou.ktr", FileLayout::Current);
  CInputData r = record ? *record : CInputData{};
  // Zero-filled, with an even length so the loop below fills every byte with a lead and trail
  // pair.
  r.companyName.assign(25u << 20, '\0');
  // The i + 1 bound keeps each pair inside the string.
  for (std::size_t i = 0; i + 1 < r.companyName.size(); i += 2) {
    r.companyName[i] = '\x8c';  // 建
    r.companyName[i + 1] = '\x9a';
  }
  return r;
}

// Peak resident size of the whole process, with ru_maxrss taken as kilobytes and divided down to
// megabytes.
void ReportMaxRss(benchmark::State& state) {
  struct rusage usage {};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["maxRssMB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_CraftedDocumentPagePdf(benchmark::State& state) {
  const CInputData record = CraftedRecord();
  const std::string out =
      (std::filesystem::temp_directory_path() / "ktr-bench-crafted-page.pdf").string();
  EnsureGuiApplication();
  const int page = static_cast<int>(state.range(0));
  for (auto _ : state) {
    ReportView view;
    view.SetRecord(&record);
    view.SelectPage(page);
    // A single sheet, so the callback receives sheet 1 only.
    const auto written = WritePdf(out, 1, 1, [&](Dc& dc, int sheet) { view.OnDraw(dc, sheet); });
    if (!written) state.SkipWithError(written.error().Describe().c_str());
  }
  // Read after the loop, so the value covers the record's construction and every iteration
  // together.
  ReportMaxRss(state);
  std::filesystem::remove(out);
}
BENCHMARK(BM_CraftedDocumentPagePdf)
    ->Arg(kPageTable1)
    ->Arg(kPageTable4)
    ->Arg(kPageEquityAdvice)
    ->Unit(benchmark::kMillisecond);

void BM_CraftedDocumentReportPdf(benchmark::State& state) {
  const CInputData record = CraftedRecord();
  const std::string out =
      (std::filesystem::temp_directory_path() / "ktr-bench-crafted-report.pdf").string();
  EnsureGuiApplication();
  for (auto _ : state) {
    ReportView view;
    view.SetRecord(&record);
    const std::vector<PrintedSheet> sheets = ReportSheets(view);
    const auto written = WritePdf(out, 1, static_cast<int>(sheets.size()), [&](Dc& dc, int n) {
      // Sheets are drawn through DrawPrintedSheet rather than by selecting each page and calling
      // OnDraw.
      DrawPrintedSheet(view, dc, sheets[static_cast<std::size_t>(n - 1)]);
    });
    if (!written) state.SkipWithError(written.error().Describe().c_str());
  }
  ReportMaxRss(state);
  std::filesystem::remove(out);
}
BENCHMARK(BM_CraftedDocumentReportPdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ktr
