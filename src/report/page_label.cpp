/*
 * Draws the sheet label at a fixed height and underlines it along the bottom of its cell. The
 * underline's length is half the byte count times the cell width left in dc after drawing.
 */
#include "report/page_label.h"

#include <string>

#include "platform/cp932.h"
#include "report/draw_toolkit.h"

namespace ktr {

void PutPageLabel(Dc& dc, int x, int /*size*/, std::string_view label) {
  constexpr int kTop = -200;
  constexpr int kLabelSize = 100;
  const std::string text = Sjis("ページ ") + std::string(label);
  PutText(dc, text, kLabelSize, x, kTop, FaceHeavyGothic, TextMode::Draw);
  const int underlineY = kTop - dc.charCellHeight;
  const int width = static_cast<int>(text.size() / 2) * dc.charCellWidth;
  dc.Line(x, underlineY, x + width, underlineY);
}

}  // namespace ktr
