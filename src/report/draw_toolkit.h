// The drawing toolkit of the report pages: text in the three faces with the
// character-cell measurement, spaced text, and the line and shape
// primitives. Every function selects its own font, pen or brush and puts
// the device's previous one back before returning.
#pragma once

#include <string_view>

#include "platform/dc.h"

namespace ktr {

// The four shared text sizes (tenths of a point). Every drawing starts from
// these; a page may change one for a while and set it back.
struct TextSizes {
  int title = 140;  // SIZE_TITLE: headings of advice pages
  int text = 120;   // SIZE_TEXT: advice body text
  int table = 80;   // SIZE_TABLE: cells and labels of the table and detail pages
  int small = 60;   // SIZE_SMALL
};

// The reference character whose extent is the character cell.
inline constexpr std::string_view kCellCharUtf8 = "建";

enum class TextMode { Measure, Draw };

// Selects face at size (a face outside the three leaves the selected font),
// stores the extent of "建" in dc.charCellWidth / charCellHeight and, in
// Draw mode, draws text with its cell's top-left at (x, y).
void PutText(Dc& dc, std::string_view text, int size, int x, int y, int face, TextMode mode);

// PutText in Measure mode of "建": sets the character cell for face at size.
void MeasureCell(Dc& dc, int size, int face = FaceGothic);

// Lowers size by one at least once, then until length bytes of full-width
// characters fit boxWidth at the gothic face's cell width. Never goes below
// 1: a box too narrow for any size gets the smallest font.
int ShrinkToFit(Dc& dc, int boxWidth, int length, int size);

// Spreads the characters of text evenly over boxWidth, the first at x and
// the last ending at x + boxWidth (each cell pitch wide), vertically centred
// in boxHeight; shrinks the font when the text needs more than boxWidth.
// Drawn in the mincho face. A half-width pair counts as one character; a
// double-byte character is never cut in two.
void PutSpacedText(Dc& dc, std::string_view text, int x, int y, int boxWidth, int boxHeight,
                   int pitch, int cellHeight, int size);

// Outline (x, y) → (x, y + height) → (x + width, y + height) → (x + width, y) → (x, y).
void DrawBox(Dc& dc, int x, int y, int width, int height, int penWidth, Colour colour);
void DrawVLine(Dc& dc, int x, int y, int length, int penWidth);
void DrawHLine(Dc& dc, int x, int y, int length, int penWidth);
// Zig-zag under emphasised figures: 60-twip teeth 30 twips high.
void DrawWaveLine(Dc& dc, int xFrom, int xTo, int y, Colour colour);
// Circle in the square (x, y)–(x + diameter, y − diameter), outlined with
// the selected pen; leaves the background mode transparent.
void FillCircle(Dc& dc, int x, int y, int diameter, Colour colour);
void DrawYellowDot(Dc& dc, int x, int y);
// Square (x, y)–(x + side, y − side); leaves the background mode transparent.
void FillSquare(Dc& dc, int x, int y, int side, Colour colour);

// The rectangle and line helpers the entry and advice code share.
void FillRect(Dc& dc, int left, int top, int right, int bottom, Colour colour);
void FillRectOutlined(Dc& dc, int left, int top, int right, int bottom, int penWidth,
                      Colour colour);
void DrawLine(Dc& dc, int x1, int y1, int x2, int y2, int penWidth);

}  // namespace ktr
