// The Dc over a QPainter: screen, printer, PDF and image alike. Twips are
// mapped to the device by its resolution with y flipped, and the three faces
// to the installed Japanese fonts.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>
#include <optional>

#include "platform/dc.h"

namespace ktr {

// The family and weight a face index is drawn in.
QFont FontForFace(int face, int size);

class PainterDc : public Dc {
 public:
  // painter draws on a device with dpi pixels per inch whose (0, 0) is the
  // page's top-left corner; the twips mapping is added to its transform.
  PainterDc(QPainter& painter, double dpi, bool printing);

  bool IsPrinting() const override { return printing_; }
  void Polyline(std::span<const Point> points) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void StretchDib(const CDib& dib, int x, int y, int width, int height) override;

 protected:
  Extent MeasureShown(std::string_view cp932) override;
  void TextOutShown(int x, int y, std::string_view cp932) override;

 private:
  void UpdateFont();
  void UseSelectedPenAndBrush(bool fill);

  QPainter& painter_;
  bool printing_;
  double twipsPerPixel_;
  Font fontInUse_{-1, -1};
  QFont qfont_;
  std::optional<QFontMetricsF> metrics_;
};

}  // namespace ktr
