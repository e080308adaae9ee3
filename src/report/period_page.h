// What the pages over several documents (前期比較, 推移) share: the sheet
// and its frame, the heading, and figures set flush right with the arrow of
// their change.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dc.h"

namespace ktr {

// An A4 portrait sheet in twips, and the margins the pages keep inside it.
inline constexpr int kPeriodSheetWidth = 11906;
inline constexpr int kPeriodSheetHeight = 16838;
inline constexpr int kPeriodLeft = 700;
inline constexpr int kPeriodRight = kPeriodSheetWidth - 700;
inline constexpr int kPeriodBottom = -(kPeriodSheetHeight - 700);
inline constexpr int kPeriodTextSize = 80;
inline constexpr int kPeriodRowStep = 220;

// The white sheet outlined as the report's page frame, the title centred at
// its head and "ページ n／m" at the top right. Returns the y below the title.
int DrawPeriodSheetHead(Dc& dc, std::string_view titleCp932, int sheet, int sheetCount);

// Text in the gothic face at size, its cell's top-left at (x, y).
void PutPeriodText(Dc& dc, std::string_view cp932, int x, int y, int size = kPeriodTextSize);
// The same, ending at right.
void PutPeriodTextRight(Dc& dc, std::string_view cp932, int right, int y,
                        int size = kPeriodTextSize);
int MeasurePeriodText(Dc& dc, std::string_view cp932, int size = kPeriodTextSize);

// An amount in thousands of yen with a "," every three digits, as the tables
// print amounts.
std::string GroupedAmount(std::int64_t amount);
// "↑12", "↓3" or "→0" (CP932): the direction of a change and its size,
// grouped like an amount when asked.
std::string ChangeText(std::int64_t change, bool grouped = false);
// The same for an indicator, to three decimals.
std::string ChangeText(double before, double after);
// An indicator to three decimals.
std::string IndicatorText(double value);

}  // namespace ktr
