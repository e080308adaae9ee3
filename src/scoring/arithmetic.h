// Conversions the scores need between 64-bit sums, doubles and the 32-bit
// values the pages show. Amounts arrive as any signed 32-bit value, so every
// sum is formed wide and every narrowing saturates instead of wrapping.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace ktr {

inline constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();
inline constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();

constexpr std::int32_t SaturateInt32(std::int64_t v) {
  if (v > kInt32Max) return kInt32Max;
  if (v < kInt32Min) return kInt32Min;
  return static_cast<std::int32_t>(v);
}

// trunc toward zero; a value beyond the range saturates and NaN gives 0
// (converting either directly would be undefined).
inline std::int32_t TruncInt32(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483648.0) return kInt32Max;
  if (v <= -2147483649.0) return kInt32Min;
  return static_cast<std::int32_t>(v);
}

inline std::int64_t TruncInt64(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
  if (v <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(v);
}

// The review's rounding: add one half, then truncate (so −2.5 gives −2).
inline std::int32_t RoundHalfUpInt32(double v) { return TruncInt32(v + 0.5); }

// trunc(v × scale ± 0.5) / scale, the half going away from zero.
inline double RoundAwayFromZero(double v, double scale) {
  return std::trunc(v * scale + (v >= 0 ? 0.5 : -0.5)) / scale;
}

}  // namespace ktr
