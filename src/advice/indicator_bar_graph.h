// The bar graph of page 3-5: for each indicator x1..x8 a green bar of its
// upper limit, a magenta one of the company's value and a yellow one of its
// lower limit, standing on a zero axis across the middle of a box, with a
// legend under the box.
#pragma once

#include <array>

#include "advice/advice_formats.h"
#include "platform/dc.h"
#include "report/layout_values.h"
#include "scoring/indicators.h"

namespace ktr {

// The value drawn at full bar length, per indicator.
inline constexpr std::array<double, kIndicatorCount> kBarScaleMaxima{6,   20, 70, 8.5,
                                                                     350, 70, 15, 100};

struct BarGraphBar {
  Colour colour;
  std::string_view legendUtf8;
};
inline constexpr std::array<BarGraphBar, 3> kBarGraphBars{{
    {kMarkerGreen, "上限値"},
    {kProposalColour, "我社値"},
    {kYellow, "下限値"},
}};

// Box of the graph: width 13u + 36c, height 20u, u = spacedCellHeight and
// c = adviceCharWidth.
int BarGraphWidth(const LayoutValues& v);
int BarGraphHeight(const LayoutValues& v);

// The signed length of a bar of value for indicator k (0-based): the scale
// maximum gives 8u.
int BarLength(const LayoutValues& v, int k, double value);

// Draws the graph with the box's top-left at (x, y); labelSize is the text
// size of the value labels. Returns the y below the legend.
struct Rules;
int PutIndicatorBarGraph(Dc& dc, const LayoutValues& v, int x, int y, const Rules& rules,
                         const std::array<double, kIndicatorCount>& indicators, int labelSize);

}  // namespace ktr
