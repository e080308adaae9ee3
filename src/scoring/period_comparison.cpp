/*
 * Sets two computed score sheets side by side as before/after pairs and reads the rules from the
 * later sheet. For each indicator it measures how far Y would move if only that indicator took its
 * later value, then orders the indicators by the size of that move. Work types appear only where
 * the rules score them and at least one document entered them. The record overload first
 * recomputes both records under the given rules, so both sheets share one rule set.
 */
#include "scoring/period_comparison.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace ktr {
namespace {

ScorePair Pair(std::int32_t before, std::int32_t after) { return {before, after}; }

WorkTypeComparison CompareWorkType(int slot, bool enteredBefore, bool enteredAfter,
                                   const WorkTypeScores& b, const WorkTypeScores& a) {
  WorkTypeComparison c;
  c.slot = slot;
  c.enteredBefore = enteredBefore;
  c.enteredAfter = enteredAfter;
  // A work type missing from one document counts as nothing there, not as
  // whatever the sheet's defaults happen to hold.
  const WorkTypeScores none{};
  // A side that did not enter the work type reads from the value-initialized none, so every one of
  // its figures pairs as zero.
  const WorkTypeScores& from = enteredBefore ? b : none;
  const WorkTypeScores& to = enteredAfter ? a : none;
  c.twoYearAverage = Pair(from.twoYearAverage, to.twoYearAverage);
  c.threeYearAverage = Pair(from.threeYearAverage, to.threeYearAverage);
  c.x1TwoYear = Pair(from.x1TwoYear.score, to.x1TwoYear.score);
  c.x1ThreeYear = Pair(from.x1ThreeYear.score, to.x1ThreeYear.score);
  c.zTwoYear = Pair(from.zTwoYear.score, to.zTwoYear.score);
  c.zThreeYear = Pair(from.zThreeYear.score, to.zThreeYear.score);
  // Each combination's P is paired by index, so p[k] of both sides belongs to the same table.
  for (std::size_t k = 0; k < kCombinationCount; ++k) c.p[k] = Pair(from.p[k], to.p[k]);
  c.bestP = Pair(from.bestP, to.bestP);
  c.bestCombinationBefore = from.bestCombination;
  c.bestCombinationAfter = to.bestCombination;
  return c;
}

}  // namespace

PeriodComparison ComparePeriods(const ScoreInputs& inBefore, const ScoreSheet& before,
                                const ScoreInputs& inAfter, const ScoreSheet& after) {
  PeriodComparison c;
  // Only the later sheet's rule pointer is read; the earlier sheet's is not checked against it.
  const Rules& rules = *after.rules;
  c.rules = &rules;
  // Y of the earlier indicators is recomputed with the later rules, so each yPoints is a
  // difference under one formula.
  const std::int32_t yBefore = CalcY(rules, before.indicators);
  for (std::size_t i = 0; i < kIndicatorCount; ++i) {
    IndicatorChange& change = c.indicators[i];
    change.before = before.indicators[i];
    change.after = after.indicators[i];
    // The moved copy differs from the earlier indicators at index i alone: if x4 goes from 1.2 to
    // 2.0, only moved[3] changes.
    auto moved = before.indicators;
    moved[i] = after.indicators[i];
    change.yPoints = CalcY(rules, moved) - yBefore;
  }
  std::iota(c.byYEffect.begin(), c.byYEffect.end(), 0);
  // Sorted by absolute effect, so −5 comes ahead of +3. The stable sort keeps equal effects in
  // x1..x8 order.
  std::stable_sort(c.byYEffect.begin(), c.byYEffect.end(), [&c](int l, int r) {
    return std::abs(c.indicators[static_cast<std::size_t>(l)].yPoints) >
           std::abs(c.indicators[static_cast<std::size_t>(r)].yPoints);
  });
  c.y = Pair(before.y, after.y);
  c.x21BaseDate = Pair(before.equityScoreBaseDate.score, after.equityScoreBaseDate.score);
  c.x21Average = Pair(before.equityScoreAverage.score, after.equityScoreAverage.score);
  c.x22 = Pair(before.profitScore, after.profitScore);
  c.x2BaseDate = Pair(before.x2BaseDate, after.x2BaseDate);
  c.x2Average = Pair(before.x2Average, after.x2Average);
  c.wItems = {Pair(before.w1, after.w1),
              Pair(before.w2, after.w2),
              Pair(before.w3, after.w3),
              Pair(before.w4, after.w4),
              Pair(before.w5TwoYear.score, after.w5TwoYear.score),
              Pair(before.w6, after.w6),
              Pair(before.w7, after.w7),
              Pair(before.w8, after.w8)};
  c.w5ThreeYear = Pair(before.w5ThreeYear.score, after.w5ThreeYear.score);
  c.wTwoYear = Pair(before.wTwoYear, after.wTwoYear);
  c.wThreeYear = Pair(before.wThreeYear, after.wThreeYear);
  // Slots the rules do not score, and slots empty in both documents, are left out; the rest keep
  // code order.
  for (int slot : kScoredSlotsInCodeOrder) {
    if (!ScoresWorkType(rules, slot)) continue;
    const auto s = static_cast<std::size_t>(slot);
    const bool b = inBefore.workTypes[s].entered;
    const bool a = inAfter.workTypes[s].entered;
    if (!b && !a) continue;
    c.workTypes.push_back(CompareWorkType(slot, b, a, before.workTypes[s], after.workTypes[s]));
  }
  return c;
}

PeriodComparison ComparePeriods(const CInputData& before, const CInputData& after,
                                const Rules& rules) {
  ScoreInputs inBefore, inAfter;
  ScoreSheet sheetBefore, sheetAfter;
  RecomputeScores(before, rules, inBefore, sheetBefore);
  RecomputeScores(after, rules, inAfter, sheetAfter);
  return ComparePeriods(inBefore, sheetBefore, inAfter, sheetAfter);
}

}  // namespace ktr
