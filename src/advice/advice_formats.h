// The colours and number formats of the advice pages' sentences and
// comparison tables. Every text returned is CP932 and of even length, so a
// figure fills whole character cells of the paragraph flow.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dc.h"
#include "scoring/p_increase.h"

namespace ktr {

// What a colour says on an advice page.
inline constexpr Colour kAfterColour = kRed;                 // the value after the change
inline constexpr Colour kCurrentColour = kBlue;              // the value now
inline constexpr Colour kProposalColour = Rgb(255, 0, 255);  // what the company should do
inline constexpr Colour kLeadColour = kBlue;                 // lead sentences, closing messages
inline constexpr Colour kPlainColour = kBlack;               // running text
inline constexpr Colour kMarkerGreen = Rgb(0, 255, 0);       // section marker square
inline constexpr Colour kSilver = Rgb(192, 192, 192);
inline constexpr int kSectionMarkerSide = 250;
inline constexpr int kDotDiameter = 200;

// Grouped digits ("1,234,567"), with a leading blank when odd in length.
// Sums of amounts may pass 32 bits, so the whole 64-bit range is grouped.
std::string AmountText(std::int64_t value);
// Fixed point with decimals (1…7) as the number formatter groups it.
std::string DecimalText(double value, int decimals);
inline std::string RatioText(double value) { return DecimalText(value, 3); }  // indicators
inline std::string ScoreText(std::int64_t value) { return AmountText(value); }
// deltaP in sentences and tables: one decimal, a half rounded up (1.96 →
// " 2.0", 4.05 → " 4.1").
inline std::string DeltaPText(PIncrease deltaP) {
  return DecimalText(static_cast<double>(deltaP.RoundedTenths()) / 10, 1);
}
// The lead sentence's form: the integer part of deltaP, truncated toward
// zero, and "点以上" (1.96 → " 1点以上").
std::string PointsOrMore(PIncrease deltaP);

// Units of the table cells and the arrow a difference's sign chooses.
enum class TableUnit { Amount, Ratio, Score, Staff };

struct TableUnitForms {
  std::string_view plain;  // after and current cells (UTF-8)
  std::string_view up;     // difference >= 0
  std::string_view down;   // difference < 0
};

inline constexpr std::array<TableUnitForms, 4> kTableUnitForms{{
    {"千円", "千円　↑", "千円↓　"},
    {"％　", "％　　↑", "％　↓　"},
    {"点　", "点　　↑", "点　↓　"},
    {"人", "人　　↑", "人　↓　"},  // staff only ever rise
}};

const TableUnitForms& FormsOf(TableUnit unit);

// After and current cells: the value and the plain unit.
std::string AmountCell(std::int64_t value);
std::string RatioCell(double value);
std::string ScoreCell(std::int64_t value);
std::string StaffCell(std::int64_t value);

// Difference cells: after − current with the unit and the arrow of its sign.
std::string DeltaCell(std::int64_t after, std::int64_t current, TableUnit unit);
std::string RatioDeltaCell(double after, double current);
// The P row: deltaP with one decimal and the upward score form.
std::string DeltaPCell(PIncrease deltaP);

// Whether cp932 holds needle as whole characters: a trail byte followed by
// the next lead byte never counts as a match.
bool ContainsText(std::string_view cp932, std::string_view needle);

}  // namespace ktr
