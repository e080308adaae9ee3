/*
 * Draws the shared frame and heading of the multi-document pages and formats their figures.
 * DrawPeriodSheetHead outlines the sheet, measures the title so it can be centred, rules a line
 * under it and returns the y where content starts. The text helpers all use the gothic face, and
 * the right-aligned form measures the text before drawing it. The number formatters build grouped
 * amounts and arrowed change texts in CP932.
 */
#include "report/period_page.h"

#include <cmath>
#include <cstdio>

#include "platform/cp932.h"
#include "report/draw_toolkit.h"
#include "report/layout_values.h"
#include "report/page_label.h"

namespace ktr {
namespace {

constexpr int kTitleSize = 140;
constexpr int kTitleTop = -500;

std::string Arrowed(std::string_view arrow, std::string magnitude) {
  return std::string(Sjis(arrow)) + magnitude;
}

}  // namespace

int DrawPeriodSheetHead(Dc& dc, std::string_view titleCp932, int sheet, int sheetCount) {
  dc.SelectBrush(kStockWhiteBrush);
  dc.SelectPen({0, kBlack});
  dc.Rectangle(-kPageFrameMargin, kPageFrameMargin, kPeriodSheetWidth + kPageFrameMargin,
               -kPeriodSheetHeight - kPageFrameMargin);
  dc.SetBkMode(BkMode::Transparent);
  const int width = MeasurePeriodText(dc, titleCp932, kTitleSize);
  PutText(dc, titleCp932, kTitleSize, (kPeriodSheetWidth - width) / 2, kTitleTop, FaceHeavyGothic,
          TextMode::Draw);
  // The rule sits 120 twips below the title's cell, using the cell height in dc after the title is
  // drawn; content starts 160 below the rule.
  const int below = kTitleTop - dc.charCellHeight - 120;
  DrawHLine(dc, kPeriodLeft, below, kPeriodRight - kPeriodLeft, 10);
  if (sheetCount > 1) {
    const std::string label = std::to_string(sheet) + Sjis("／") + std::to_string(sheetCount);
    PutPageLabel(dc, kPeriodRight - 1600, 0, label);
  }
  return below - 160;
}

void PutPeriodText(Dc& dc, std::string_view cp932, int x, int y, int size) {
  PutText(dc, cp932, size, x, y, FaceGothic, TextMode::Draw);
}

int MeasurePeriodText(Dc& dc, std::string_view cp932, int size) {
  // The previous font is put back, so measuring does not change the font the caller draws with.
  const Font previous = dc.SelectFont({FaceGothic, size});
  const int width = dc.MeasureText(cp932).width;
  dc.SelectFont(previous);
  return width;
}

void PutPeriodTextRight(Dc& dc, std::string_view cp932, int right, int y, int size) {
  PutPeriodText(dc, cp932, right - MeasurePeriodText(dc, cp932, size), y, size);
}

std::string GroupedAmount(std::int64_t amount) {
  const std::uint64_t magnitude =
      amount < 0 ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
  std::string digits = std::to_string(magnitude);
  // Commas go in from the right: "1234567" gets one at index 4, then one at index 1, giving
  // "1,234,567".
  for (auto at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, 1, ',');
  return amount < 0 ? "-" + digits : digits;
}

std::string ChangeText(std::int64_t change, bool grouped) {
  if (change == 0) return Arrowed("→", "0");
  const std::uint64_t magnitude =
      change < 0 ? 0 - static_cast<std::uint64_t>(change) : static_cast<std::uint64_t>(change);
  const std::string text =
      grouped ? GroupedAmount(static_cast<std::int64_t>(magnitude)) : std::to_string(magnitude);
  return Arrowed(change > 0 ? "↑" : "↓", text);
}

std::string IndicatorText(double value) {
  char text[48];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

std::string ChangeText(double before, double after) {
  // The indicators carry three decimals: a change below half of the last
  // one is rounding noise, not a move.
  const double change = std::round((after - before) * 1000.0) / 1000.0;
  // Example: from 0.1234 to 0.1238 the difference is 0.4 thousandths, which rounds to 0 and prints
  // as →0.000.
  if (change == 0) return Arrowed("→", "0.000");
  return Arrowed(change > 0 ? "↑" : "↓", IndicatorText(std::fabs(change)));
}

}  // namespace ktr
