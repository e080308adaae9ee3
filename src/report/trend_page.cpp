#include "report/trend_page.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "platform/cp932.h"
#include "report/draw_toolkit.h"
#include "report/period_page.h"

namespace ktr {
namespace {

constexpr int r = kPeriodRowStep;
constexpr int kChartHeight = 5200;
constexpr int kChartLeft = kPeriodLeft + 900;
constexpr int kChartRight = 9000;
constexpr int kLegendX = kChartRight + 250;
constexpr int kMarker = 90;
constexpr int kLabelSize = 60;
constexpr int kTableLabelWidth = 2700;

constexpr std::array<Colour, 8> kSeriesColours{
    Rgb(0, 70, 200),   Rgb(210, 40, 40), Rgb(0, 150, 60),  Rgb(220, 130, 0),
    Rgb(130, 50, 170), Rgb(0, 150, 170), Rgb(120, 90, 40), Rgb(90, 90, 90)};
constexpr Colour kGridColour = Rgb(200, 200, 200);

const std::string& J(std::string_view utf8) { return Sjis(utf8); }

Colour SeriesColour(std::size_t series) { return kSeriesColours[series % kSeriesColours.size()]; }

// Names may be file paths in any encoding the file system allows.
std::string ShownName(const std::string& utf8) {
  auto cp932 = Utf8ToCp932(utf8);
  if (cp932) return *cp932;
  std::string ascii;
  for (char c : utf8) ascii += static_cast<unsigned char>(c) < 0x80 ? c : '?';
  return ascii;
}

// Squares for the first round of colours, circles once the colours repeat.
void DrawMarker(Dc& dc, std::size_t series, Point at, Colour colour) {
  const Pen previous = dc.SelectPen({0, colour});
  const int x = at.x - kMarker / 2;
  const int y = at.y + kMarker / 2;
  if ((series / kSeriesColours.size()) % 2 == 0) {
    FillSquare(dc, x, y, kMarker, colour);
  } else {
    FillCircle(dc, x, y, kMarker, colour);
  }
  dc.SelectPen(previous);
}

int PeriodX(const TrendChartArea& area, std::size_t index, std::size_t count) {
  const int width = area.right - area.left;
  return area.left + static_cast<int>((2 * index + 1) * static_cast<std::size_t>(width) /
                                      (2 * std::max<std::size_t>(count, 1)));
}

int ValueY(const TrendChartArea& area, const TrendAxis& axis, std::int32_t p) {
  const std::int64_t height = area.top - area.bottom;
  const std::int64_t shown = std::clamp<std::int64_t>(p, axis.low, axis.high);
  const std::int64_t offset = (shown - axis.low) * height / (axis.high - axis.low);
  return area.bottom + static_cast<int>(offset);
}

std::string DateLabel(std::int32_t date) { return FormatDateText(date); }

void DrawAxes(Dc& dc, const ScoreTrend& trend, const TrendChartArea& area, const TrendAxis& axis) {
  for (std::int32_t v = axis.low; v <= axis.high; v += axis.step) {
    const int y = ValueY(area, axis, v);
    dc.SelectPen({0, v == axis.low ? kBlack : kGridColour});
    dc.Line(area.left, y, area.right, y);
    PutPeriodTextRight(dc, std::to_string(v), area.left - 80, y + kPeriodTextSize);
  }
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
  PutPeriodText(dc, J("Ｐ"), area.left - 200, area.top + 2 * kPeriodTextSize + 60);
}

void DrawSeries(Dc& dc, const ScoreTrend& trend, const TrendChartArea& area,
                const TrendAxis& axis) {
  const std::size_t n = trend.periods.size();
  for (std::size_t series = 0; series < trend.workTypes.size(); ++series) {
    const auto slot = static_cast<std::size_t>(trend.workTypes[series]);
    const Colour colour = SeriesColour(series);
    std::vector<Point> line;
    const auto flush = [&] {
      if (line.size() > 1) {
        const Pen previous = dc.SelectPen({20, colour});
        dc.Polyline(line);
        dc.SelectPen(previous);
      }
      line.clear();
    };
    for (std::size_t i = 0; i < n; ++i) {
      const TrendPeriod& period = trend.periods[i];
      if (!period.entered[slot]) {
        flush();
        continue;
      }
      const Point at{PeriodX(area, i, n), ValueY(area, axis, period.bestP[slot])};
      line.push_back(at);
      DrawMarker(dc, series, at, colour);
      const std::string value = std::to_string(period.bestP[slot]);
      const Colour text = dc.SetTextColour(colour);
      PutPeriodText(dc, value, at.x + kMarker, at.y + 2 * kLabelSize + 20, kLabelSize);
      dc.SetTextColour(text);
    }
    flush();
    const int legendY = area.top - static_cast<int>(series) * 190;
    DrawMarker(dc, series, {kLegendX + kMarker / 2, legendY - 20 - kMarker / 2}, colour);
    PutPeriodText(dc, Sjis(ScoredWorkType(static_cast<int>(slot)).tableLabel),
                  kLegendX + 2 * kMarker, legendY, kLabelSize + 10);
  }
}

int DrawTable(Dc& dc, const ScoreTrend& trend, int y) {
  const std::size_t n = trend.periods.size();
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
  for (int slot : trend.workTypes) {
    const auto s = static_cast<std::size_t>(slot);
    PutPeriodText(dc, J("最高Ｐ　") + Sjis(ScoredWorkType(slot).tableLabel), kPeriodLeft, y);
    for (std::size_t i = 0; i < n; ++i) {
      const TrendPeriod& period = trend.periods[i];
      PutPeriodTextRight(dc, period.entered[s] ? std::to_string(period.bestP[s]) : J("－"),
                         right(i), y);
    }
    y -= r;
  }
  return y;
}

}  // namespace

bool HasOtherCompanies(const ScoreTrend& trend) {
  return std::any_of(trend.periods.begin(), trend.periods.end(), [&](const TrendPeriod& p) {
    return p.companyName != trend.periods.back().companyName;
  });
}

TrendAxis TrendAxisFor(const ScoreTrend& trend) {
  std::int32_t low = std::numeric_limits<std::int32_t>::max();
  std::int32_t high = std::numeric_limits<std::int32_t>::min();
  for (const TrendPeriod& period : trend.periods) {
    for (int slot : trend.workTypes) {
      const auto s = static_cast<std::size_t>(slot);
      if (!period.entered[s]) continue;
      low = std::min(low, period.bestP[s]);
      high = std::max(high, period.bestP[s]);
    }
  }
  if (low > high) return {0, 1000, 200};
  // Far beyond any real P: only a hostile record gets here, and its points
  // stay on the chart's edge.
  constexpr std::int32_t kFarthest = 1'000'000;
  low = std::clamp(low, -kFarthest, kFarthest);
  high = std::clamp(high, -kFarthest, kFarthest);
  const std::int64_t span = std::int64_t{high} - low;
  const std::int32_t step = span <= 400 ? 50 : span <= 800 ? 100 : span <= 1600 ? 200 : 500;
  // Whole steps below and above, and never a flat axis.
  const auto down = [step](std::int32_t v) {
    return v >= 0 ? v / step * step : -((-v + step - 1) / step * step);
  };
  std::int32_t axisLow = down(low);
  std::int32_t axisHigh = down(high) + step;
  if (axisHigh - axisLow < 2 * step) axisHigh = axisLow + 2 * step;
  return {axisLow, axisHigh, step};
}

TrendChartArea TrendChartAreaBelow(int headBottom) {
  const int top = headBottom - 400;
  return {kChartLeft, top, kChartRight, top - kChartHeight};
}

void DrawTrendSheet(Dc& dc, const ScoreTrend& trend) {
  int y = DrawPeriodSheetHead(dc, J("総合評定値Ｐの推移"), 1, 1);
  if (!trend.periods.empty()) {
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
  y -= r;
  const TrendChartArea area = TrendChartAreaBelow(y);
  const TrendAxis axis = TrendAxisFor(trend);
  DrawAxes(dc, trend, area, axis);
  DrawSeries(dc, trend, area, axis);
  y = DrawTable(dc, trend, area.bottom - 3 * r);
  y -= r / 2;
  for (const TrendLeftOut& out : trend.leftOut) {
    if (y < kPeriodBottom + r) break;
    PutPeriodText(dc, J("※ 除いた文書：") + ShownName(out.name) + J("　") + ShownName(out.reason),
                  kPeriodLeft, y);
    y -= r;
  }
}

}  // namespace ktr
