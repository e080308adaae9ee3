/*
 * Prints report pages through PageHost and exports them to PDF. PrintSheets paints chosen sheets
 * onto a QPrinter forced to full-page A4 portrait. TakeChosenSheets turns the page choice left on
 * the printer into a sheet list and then clears that choice, so it has to run before the printer
 * is used for those sheets. ExportPdf writes the current page or the whole report to a file, and
 * SuggestedPdfName builds a default file name from the document name and the page shown.
 */
#include "app/report_printer.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPrintEngine>
#include <QPrinter>
#include <QStringList>
#include <algorithm>

#include "app/page_host.h"
#include "platform/qt/page_output.h"
#include "platform/qt/qt_text.h"
#include "view/page_model.h"
#include "view/report_sheets.h"

namespace ktr {

void PrepareA4Portrait(QPrinter& printer) {
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
  // Full page puts the origin at the paper's corner rather than inside the printable margins.
  printer.setFullPage(true);
}

bool PrintSheets(PageHost& pages, QPrinter& printer, int first, int last) {
  std::vector<int> sheets;
  // When first > last the list is empty, and the printer is still opened and closed with no page
  // drawn.
  for (int sheet = first; sheet <= last; ++sheet) sheets.push_back(sheet);
  return PrintSheets(pages, printer, sheets);
}

bool PrintSheets(PageHost& pages, QPrinter& printer, const std::vector<int>& sheets) {
  PrepareA4Portrait(printer);
  // A printer that makes copies repeats the job itself, so one pass is drawn. Otherwise copyCount
  // passes are drawn, at least one; for example, 3 copies of sheets {1,2} draw 1,2,1,2,1,2.
  const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  bool first = true;
  for (int copy = 0; copy < copies; ++copy) {
    for (const int sheet : sheets) {
      // Every page except the very first, across all copies, starts with newPage. A failed newPage
      // abandons the job.
      if (!first && !printer.newPage()) return false;
      first = false;
      // Each sheet starts from an untransformed painter, so one sheet's mapping does not carry
      // into the next.
      painter.resetTransform();
      pages.Paint(painter, printer.resolution(), /*printing=*/true, sheet);
    }
  }
  return painter.end();
}

namespace {

// The print engine's list of print-service options (name, value, name,
// value …); Qt keeps it under this key of its CUPS support.
const auto kPrintServiceOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// "2", "1-2", "1,3-4" as the print service reads page-ranges.
std::vector<int> SheetsInRanges(const QString& ranges, int sheetCount) {
  // The flags are indexed by sheet number from 1. A sheet chosen twice, as in "1-3,2", is
  // therefore listed once, and the result is in ascending order.
  std::vector<bool> chosen(static_cast<std::size_t>(sheetCount) + 1, false);
  for (const QString& part : ranges.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    const QStringList ends = part.split(QLatin1Char('-'));
    bool fromOk = false;
    bool toOk = false;
    const int from = ends.value(0).trimmed().toInt(&fromOk);
    const int to = ends.size() > 1 ? ends.value(1).trimmed().toInt(&toOk) : from;
    // Unparsable parts are skipped: "x", "2-" and a leading "-" as in "-2" all fail to parse.
    if (!fromOk || (ends.size() > 1 && !toOk)) continue;
    // Ends are clamped to 1…sheetCount, and a reversed range like "4-2" selects nothing.
    for (int sheet = std::max(1, from); sheet <= std::min(to, sheetCount); ++sheet) {
      chosen[static_cast<std::size_t>(sheet)] = true;
    }
  }
  std::vector<int> sheets;
  for (int sheet = 1; sheet <= sheetCount; ++sheet) {
    if (chosen[static_cast<std::size_t>(sheet)]) sheets.push_back(sheet);
  }
  return sheets;
}

}  // namespace

std::vector<int> TakeChosenSheets(QPrinter& printer, int sheetCount) {
  std::vector<int> sheets;
  bool ranged = false;
  // A fromPage of 0 means no range was entered in the dialog.
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    ranged = true;
    // The upper end is clamped, and if fromPage exceeds sheetCount the list stays empty.
    for (int sheet = printer.fromPage(); sheet <= std::min(printer.toPage(), sheetCount); ++sheet) {
      sheets.push_back(sheet);
    }
  }
  QStringList options = printer.printEngine()->property(kPrintServiceOptions).toStringList();
  // Options come as name, value pairs. The index moves on by two unless a pair was removed, and a
  // trailing unpaired name is left alone.
  for (qsizetype i = 0; i + 1 < options.size();) {
    if (options[i] == QLatin1String("page-ranges")) {
      // A range already taken from the printer wins, and the page-ranges option is then only
      // removed.
      if (!ranged) sheets = SheetsInRanges(options[i + 1], sheetCount);
      ranged = true;
      options.remove(i, 2);
    } else {
      i += 2;
    }
  }
  // The options are written back without page-ranges and the range is reset to all pages, so the
  // job itself no longer selects pages.
  printer.printEngine()->setProperty(kPrintServiceOptions, options);
  printer.setPrintRange(QPrinter::AllPages);
  printer.setFromTo(0, 0);
  if (!ranged) {
    // No range anywhere means every sheet.
    for (int sheet = 1; sheet <= sheetCount; ++sheet) sheets.push_back(sheet);
  }
  return sheets;
}

