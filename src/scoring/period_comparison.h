// Two periods of one company side by side: every score of the earlier and
// the later document under one rule set, so that a change of rules never
// shows as a change of the company.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/input_data.h"
#include "scoring/score_sheet.h"

namespace ktr {

struct ScorePair {
  std::int32_t before = 0;
  std::int32_t after = 0;

  std::int64_t Change() const { return std::int64_t{after} - before; }
  bool operator==(const ScorePair&) const = default;
};

struct IndicatorChange {
  double before = 0;
  double after = 0;
  // Y of the earlier period with only this indicator moved to its later
  // value, less the earlier Y: what this indicator alone was worth.
  std::int32_t yPoints = 0;
};

struct WorkTypeComparison {
  int slot = 0;
  bool enteredBefore = false;
  bool enteredAfter = false;
  ScorePair twoYearAverage, threeYearAverage;
  ScorePair x1TwoYear, x1ThreeYear;
  ScorePair zTwoYear, zThreeYear;
  std::array<ScorePair, kCombinationCount> p{};
  ScorePair bestP;
  int bestCombinationBefore = 0;
  int bestCombinationAfter = 0;
};

struct PeriodComparison {
  const Rules* rules = &Rules2008();
  std::array<IndicatorChange, kIndicatorCount> indicators{};
  // Indicators by how far they moved Y, the largest move first.
  std::array<int, kIndicatorCount> byYEffect{};
  ScorePair y;
  ScorePair x21BaseDate, x21Average, x22, x2BaseDate, x2Average;
  // W1 … W8 (W5 of the two-year total), then W of two and of three years.
  std::array<ScorePair, 8> wItems{};
  ScorePair w5ThreeYear, wTwoYear, wThreeYear;
  // Work types entered in either document, in code order.
  std::vector<WorkTypeComparison> workTypes;
};

// Scores both records under rules and sets the figures side by side.
PeriodComparison ComparePeriods(const CInputData& before, const CInputData& after,
                                const Rules& rules);

// The same from two sheets already computed under one rule set.
PeriodComparison ComparePeriods(const ScoreInputs& inBefore, const ScoreSheet& before,
                                const ScoreInputs& inAfter, const ScoreSheet& after);

}  // namespace ktr
