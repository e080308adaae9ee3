// An increase of P as the advice pages and what-ifs report it, kept in exact
// hundredths of a point. Every weight of P is a whole number of hundredths,
// so the weighted increases of the partial scores add up exactly here;
// summed in floating point, 27 × 0.15 falls just short of 4.05 and would
// print as 4.0.
#pragma once

#include <compare>
#include <cstdint>

namespace ktr {

struct PIncrease {
  std::int64_t hundredths = 0;

  static constexpr PIncrease Points(std::int64_t points) { return {points * 100}; }

  // Whole points, truncated toward zero: 1.96 → 1.
  constexpr std::int64_t WholePoints() const { return hundredths / 100; }
  // Tenths of a point, a half rounded up: 4.05 → 41, 14.55 → 146, −0.05 → 0.
  constexpr std::int64_t RoundedTenths() const {
    const std::int64_t up = hundredths + 5;
    return up >= 0 ? up / 10 : -((9 - up) / 10);
  }

  constexpr PIncrease operator+(PIncrease other) const { return {hundredths + other.hundredths}; }
  constexpr auto operator<=>(const PIncrease&) const = default;
};

// A partial score's increase weighted by its weight in P (in hundredths).
// Scores are 32-bit and weights small: the product stays far inside 64 bits.
constexpr PIncrease WeightedIncrease(std::int32_t weightHundredths, std::int64_t scoreIncrease) {
  return {std::int64_t{weightHundredths} * scoreIncrease};
}

}  // namespace ktr
