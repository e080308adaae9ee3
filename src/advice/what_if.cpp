/*
 * Helpers every trial uses: the money a percentage of an amount stands for, a trial's starting
 * copy of the current indicators and Y, and Y with its P increase once the indicators have
 * changed.
 */
#include "advice/what_if.h"

#include "scoring/arithmetic.h"

namespace ktr {

std::int64_t PercentOfAmount(std::int64_t base, double percent) {
  return TruncInt64(static_cast<double>(base) * percent / 100 + 0.5);
}

WhatIf StartWhatIf(const ScoreSheet& sheet) {
  WhatIf w;
  w.whatIfIndicators = sheet.indicators;
  w.whatIfY = sheet.y;
  return w;
}

void FinishYWhatIf(WhatIf& w, const ScoreSheet& sheet) {
  w.whatIfY = CalcY(*sheet.rules, w.whatIfIndicators);
  w.deltaP = DeltaP(*sheet.rules, {.y = std::int64_t{w.whatIfY} - sheet.y});
}

}  // namespace ktr
