// Device contexts without a device: RecordingDc keeps every primitive drawn
// so tests can check positions, sizes and texts; NullDc only measures.
// Both measure with fixed metrics: a double-byte character is 2 × size
// twips wide and high, a single-byte one half as wide.
#pragma once

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dc.h"

namespace ktr {

Extent FixedMetricsExtent(std::string_view cp932, int size);

struct Drawn {
  enum class Kind { Text, Polyline, Rectangle, Ellipse, Dib };
  Kind kind = Kind::Text;
  // Text: the cell's top-left; Polyline: its vertices; Rectangle, Ellipse:
  // (left, top), (right, bottom); Dib: (x, y), (x + width, y + height).
  std::vector<Point> points;
  std::string text;  // CP932, for Text
  Font font;
  Pen pen;
  Brush brush;
  Colour textColour = kBlack;
  Colour bkColour = kWhite;
  BkMode bkMode = BkMode::Opaque;

  Point at() const { return points.empty() ? Point{} : points.front(); }
};

class RecordingDc : public Dc {
 public:
  explicit RecordingDc(bool printing = false) : printing_(printing) {}

  bool IsPrinting() const override { return printing_; }
  void Polyline(std::span<const Point> points) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void StretchDib(const CDib& dib, int x, int y, int width, int height) override;

  const std::vector<Drawn>& items() const { return items_; }
  void Clear() { items_.clear(); }

  // The drawn texts only, in drawing order.
  std::vector<Drawn> Texts() const;
  // Every text item concatenated, for "is this text on the page" checks.
  std::string AllText() const;
  // The first text item equal to cp932, or nullptr.
  const Drawn* FindText(std::string_view cp932) const;

 protected:
  Extent MeasureShown(std::string_view cp932) override;
  void TextOutShown(int x, int y, std::string_view cp932) override;

 private:
  Drawn& Add(Drawn::Kind kind);

  bool printing_;
  std::vector<Drawn> items_;
};

class NullDc : public Dc {
 public:
  explicit NullDc(bool printing = false) : printing_(printing) {}

  bool IsPrinting() const override { return printing_; }
  void Polyline(std::span<const Point>) override {}
  void Rectangle(int, int, int, int) override {}
  void Ellipse(int, int, int, int) override {}
  void StretchDib(const CDib&, int, int, int, int) override {}

 protected:
  Extent MeasureShown(std::string_view cp932) override {
    return FixedMetricsExtent(cp932, font().size);
  }
  void TextOutShown(int, int, std::string_view) override {}

 private:
  bool printing_;
};

// Draws nothing and measures like NullDc, but keeps the lowest y anything
// drawn would reach: where a part of a page ends, before it is drawn.
class MeasuringDc : public NullDc {
 public:
  using NullDc::NullDc;

  void Polyline(std::span<const Point> points) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void StretchDib(const CDib& dib, int x, int y, int width, int height) override;

  // The lowest y reached; INT_MAX while nothing was drawn.
  int Lowest() const { return lowest_; }

 protected:
  void TextOutShown(int x, int y, std::string_view cp932) override;

 private:
  void Reach(int y) { lowest_ = std::min(lowest_, y); }

  int lowest_ = std::numeric_limits<int>::max();
};

}  // namespace ktr
