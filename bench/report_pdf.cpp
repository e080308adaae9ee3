// The whole report of an example company into one PDF, as ktr-report report
// writes it: every sheet of the page sequence drawn through the painter.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "data/document_file.h"
#include "platform/qt/page_output.h"
#include "view/report_sheets.h"
#include "view/report_view.h"

namespace ktr {
namespace {

void BM_ReportPdf(benchmark::State& state) {
  auto record = LoadDocument(KTR_SOURCE_DIR "/examples/aoba-kougyou.ktr", FileLayout::Current);
  if (!record) {
    state.SkipWithError("example document missing");
    return;
  }
  const std::string out =
      (std::filesystem::temp_directory_path() / "ktr-bench-report.pdf").string();
  EnsureGuiApplication();
  for (auto _ : state) {
    ReportView view;
    view.SetRecord(&*record);
    const std::vector<PrintedSheet> sheets = ReportSheets(view);
    const auto written = WritePdf(out, 1, static_cast<int>(sheets.size()), [&](Dc& dc, int n) {
      const PrintedSheet& s = sheets[static_cast<std::size_t>(n - 1)];
      view.SelectPage(s.page);
      view.OnDraw(dc, s.sheet);
    });
    if (!written) state.SkipWithError(written.error().Describe().c_str());
    state.counters["sheets"] = static_cast<double>(sheets.size());
  }
  std::filesystem::remove(out);
}
BENCHMARK(BM_ReportPdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ktr
