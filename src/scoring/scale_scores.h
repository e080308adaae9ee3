// The scale scores X1 (completed work) and X2 (equity and profit), the
// averages they are read from, and the overall score P.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "scoring/table_lookup.h"

namespace ktr {

// trunc((a + b) × 0.5 + 0.5): the two-year average, and the older average of
// the previous two periods.
std::int32_t TwoPeriodAverage(std::int32_t a, std::int32_t b);
// trunc((2 × olderAverage + current) / 3 + 0.5): built from the rounded older
// average, not from the raw three-period sum.
std::int32_t ThreeYearAverage(std::int32_t current, std::int32_t olderAverage);

// X1 of an average completed-work amount (thousand yen). NextStep: the
// amount where the next higher row starts.
TableScore CalcX1(std::int32_t averageCompletedWork);

// X21 of an equity amount (thousand yen). NextStep: the equity where the
// next higher row starts.
TableScore CalcX21(std::int32_t equity);

// X22 of the mean of two periods' operating profit plus depreciation.
std::int32_t CalcX22(std::int64_t operatingProfitCurrent, std::int64_t operatingProfitPrevious,
                     std::int64_t depreciationCurrent, std::int64_t depreciationPrevious);

// (X21 + X22) / 2 within 454..2280.
std::int32_t CalcX2(std::int32_t x21, std::int32_t x22);

// P = 0.25 X1 + 0.15 X2 + 0.2 Y + 0.25 Z + 0.15 W, rounded half up.
std::int32_t CalcP(std::int32_t x1, std::int32_t x2, std::int32_t y, std::int32_t z,
                   std::int32_t w);

// The four trial-calculation tables 表１..表４: how completed work is
// averaged and how equity is taken.
enum class AveragingYears { Two, Three };
enum class EquityBasis { BaseDate, TwoPeriodAverage };

struct Combination {
  std::string_view label;  // UTF-8, as the pages print it
  AveragingYears years;
  EquityBasis equity;
};

inline constexpr int kCombinationCount = 4;
inline constexpr std::array<Combination, kCombinationCount> kCombinations{{
    {"表１（平均完成工事高：２年、自己資本額：基準日）", AveragingYears::Two,
     EquityBasis::BaseDate},
    {"表２（平均完成工事高：２年、自己資本額：２年平均）", AveragingYears::Two,
     EquityBasis::TwoPeriodAverage},
    {"表３（平均完成工事高：３年、自己資本額：基準日）", AveragingYears::Three,
     EquityBasis::BaseDate},
    {"表４（平均完成工事高：３年、自己資本額：２年平均）", AveragingYears::Three,
     EquityBasis::TwoPeriodAverage},
}};

}  // namespace ktr
