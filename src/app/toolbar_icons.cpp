/*
 * Draws the toolbar's command icons and the application icon with QPainter on transparent pixmaps.
 * ToolbarIcon picks a drawing helper by command id and draws it on a kToolbarIconSize square, in
 * pixel coordinates of that grid and in the shared ink, paper and accent colours. ApplicationIcon
 * draws one design on a 32-unit grid and scales it into 16, 32 and 48 pixel pixmaps, all gathered
 * in one QIcon.
 */
#include "app/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "app/command_table.h"

namespace ktr {
namespace {

// Colours shared by the drawings below, so the icons keep one ink, one paper and one accent.
const QColor kInk(40, 40, 40);
const QColor kPaper(255, 255, 255);
const QColor kAccent(30, 90, 170);

void DrawSheet(QPainter& p) {
  // A page with a folded corner.
  const QPolygon sheet({{3, 1}, {11, 1}, {14, 4}, {14, 15}, {3, 15}});
  p.setPen(kInk);
  p.setBrush(kPaper);
  p.drawPolygon(sheet);
  p.drawPolyline(QPolygon({{11, 1}, {11, 4}, {14, 4}}));
}

void DrawFolder(QPainter& p) {
  p.setPen(kInk);
  p.setBrush(QColor(240, 200, 90));
  p.drawPolygon(QPolygon({{1, 4}, {6, 4}, {7, 6}, {14, 6}, {14, 14}, {1, 14}}));
  p.setBrush(QColor(250, 220, 120));
  p.drawPolygon(QPolygon({{3, 8}, {16, 8}, {14, 14}, {1, 14}}));
}

void DrawDisk(QPainter& p) {
  p.setPen(kInk);
  p.setBrush(kAccent);
  p.drawRect(2, 2, 12, 12);
  p.setBrush(kPaper);
  p.drawRect(4, 2, 8, 5);
  p.setBrush(QColor(200, 200, 200));
  p.drawRect(5, 10, 6, 4);
}

// Draws a table with a shaded header band and a first column, and centres number in the body so
// the four table commands can be told apart.
void DrawTable(QPainter& p, int number) {
  p.setPen(kInk);
  p.setBrush(kPaper);
  p.drawRect(1, 1, 14, 14);
  p.fillRect(2, 2, 13, 3, QColor(190, 210, 240));
  p.drawLine(1, 5, 15, 5);
  p.drawLine(5, 5, 5, 15);
  QFont font;
  font.setPixelSize(10);
  font.setBold(true);
  p.setFont(font);
  p.setPen(kAccent);
  p.drawText(QRect(5, 5, 11, 11), Qt::AlignCenter, QString::number(number));
}

void DrawArrow(QPainter& p, bool left) {
  p.setPen(Qt::NoPen);
  p.setBrush(kAccent);
  QPolygon arrow({{2, 8}, {8, 2}, {8, 5}, {15, 5}, {15, 11}, {8, 11}, {8, 14}});
  if (!left) {
    // QTransform(-1, 0, 0, 1, 17, 0) maps x to 17 − x, so the left-pointing arrow turns to point
    // right: its tip (2, 8) lands at (15, 8).
    QTransform mirror(-1, 0, 0, 1, 17, 0);
    arrow = mirror.map(arrow);
  }
  p.drawPolygon(arrow);
}

void DrawPrinter(QPainter& p) {
  p.setPen(kInk);
  p.setBrush(kPaper);
  p.drawRect(4, 1, 8, 5);
  p.setBrush(QColor(170, 170, 170));
  p.drawRect(1, 6, 14, 6);
  p.setBrush(kPaper);
  p.drawRect(4, 10, 8, 5);
  p.fillRect(12, 8, 2, 1, QColor(40, 170, 60));
}

void DrawQuestion(QPainter& p) {
  p.setPen(kInk);
  p.setBrush(QColor(250, 250, 200));
  p.drawEllipse(1, 1, 14, 14);
  QFont font;
  font.setPixelSize(12);
  font.setBold(true);
  p.setFont(font);
  p.setPen(kAccent);
  p.drawText(QRect(1, 1, 15, 15), Qt::AlignCenter, QStringLiteral("?"));
}

}  // namespace

// Any command id not listed here leaves the pixmap fully transparent, so the result is an empty
// icon of the same size.
QIcon ToolbarIcon(int commandId) {
  QPixmap pixmap(kToolbarIconSize, kToolbarIconSize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  switch (commandId) {
    case cmd::kFileNew:
      DrawSheet(p);
      break;
    case cmd::kFileOpen:
      DrawFolder(p);
      break;
    case cmd::kFileSave:
      DrawDisk(p);
      break;
    case 32775:
      DrawTable(p, 1);
      break;
    case 32824:
      DrawTable(p, 2);
      break;
    case 32825:
      DrawTable(p, 3);
      break;
    case 32826:
      DrawTable(p, 4);
      break;
    case cmd::kPreviousPage:
      DrawArrow(p, true);
      break;
    case cmd::kNextPage:
      DrawArrow(p, false);
      break;
    case cmd::kPrint:
      DrawPrinter(p);
      break;
    case cmd::kAbout:
      DrawQuestion(p);
      break;
    default:
      break;
  }
  // The painter is ended before the pixmap goes into QIcon, so the drawing is complete when it is
  // copied.
  p.end();
  return QIcon(pixmap);
}

QIcon ApplicationIcon() {
  QIcon icon;
  for (int size : {16, 32, 48}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The design is laid out on a 32-unit grid; scaling by size / 32 draws it at 0.5, 1 and 1.5
    // times for the three pixmaps.
    p.scale(size / 32.0, size / 32.0);
    // A surveyor's stake on a measured grid: the "測点" of the product's name.
    p.setPen(QPen(kAccent, 1.5));
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(2, 2, 28, 28), 4, 4);
    p.setPen(QPen(QColor(190, 210, 240), 1));
    // Grid lines fall at 9, 16 and 23 in both directions, and the stake below stands on the middle
    // one at x = 16.
    for (int i = 9; i < 30; i += 7) {
      p.drawLine(QPointF(i, 4), QPointF(i, 28));
      p.drawLine(QPointF(4, i), QPointF(28, i));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 40));
    QPainterPath flag;
    flag.addPolygon(QPolygonF({{16, 6}, {25, 10}, {16, 14}}));
    p.drawPath(flag);
    p.setPen(QPen(kInk, 2));
    p.drawLine(QPointF(16, 6), QPointF(16, 26));
    p.drawEllipse(QPointF(16, 26), 3, 1.5);
    p.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace ktr
