/*
 * Shows a fixed number of sheets drawn by one SheetDrawer in a scrollable window with print, PDF
 * and close buttons. The same drawer paints every target. SheetCanvas draws each exposed sheet on
 * screen at the widget's DPI, PrintOn draws every sheet onto a full-page A4 printer, and
 * WritePdfFile hands the drawer to WritePdf. The printer pointer is reused for every print, so
 * settings chosen in the print dialog carry over to the next print.
 */
#include "app/sheet_window.h"

#include <QHBoxLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/prompts.h"
#include "app/report_printer.h"
#include "platform/qt/painter_dc.h"
#include "platform/qt/qt_text.h"
#include "report/period_page.h"

namespace ktr {
namespace {

constexpr int kGap = 16;  // pixels around and between the sheets

class SheetCanvas : public QWidget {
 public:
  SheetCanvas(int sheetCount, const SheetDrawer* draw, QWidget* parent)
      : QWidget(parent), sheetCount_(sheetCount), draw_(draw) {
    setObjectName(QStringLiteral("sheetCanvas"));
    // Each paint fills its whole rectangle, so Qt does not need to clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Sheets are stacked vertically with kGap around and between them. With sheets 800 px tall, 3
    // sheets give 3 × 816 + 16 = 2464 px.
    resize(SheetSize().width() + 2 * kGap, sheetCount_ * (SheetSize().height() + kGap) + kGap);
    // The minimum size keeps the scroll area from shrinking the canvas, so the canvas scrolls
    // instead.
    setMinimumSize(size());
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Dark));
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QSize sheet = SheetSize();
    for (int n = 1; n <= sheetCount_; ++n) {
      const QPoint corner(kGap, kGap + (n - 1) * (sheet.height() + kGap));
      // Sheets outside the exposed rectangle are skipped. The second sheet's top edge lies at kGap
      // + sheet height + kGap.
      if (!event->rect().intersects(QRect(corner, sheet))) continue;
      painter.save();
      painter.translate(corner);
      painter.fillRect(QRect(QPoint(0, 0), sheet), Qt::white);
      // Screen drawing uses printing=false and the widget's DPI, unlike PrintOn, which uses the
      // printer's resolution.
      PainterDc dc(painter, Dpi(), /*printing=*/false);
      (*draw_)(dc, n);
      painter.restore();
    }
  }

 private:
  double Dpi() const { return logicalDpiX(); }
  QSize SheetSize() const {
    // Sheet sizes are in twips, 1440 per inch. At 96 DPI a sheet 14400 twips wide is 960 px wide.
    return QSize(static_cast<int>(kPeriodSheetWidth * Dpi() / 1440.0),
                 static_cast<int>(kPeriodSheetHeight * Dpi() / 1440.0));
  }

  int sheetCount_;
  const SheetDrawer* draw_;
};

}  // namespace

SheetWindow::SheetWindow(const QString& title, int sheetCount, SheetDrawer draw, Prompts* prompts,
                         QPrinter* printer, QWidget* parent)
    : QWidget(parent, Qt::Window),
      sheetCount_(sheetCount),
      draw_(std::move(draw)),
      prompts_(prompts),
      printer_(printer),
      scroll_(new QScrollArea(this)) {
  // Closing deletes the window, and with it the canvas and buttons it owns.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(title);
  auto* print = new QPushButton(QStringLiteral("印刷(&P)..."), this);
  print->setObjectName(QStringLiteral("printButton"));
  auto* pdf = new QPushButton(QStringLiteral("PDF出力..."), this);
  pdf->setObjectName(QStringLiteral("pdfButton"));
  auto* close = new QPushButton(QStringLiteral("閉じる"), this);
  connect(print, &QPushButton::clicked, this, &SheetWindow::OnPrint);
  connect(pdf, &QPushButton::clicked, this, &SheetWindow::OnPdf);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(print);
  buttons->addWidget(pdf);
  buttons->addStretch();
  buttons->addWidget(close);
  // The canvas keeps a pointer to draw_, which lives as long as this window, and the window owns
  // the canvas through the scroll area.
  scroll_->setWidget(new SheetCanvas(sheetCount_, &draw_, scroll_));
  scroll_->setAlignment(Qt::AlignHCenter);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(scroll_);
  // A sheet's width, and as much of its height as a 1024 x 768 screen leaves
  // room for with the window's frame.
  QSize size(880, 700);
  // On a small screen the size shrinks to the available area, less room for the frame.
  if (const QScreen* screen = this->screen()) {
    size = size.boundedTo(screen->availableGeometry().size() - QSize(24, 68));
  }
  resize(size);
}

std::optional<QString> SheetWindow::WritePdfFile(const QString& path) const {
  // Sheets 1…sheetCount are drawn by the same drawer as the screen.
  const auto written = WritePdf(PathFromQString(path), 1, sheetCount_, draw_);
  if (!written) return path + QStringLiteral(": ") + Utf8ToQString(written.error().reason);
  return std::nullopt;
}

bool SheetWindow::PrintOn(QPrinter& printer) const {
  PrepareA4Portrait(printer);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  for (int sheet = 1; sheet <= sheetCount_; ++sheet) {
    // newPage comes before every sheet but the first. A failed newPage abandons printing, and the
    // caller warns.
    if (sheet != 1 && !printer.newPage()) return false;
    painter.resetTransform();
    PainterDc dc(painter, printer.resolution(), /*printing=*/true);
    draw_(dc, sheet);
  }
  return painter.end();
}

void SheetWindow::OnPrint() {
  // The page is set before the dialog so the dialog shows A4 portrait, and PrintOn sets it again
  // after the user's changes.
  PrepareA4Portrait(*printer_);
  QPrintDialog dialog(printer_, this);
  if (dialog.exec() != QDialog::Accepted) return;
  if (!PrintOn(*printer_)) {
    prompts_->Message(this, Prompts::Icon::Exclamation, QStringLiteral("印刷できませんでした。"));
  }
}

void SheetWindow::OnPdf() {
  const QString path =
      prompts_->SaveFileName(this, QStringLiteral("PDF出力"),
                             windowTitle() + QStringLiteral(".pdf"), QStringLiteral("PDF (*.pdf)"));
  // An empty path means the save dialog was cancelled.
  if (path.isEmpty()) return;
  if (auto error = WritePdfFile(path)) {
    prompts_->Message(this, Prompts::Icon::Exclamation, *error);
  }
}

}  // namespace ktr
