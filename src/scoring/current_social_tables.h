// Fixed tables of today's social score W: the accountant points of W5 and the
// machine points of W7.
#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "scoring/score_tables.h"

namespace ktr {

// Accountant points of W5 by the company's total completed-work average
// (thousand yen, lower bound inclusive): the accountant value in tenths,
// 10 × 公認会計士等 + 4 × 2級登録経理試験合格者, reaches levels; each level holds
// up to the next one. The two smallest sizes have fewer levels than 2008's.
struct CurrentAccountantRow {
  std::int64_t totalFrom;
  std::array<Level, 5> levels;  // highest first
  int levelCount;
};

inline constexpr std::int64_t kSmallestTotal = std::numeric_limits<std::int64_t>::min();

// clang-format off
inline constexpr std::array<CurrentAccountantRow, 6> kCurrentAccountantTable{{
    {60'000'000,     {{{136, 10}, {108, 8}, {72, 6}, {52, 4}, {28, 2}}}, 5},  // 600億
    {15'000'000,     {{{88, 10},  {68, 8},  {48, 6}, {28, 4}, {16, 2}}}, 5},  // 150億
    {4'000'000,      {{{44, 10},  {32, 8},  {24, 6}, {12, 4}, {8, 2}}},  5},  // 40億
    {1'000'000,      {{{24, 10},  {16, 8},  {12, 6}, {8, 4},  {4, 2}}},  5},  // 10億
    {100'000,        {{{12, 10},  {8, 8},   {4, 6}}},                    3},  // 1億
    {kSmallestTotal, {{{4, 10}}},                                        1},
}};
// clang-format on

// W7 points by the number of machines held, for 0..13; 14 and more give 15.
inline constexpr std::array<std::int32_t, 14> kMachinePoints{0,  5,  6,  7,  8,  9,  10,
                                                             11, 12, 12, 13, 13, 14, 14};
inline constexpr std::int32_t kMachinePointsTop = 15;

}  // namespace ktr
