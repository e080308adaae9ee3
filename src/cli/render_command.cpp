// render: one sheet of one page as a PDF or PNG file.
#include "cli/cli.h"
#include "view/page_model.h"
#include "view/report_sheets.h"
#include "view/report_view.h"

#if KTR_WITH_QT
#include "platform/qt/page_output.h"
#endif

namespace ktr::cli {
namespace {

// Printed whenever the arguments are misshapen: not exactly one FILE, no --page, or both or
// neither of --pdf and --png.
constexpr const char* kUsage =
    "使い方: ktr-report render FILE --page ID [--sheet N] (--pdf OUT | --png OUT [--dpi N]) "
    "[--old-layout]";

}  // namespace

// Takes every option before asking Args for a problem. It then checks the arguments in this order:
// shape, --dpi pairing, output versus input, page number, sheet number, and --dpi range. Only
// after that does it load the document, because the allowed sheet range depends on how many sheets
// the selected page has.
int RenderCommand(Args& args) {
  const bool oldLayout = args.TakeFlag("--old-layout");
  const auto pageText = args.TakeOption("--page");
  const auto sheetText = args.TakeOption("--sheet");
  const auto pdf = args.TakeOption("--pdf");
  const auto png = args.TakeOption("--png");
  const auto dpiText = args.TakeOption("--dpi");
  if (auto problem = args.Problem()) return Fail(*problem);
  // Comparing the two has_value results rejects both "both given" and "neither given", so exactly
  // one output kind gets through.
  if (args.Rest().size() != 1 || !pageText || pdf.has_value() == png.has_value()) {
    return Fail(kUsage);
  }
  if (dpiText && !png) return Fail("--dpi は --png と一緒に指定します");
  const std::string& file = args.Rest()[0];
  const std::string& out = pdf ? *pdf : *png;
  // Checked before anything is loaded, so the document being read is never overwritten by its own
  // rendering.
  if (IsSameFile(out, file)) return Fail(out + ": 出力先が読み込む文書そのものです");

  const auto page = ParseNumber(*pageText);
  if (!page || !HasPage(*page)) {
    return Fail(file + ": --page " + *pageText + " のページはありません");
  }
  // Without --sheet the sheet is 1. Here the value is only parsed; its range is checked after
  // loading, once the page's sheet count is known.
  const auto sheet = sheetText ? ParseNumber(*sheetText) : std::optional<int>(1);
  if (!sheet) return Fail(file + ": --sheet " + *sheetText + " は数ではありません");
  // The 150 default also applies to PDF output, where dpi is not passed on, but the 1 to 1200
  // check still runs.
  const auto dpi = dpiText ? ParseNumber(*dpiText) : std::optional<int>(150);
  if (!dpi || *dpi < 1 || *dpi > 1200) {
    return Fail(file + ": --dpi は 1 から 1200 までの数です");
  }

  auto record = LoadForCommand(file, oldLayout);
  if (!record) return kExitError;
  ReportView view;
  // The view holds the record's address. The record is declared first, so it outlives the view.
  view.SetRecord(&*record);
  view.SelectPage(*page);
  // For example, if the selected page has 3 sheets, --sheet 1 to 3 is accepted and --sheet 4 fails
  // with "このページは 3 枚です".
  const int sheetCount = static_cast<int>(CurrentPageSheets(view).size());
  if (*sheet < 1 || *sheet > sheetCount) {
    return Fail(file + ": --sheet " + *sheetText + " は範囲外です (このページは " +
                std::to_string(sheetCount) + " 枚です)");
  }

#if KTR_WITH_QT
  const auto draw = [&view](Dc& dc, int s) { view.OnDraw(dc, s); };
  // For PDF, first and last are both the chosen sheet, so exactly one page is written, drawn
  // through view.OnDraw with that sheet number.
  const auto written =
      pdf ? WritePdf(*pdf, *sheet, *sheet, draw) : WritePng(*png, *dpi, *sheet, true, draw);
  if (!written) return Fail(written.error().Describe());
  return kExitOk;
#else
  // Without Qt the arguments are still validated and the document loaded before this failure.
  return FailWithoutPageOutput();
#endif
}

}  // namespace ktr::cli
