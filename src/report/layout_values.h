// The page geometry every drawing starts from: the logical page, the
// scrolling facts of the page window, and the layout values (twips, y
// upward) the pages read, shifted by the print position adjustment.
#pragma once

#include <array>

namespace ktr {

struct PageRect {
  int left = 0;
  int top = 0;
  int right = 16838;
  int bottom = -32600;
};
inline constexpr PageRect kPageRect{};

// The scrollable area is the page plus 500 twips each way (17338 × 33100);
// a page step is half of it and a line step a tenth.
inline constexpr int kScrollMargin = 500;
inline constexpr int kLogicalWidth = kPageRect.right - kPageRect.left + kScrollMargin;
inline constexpr int kLogicalHeight = kPageRect.top - kPageRect.bottom + kScrollMargin;
inline constexpr int kScrollPageDivisor = 2;
inline constexpr int kScrollLineDivisor = 10;

// The A4 sheet, 210 × 297 mm, and the lowest line a page lets anything
// reach on it: 10 mm above the sheet's foot, inside what printers print.
inline constexpr int kSheetWidth = 11906;
inline constexpr int kSheetHeight = 16838;
inline constexpr int kPrintableBottom = -(kSheetHeight - 567);

// The page frame is the page rectangle grown by this on every side.
inline constexpr int kPageFrameMargin = 100;

// The print position adjustment is held in 0.1 mm; this single-precision
// factor (1440 ÷ 254) turns it into twips.
inline constexpr float TWIPS_PER_TENTH_MM = 5.6692914962768555f;

// Adjustments beyond ±10 m are clamped before conversion, so the offsets and
// every position built from them stay far inside the int range.
inline constexpr int kMaxPositionAdjustment = 100000;

// Width of the trial-calculation table, its outer rules included.
inline constexpr int kTableWidth = 10890;

// trunc(adjustment × TWIPS_PER_TENTH_MM) in single precision.
int AdjustmentToTwips(int tenthsOfMm);

struct LayoutValues {
  int originX = 0;        // ox: the print position adjustment in twips
  int originYOffset = 0;  // oy: positive moves everything down

  // Table and detail pages.
  int tablePitch = 165;
  int tableHalfPitch = 82;
  int tableRowStep = -180;
  int tableRowStep2 = -180;
  int tableTextDrop = -37;
  int tableLeft = 1155;
  int tableTop = -2340;
  int tableDoubleRow = 330;
  int tableWidth = kTableWidth;
  int tableBodyHeight = -6366;
  int spacedPitch = 165;
  int spacedCellHeight = 165;
  int detailLeft = 247;
  int detailTop = -13926;
  int detailTop2 = -9606;

  // Section positions of the detail sections and the breakdown page.
  int sectionColumnGap = 2310;
  int breakdownLeft = 1000;
  int breakdownTop = -1800;
  int detailRightLeft = 6518;  // W and business-condition sections
  int detailMiddleLeft = 6022;
  // The remaining fixed section distances, in the order the sections use them.
  std::array<int, 11> sectionDistances{-1440, 1320, 990,   2640, -900, -720,
                                       1980,  4620, -3780, 2970, 1650};

  // Advice pages.
  int adviceLineStep = 360;
  int adviceCharWidth = 240;
  int adviceIndent = 285;
  int adviceLeft = 0;
  int adviceTop = -600;
  int adviceLineWidth = 10080;  // (paragraphLineBytes ÷ 2) × adviceCharWidth
  int adviceRight = 11805;

  int heavyPen = 20;
  int mediumPen = 10;
  int pageLabelX = 9000;
};

// The layout values for a print position adjustment in 0.1 mm.
LayoutValues MakeLayoutValues(int posAdjustX, int posAdjustY);

}  // namespace ktr
