// Every score of one record: the business-condition indicators and Y, X2,
// W, and per work type the averages, X1, Z and P of the four combinations.
// RecomputeScores rewrites it from a ScoreInputs snapshot.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/input_data.h"
#include "scoring/indicators.h"
#include "scoring/rules.h"
#include "scoring/scale_scores.h"
#include "scoring/score_inputs.h"

namespace ktr {

struct WorkTypeScores {
  std::int32_t twoYearAverage = 0;
  std::int32_t olderAverage = 0;  // of the previous and the before-previous period
  std::int32_t threeYearAverage = 0;
  std::int32_t primeTwoYearAverage = 0;
  std::int32_t primeOlderAverage = 0;
  std::int32_t primeThreeYearAverage = 0;
  std::int32_t staffValue = 0;
  TableScore x1TwoYear;
  TableScore x1ThreeYear;
  TableScore zTwoYear;
  TableScore zThreeYear;
  std::array<std::int32_t, kCombinationCount> p{};
  std::int32_t bestP = 0;
  int bestCombination = 0;

  std::int32_t Average(AveragingYears years) const {
    return years == AveragingYears::Two ? twoYearAverage : threeYearAverage;
  }
  const TableScore& X1(AveragingYears years) const {
    return years == AveragingYears::Two ? x1TwoYear : x1ThreeYear;
  }
};

// Sums over the entered work types other than the sub-types 011, 051 and 111.
struct WorkTypeTotals {
  std::int64_t completedWorkBase = 0;
  std::int64_t twoYearAverage = 0;
  std::int64_t threeYearAverage = 0;
  std::int64_t primeTwoYearAverage = 0;
  std::int64_t primeThreeYearAverage = 0;

  std::int64_t Average(AveragingYears years) const {
    return years == AveragingYears::Two ? twoYearAverage : threeYearAverage;
  }
};

struct ScoreSheet {
  // The rules the sheet was computed under; what-ifs and pages read them here.
  const Rules* rules = &Rules2008();

  std::array<double, kIndicatorCount> indicators{};
  std::int32_t y = 0;

  TableScore equityScoreBaseDate;  // X21 of the base-date equity
  TableScore equityScoreAverage;   // X21 of the two-period average equity
  std::int32_t profitScore = 0;    // X22
  std::int32_t x2BaseDate = 0;
  std::int32_t x2Average = 0;

  std::int32_t w1 = 0, w2 = 0, w3 = 0, w4 = 0, w6 = 0, w7 = 0, w8 = 0;
  TableScore w5TwoYear;    // with the total of the two-year averages
  TableScore w5ThreeYear;  // with the total of the three-year averages
  std::int32_t wTwoYear = 0;
  std::int32_t wThreeYear = 0;

  WorkTypeTotals totals;

  // Entered work types offered for advice: not a sub-type, not その他; in code
  // order, which is slot order with 解体 (290) last.
  std::array<int, kWorkTypeCount> adviceWorkTypes{};
  int adviceWorkTypeCount = 0;

  PerScoredWorkType<WorkTypeScores> workTypes{};

  std::int32_t X2(int combination) const {
    return kCombinations[static_cast<std::size_t>(combination)].equity == EquityBasis::BaseDate
               ? x2BaseDate
               : x2Average;
  }
  std::int32_t W(AveragingYears years) const {
    return years == AveragingYears::Two ? wTwoYear : wThreeYear;
  }
  std::int32_t W(int combination) const {
    return W(kCombinations[static_cast<std::size_t>(combination)].years);
  }
};

// Fills the sheet from the snapshot under the rules. Work types that are not
// entered keep the averages and staff value the sheet already held (their P
// still follows).
void RecomputeScores(const ScoreInputs& in, const Rules& rules, ScoreSheet& sheet);

// Takes the snapshot of the record into `in`, then recomputes.
void RecomputeScores(const CInputData& record, const Rules& rules, ScoreInputs& in,
                     ScoreSheet& sheet);

// The rules the document says it is scored by.
const Rules& DocumentRules(const CInputData& record);

// The slots of the work types the snapshot has entered and the rules score,
// in the order of their codes: the rows of every list of a document's P.
std::vector<int> EnteredScoredSlots(const ScoreInputs& in, const Rules& rules);

// The parts of W with the accountant points of the given total average.
SocialScores WParts(const ScoreSheet& sheet, const TableScore& w5);

}  // namespace ktr
