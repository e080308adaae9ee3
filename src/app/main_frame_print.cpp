// The print side of the main window: print, preview, printer set-up,
// 印字調整 and PDF export of the active document's page.
#include <QDir>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStatusBar>

#include "app/command_table.h"
#include "app/ktr_view.h"
#include "app/main_frame.h"
#include "app/print_adjust_dialog.h"
#include "app/prompts.h"
#include "app/report_printer.h"
#include "platform/qt/qt_text.h"

namespace ktr {

QPrinter& CMainFrame::Printer() {
  // Made on first use: finding the printers takes time start-up need not spend.
  if (!printer_) {
    // High resolution, so sheets are drawn at the printer's own dots per inch rather than the
    // screen's.
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    PrepareA4Portrait(*printer_);
  }
  return *printer_;
}

void CMainFrame::OnPrintCommand(int commandId, CChildFrame* child) {
  // Page set-up needs no document, so it is handled before the child check.
  if (commandId == cmd::kPrintSetup) {
    QPageSetupDialog dialog(&Printer(), this);
    dialog.exec();
    return;
  }
  if (!child) return;
  CKTRView* view = child->view();
  PageHost& pages = view->pages();
  switch (commandId) {
    case cmd::kPrint: {
      QPrinter& printer = Printer();
      // PrepareA4Portrait runs again before each job, not only when the printer is first made.
      PrepareA4Portrait(printer);
      // The print queue and a printed PDF's title name the document.
      printer.setDocName(child->document().DisplayTitle());
      QPrintDialog dialog(&printer, this);
      // The range limits are the current page's sheets, and the range option is offered only when
      // there are at least two.
      dialog.setMinMax(1, pages.SheetCount());
      dialog.setFromTo(1, pages.SheetCount());
      dialog.setOption(QAbstractPrintDialog::PrintPageRange, pages.SheetCount() > 1);
      if (dialog.exec() != QDialog::Accepted) return;
      const std::vector<int> sheets = TakeChosenSheets(printer, pages.SheetCount());
      // An empty list means the chosen range held none of this page's sheets. The message gives
      // the sheet count so the user can pick again.
      if (sheets.empty()) {
        prompts_->Message(this, Prompts::Icon::Exclamation,
                          QStringLiteral("指定したページはこのページにありません（%1 枚です）。")
                              .arg(pages.SheetCount()));
      } else if (!PrintSheets(pages, printer, sheets)) {
        prompts_->Message(this, Prompts::Icon::Exclamation,
                          QStringLiteral("印刷できませんでした。"));
      } else {
        // The status line names the output file when printing to a file, and otherwise the
        // printer.
        statusBar()->showMessage(
            QStringLiteral("%1 を %2 へ送りました")
                .arg(child->document().DisplayTitle(), printer.outputFileName().isEmpty()
                                                           ? printer.printerName()
                                                           : printer.outputFileName()));
      }
      break;
    }
    case cmd::kPrintPreview: {
      QPrinter& printer = Printer();
      PrepareA4Portrait(printer);
      printer.setDocName(child->document().DisplayTitle());
      QPrintPreviewDialog dialog(&printer, this);
      dialog.setWindowTitle(QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ"));
      // The preview's own print button prints through here too, with the
      // range its print dialog chose.
      connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [&pages](QPrinter* p) {
        // pages is captured by reference. This is sound because the dialog runs modally inside
        // this case, so the lambda is not called after the case ends.
        PrintSheets(pages, *p, TakeChosenSheets(*p, pages.SheetCount()));
      });
      // Sized to nine tenths of the main window.
      dialog.resize(size() * 9 / 10);
      dialog.exec();
      // Preview drew through the same ReportView that the screen uses, and SheetCount follows the
      // latest drawing, so the screen is drawn again.
      view->viewport()->update();
      break;
    }
    case cmd::kPrintAdjust: {
      // Opens with the current adjustment in 0.1 mm and applies the new values only on OK; a
      // cancel leaves the page as it was.
      CPrintCharAdjustDlg dialog(pages.AdjustLeft(), pages.AdjustTop(), prompts_, this);
      if (dialog.exec() == QDialog::Accepted) {
        pages.SetPositionAdjustment(dialog.adjustLeft(), dialog.adjustTop());
        view->viewport()->update();  // shown at once rather than at the next repaint
      }
      break;
    }
    case cmd::kExportPagePdf:
    case cmd::kExportReportPdf: {
      const bool whole = commandId == cmd::kExportReportPdf;
      // Beside the document, where the user keeps that company's files.
      const CKTRDoc& document = child->document();
      // A document not yet saved suggests the home folder instead.
      const QString folder = document.HasPath()
                                 ? QFileInfo(PathToQString(document.path())).absolutePath()
                                 : QDir::homePath();
      const QString suggestion = QDir(folder).filePath(
          SuggestedPdfName(document.DisplayTitle(), pages.CurrentPage(), whole));
      const QString path = prompts_->SaveFileName(
          this, whole ? QStringLiteral("全ページPDF出力") : QStringLiteral("PDF出力"), suggestion,
          QStringLiteral("PDF (*.pdf)"));
      if (path.isEmpty()) return;
      // ExportPdf returns an error text on failure and an empty value on success.
      if (auto error = ExportPdf(pages, path, whole, document.DisplayTitle())) {
        prompts_->Message(this, Prompts::Icon::Exclamation,
                          QStringLiteral("PDFを出力できませんでした。\n%1").arg(*error));
      } else {
        statusBar()->showMessage(QStringLiteral("PDFを出力しました: %1").arg(path));
      }
      // Export also drew through the view's pages, so the screen is repainted, the same as after
      // preview.
      view->viewport()->update();
      break;
    }
    default:
      break;
  }
}

}  // namespace ktr
