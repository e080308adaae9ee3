// The completed-work what-if of the work-type advice: how P would rise if one
// work type's current-period amount brought its average to the next X1 row,
// with 3 % of the extra sales added to profit.
#pragma once

#include <array>
#include <cstdint>

#include "scoring/p_increase.h"
#include "scoring/score_sheet.h"

namespace ktr {

struct CompletedWorkWhatIf {
  std::int32_t currentX1 = 0;
  std::int32_t targetAverage = 0;   // where the next X1 row starts
  std::int32_t requiredAmount = 0;  // current-period amount that brings the average there
  std::int32_t newAverage = 0;
  std::int32_t newX1 = 0;
  std::int64_t newSales = 0;
  std::int32_t profitRate = 0;  // percent of the extra sales taken as extra profit (the rules')
  std::int64_t profitIncrease = 0;
  std::int64_t newTotalAverage = 0;
  std::array<double, kIndicatorCount> indicators{};
  std::int32_t newY = 0;
  std::int32_t newX2 = 0;
  TableScore newW5;
  std::int32_t newW = 0;
  // Each score's increase times its weight in P.
  PIncrease x1Term;
  PIncrease x2Term;
  PIncrease yTerm;
  PIncrease wTerm;
  PIncrease deltaP;  // the sum of the four terms; Z does not change
};

// form: the averaging years of the work type's best combination; equity: the
// base-date or average equity that combination scores.
CompletedWorkWhatIf SimulateCompletedWork(const ScoreInputs& in, const ScoreSheet& sheet,
                                          AveragingYears form, std::int32_t equity, int workType);

}  // namespace ktr
