/*
 * Implements the report drawing toolkit on a Dc. Every text call goes through PutText, which
 * measures the reference character 建 in the chosen font and leaves its extent in dc.charCellWidth
 * and charCellHeight. ShrinkToFit and PutSpacedText read those fields right after measuring, so
 * the measurement must come first. PutSpacedText splits text with SpacedCells, shrinks the font
 * when the pitch total exceeds the box, and draws each cell through PutCellText. The shape helpers
 * select a pen or brush, draw, then select the previous one again.
 */
#include "report/draw_toolkit.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/cp932.h"

namespace ktr {
namespace {

// Converted once, on first use, and reused by every measurement.
const std::string& CellChar() {
  static const std::string& cell = Sjis("建");
  return cell;
}

// Saturates rather than wraps: a 64-bit coordinate outside int range becomes the int minimum or
// maximum.
int ClampToInt(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

// length bytes of full-width text take length ÷ 2 cells of width cell.
std::int64_t HalfCells(std::int64_t length, std::int64_t cell) { return length * cell / 2; }

// The cells PutSpacedText spreads: two bytes each, except that a double-byte
// character always stays whole, so a single-byte character before one gets
// a cell of its own.
std::vector<std::string_view> SpacedCells(std::string_view text) {
  std::vector<std::string_view> cells;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t n = Cp932CharLength(text, i);
    // A single byte pairs only with a following single byte. For example, "AB建C" gives "AB", "建"
    // and "C".
    if (n == 1 && i + 1 < text.size() && Cp932CharLength(text, i + 1) == 1) n = 2;
    cells.push_back(text.substr(i, n));
    i += n;
  }
  return cells;
}

// Always draws in mincho and in Draw mode, so spaced text ignores the caller's face. A blank is
// appended to each cell before drawing.
void PutCellText(Dc& dc, std::string_view text, int size, int x, int y) {
  std::string withBlank;
  withBlank.reserve(text.size() + 1);
  withBlank.append(text).push_back(' ');
  PutText(dc, withBlank, size, x, y, FaceMincho, TextMode::Draw);
}

}  // namespace

// The font is switched only for a known face and is put back afterwards. The cell is measured in
// both modes, so any call updates charCellWidth and charCellHeight for the caller.
void PutText(Dc& dc, std::string_view text, int size, int x, int y, int face, TextMode mode) {
  const bool ownFont = IsFace(face);
  Font previous;
  if (ownFont) previous = dc.SelectFont({face, size});
  const Extent cell = dc.MeasureText(CellChar());
  dc.charCellWidth = cell.width;
  dc.charCellHeight = cell.height;
  if (mode == TextMode::Draw) dc.TextOut(x, y, text);
  if (ownFont) dc.SelectFont(previous);
}

void MeasureCell(Dc& dc, int size, int face) {
  PutText(dc, CellChar(), size, 0, 0, face, TextMode::Measure);
}

// Measures gothic cells starting at size - 1. For example, 20 bytes in a box 1500 wide need a cell
// width of at most 150, since 20 × 150 / 2 = 1500.
int ShrinkToFit(Dc& dc, int boxWidth, int length, int size) {
  int s = std::max(size - 1, 1);
  MeasureCell(dc, s);
  while (s > 1 && HalfCells(length, dc.charCellWidth) > boxWidth) {
    --s;
    MeasureCell(dc, s);
  }
  return s;
}

void PutSpacedText(Dc& dc, std::string_view text, int x, int y, int boxWidth, int boxHeight,
                   int pitch, int cellHeight, int size) {
  const auto length = static_cast<std::int64_t>(text.size());
  const std::int64_t need = HalfCells(length, pitch);
  // A zero-width box skips shrinking and centring: the text is drawn once at (x, y).
  if (boxWidth == 0) {
    PutCellText(dc, text, size, x, y);
    return;
  }
  int drawSize = size;
  // Centring uses the caller's cellHeight unless the font shrinks; then it uses the height
  // measured at drawSize.
  std::int64_t gap = std::int64_t{boxHeight} - cellHeight;
  if (need > boxWidth) {
    drawSize = ShrinkToFit(dc, boxWidth, ClampToInt(length), size);
    MeasureCell(dc, drawSize);
    gap = std::int64_t{boxHeight} - dc.charCellHeight;
  }
  const int top = ClampToInt(y - gap / 2);
  // This is negative once the text needs more than the box, which pulls the cells closer together
  // than pitch.
  const std::int64_t spare = boxWidth - need;

  const std::vector<std::string_view> cells = SpacedCells(text);
  const auto n = static_cast<std::int64_t>(cells.size());
  // Up to three bytes is one character's worth: a code such as "010" stays
  // whole and centred rather than being torn into "01" and "0".
  if (n <= 1 || length <= 3) {
    PutCellText(dc, text, drawSize, ClampToInt(x + spare / 2), top);
    return;
  }
  // For example, with 3 cells, pitch 200 and a box 1000 wide: need is 600, spare is 400 and step
  // is 400 / 2 + 200 = 400, so the cells start at x and x + 400.
  const std::int64_t step = spare / (n - 1) + pitch;
  for (std::int64_t k = 0; k + 1 < n; ++k) {
    PutCellText(dc, cells[static_cast<std::size_t>(k)], drawSize, ClampToInt(x + k * step), top);
  }
  // The last cell is placed from the right edge, at x + 1000 - 200 in that example. This keeps the
  // truncation in spare / (n - 1) from leaving it short of the edge.
  PutCellText(dc, cells.back(), drawSize, ClampToInt(std::int64_t{x} + boxWidth - pitch), top);
}

void DrawBox(Dc& dc, int x, int y, int width, int height, int penWidth, Colour colour) {
  const Pen previous = dc.SelectPen({penWidth, colour});
  const Point points[5] = {
      {x, y}, {x, y + height}, {x + width, y + height}, {x + width, y}, {x, y}};
  dc.Polyline(points);
  dc.SelectPen(previous);
}

void DrawVLine(Dc& dc, int x, int y, int length, int penWidth) {
  DrawLine(dc, x, y, x, y + length, penWidth);
}

void DrawHLine(Dc& dc, int x, int y, int length, int penWidth) {
  DrawLine(dc, x, y, x + length, y, penWidth);
}

void DrawWaveLine(Dc& dc, int xFrom, int xTo, int y, Colour colour) {
  constexpr int kTooth = 60;
  std::vector<Point> points;
  // Counting in 64 bits and stopping before x + kTooth passes the int maximum keeps left + kTooth
  // from overflowing.
  for (std::int64_t x = xFrom; x <= xTo && x + kTooth <= std::numeric_limits<int>::max();
       x += kTooth) {
    const int left = static_cast<int>(x);
    // The first tooth also adds its starting point, and each tooth adds its peak and its end. For
    // example, 0 to 100 gives (0, y), (30, y + 30), (60, y), (90, y + 30), (120, y), so the last
    // tooth may pass xTo by up to 59.
    if (points.empty()) points.push_back({left, y});
    points.push_back({left + kTooth / 2, y + kTooth / 2});
    points.push_back({left + kTooth, y});
  }
  // When xFrom > xTo nothing is drawn and no pen is selected.
  if (points.empty()) return;
  const Pen previous = dc.SelectPen({5, colour});
  dc.Polyline(points);
  dc.SelectPen(previous);
}

void FillCircle(Dc& dc, int x, int y, int diameter, Colour colour) {
  const Brush previous = dc.SelectBrush({colour, false});
  dc.SetBkMode(BkMode::Transparent);
  dc.Ellipse(x, y, x + diameter, y - diameter);
  dc.SelectBrush(previous);
}

void DrawYellowDot(Dc& dc, int x, int y) { FillCircle(dc, x, y, 200, kYellow); }

void FillSquare(Dc& dc, int x, int y, int side, Colour colour) {
  const Brush previous = dc.SelectBrush({colour, false});
  dc.SetBkMode(BkMode::Transparent);
  dc.Rectangle(x, y, x + side, y - side);
  dc.SelectBrush(previous);
}

void FillRect(Dc& dc, int left, int top, int right, int bottom, Colour colour) {
  const Brush previous = dc.SelectBrush({colour, false});
  // Unlike FillSquare, this leaves the background mode unchanged.
  dc.Rectangle(left, top, right, bottom);
  dc.SelectBrush(previous);
}

void FillRectOutlined(Dc& dc, int left, int top, int right, int bottom, int penWidth,
                      Colour colour) {
  // The outline is drawn in the fill colour at penWidth, over the rectangle's edge.
  FillRect(dc, left, top, right, bottom, colour);
  const Pen previous = dc.SelectPen({penWidth, colour});
  const Point points[5] = {{left, top}, {left, bottom}, {right, bottom}, {right, top}, {left, top}};
  dc.Polyline(points);
  dc.SelectPen(previous);
}

void DrawLine(Dc& dc, int x1, int y1, int x2, int y2, int penWidth) {
  const Pen previous = dc.SelectPen({penWidth, kBlack});
  dc.Line(x1, y1, x2, y2);
  dc.SelectPen(previous);
}

}  // namespace ktr
