#include "scoring/scale_scores.h"

#include <algorithm>

#include "scoring/arithmetic.h"

namespace ktr {
namespace {

constexpr std::int32_t kX2Floor = 454;
constexpr std::int32_t kX2Ceiling = 2280;

}  // namespace

std::int32_t TwoPeriodAverage(std::int32_t a, std::int32_t b) {
  return RoundHalfUpInt32((static_cast<double>(a) + b) * 0.5);
}

std::int32_t ThreeYearAverage(std::int32_t current, std::int32_t olderAverage) {
  return RoundHalfUpInt32((2.0 * olderAverage + current) / 3);
}

TableScore CalcX1(std::int32_t averageCompletedWork) {
  return LookUpAmount(kX1Table, averageCompletedWork);
}

TableScore CalcX21(std::int32_t equity) { return LookUpAmount(kX21Table, equity); }

std::int32_t CalcX22(std::int64_t operatingProfitCurrent, std::int64_t operatingProfitPrevious,
                     std::int64_t depreciationCurrent, std::int64_t depreciationPrevious) {
  // Four 32-bit amounts (or what-if sums) cannot overflow 64 bits.
  const std::int64_t sum =
      operatingProfitCurrent + operatingProfitPrevious + depreciationCurrent + depreciationPrevious;
  return LookUpAmount(kX22Table, sum / 2).score;
}

std::int32_t CalcX2(std::int32_t x21, std::int32_t x22) {
  const std::int64_t mean = (std::int64_t{x21} + x22) / 2;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(mean, kX2Floor, kX2Ceiling));
}

std::int32_t CalcP(std::int32_t x1, std::int32_t x2, std::int32_t y, std::int32_t z,
                   std::int32_t w) {
  return RoundHalfUpInt32(0.25 * x1 + 0.15 * x2 + 0.2 * y + 0.25 * z + 0.15 * w);
}

}  // namespace ktr
