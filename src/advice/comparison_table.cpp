/*
 * Draws the comparison table of a what-if block, working downward from its top edge, with y
 * decreasing row by row. Column widths come from the longest name and the character cell of the
 * mincho face. Fills go under the frame and rules, the P row's after and current cells are crossed
 * out, and then the headers and cells are set. Each cell's text is shrunk one font size at a time
 * until it fits. PutBlockTable places the table below the last text line and moves the cursor to
 * its foot.
 */
#include "advice/comparison_table.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "advice/advice_formats.h"
#include "advice/advice_text.h"
#include "platform/cp932.h"
#include "report/draw_toolkit.h"

namespace ktr {
namespace {

constexpr int kFramePen = 15;
constexpr int kRulePen = 0;

struct NameFill {
  std::string_view containsUtf8;
  Colour colour;
};
// The first match decides: a 評点 row is yellow even if it also says の点数.
constexpr std::array<NameFill, 2> kNameFills{{{"評点", kYellow}, {"の点数", kSilver}}};

// Returns the first entry whose text occurs in the name, or nullptr when none does.
const NameFill* FillOf(std::string_view name) {
  for (const NameFill& f : kNameFills) {
    if (ContainsText(name, Sjis(f.containsUtf8))) return &f;
  }
  return nullptr;
}

enum class Align { Left, Centre, Right };

// text in the mincho face inside [left, right] of the row whose top is
// rowTop, set smaller when it would not fit.
void PutCellText(Dc& dc, std::string_view text, int left, int right, int rowTop, int rowHeight,
                 int fontSize, Align align) {
  // An empty cell is skipped before any font is selected.
  if (text.empty()) return;
  MeasureCell(dc, fontSize, FaceMincho);
  const int cell = dc.charCellWidth;
  // The padding is half a cell for left-aligned text, a quarter cell for right-aligned text and
  // none for centred text.
  const int pad = align == Align::Left ? cell / 2 : align == Align::Right ? cell / 4 : 0;
  // The room is kept at least 1 so that a very narrow cell still ends the shrinking loop.
  const int room = std::max(right - left - pad, 1);
  int size = fontSize;
  const Font previous = dc.SelectFont({FaceMincho, size});
  Extent extent = dc.MeasureText(text);
  // The loop stops at size 1 even if the text still overflows; the extent is always the one of the
  // last size tried.
  while (extent.width > room && size > 1) {
    dc.SelectFont({FaceMincho, --size});
    extent = dc.MeasureText(text);
  }
  // The previous font is restored here, because PutText is given the chosen size itself.
  dc.SelectFont(previous);
  int x = left + pad;
  if (align == Align::Right) x = right - pad - extent.width;
  if (align == Align::Centre) x = left + (right - left - extent.width) / 2;
  // This centres the text vertically: with a row height of 40 and a text height of 30, the text
  // starts 5 below the row's top.
  const int top = rowTop - std::max(rowHeight - extent.height, 0) / 2;
  PutText(dc, text, size, x, top, FaceMincho, TextMode::Draw);
}

}  // namespace

ComparisonColumns ComparisonColumnWidths(std::span<const ComparisonRow> rows, int cellWidth) {
  std::size_t longest = 0;
  for (const ComparisonRow& r : rows) longest = std::max(longest, r.name.size());
  // For example, a longest name of 18 bytes with a cell of 10 gives a name column of 10 × 10 = 100
  // and value columns of 75.
  const auto n = static_cast<int>(std::min<std::size_t>(longest, kNameColumnMaxBytes));
  return {cellWidth * (n / 2 + 1), 7 * cellWidth + cellWidth / 2};
}

int PutComparisonTable(Dc& dc, int x, int y, int rowHeight, std::span<const ComparisonRow> rows,
                       int fontSize) {
  MeasureCell(dc, fontSize, FaceMincho);
  const ComparisonColumns w = ComparisonColumnWidths(rows, dc.charCellWidth);
  const std::array<int, 5> edges{x, x + w.name, x + w.name + w.value, x + w.name + 2 * w.value,
                                 x + w.name + 3 * w.value};
  const int width = edges[4] - x;
  const auto count = static_cast<int>(rows.size());
  // The height counts the header row as well as one row per entry.
  const int height = (count + 1) * rowHeight;
  const Colour textColour = dc.SetTextColour(kPlainColour);

  // The fills are drawn first so that the frame and rules are drawn over them.
  for (int r = 0; r < count; ++r) {
    const int top = y - (r + 1) * rowHeight;
    if (const NameFill* fill = FillOf(rows[static_cast<std::size_t>(r)].name)) {
      FillRect(dc, edges[0], top, edges[1], top - rowHeight, fill->colour);
    }
  }
  DrawBox(dc, x, y - height, width, height, kFramePen, kBlack);
  for (int r = 1; r <= count; ++r) {
    // Only the rule under the header uses the frame pen.
    DrawHLine(dc, x, y - r * rowHeight, width, r == 1 ? kFramePen : kRulePen);
  }
  for (std::size_t c = 1; c < 4; ++c) DrawVLine(dc, edges[c], y - height, height, kRulePen);
  if (count > 0) {
    // The P row shows only its increase.
    const int bottom = y - height;
    // Each diagonal runs from the bottom-left to the top-right corner of the last row's after and
    // current cells.
    DrawLine(dc, edges[1], bottom, edges[2], bottom + rowHeight, kRulePen);
    DrawLine(dc, edges[2], bottom, edges[3], bottom + rowHeight, kRulePen);
  }

  for (std::size_t c = 0; c < 4; ++c) {
    PutCellText(dc, Sjis(kComparisonHeaders[c]), edges[c], edges[c + 1], y, rowHeight, fontSize,
                Align::Centre);
  }
  for (int r = 0; r < count; ++r) {
    const ComparisonRow& row = rows[static_cast<std::size_t>(r)];
    const int top = y - (r + 1) * rowHeight;
    PutCellText(dc, row.name, edges[0], edges[1], top, rowHeight, fontSize, Align::Left);
    // The last row, the P row, gets only its name and its increase.
    if (r + 1 < count) {
      PutCellText(dc, row.after, edges[1], edges[2], top, rowHeight, fontSize, Align::Right);
      PutCellText(dc, row.current, edges[2], edges[3], top, rowHeight, fontSize, Align::Right);
    }
    PutCellText(dc, row.delta, edges[3], edges[4], top, rowHeight, fontSize, Align::Right);
  }
  dc.SetTextColour(textColour);
  return width;
}

void PutBlockTable(Dc& dc, PageState& state, std::span<const ComparisonRow> rows, int fontSize) {
  const LayoutValues& v = state.layout;
  // For example, with the last line at 1,000 and a line step of 40, the table's top is at 940.
  const int top = LastTextLineY(state) - v.adviceLineStep * 3 / 2;
  PutComparisonTable(dc, AdviceMargin(state) + 3 * v.adviceCharWidth, top, v.adviceLineStep, rows,
                     fontSize);
  // The cursor moves one step for each row plus one for the header.
  MoveCursorTo(state, top - (static_cast<int>(rows.size()) + 1) * v.adviceLineStep);
  dc.SetTextColour(kPlainColour);
}

}  // namespace ktr
