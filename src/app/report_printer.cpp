#include "app/report_printer.h"

#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

#include "app/page_host.h"

namespace ktr {
namespace {

// Draws one page's sheets, starting on the painter's current printer page.
// The page tells how many sheets it has only once it has drawn its first.
bool PaintAllSheets(PageHost& pages, QPrinter& printer, QPainter& painter, bool firstOfJob) {
  for (int sheet = 1; sheet == 1 || sheet <= pages.SheetCount(); ++sheet) {
    if (!(firstOfJob && sheet == 1) && !printer.newPage()) return false;
    painter.resetTransform();
    pages.Paint(painter, printer.resolution(), /*printing=*/true, sheet);
  }
  return true;
}

}  // namespace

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
  const QFileInfo target(path);
  QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.ktr-pdf-XXXXXX"));
  if (!temporary.open()) {
    return QStringLiteral("%1: 書き込めません (%2)").arg(path, temporary.errorString());
  }
  temporary.close();

  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(temporary.fileName());
  printer.setCreator(QStringLiteral("経営事項審査"));
  PrepareA4Portrait(printer);

  QPainter painter;
  if (!painter.begin(&printer)) return QStringLiteral("%1: PDFを作成できません").arg(path);
  bool ok = true;
  if (wholeReport) {
    const int shown = pages.CurrentPage();
    bool first = true;
    for (int pageId : pages.PageSequence()) {
      pages.SelectPage(pageId);
      ok = ok && PaintAllSheets(pages, printer, painter, first);
      first = false;
    }
    pages.SelectPage(shown);
  } else {
    ok = PaintAllSheets(pages, printer, painter, true);
  }
  ok = painter.end() && ok;
  if (!ok) return QStringLiteral("%1: PDFを書き込めませんでした").arg(path);

  std::error_code error;
  std::filesystem::rename(temporary.fileName().toStdString(), path.toStdString(), error);
  if (error) {
    return QStringLiteral("%1: 書き込めません (%2)")
        .arg(path, QString::fromStdString(error.message()));
  }
  temporary.setAutoRemove(false);
  return std::nullopt;
}

}  // namespace ktr
