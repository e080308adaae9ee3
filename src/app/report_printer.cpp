#include "app/report_printer.h"

#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include "app/page_host.h"
#include "platform/qt/page_output.h"
#include "platform/qt/qt_text.h"
#include "view/report_sheets.h"

namespace ktr {

void PrepareA4Portrait(QPrinter& printer) {
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setFullPage(true);
}

bool PrintSheets(PageHost& pages, QPrinter& printer, int first, int last) {
  PrepareA4Portrait(printer);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  for (int sheet = first; sheet <= last; ++sheet) {
    if (sheet != first && !printer.newPage()) return false;
    painter.resetTransform();
    pages.Paint(painter, printer.resolution(), /*printing=*/true, sheet);
  }
  return painter.end();
}

std::optional<QString> ExportPdf(PageHost& pages, const QString& path, bool wholeReport) {
  ReportView& view = pages.view();
  const int shown = view.CurrentPage();
  const std::vector<PrintedSheet> sheets =
      wholeReport ? ReportSheets(view) : CurrentPageSheets(view);
  const auto written = WritePdf(
      PathFromQString(path), 1, static_cast<int>(sheets.size()),
      [&](Dc& dc, int n) { DrawPrintedSheet(view, dc, sheets[static_cast<std::size_t>(n - 1)]); });
  view.SelectPage(shown);
  if (!written) return path + QStringLiteral(": ") + Utf8ToQString(written.error().reason);
  return std::nullopt;
}

}  // namespace ktr
