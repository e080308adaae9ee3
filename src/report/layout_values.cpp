/*
 * Turns the print position adjustment into twips and builds the layout values from it: each left
 * edge adds the x offset, and each top subtracts the y offset because y runs upward, so a positive
 * adjustment moves the page right and down.
 */
#include "report/layout_values.h"

#include <algorithm>

#include "report/paragraph.h"

namespace ktr {

int AdjustmentToTwips(int tenthsOfMm) {
  const int clamped = std::clamp(tenthsOfMm, -kMaxPositionAdjustment, kMaxPositionAdjustment);
  // For example, 100 (10 mm) × 5.6692915 ≈ 566.93, which truncates to 566 twips.
  return static_cast<int>(static_cast<float>(clamped) * TWIPS_PER_TENTH_MM);
}

LayoutValues MakeLayoutValues(int posAdjustX, int posAdjustY) {
  LayoutValues v;
  const int ox = AdjustmentToTwips(posAdjustX);
  const int oy = AdjustmentToTwips(posAdjustY);
  v.originX = ox;
  v.originYOffset = oy;
  v.tableLeft = ox + 1155;
  v.tableTop = -2340 - oy;
  v.detailLeft = ox + 247;
  v.detailTop = -13926 - oy;
  v.detailTop2 = -9606 - oy;
  v.breakdownLeft = ox + 1000;
  v.breakdownTop = -1800 - oy;
  v.detailRightLeft = ox + 6518;
  v.detailMiddleLeft = ox + 6022;
  v.adviceLeft = ox;
  v.adviceTop = -600 - oy;
  v.adviceLineWidth = (kParagraphLineBytes / 2) * v.adviceCharWidth;
  return v;
}

}  // namespace ktr