namespace {

// The page as the menus name it, short enough for a file name: 表１, 内訳,
// ２, ３－１ … ３－５, ４－１－１ ….
QString PageNameForFile(int pageId) {
  // Table pages get a full-width digit: page 1 gives 表１, because U+FF10 is the full-width zero.
  if (IsTablePage(pageId)) return QStringLiteral("表") + QChar(0xFF10 + pageId);
  if (pageId == kPageBreakdown) return QStringLiteral("内訳");
  if (pageId == kPageIntro) return QStringLiteral("はじめに");
  for (const PageCommand& c : kPageCommands) {
    if (c.pageId != pageId) continue;
    // A menu text of the form "３．１．title" splits into three parts, and dropping the last and
    // joining the rest gives "３－１".
    QStringList parts = Utf8ToQString(c.menuTextUtf8).split(QStringLiteral("．"));
    parts.removeLast();  // the title after the numbering
    return parts.join(QStringLiteral("－"));
  }
  // Pages not found in the menu list fall back to their number.
  return QStringLiteral("ページ%1").arg(pageId);
}

}  // namespace

QString SuggestedPdfName(const QString& documentName, int pageId, bool wholeReport) {
  // completeBaseName drops only the last extension, so "a.b.ktr" gives "a.b".
  const QString base = QFileInfo(documentName).completeBaseName();
  const QString page = wholeReport ? QStringLiteral("全ページ") : PageNameForFile(pageId);
  return base + QLatin1Char('_') + page + QStringLiteral(".pdf");
}

std::optional<QString> ExportPdf(PageHost& pages, const QString& path, bool wholeReport,
                                 const QString& documentName) {
  ReportView& view = pages.view();
  const int shown = view.CurrentPage();
  const std::vector<PrintedSheet> sheets =
      wholeReport ? ReportSheets(view) : CurrentPageSheets(view);
  // WritePdf numbers sheets from 1, hence n - 1 into the vector.
  const auto written = WritePdf(
      PathFromQString(path), 1, static_cast<int>(sheets.size()),
      [&](Dc& dc, int n) { DrawPrintedSheet(view, dc, sheets[static_cast<std::size_t>(n - 1)]); },
      documentName.toStdString());
  // The page shown before export is selected again, whether or not the write succeeded.
  view.SelectPage(shown);
  // The message names the file and the writer's reason.
  if (!written) return path + QStringLiteral(": ") + Utf8ToQString(written.error().reason);
  return std::nullopt;
}

}  // namespace ktr
