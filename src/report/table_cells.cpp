/*
 * Places labels, texts and numbers in table rows, each positioned from the row's upper rule
 * rowTop, so that text lands kRowTextInset below that rule whatever the font size. Labels go
 * through PutSpacedText, plain texts through PutTableText, and numbers through PutInteger or
 * PutDecimal with a y worked out from the measured cell height. MeasureCell has to run before
 * dc.charCellWidth or dc.charCellHeight is read, as NumberY and PutRowTextRight do. Small helpers
 * clamp 64-bit amounts, format printf text and pick 有 or 無.
 */
#include "report/table_cells.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <limits>

#include "platform/cp932.h"
#include "report/draw_toolkit.h"
#include "report/number_drawing.h"

namespace ktr {

void PutTableText(Dc& dc, const PageState& state, std::string_view cp932, int x, int y) {
  PutText(dc, cp932, state.sizes.table, x, y, FaceMincho, TextMode::Draw);
}

void PutRowLabel(Dc& dc, const PageState& state, std::string_view cp932, int x, int rowTop,
                 int boxWidth) {
  const LayoutValues& v = state.layout;
  // PutSpacedText lifts its characters by half the gap between the box and
  // the cell; passing the row position lowered by that lands them at the inset.
  const int lift = (v.tableTextDrop - v.spacedCellHeight) / 2;
  PutSpacedText(dc, cp932, x, rowTop - kRowTextInset + lift, boxWidth, v.tableTextDrop,
                v.spacedPitch, v.spacedCellHeight, state.sizes.table);
}

void PutRowText(Dc& dc, const PageState& state, std::string_view cp932, int x, int rowTop) {
  PutTableText(dc, state, cp932, x, rowTop - kRowTextInset);
}

namespace {

// PutInteger and PutDecimal put their text's top at the cell height less
// height above y; this y lands it on the row's text line at any size.
int NumberY(Dc& dc, const PageState& state, int rowTop) {
  MeasureCell(dc, state.sizes.table);
  return rowTop - kRowTextInset - dc.charCellHeight + state.layout.tableRowStep2;
}

}  // namespace

void PutRowInteger(Dc& dc, const PageState& state, std::int64_t value, int rightX, int rowTop,
                   int maxWidth) {
  // The 64-bit value is clamped to the 32-bit range before drawing, so a huge total shows as
  // 2147483647 rather than wrapping.
  PutInteger(dc, SaturateToInt32(value), rightX, NumberY(dc, state, rowTop), maxWidth,
             state.layout.tableRowStep2, state.sizes.table);
}

void PutRowDecimal(Dc& dc, const PageState& state, double value, int rightX, int rowTop,
                   int maxWidth) {
  PutDecimal(dc, value, 3, rightX, NumberY(dc, state, rowTop), maxWidth, state.layout.tableRowStep2,
             state.sizes.table);
}

void PutRowTextRight(Dc& dc, const PageState& state, const std::string& text, int rightX,
                     int rowTop) {
  MeasureCell(dc, state.sizes.table, FaceMincho);
  // Width counts two bytes a cell: a 6-byte CP932 text with a cell width of 80 is 240 wide, so it
  // starts at rightX − 240.
  const int width = static_cast<int>(text.size()) * dc.charCellWidth / 2;
  PutRowText(dc, state, text, rightX - width, rowTop);
}

void DrawHeaderCells(Dc& dc, const PageState& state, int x0, int y0,
                     std::span<const HeaderCell> cells) {
  constexpr int kRow = 180;
  for (const HeaderCell& c : cells) {
    PutRowLabel(dc, state, Sjis(c.text), x0 + c.left + (c.width - c.box) / 2,
                y0 - (c.line == 0 ? kRow / 2 : (c.line - 1) * kRow), c.box);
  }
}

std::int32_t SaturateToInt32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::string Format(const char* format, ...) {
  char buffer[256];
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  if (n < 0) return {};
  // vsnprintf returns the full length even when it truncates, so the copy is capped at the 255
  // bytes the buffer holds; a formatting error gives an empty string.
  return std::string(buffer, std::min<std::size_t>(static_cast<std::size_t>(n), sizeof buffer - 1));
}

const std::string& YesNoText(std::int32_t choice) { return Sjis(choice == 0 ? "有" : "無"); }

}  // namespace ktr
