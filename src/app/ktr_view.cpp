/*
 * Connects one document to a PageHost and shows it through CLogScrollView's scrolling.
 * Construction and OnUpdate point the PageHost at the document's record. Page commands move the
 * PageHost and return the view to the top. Entry commands and statement imports edit the record
 * and emit entryConfirmed when confirmed. Each paint fills the viewport white, draws the page in
 * scrolled coordinates, fits the scroll height to the page and emits pageStateChanged.
 */
#include "app/ktr_view.h"

#include <QKeyEvent>
#include <QPainter>

#include "app/command_table.h"
#include "app/ktr_doc.h"
#include "entry/entry_command.h"
#include "entry/entry_dialog.h"
#include "report/layout_values.h"
#include "view/report_view.h"

namespace ktr {
namespace {

// Packs a vertical code for OnScroll: the code in the high byte and kNoChange in the low one, e.g.
// Vertical(kTop) = (6 << 8) | 0xFF = 0x6FF.
constexpr unsigned Vertical(unsigned code) { return (code << 8) | CLogScrollView::kNoChange; }
// The mirror image: kNoChange in the high byte and the horizontal code in the low one, e.g.
// Horizontal(kBottom) = 0xFF07.
constexpr unsigned Horizontal(unsigned code) {
  return (unsigned{CLogScrollView::kNoChange} << 8) | code;
}

}  // namespace

CKTRView::CKTRView(CKTRDoc* document, QWidget* parent)
    : CLogScrollView(parent), document_(document) {
  setObjectName(QStringLiteral("reportView"));
  setFocusPolicy(Qt::StrongFocus);
  // paintEvent fills the whole viewport itself, so Qt need not clear it first.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setAutoFillBackground(false);
  pages_.SetRecord(&document_->record());
  // A starting range in twips, which the first paint corrects when the page is longer.
  SetLogScrollSizes(kLogicalWidth, kLogicalHeight);
}

void CKTRView::OnUpdate() {
  pages_.SetRecord(&document_->record());
  viewport()->update();
}

void CKTRView::ShowFromTop() {
  viewport()->update();
  OnScroll(Vertical(kTop));
  emit pageStateChanged();
}

bool CKTRView::OnPageCommand(int commandId) {
  if (commandId == cmd::kPreviousPage || commandId == cmd::kNextPage) {
    const bool moved = commandId == cmd::kPreviousPage ? pages_.GoPrevious() : pages_.GoNext();
    // The command counts as handled even when there is no page to move to; the view is redrawn and
    // scrolled only on a real move.
    if (moved) ShowFromTop();
    return true;
  }
  if (!pages_.OnPageCommand(commandId)) return false;
  ShowFromTop();  // even when the same page is chosen again
  return true;
}

void CKTRView::OnEntryCommand(int commandId) {
  // Only a confirmed entry is reported, so a cancelled dialog leaves the document unmodified.
  if (RunEntryCommand(commandId, document_->record(), this)) emit entryConfirmed();
}

void CKTRView::OnStatementImport(const QString& fileName, std::string bytes) {
  if (RunStatementImport(fileName, std::move(bytes), document_->record(), this,
                         [](EntryDialog& d) { return d.exec(); }))
    emit entryConfirmed();
}

void CKTRView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.fillRect(viewport()->rect(), Qt::white);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setTransform(ScrollOrigin());
  const QRect frame = window()->frameGeometry();
  // Passes the frame's right and bottom edges to the page model before drawing.
  pages_.SetMainWindowRect(frame.x() + frame.width(), frame.y() + frame.height());
  pages_.Paint(painter, ZoomedPixelsPerInch(), /*printing=*/false);
  painter.end();
  // A page longer than the usual sheet pair (page ２ with many proposals)
  // widens the scroll range so its end can be reached.
  const int height = pages_.view().ScreenScrollHeight();
  // Comparing first matters because SetLogScrollSizes requests another update; calling it on every
  // paint would keep scheduling paints.
  if (height != logTotalSize().height()) SetLogScrollSizes(kLogicalWidth, height);
  emit pageStateChanged();
}

void CKTRView::keyPressEvent(QKeyEvent* event) {
  // Page Down moves one line, Page Up a whole page step, as users of the
  // program have always known it.
  switch (event->key()) {
    case Qt::Key_PageUp:
      OnScroll(Vertical(kPageUp));
      break;
    case Qt::Key_PageDown:
      OnScroll(Vertical(kLineDown));
      break;
    case Qt::Key_End:
      OnScroll(Vertical(kBottom));
      OnScroll(Horizontal(kBottom));
      break;
    case Qt::Key_Home:
      OnScroll(Vertical(kTop));
      OnScroll(Horizontal(kTop));
      break;
    case Qt::Key_Left:
      OnScroll(Horizontal(kLineUp));
      break;
    case Qt::Key_Up:
      OnScroll(Vertical(kLineUp));
      break;
    case Qt::Key_Right:
      OnScroll(Horizontal(kLineDown));
      break;
    case Qt::Key_Down:
      OnScroll(Vertical(kLineDown));
      break;
    default:
      CLogScrollView::keyPressEvent(event);
      return;
  }
  // Only the keys handled above are accepted; every other key returns early to the base class.
  event->accept();
}

}  // namespace ktr
