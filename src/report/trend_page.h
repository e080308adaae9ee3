// 推移: the best P of every work type over the periods as a line chart,
// with Y, X2 and W and the table of values below it.
#pragma once

#include "platform/dc.h"
#include "scoring/score_trend.h"

namespace ktr {

// Where the chart's plot area lies on the sheet (twips, y upward).
struct TrendChartArea {
  int left, top, right, bottom;
};

// The P range the vertical axis shows and the step of its ticks.
struct TrendAxis {
  std::int32_t low, high, step;
};
TrendAxis TrendAxisFor(const ScoreTrend& trend);

// Whether the periods name more than one company.
bool HasOtherCompanies(const ScoreTrend& trend);

// The plot area when the sheet's heading takes up to headBottom.
TrendChartArea TrendChartAreaBelow(int headBottom);

void DrawTrendSheet(Dc& dc, const ScoreTrend& trend);

}  // namespace ktr
