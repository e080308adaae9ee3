#include "report/number_drawing.h"

#include <algorithm>
#include <limits>
#include <string>

#include "data/number_text.h"
#include "report/draw_toolkit.h"

namespace ktr {
namespace {

// Text lengths and cell widths here are small; int64 keeps even absurd
// widths from overflowing.
std::int64_t HalfCells(std::size_t bytes, int cellWidth) {
  return static_cast<std::int64_t>(bytes) * cellWidth / 2;
}

int ToInt(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

// Lowers size until width(cellWidth) fits maxWidth, stopping at 1.
template <class Width>
int ShrinkUntil(Dc& dc, int size, int maxWidth, Width width) {
  while (size > 1 && width(dc.charCellWidth) > maxWidth) {
    --size;
    MeasureCell(dc, size);
  }
  return size;
}

}  // namespace

void PutInteger(Dc& dc, std::int32_t value, int rightX, int y, int maxWidth, int height, int size) {
  int commas = 0;
  const std::string s = GroupDigits(value, &commas);
  MeasureCell(dc, size);
  const int firstCellHeight = dc.charCellHeight;
  // Commas are narrower than their cells: the number is moved left by a part
  // of a cell per comma, and that part must fit the cell too.
  const auto shift = [commas](int w) {
    return commas == 0 ? 0 : commas == 1 ? (w / 2) / 3 : commas == 2 ? w / 3 : w / 2;
  };
  size = ShrinkUntil(dc, size, maxWidth, [&](int w) { return HalfCells(s.size(), w) + shift(w); });
  const int w = dc.charCellWidth;
  const std::int64_t x = std::int64_t{rightX} - shift(w) - HalfCells(s.size(), w);
  const std::int64_t top = std::int64_t{firstCellHeight} - height + y;
  PutText(dc, s, size, ToInt(x), ToInt(top), FaceMincho, TextMode::Draw);
}

void PutDecimal(Dc& dc, double value, int decimals, int rightX, int y, int maxWidth, int height,
                int size) {
  const std::string s = FixedPoint(value, decimals);
  if (s.empty()) return;
  const std::size_t point = s.find('.');
  // inf and nan have no point: they are drawn whole where the number would end.
  const std::string integerPart =
      point == std::string::npos
          ? s
          : GroupRealIntegerPart(std::string_view(s).substr(0, point + 1), value < 0);
  const std::string fraction = point == std::string::npos ? std::string() : s.substr(point + 1);

  MeasureCell(dc, size);
  const int firstCellHeight = dc.charCellHeight;
  const std::size_t cells = integerPart.size() + fraction.size();
  const auto width = [&](int w) { return HalfCells(cells, w) + w / 4; };
  size = ShrinkUntil(dc, size, maxWidth, width);
  const std::int64_t top = std::int64_t{firstCellHeight} - height + y;
  PutText(dc, integerPart, size, ToInt(rightX - width(dc.charCellWidth)), ToInt(top), FaceMincho,
          TextMode::Draw);
  if (fraction.empty()) return;
  const int w = dc.charCellWidth;
  const std::int64_t x = std::int64_t{rightX} - w / 4 - HalfCells(fraction.size(), w);
  PutText(dc, fraction + " ", std::max(size - 2, 1), ToInt(x), ToInt(top), FaceMincho,
          TextMode::Draw);
}

}  // namespace ktr
