/*
 * Draws one sheet that traces scores across the periods of a ScoreTrend: a chart of the best P of
 * each work type, a chart of Y, X2 and W, a table of the same figures, and a list of the documents
 * left out. DrawTrendSheet works down the page with y falling, and each part starts below the
 * previous part's bottom. For each chart, AxisFor turns the series into an axis, DrawAxes lays the
 * grid and period labels, and DrawSeries plots the points, so the two charts are scaled
 * independently. Periods sit in equal slots across a chart, and a missing value breaks a series'
 * line.
 */
#include "report/trend_page.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "report/draw_toolkit.h"
#include "report/period_page.h"

namespace ktr {
namespace {

constexpr int r = kPeriodRowStep;
constexpr int kScoreChartHeight = 4200;
constexpr int kPartChartHeight = 2200;
constexpr int kChartGap = 900;  // room for the period labels under a chart
// The chart starts 900 in from the sheet's left edge, leaving room for the value labels
// right-aligned 80 left of the axis and for the title 200 left of it.
constexpr int kChartLeft = kPeriodLeft + 900;
constexpr int kChartRight = 9000;
constexpr int kLegendX = kChartRight + 250;
constexpr int kMarker = 90;
constexpr int kLabelSize = 60;
constexpr int kTableLabelWidth = 2700;

// Series take these colours in turn; after eight the colours repeat, and DrawMarker switches the
// marker shape so that series sharing a colour stay apart.
constexpr std::array<Colour, 8> kSeriesColours{
    Rgb(0, 70, 200),   Rgb(210, 40, 40), Rgb(0, 150, 60),  Rgb(220, 130, 0),
    Rgb(130, 50, 170), Rgb(0, 150, 170), Rgb(120, 90, 40), Rgb(90, 90, 90)};
constexpr Colour kGridColour = Rgb(200, 200, 200);

// One line of a chart: a value per period, or none where the period lacks it.
struct Series {
  std::string label;  // CP932
  std::vector<std::optional<std::int32_t>> values;
};

const std::string& J(std::string_view utf8) { return Sjis(utf8); }

Colour SeriesColour(std::size_t series) { return kSeriesColours[series % kSeriesColours.size()]; }

// Names may be file paths in any encoding the file system allows.
std::string ShownName(const std::string& utf8) {
  auto cp932 = Utf8ToCp932(utf8);
  if (cp932) return *cp932;
  std::string ascii;
  // When the name cannot be converted, each byte of 0x80 or above becomes '?', so one three-byte
  // UTF-8 character shows as three question marks.
  for (char c : utf8) ascii += static_cast<unsigned char>(c) < 0x80 ? c : '?';
  return ascii;
}

// One series per work type in trend.workTypes, with a value for each period; a period in which the
// work type was not entered gives an empty value, which breaks the line.
std::vector<Series> BestPSeries(const ScoreTrend& trend) {
  std::vector<Series> series;
  for (int slot : trend.workTypes) {
    Series s{Sjis(ScoredWorkType(slot).tableLabel), {}};
    const auto k = static_cast<std::size_t>(slot);
    for (const TrendPeriod& p : trend.periods) {
      s.values.push_back(p.entered[k] ? std::optional<std::int32_t>(p.bestP[k]) : std::nullopt);
    }
    series.push_back(std::move(s));
  }
  return series;
}

std::vector<Series> PartSeries(const ScoreTrend& trend) {
  using Field = std::int32_t TrendPeriod::*;
  const std::pair<const char*, Field> parts[] = {
      {"Ｙ", &TrendPeriod::y},
      {"Ｘ２（基準決算）", &TrendPeriod::x2BaseDate},
      {"Ｗ（２年）", &TrendPeriod::wTwoYear},
  };
  // Unlike BestPSeries, every period gives a value here, so these three lines are never broken.
  std::vector<Series> series;
  for (const auto& [label, field] : parts) {
    Series s{J(label), {}};
    for (const TrendPeriod& p : trend.periods) s.values.push_back(p.*field);
    series.push_back(std::move(s));
  }
  return series;
}

TrendAxis AxisFor(const std::vector<Series>& series) {
  std::int32_t low = std::numeric_limits<std::int32_t>::max();
  std::int32_t high = std::numeric_limits<std::int32_t>::min();
  for (const Series& s : series) {
    for (const auto& v : s.values) {
      if (!v) continue;
      low = std::min(low, *v);
      high = std::max(high, *v);
    }
  }
  // No values at all (no periods, or no entered work type) give a fixed axis from 0 to 1000 in
  // steps of 200.
  if (low > high) return {0, 1000, 200};
  // Far beyond any real score: only a hostile record gets here, and its
  // points stay on the chart's edge.
  constexpr std::int32_t kFarthest = 1'000'000;
  low = std::clamp(low, -kFarthest, kFarthest);
  high = std::clamp(high, -kFarthest, kFarthest);
  // After the clamp the span is at most two million, so the subtraction stays in range.
  const std::int32_t span = high - low;
  // Wider spans get coarser steps: a span of 261 takes 50, a span of 900 takes 200, and a span of
  // 2000 takes 500.
  const std::int32_t step = span <= 400 ? 50 : span <= 800 ? 100 : span <= 1600 ? 200 : 500;
  // Whole steps below and above, and never a flat axis.
  const auto down = [step](std::int32_t v) {
    // Rounds toward negative infinity to a multiple of step: with a step of 50, 612 becomes 600
    // and −30 becomes −50.
    return v >= 0 ? v / step * step : -((-v + step - 1) / step * step);
  };
  const std::int32_t axisLow = down(low);
  // The top is the next whole step above high, and the axis spans at least two steps. Values from
  // 612 to 873 give an axis from 600 to 900; a single value of 700 gives 700 to 800.
  std::int32_t axisHigh = down(high) + step;
  if (axisHigh - axisLow < 2 * step) axisHigh = axisLow + 2 * step;
  return {axisLow, axisHigh, step};
}

// Squares for the first round of colours, circles once the colours repeat.
void DrawMarker(Dc& dc, std::size_t series, Point at, Colour colour) {
  const Pen previous = dc.SelectPen({0, colour});
  const int x = at.x - kMarker / 2;
  const int y = at.y + kMarker / 2;
  // Series 0–7 get squares, 8–15 circles, and 16–23 squares again, so each shape goes with one
  // round of colours.
  if ((series / kSeriesColours.size()) % 2 == 0) {
    FillSquare(dc, x, y, kMarker, colour);
  } else {
    FillCircle(dc, x, y, kMarker, colour);
  }
  dc.SelectPen(previous);
}

int PeriodX(const TrendChartArea& area, std::size_t index, std::size_t count) {
  const int width = area.right - area.left;
  // Returns the centre of slot index among count equal slots: a width of 6000 and three periods
  // give offsets of 1000, 3000 and 5000. The max keeps a count of zero from dividing by zero.
  return area.left + static_cast<int>((2 * index + 1) * static_cast<std::size_t>(width) /
                                      (2 * std::max<std::size_t>(count, 1)));
}

int ValueY(const TrendChartArea& area, const TrendAxis& axis, std::int32_t v) {
  // The arithmetic is 64-bit so that (shown − low) × height cannot overflow, and values outside
  // the axis are pinned to its edge. With an axis from 600 to 900 and a height of 4200, the value
  // 750 lands 2100 above the bottom. AxisFor never returns high equal to low.
  const std::int64_t height = area.top - area.bottom;
  const std::int64_t shown = std::clamp<std::int64_t>(v, axis.low, axis.high);
  const std::int64_t offset = (shown - axis.low) * height / (axis.high - axis.low);
  return area.bottom + static_cast<int>(offset);
}

std::string DateLabel(std::int32_t date) { return FormatDateText(date); }

void DrawAxes(Dc& dc, const ScoreTrend& trend, const TrendChartArea& area, const TrendAxis& axis,
              std::string_view title) {
  // One grid line per step, each labelled with its value left of the axis; the lowest is drawn
  // black as the base and the rest grey.
  for (std::int32_t v = axis.low; v <= axis.high; v += axis.step) {
    const int y = ValueY(area, axis, v);
    dc.SelectPen({0, v == axis.low ? kBlack : kGridColour});
    dc.Line(area.left, y, area.right, y);
    PutPeriodTextRight(dc, std::to_string(v), area.left - 80, y + kPeriodTextSize);
  }
  // The axis lines are drawn after the grid so that they lie on top of it.
  dc.SelectPen({10, kBlack});
  dc.Line(area.left, area.top, area.left, area.bottom);
  dc.Line(area.left, area.bottom, area.right, area.bottom);
  dc.SelectPen({0, kBlack});
  const std::size_t n = trend.periods.size();
  for (std::size_t i = 0; i < n; ++i) {
    const int x = PeriodX(area, i, n);
    dc.Line(x, area.bottom, x, area.bottom - 60);
    const std::string label = DateLabel(trend.periods[i].baseDate);
    PutPeriodText(dc, label, x - MeasurePeriodText(dc, label) / 2, area.bottom - 90);
  }
  PutPeriodText(dc, title, area.left - 200, area.top + 2 * kPeriodTextSize + 60);
}

void DrawSeries(Dc& dc, const std::vector<Series>& series, const TrendChartArea& area,
                const TrendAxis& axis) {
  for (std::size_t k = 0; k < series.size(); ++k) {
    const Series& s = series[k];
    const Colour colour = SeriesColour(k);
    std::vector<Point> line;
    // Draws the collected run as one polyline only when it holds two or more points; a lone point
    // keeps just its marker and label.
    const auto flush = [&] {
      if (line.size() > 1) {
        const Pen previous = dc.SelectPen({20, colour});
        dc.Polyline(line);
        dc.SelectPen(previous);
      }
      line.clear();
    };
    for (std::size_t i = 0; i < s.values.size(); ++i) {
      // A missing value ends the current run, so the line does not bridge the gap.
      if (!s.values[i]) {
        flush();
        continue;
      }
      const Point at{PeriodX(area, i, s.values.size()), ValueY(area, axis, *s.values[i])};
      line.push_back(at);
      DrawMarker(dc, k, at, colour);
      // Each point's value is written beside its marker in the series colour, and the previous
      // text colour is restored afterwards.
      const Colour text = dc.SetTextColour(colour);
      PutPeriodText(dc, std::to_string(*s.values[i]), at.x + kMarker, at.y + 2 * kLabelSize + 20,
                    kLabelSize);
      dc.SetTextColour(text);
    }
    flush();
    // Legend entries go 190 apart down from the chart's top at kLegendX. An entry that would reach
    // below the chart is skipped, though its line is still drawn.
    const int legendY = area.top - static_cast<int>(k) * 190;
    if (legendY - kMarker < area.bottom) continue;  // more series than the legend holds
    DrawMarker(dc, k, {kLegendX + kMarker / 2, legendY - 20 - kMarker / 2}, colour);
    PutPeriodText(dc, s.label, kLegendX + 2 * kMarker, legendY, kLabelSize + 10);
  }
}

void DrawChart(Dc& dc, const ScoreTrend& trend, const TrendChartArea& area,
               const std::vector<Series>& series, std::string_view title) {
  const TrendAxis axis = AxisFor(series);
  DrawAxes(dc, trend, area, axis, title);
  DrawSeries(dc, series, area, axis);
}

int DrawTable(Dc& dc, const ScoreTrend& trend, int y) {
  const std::size_t n = trend.periods.size();
  // Columns are sized for kTrendPeriodLimit periods rather than the number present, so their width
  // is the same on every sheet. Each value is right-aligned at its column's right edge.
  const int columnWidth = (kPeriodRight - kPeriodLeft - kTableLabelWidth) / kTrendPeriodLimit;
  const auto right = [&](std::size_t i) {
    return kPeriodLeft + kTableLabelWidth + static_cast<int>(i + 1) * columnWidth;
  };
  PutPeriodText(dc, J("審査基準日"), kPeriodLeft, y);
  for (std::size_t i = 0; i < n; ++i) {
    PutPeriodTextRight(dc, DateLabel(trend.periods[i].baseDate), right(i), y);
  }
  DrawHLine(dc, kPeriodLeft, y - r + 20, kPeriodRight - kPeriodLeft, 0);
  y -= r;
  using Field = std::int32_t TrendPeriod::*;
  const std::pair<const char*, Field> rows[] = {
      {"Ｙ", &TrendPeriod::y},
      {"Ｘ２（自己資本額：基準決算）", &TrendPeriod::x2BaseDate},
      {"Ｘ２（自己資本額：２年平均）", &TrendPeriod::x2Average},
      {"Ｗ（平均完成工事高：２年）", &TrendPeriod::wTwoYear},
      {"Ｗ（平均完成工事高：３年）", &TrendPeriod::wThreeYear},
  };
  for (const auto& [label, field] : rows) {
    PutPeriodText(dc, J(label), kPeriodLeft, y);
    for (std::size_t i = 0; i < n; ++i) {
      PutPeriodTextRight(dc, std::to_string(trend.periods[i].*field), right(i), y);
    }
    y -= r;
  }
  for (std::size_t k = 0; k < trend.workTypes.size(); ++k) {
    // Stops when fewer than two rows remain above kPeriodBottom and uses the row for a count of
    // the rest: with five work types and room for three, it writes ほか 2 業種.
    if (y - 2 * r < kPeriodBottom) {
      // A company of more work types than the sheet holds: the chart has them all.
      PutPeriodText(dc, J("（ほか ") + std::to_string(trend.workTypes.size() - k) + J(" 業種）"),
                    kPeriodLeft, y);
      return y - r;
    }
    const int slot = trend.workTypes[k];
    const auto s = static_cast<std::size_t>(slot);
    PutPeriodText(dc, J("最高Ｐ　") + Sjis(ScoredWorkType(slot).tableLabel), kPeriodLeft, y);
    for (std::size_t i = 0; i < n; ++i) {
      const TrendPeriod& period = trend.periods[i];
      PutPeriodTextRight(dc, period.entered[s] ? std::to_string(period.bestP[s]) : J("－"),
                         right(i), y);
    }
    y -= r;
  }
  // Returns the y of the row below the last one written, which DrawTrendSheet continues from.
  return y;
}

}  // namespace

bool HasOtherCompanies(const ScoreTrend& trend) {
  return std::any_of(trend.periods.begin(), trend.periods.end(), [&](const TrendPeriod& p) {
    // Compares each period's name with the last period's. An empty list gives false without
    // reaching back(), since the lambda never runs.
    return p.companyName != trend.periods.back().companyName;
  });
}

TrendAxis TrendAxisFor(const ScoreTrend& trend) { return AxisFor(BestPSeries(trend)); }

TrendChartArea TrendChartAreaBelow(int headBottom) {
  // The score chart starts 400 below the given y and is kScoreChartHeight tall; since y falls
  // downward, bottom is top minus the height.
  const int top = headBottom - 400;
  return {kChartLeft, top, kChartRight, top - kScoreChartHeight};
}

void DrawTrendSheet(Dc& dc, const ScoreTrend& trend) {
  int y = DrawPeriodSheetHead(dc, J("総合評定値Ｐの推移"), 1, 1);
  if (!trend.periods.empty()) {
    // The company name shown is the last period's.
    PutPeriodText(dc, J("商号：") + trend.periods.back().companyName, kPeriodLeft, y);
    y -= r;
  }
  PutPeriodText(
      dc, J("審査基準：") + Sjis(trend.rules->label) + J("（全期とも同じ基準で計算しています）"),
      kPeriodLeft, y);
  y -= r;
  if (HasOtherCompanies(trend)) {
    const Colour previous = dc.SetTextColour(kRed);
    PutPeriodText(dc, J("※ 商号が異なる文書があります。同じ会社の文書か確かめてください。"),
                  kPeriodLeft, y);
    dc.SetTextColour(previous);
  }
  // This step happens whether or not the warning was written, so the charts start at the same
  // place either way.
  y -= r;
  const TrendChartArea scoreArea = TrendChartAreaBelow(y);
  DrawChart(dc, trend, scoreArea, BestPSeries(trend), J("最高Ｐ"));
  const int partTop = scoreArea.bottom - kChartGap;
  const TrendChartArea partArea{kChartLeft, partTop, kChartRight, partTop - kPartChartHeight};
  DrawChart(dc, trend, partArea, PartSeries(trend), J("Ｙ・Ｘ２・Ｗ"));
  // The table starts three rows under the part chart's bottom, which keeps it clear of that
  // chart's date labels.
  y = DrawTable(dc, trend, partArea.bottom - 3 * r);
  y -= r / 2;
  for (const TrendLeftOut& out : trend.leftOut) {
    // Left-out documents are listed only while a row fits above kPeriodBottom; the rest are
    // dropped without any note.
    if (y - r < kPeriodBottom) break;
    PutPeriodText(dc, J("※ 除いた文書：") + ShownName(out.name) + J("　") + ShownName(out.reason),
                  kPeriodLeft, y);
    y -= r;
  }
}

}  // namespace ktr
