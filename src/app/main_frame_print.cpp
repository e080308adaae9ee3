// The print side of the main window: print, preview, printer set-up,
// 印字調整 and PDF export of the active document's page.
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "app/command_table.h"
#include "app/ktr_view.h"
#include "app/main_frame.h"
#include "app/print_adjust_dialog.h"
#include "app/prompts.h"
#include "app/report_printer.h"

namespace ktr {

QPrinter& CMainFrame::Printer() {
  // Made on first use: finding the printers takes time start-up need not spend.
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    PrepareA4Portrait(*printer_);
  }
  return *printer_;
}

void CMainFrame::OnPrintCommand(int commandId, CChildFrame* child) {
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
      PrepareA4Portrait(printer);
      QPrintDialog dialog(&printer, this);
      dialog.setMinMax(1, pages.SheetCount());
      dialog.setFromTo(1, pages.SheetCount());
      dialog.setOption(QAbstractPrintDialog::PrintPageRange, pages.SheetCount() > 1);
      if (dialog.exec() != QDialog::Accepted) return;
      int first = 1;
      int last = pages.SheetCount();
      if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = printer.fromPage();
        last = std::min(printer.toPage(), last);
      }
      if (!PrintSheets(pages, printer, first, last)) {
        prompts_->Message(this, Prompts::Icon::Exclamation,
                          QStringLiteral("印刷できませんでした。"));
      }
      break;
    }
    case cmd::kPrintPreview: {
      QPrinter& printer = Printer();
      PrepareA4Portrait(printer);
      QPrintPreviewDialog dialog(&printer, this);
      dialog.setWindowTitle(QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ"));
      connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
              [&pages](QPrinter* p) { PrintSheets(pages, *p, 1, pages.SheetCount()); });
      dialog.resize(size() * 9 / 10);
      dialog.exec();
      view->viewport()->update();
      break;
    }
    case cmd::kPrintAdjust: {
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
      QString suggestion = child->document().DisplayTitle();
      suggestion = QFileInfo(suggestion).completeBaseName() + QStringLiteral(".pdf");
      const QString path = prompts_->SaveFileName(
          this, whole ? QStringLiteral("全ページPDF出力") : QStringLiteral("PDF出力"), suggestion,
          QStringLiteral("PDF (*.pdf)"));
      if (path.isEmpty()) return;
      if (auto error = ExportPdf(pages, path, whole)) {
        prompts_->Message(this, Prompts::Icon::Exclamation, *error);
      }
      view->viewport()->update();
      break;
    }
    default:
      break;
  }
}

}  // namespace ktr
