// Numbers in table cells: right-aligned at rightX, in the mincho face, the
// font made smaller (down to size 1) until the number fits maxWidth.
#pragma once

#include <cstdint>

#include "platform/dc.h"

namespace ktr {

// The grouped digits of value; y is the cell's row position and height the
// distance the text is dropped into it. Commas are narrower than a digit
// cell, so the text moves left by a third of a cell per pair of commas.
void PutInteger(Dc& dc, std::int32_t value, int rightX, int y, int maxWidth, int height, int size);

// value with decimals (1…7) decimals; the fraction is set two sizes smaller
// and ends a quarter cell before rightX. Other decimals draw nothing.
void PutDecimal(Dc& dc, double value, int decimals, int rightX, int y, int maxWidth, int height,
                int size);

}  // namespace ktr
