/*
 * Provides measuring and recording without a device. Fixed metrics stand in for fonts, RecordingDc
 * logs every primitive together with the drawing state in force at that moment, and MeasuringDc
 * keeps only the lowest y reached. The RecordingDc queries scan the log in drawing order.
 */
#include "platform/recording_dc.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/cp932.h"

namespace ktr {

// Width is summed in 64 bits and capped at INT_MAX, and a negative size counts as zero. Example:
// size 50 with one double-byte character and one single-byte character gives 100 + 50 = 150 wide
// and 100 high.
Extent FixedMetricsExtent(std::string_view cp932, int size) {
  const std::int64_t half = std::max(size, 0);
  std::int64_t width = 0;
  for (std::size_t i = 0; i < cp932.size();) {
    const std::size_t n = Cp932CharLength(cp932, i);
    width += n == 2 ? 2 * half : half;
    i += n;
  }
  constexpr std::int64_t kMax = std::numeric_limits<int>::max();
  return {static_cast<int>(std::min(width, kMax)), static_cast<int>(std::min(2 * half, kMax))};
}

// Each item copies the font, pen, brush, colours and background mode current at the call. Set
// calls made later leave earlier items as they were.
Drawn& RecordingDc::Add(Drawn::Kind kind) {
  Drawn& d = items_.emplace_back();
  d.kind = kind;
  d.font = font();
  d.pen = pen();
  d.brush = brush();
  d.textColour = textColour();
  d.bkColour = bkColour();
  d.bkMode = bkMode();
  return d;
}

Extent RecordingDc::MeasureShown(std::string_view cp932) {
  return FixedMetricsExtent(cp932, font().size);
}

void RecordingDc::TextOutShown(int x, int y, std::string_view cp932) {
  Drawn& d = Add(Drawn::Kind::Text);
  d.points = {{x, y}};
  d.text = cp932;
}

void RecordingDc::Polyline(std::span<const Point> points) {
  Add(Drawn::Kind::Polyline).points.assign(points.begin(), points.end());
}

void RecordingDc::Rectangle(int left, int top, int right, int bottom) {
  Add(Drawn::Kind::Rectangle).points = {{left, top}, {right, bottom}};
}

void RecordingDc::Ellipse(int left, int top, int right, int bottom) {
  Add(Drawn::Kind::Ellipse).points = {{left, top}, {right, bottom}};
}

// The far corner is clamped to the int range, so a huge width or height cannot overflow. The
// bitmap itself is not kept.
void RecordingDc::StretchDib(const CDib&, int x, int y, int width, int height) {
  const auto far = [](int a, int b) {
    return static_cast<int>(std::clamp<std::int64_t>(
        std::int64_t{a} + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  };
  Add(Drawn::Kind::Dib).points = {{x, y}, {far(x, width), far(y, height)}};
}

std::vector<Drawn> RecordingDc::Texts() const {
  std::vector<Drawn> out;
  for (const Drawn& d : items_) {
    if (d.kind == Drawn::Kind::Text) out.push_back(d);
  }
  return out;
}

std::string RecordingDc::AllText() const {
  std::string out;
  for (const Drawn& d : items_) {
    if (d.kind == Drawn::Kind::Text) out += d.text;
  }
  return out;
}

const Drawn* RecordingDc::FindText(std::string_view cp932) const {
  for (const Drawn& d : items_) {
    if (d.kind == Drawn::Kind::Text && d.text == cp932) return &d;
  }
  return nullptr;
}

// y is the cell's top and y grows upward, so the text's foot lies at y minus its fixed-metrics
// height.
void MeasuringDc::TextOutShown(int, int y, std::string_view cp932) {
  Reach(y - MeasureShown(cp932).height);
}

void MeasuringDc::Polyline(std::span<const Point> points) {
  for (const Point& p : points) Reach(p.y);
}

void MeasuringDc::Rectangle(int, int top, int, int bottom) { Reach(std::min(top, bottom)); }

void MeasuringDc::Ellipse(int, int top, int, int bottom) { Reach(std::min(top, bottom)); }

// A negative height puts the picture below y, so the lower of y and y + height counts.
void MeasuringDc::StretchDib(const CDib&, int, int y, int, int height) {
  Reach(std::min(y, y + height));
}

}  // namespace ktr
