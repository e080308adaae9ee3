// The what-if half of the advice pages: the working set a scenario fills,
// the rule that turns partial-score increases into an increase of P, the
// limits and ceilings the pages decide by, and the percentage search every
// business-condition scenario runs.
#pragma once

#include <array>
#include <cstdint>

#include "advice/advice_formats.h"
#include "scoring/indicators.h"
#include "scoring/p_increase.h"
#include "scoring/score_sheet.h"

namespace ktr {

// What one scenario changed and what it gives. Before each trial the
// indicators are a copy of the score sheet's; a scenario replaces only the
// ones its change touches.
struct WhatIf {
  std::array<double, kIndicatorCount> whatIfIndicators{};
  std::int32_t whatIfY = 0;
  PIncrease deltaP;
  // Amounts in thousand yen, 64 bits wide: a percentage of a large amount
  // added to it need not fit 32 bits.
  std::int64_t whatIfAmount = 0;  // added, removed or collected
  std::int64_t whatIfValue = 0;   // the changed item afterwards
  int adviceShown = -1;           // 0 once a page has drawn its first block
};

// The weights of P in the rules applied to increases of the partial scores.
// P itself is never recomputed by the advice, only its increase.
struct PartialScoreIncrease {
  std::int64_t x1 = 0;
  std::int64_t x2 = 0;
  std::int64_t y = 0;
  std::int64_t z = 0;
  std::int64_t w = 0;
};
// The ceilings below which an advice is attempted are the rules' too.
constexpr PIncrease DeltaP(const Rules& rules, const PartialScoreIncrease& d) {
  const PWeights& k = rules.p;
  return WeightedIncrease(k.x1, d.x1) + WeightedIncrease(k.x2, d.x2) + WeightedIncrease(k.y, d.y) +
         WeightedIncrease(k.z, d.z) + WeightedIncrease(k.w, d.w);
}

// trunc(base × percent / 100 + 0.5), the money a percentage of an amount
// stands for; 64 bits wide, saturating far beyond any real amount.
std::int64_t PercentOfAmount(std::int64_t base, double percent);

// A trial starts from the current indicators.
WhatIf StartWhatIf(const ScoreSheet& sheet);
// whatIfY from the indicators, and deltaP from the change of Y alone.
void FinishYWhatIf(WhatIf& w, const ScoreSheet& sheet);

// A percentage search: p runs from startPercent in steps of stepPercent
// until deltaP reaches targetDeltaP. Percentages are accumulated by repeated
// addition, as the pages have always stepped them.
struct WhatIfSearch {
  double startPercent;
  double stepPercent;
  PIncrease targetDeltaP;
};

// At most 99 increments are accepted: a target first reached on the 100th
// is not a result.
inline constexpr int kMaxAcceptedIncrements = 99;

struct SearchResult {
  bool found = false;
  double percent = 0;  // p of the what-if in `whatIf`
  int increments = 0;
  WhatIf whatIf;  // the found trial, else the last one evaluated
};

// evaluate(percent, whatIf) fills whatIf for one percentage and returns false
// to end the search without a result (an amount that has run out, say).
template <class Evaluate>
SearchResult RunWhatIfSearch(const WhatIfSearch& search, Evaluate&& evaluate) {
  SearchResult r;
  double p = search.startPercent;
  for (int n = 0; n <= kMaxAcceptedIncrements; ++n) {
    r.percent = p;
    r.increments = n;
    if (!evaluate(p, r.whatIf)) return r;
    if (r.whatIf.deltaP >= search.targetDeltaP) {
      r.found = true;
      return r;
    }
    p += search.stepPercent;
  }
  return r;
}

}  // namespace ktr
