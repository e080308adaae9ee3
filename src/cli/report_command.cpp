// report: every sheet of every page of the page sequence in one A4 PDF.
#include "cli/cli.h"
#include "view/report_sheets.h"
#include "view/report_view.h"

#if KTR_WITH_QT
#include "platform/qt/page_output.h"
#endif

namespace ktr::cli {

// Loads the document, asks ReportSheets for its printed sheets, and writes them all as pages 1 to
// sheets.size() of one PDF.
int ReportCommand(Args& args) {
  const bool oldLayout = args.TakeFlag("--old-layout");
  const auto pdf = args.TakeOption("--pdf");
  if (auto problem = args.Problem()) return Fail(*problem);
  if (args.Rest().size() != 1 || !pdf) {
    return Fail("使い方: ktr-report report FILE --pdf OUT [--old-layout]");
  }
  const std::string& file = args.Rest()[0];
  if (IsSameFile(*pdf, file)) return Fail(*pdf + ": 出力先が読み込む文書そのものです");
  auto record = LoadForCommand(file, oldLayout);
  if (!record) return kExitError;
  ReportView view;
  view.SetRecord(&*record);
  const std::vector<PrintedSheet> sheets = ReportSheets(view);

#if KTR_WITH_QT
  // The page numbers are 1-based, so page n draws sheets[n - 1]; for example, page 3 draws
  // sheets[2]. The lambda borrows view and sheets, both of which live until WritePdf returns.
  const auto draw = [&view, &sheets](Dc& dc, int n) {
    DrawPrintedSheet(view, dc, sheets[static_cast<std::size_t>(n - 1)]);
  };
  const auto written = WritePdf(*pdf, 1, static_cast<int>(sheets.size()), draw);
  if (!written) return Fail(written.error().Describe());
  return kExitOk;
#else
  return FailWithoutPageOutput();
#endif
}

}  // namespace ktr::cli
