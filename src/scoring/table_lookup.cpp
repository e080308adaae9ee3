/*
 * Implements one lookup per table shape. Each lookup takes the first row whose lower bound the
 * input reaches, which picks the right row only because rows run from the highest bound down. The
 * score comes from that row, and NextStep from the bound of the row above it. An input at or past
 * topFrom gets the top score with step 0, and an input below every row gets belowScore with no
 * step.
 */
#include "scoring/table_lookup.h"

#include <algorithm>
#include <ostream>

#include "scoring/arithmetic.h"

namespace ktr {

TableScore LookUpAmount(const AmountTable& t, std::int64_t amount) {
  // Row bounds are in million yen, and integer division truncates: 1,999 thousand yen counts as 1
  // million.
  const std::int64_t millions = amount / 1000;
  if (millions >= t.topFrom) return {t.topScore, 0};
  const auto rows = t.rows;
  auto it = std::find_if(rows.begin(), rows.end(),
                         [&](const LinearRow& r) { return millions >= r.from; });
  if (it == rows.end()) {
    // A table whose last row extends down applies that row's formula below its bound too.
    if (!t.lastRowExtendsDown) return {t.belowScore, std::nullopt};
    it = rows.end() - 1;
  }
  const double a = static_cast<double>(amount);
  const double divisor = static_cast<double>(it->divisor) * t.divisorScale;
  const double slope = a * it->multiplier / divisor;
  // The two forms differ when the sum changes sign: slope 2.5 with constant −10 gives trunc(2.5) −
  // 10 = −8 one way and trunc(−7.5) = −7 the other.
  const std::int32_t score = t.truncateBeforeConstant
                                 ? SaturateInt32(std::int64_t{TruncInt32(slope)} + it->constant)
                                 : TruncInt32(slope + it->constant);
  // The next row starts where the row above starts, or at topFrom for the first row. It is scaled
  // back to thousand yen: 1000 million becomes 1,000,000.
  const std::int32_t upper = it == rows.begin() ? t.topFrom : (it - 1)->from;
  return {score, SaturateInt32(std::int64_t{upper} * 1000)};
}

TableScore LookUpStaff(const StaffTable& t, std::int64_t s) {
  if (s >= t.topFrom) return {t.topScore, 0};
  const auto rows = t.rows;
  auto it = std::find_if(rows.begin(), rows.end(), [&](const LinearRow& r) { return s >= r.from; });
  if (it == rows.end()) return {t.belowScore, std::nullopt};
  // 0 ≤ s < topFrom here, so the product stays small.
  const std::int64_t score = std::int64_t{it->multiplier} * s / it->divisor + it->constant;
  const std::int32_t upper = it == rows.begin() ? t.topFrom : (it - 1)->from;
  // Unlike LookUpAmount, the step here is a distance from the input: a row above starting at 50
  // with s = 42 gives 8.
  return {SaturateInt32(score), SaturateInt32(upper - s)};
}

TableScore LookUpAccountantPoints(std::span<const AccountantRow> table, std::int64_t size,
                                  std::int64_t v) {
  // The last row starts at kSmallestSize, so every size finds one.
  const auto& row = *std::find_if(table.begin(), table.end(),
                                  [&](const AccountantRow& r) { return size >= r.sizeFrom; });
  // Levels are read highest first; the first one reached gives the points, and the step is the gap
  // to the level above it.
  for (int i = 0; i < row.levelCount; ++i) {
    if (v >= row.levels[i].from) {
      if (i == 0) return {row.levels[0].points, 0};
      return {row.levels[i].points, SaturateInt32(row.levels[i - 1].from - v)};
    }
  }
  // Below every level the company gets 0 points and the distance to the lowest level.
  return {0, SaturateInt32(row.levels[row.levelCount - 1].from - v)};
}

void PrintTo(const TableScore& s, std::ostream* os) {
  *os << s.score;
  if (s.nextStep) {
    *os << " (next " << *s.nextStep << ")";
  } else {
    *os << " (no next step)";
  }
}

std::int32_t LookUpBand(std::span<const Band> bands, double b) {
  for (const Band& band : bands) {
    // Bands are read in order, so the first band whose bound b reaches wins; this needs the
    // highest band first.
    if (b >= band.from) return band.points;
  }
  return 0;
}

}  // namespace ktr
