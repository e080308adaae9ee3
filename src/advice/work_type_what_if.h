// The what-ifs of the work-type advice pages: 4-k.1 (completed work and
// equity under the work type's best combination) and 4-k.2 (technical
// staff by grade). Pure functions of the score inputs and current scores.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "advice/what_if.h"
#include "scoring/score_inputs.h"
#include "scoring/score_sheet.h"
#include "scoring/what_if.h"

namespace ktr {

// 4-k.1, completed work: SimulateCompletedWork under the best combination.
struct CompletedWorkAdvice {
  int combination = 0;
  bool attempted = false;  // X1 below its ceiling
  CompletedWorkWhatIf whatIf;
  bool shown = false;
};
CompletedWorkAdvice SimulateScaleIncrease(const ScoreInputs& in, const ScoreSheet& sheet,
                                          int workType);

// 4-k.1, equity: the base-date equity that lifts the equity score (X21) of
// the best combination to its next row, and what that does to X2 and Y.
// Attempted while X2 is below its ceiling and the equity has a next row;
// shown when that raises P.
struct EquityScaleAdvice {
  int combination = 0;
  bool averaged = false;  // the combination scores the two-period average equity
  bool attempted = false;
  TableScore currentEquityScore;    // of the equity the combination uses
  std::int64_t requiredEquity = 0;  // base date
  std::int32_t currentAverageEquity = 0;
  std::int32_t newAverageEquity = 0;  // when averaged
  std::int64_t increase = 0;          // a = required − equityBase
  std::int32_t newEquityScore = 0;
  std::int32_t currentX2 = 0;
  std::int32_t newX2 = 0;
  std::int64_t newTotalCapital = 0;
  WhatIf whatIf;  // x3, x5, x6 and Y; deltaP the X2 and Y terms
  bool shown = false;
};
EquityScaleAdvice SimulateEquityScale(const ScoreInputs& in, const ScoreSheet& sheet, int workType);

// 4-k.2: more staff of one grade to close the shortfall to the next Z1 row.
struct StaffGrade {
  std::string_view nameUtf8;
  std::int32_t StaffWeights::*weight;  // its share of the staff value, in the rules
  std::int32_t StaffCounts::*count;
};
inline constexpr std::array<StaffGrade, 3> kStaffGrades{{
    {"一級", &StaffWeights::grade1, &StaffCounts::grade1},
    {"二級", &StaffWeights::grade2, &StaffCounts::grade2},
    {"その他", &StaffWeights::other, &StaffCounts::other},
}};

struct StaffProposal {
  std::int32_t extra = 0;  // ceil(shortfall / weight)
  std::int32_t currentCount = 0;
  std::int32_t newCount = 0;
  std::int32_t newZ = 0;
  PIncrease deltaP;
};

struct StaffAdvice {
  enum class Outcome {
    Nothing,      // no combination, or nothing more staff could change
    Appropriate,  // Z at its ceiling, or the staff value at the table's top
    Proposals,
  };
  Outcome outcome = Outcome::Nothing;
  std::int32_t staffValue = 0;
  std::int32_t primeAverage = 0;  // of the best combination's years
  TableScore z;                   // nextStep: the staff value still missing
  std::array<StaffProposal, kStaffGrades.size()> proposals{};
};
StaffAdvice SimulateStaff(const ScoreInputs& in, const ScoreSheet& sheet, int workType);

}  // namespace ktr
