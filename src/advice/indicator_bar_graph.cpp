/*
 * Draws the indicator bar graph. Each indicator gets a group of three bars drawn from a horizontal
 * axis across the middle of a box: its upper limit, the company's value rounded to a tenth, and
 * its lower limit. Each bar carries its value label just beyond its end, and the group's name runs
 * along the foot of the box. A row of legend swatches follows below the box. LabelSpan places
 * every label and Clear then moves only the middle one off the limits' labels. Y grows upward
 * here: the box spans y - height to y, and the legend lies under y - height.
 */
#include "advice/indicator_bar_graph.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "data/number_text.h"
#include "platform/cp932.h"
#include "report/draw_toolkit.h"
#include "scoring/rules.h"

namespace ktr {
namespace {

// One bar per entry of kBarGraphBars, in its order: upper limit, company value, lower limit.
constexpr int kBarsPerGroup = 3;
// Space between a bar's end and its label, and between the box's foot and the group name.
constexpr int kLabelGap = 20;

// The vertical extent [bottom, top] a value label takes.
struct Span {
  int bottom;
  int top;
  // Strict comparisons, so spans that only touch, e.g. {0, 10} and {10, 20}, do not overlap.
  bool Overlaps(const Span& o) const { return bottom < o.top && o.bottom < top; }
};

// A label just beyond the bar's end, on the side the bar points to.
Span LabelSpan(int axis, int length, int height) {
  // A zero-length bar counts as upward, so its label sits above the axis.
  if (length >= 0) {
    // Example: axis 1000, length 300, height 100 gives {1320, 1420}; length -300 gives top 680 and
    // {580, 680}.
    const int bottom = axis + length + kLabelGap;
    return {bottom, bottom + height};
  }
  const int top = axis + length - kLabelGap;
  return {top - height, top};
}

// Moves span away from the axis, a label height at a time, until it
// clears the others.
Span Clear(Span span, bool upward, const Span& a, const Span& b) {
  const int height = span.top - span.bottom;
  // At most two label-height steps; the span after them is returned whether or not it still
  // overlaps.
  for (int i = 0; i < 2 && (span.Overlaps(a) || span.Overlaps(b)); ++i) {
    // Away from the axis: up for bars of zero or more, down for negative ones.
    const int shift = upward ? height : -height;
    span = {span.bottom + shift, span.top + shift};
  }
  return span;
}

// Measures with the same face and size PutText will use, restoring the previous font so the
// caller's selection is untouched.
void PutCentred(Dc& dc, std::string_view text, int centreX, int top, int size) {
  const Font previous = dc.SelectFont({FaceGothic, size});
  const int width = dc.MeasureText(text).width;
  dc.SelectFont(previous);
  PutText(dc, text, size, centreX - width / 2, top, FaceGothic, TextMode::Draw);
}

// std::round halves away from zero: 2.25 gives 22.5, then 23, then 2.3; 3.14 gives 3.1.
double RoundedToTenth(double value) { return std::round(value * 10.0) / 10.0; }

}  // namespace

int BarGraphWidth(const LayoutValues& v) {
  return 13 * v.spacedCellHeight + 36 * v.adviceCharWidth;
}

int BarGraphHeight(const LayoutValues& v) { return 20 * v.spacedCellHeight; }

int BarLength(const LayoutValues& v, int k, double value) {
  // The scale maximum maps to 8u: with u = 100 and maximum 20, value 10 gives 400 and value -10
  // gives -400.
  const double scale = 8.0 * v.spacedCellHeight / kBarScaleMaxima[static_cast<std::size_t>(k)];
  return static_cast<int>(std::lround(value * scale));
}

int PutIndicatorBarGraph(Dc& dc, const LayoutValues& v, int x, int y, const Rules& rules,
                         const std::array<double, kIndicatorCount>& indicators, int labelSize) {
  const int u = v.spacedCellHeight;
  const int c = v.adviceCharWidth;
  const int height = BarGraphHeight(v);
  // The axis halves the 20u box, leaving 2u on each side beyond a full 8u bar for its label.
  const int axis = y - height / 2;
  DrawBox(dc, x, y - height, BarGraphWidth(v), height, 0, kBlack);
  DrawHLine(dc, x, axis, BarGraphWidth(v), v.mediumPen);

  // Sets dc.charCellHeight for labelSize, which is read next as the label height.
  MeasureCell(dc, labelSize);
  const int labelHeight = dc.charCellHeight;
  // The previous text colour is kept to be restored before returning.
  const Colour textColour = dc.SetTextColour(kBlack);
  for (int k = 0; k < kIndicatorCount; ++k) {
    const auto i = static_cast<std::size_t>(k);
    // Only the company's value is rounded, so its bar matches its one-decimal label; the limits
    // are drawn as given.
    const std::array<double, kBarsPerGroup> values{
        rules.indicatorUpper[i], RoundedToTenth(indicators[i]), rules.indicatorLower[i]};
    // Each group takes u of gap plus three bar widths: with u = 100 and c = 30, group 2 starts at
    // x + 480.
    const int groupLeft = x + u + k * (u + kBarsPerGroup * c);
    std::array<int, kBarsPerGroup> lengths{};
    std::array<Span, kBarsPerGroup> labels{};
    for (std::size_t b = 0; b < kBarsPerGroup; ++b) {
      lengths[b] = BarLength(v, k, values[b]);
      labels[b] = LabelSpan(axis, lengths[b], labelHeight);
    }
    // The company's label, between the two limits, gives way to theirs.
    labels[1] = Clear(labels[1], lengths[1] >= 0, labels[0], labels[2]);
    for (std::size_t b = 0; b < kBarsPerGroup; ++b) {
      const int left = groupLeft + static_cast<int>(b) * c;
      const int end = axis + lengths[b];
      // Top is the larger y, so a negative bar fills from its end up to the axis.
      FillRect(dc, left, std::max(axis, end), left + c, std::min(axis, end),
               kBarGraphBars[b].colour);
      PutCentred(dc, FixedPoint(values[b], 1), left + c / 2, labels[b].top, labelSize);
    }
    // "X" and the 1-based index, X1 to X8, fit the eight bytes.
    char name[8];
    std::snprintf(name, sizeof name, "X%d", k + 1);
    // Along the foot of the box, under the group: next to the axis a name
    // would sit on the bars of both limits.
    PutCentred(dc, EvenLength(name), groupLeft + kBarsPerGroup * c / 2,
               y - height + labelHeight + kLabelGap, labelSize);
  }

  // The legend's top is one u below the foot of the box.
  const int legendTop = y - height - u;
  // Legend text is four thirds of the label size, truncated: 90 gives 120, 100 gives 133.
  MeasureCell(dc, labelSize * 4 / 3);
  const int legendText = dc.charCellHeight;
  for (std::size_t b = 0; b < kBarsPerGroup; ++b) {
    // Swatches stand 8c apart, each 2c wide with its text half a c after it.
    const int left = x + u + static_cast<int>(b) * 8 * c;
    FillRectOutlined(dc, left, legendTop, left + 2 * c, legendTop - legendText, 0,
                     kBarGraphBars[b].colour);
    DrawBox(dc, left, legendTop - legendText, 2 * c, legendText, 0, kBlack);
    PutText(dc, Sjis(kBarGraphBars[b].legendUtf8), labelSize * 4 / 3, left + 2 * c + c / 2,
            legendTop, FaceGothic, TextMode::Draw);
  }
  dc.SetTextColour(textColour);
  // The y under the legend row, for the caller to continue below.
  return legendTop - legendText;
}

}  // namespace ktr
