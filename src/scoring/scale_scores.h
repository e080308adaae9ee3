// The scale scores X1 (completed work) and X2 (equity and profit), the
// averages they are read from, and the overall score P, under a rule set.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "scoring/table_lookup.h"

namespace ktr {

struct Rules;

// The two-year average, rounded half up to a whole thousand yen; also the
// older average of the previous two periods.
std::int32_t TwoPeriodAverage(std::int32_t a, std::int32_t b);
// The three-year average as the rules form it (see AverageForm).
std::int32_t ThreeYearAverage(const Rules& rules, std::int32_t current, std::int32_t prior1,
                              std::int32_t prior2);

// X1 of an average completed-work amount (thousand yen). NextStep: the
// amount where the next higher row starts.
TableScore CalcX1(const Rules& rules, std::int32_t averageCompletedWork);

// X21 of an equity amount (thousand yen). NextStep: the equity where the
// next higher row starts.
TableScore CalcX21(const Rules& rules, std::int32_t equity);

// X22 of the mean of two periods' operating profit plus depreciation.
std::int32_t CalcX22(const Rules& rules, std::int64_t operatingProfitCurrent,
                     std::int64_t operatingProfitPrevious, std::int64_t depreciationCurrent,
                     std::int64_t depreciationPrevious);

// (X21 + X22) / 2 within the rules' bounds.
std::int32_t CalcX2(const Rules& rules, std::int32_t x21, std::int32_t x22);

// P: the weighted sum in exact hundredths, rounded half up.
std::int32_t CalcP(const Rules& rules, std::int32_t x1, std::int32_t x2, std::int32_t y,
                   std::int32_t z, std::int32_t w);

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
