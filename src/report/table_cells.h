// Cells of the table and detail pages: labels, texts and numbers placed in
// rows of the shared row height, so that every section lines its text up
// the same way under its rules.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/dc.h"
#include "report/page_state.h"

namespace ktr {

// The mincho face at the table size, cell's top-left at (x, y).
void PutTableText(Dc& dc, const PageState& state, std::string_view cp932, int x, int y);

// Distance from a row's upper rule down to the top of its text.
inline constexpr int kRowTextInset = 12;

// A label spread over boxWidth in the row whose upper rule is at rowTop.
void PutRowLabel(Dc& dc, const PageState& state, std::string_view cp932, int x, int rowTop,
                 int boxWidth);
// Unspaced text in the row whose upper rule is at rowTop.
void PutRowText(Dc& dc, const PageState& state, std::string_view cp932, int x, int rowTop);
// A number right-aligned at rightX, shrunk to maxWidth when wider.
void PutRowInteger(Dc& dc, const PageState& state, std::int64_t value, int rightX, int rowTop,
                   int maxWidth);
void PutRowDecimal(Dc& dc, const PageState& state, double value, int rightX, int rowTop,
                   int maxWidth);

// Text right-aligned at rightX by its byte count (two bytes a cell).
void PutRowTextRight(Dc& dc, const PageState& state, const std::string& text, int rightX,
                     int rowTop);

// A cell of a section's two-row header: a label spread over box, centred
// in [left, left + width).
struct HeaderCell {
  const char* text;  // UTF-8
  int left;          // from the section's left edge
  int width;
  int box;
  int line;  // 0: centred in the two header rows; 1, 2: the upper or lower row
};
void DrawHeaderCells(Dc& dc, const PageState& state, int x0, int y0,
                     std::span<const HeaderCell> cells);

// Amounts are summed 64 bits wide; a cell shows them within the 32-bit range.
std::int32_t SaturateToInt32(std::int64_t value);

// printf into a std::string (the formats are the page's own, never input).
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// 有 for a stored choice of 0, 無 for anything else.
const std::string& YesNoText(std::int32_t choice);

}  // namespace ktr
