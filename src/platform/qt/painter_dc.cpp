#include "platform/qt/painter_dc.h"

#include <QImage>
#include <QPen>
#include <QPolygonF>
#include <QStringList>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "platform/dib.h"
#include "platform/qt/qt_text.h"

namespace ktr {
namespace {

constexpr double kTwipsPerInch = 1440.0;

QColor ToQColor(Colour c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

int Round(double v) {
  return static_cast<int>(std::clamp(std::lround(v), -2147483647L, 2147483647L));
}

}  // namespace

QFont FontForFace(int face, int size) {
  QFont f;
  switch (face) {
    case FaceMincho:
      f.setFamilies(QStringList{QStringLiteral("IPAMincho")});
      break;
    case FaceHeavyGothic:
      // Only the weight picks the Black face; its style name does not.
      f.setFamilies(QStringList{QStringLiteral("Noto Sans CJK JP")});
      f.setWeight(QFont::Black);
      break;
    default:
      f.setFamilies(QStringList{QStringLiteral("IPAGothic")});
      break;
  }
  // In logical units: a point size would be scaled once more by the mapping.
  f.setPixelSize(std::max(2 * std::clamp(size, 1, 100000), 1));
  return f;
}

PainterDc::PainterDc(QPainter& painter, double dpi, bool printing)
    : painter_(painter), printing_(printing), twipsPerPixel_(kTwipsPerInch / dpi) {
  painter_.setWorldTransform(QTransform::fromScale(dpi / kTwipsPerInch, -dpi / kTwipsPerInch),
                             true);
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

void PainterDc::UpdateFont() {
  if (font() == fontInUse_) return;
  fontInUse_ = font();
  qfont_ = FontForFace(fontInUse_.face, fontInUse_.size);
  metrics_.emplace(qfont_, painter_.device());
}

Extent PainterDc::MeasureShown(std::string_view cp932) {
  UpdateFont();
  return {Round(metrics_->horizontalAdvance(Cp932ToQString(cp932))), Round(metrics_->height())};
}

void PainterDc::TextOutShown(int x, int y, std::string_view cp932) {
  UpdateFont();
  const QString s = Cp932ToQString(cp932);
  painter_.save();
  // Under the y-up mapping glyphs would stand on their heads: flip back
  // around the cell's top-left and draw on the baseline below it.
  painter_.translate(x, y);
  painter_.scale(1, -1);
  if (bkMode() == BkMode::Opaque) {
    painter_.fillRect(QRectF(0, 0, metrics_->horizontalAdvance(s), metrics_->height()),
                      ToQColor(bkColour()));
  }
  painter_.setFont(qfont_);
  painter_.setPen(ToQColor(textColour()));
  painter_.drawText(QPointF(0, metrics_->ascent()), s);
  painter_.restore();
}

void PainterDc::UseSelectedPenAndBrush(bool fill) {
  QPen qpen(ToQColor(pen().colour));
  // A pen thinner than one device pixel still draws one, as on the printer
  // the pages were made for; otherwise a 1-twip rule vanishes on screen.
  const int width = pen().width < twipsPerPixel_ ? 0 : pen().width;  // 0: one device pixel
  qpen.setWidth(width);
  qpen.setCapStyle(Qt::RoundCap);
  qpen.setJoinStyle(Qt::RoundJoin);
  painter_.setPen(qpen);
  if (fill && !brush().hollow) {
    painter_.setBrush(ToQColor(brush().colour));
  } else {
    painter_.setBrush(Qt::NoBrush);
  }
}

void PainterDc::Polyline(std::span<const Point> points) {
  if (points.size() < 2) return;
  QPolygonF line;
  line.reserve(static_cast<qsizetype>(points.size()));
  for (const Point& p : points) line << QPointF(p.x, p.y);
  UseSelectedPenAndBrush(false);
  painter_.drawPolyline(line);
}

void PainterDc::Rectangle(int left, int top, int right, int bottom) {
  UseSelectedPenAndBrush(true);
  painter_.drawRect(QRectF(QPointF(left, top), QPointF(right, bottom)).normalized());
}

void PainterDc::Ellipse(int left, int top, int right, int bottom) {
  UseSelectedPenAndBrush(true);
  painter_.drawEllipse(QRectF(QPointF(left, top), QPointF(right, bottom)).normalized());
}

void PainterDc::StretchDib(const CDib& dib, int x, int y, int width, int height) {
  const Extent size = dib.GetDimensions();
  if (size.width == 0 || size.height == 0 || width == 0 || height == 0) return;
  QImage image(size.width, size.height, QImage::Format_RGB32);
  for (int row = 0; row < size.height; ++row) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
    for (int col = 0; col < size.width; ++col) {
      const Colour c = dib.PixelColour(col, row);
      line[col] = qRgb(RedOf(c), GreenOf(c), BlueOf(c));
    }
  }
  painter_.save();
  // Image rows run from (x, y) toward y + height; a negative height keeps
  // the picture upright under the y-up mapping.
  painter_.translate(x, y);
  painter_.scale(static_cast<double>(width) / size.width,
                 static_cast<double>(height) / size.height);
  painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter_.drawImage(QPointF(0, 0), image);
  painter_.restore();
}

}  // namespace ktr
