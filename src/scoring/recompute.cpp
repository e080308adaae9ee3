/*
 * Fills a ScoreSheet from ScoreInputs in fixed stages: indicators and Y, then work-type averages
 * and company totals, then X2, then the social items and W, and finally X1, Z and P for each work
 * type and combination. Later stages read what earlier ones wrote into the sheet. W5 needs the
 * totals from the averages stage, and P reads Y, X2 and W. The record overload first takes the
 * inputs from the record and applies capital loans before scoring.
 */
#include "scoring/score_sheet.h"

namespace ktr {
namespace {

void ComputeIndicators(const ScoreInputs& in, const Rules& rules, ScoreSheet& s) {
  const auto& current = in.flows[kCurrentPeriod];
  const auto& previous = in.flows[kPreviousPeriod];
  // The initializer order must follow the Indicator values x1..x8, because every indicator array
  // is indexed by them.
  s.indicators = {
      CalcNetInterestRatio(rules, in.interestPaid, in.interestDividendsReceived, in.sales),
      CalcDebtTurnoverPeriod(rules, in.currentLiabilities, in.fixedLiabilities, in.sales),
      CalcGrossProfitToCapital(rules, in.grossProfit, in.averageTotalCapital),
      CalcOrdinaryProfitToSales(rules, in.ordinaryProfitBase, in.sales),
      CalcEquityToFixedAssets(rules, in.equityBase, in.fixedAssets),
      CalcEquityRatio(rules, in.equityBase, in.totalCapitalBase),
      CalcOperatingCashFlowIndicator(rules, current.operatingCashFlow, previous.operatingCashFlow),
      CalcRetainedEarningsIndicator(rules, in.retainedEarnings),
  };
  s.y = CalcY(rules, s.indicators);
}

void ComputeAverages(const ScoreInputs& in, const Rules& rules, ScoreSheet& s) {
  // Reset so that recomputing into the same sheet does not add onto an earlier run's totals or
  // advice list.
  s.totals = {};
  s.adviceWorkTypeCount = 0;
  for (int w = 0; w < kScoredWorkTypeCount; ++w) {
    const WorkTypeInputs& t = in.workTypes[static_cast<std::size_t>(w)];
    if (!t.entered) continue;
    if (!ScoresWorkType(rules, w)) continue;
    WorkTypeScores& ws = s.workTypes[static_cast<std::size_t>(w)];
    const bool subType = IsSubType(w);
    // The advice list takes only main work types; the other-work slot and sub-types are scored but
    // not listed.
    if (w != kOtherWorkTypeSlot && !subType) {
      s.adviceWorkTypes[static_cast<std::size_t>(s.adviceWorkTypeCount++)] = w;
    }
    ws.twoYearAverage = TwoPeriodAverage(t.completedWorkBase, t.completedWorkPrior1);
    ws.olderAverage = TwoPeriodAverage(t.completedWorkPrior1, t.completedWorkPrior2);
    ws.threeYearAverage =
        ThreeYearAverage(rules, t.completedWorkBase, t.completedWorkPrior1, t.completedWorkPrior2);
    ws.primeTwoYearAverage = TwoPeriodAverage(t.primeWorkBase, t.primeWorkPrior1);
    ws.primeOlderAverage = TwoPeriodAverage(t.primeWorkPrior1, t.primeWorkPrior2);
    ws.primeThreeYearAverage =
        ThreeYearAverage(rules, t.primeWorkBase, t.primeWorkPrior1, t.primeWorkPrior2);
    // Sub-types get their own averages but are left out of the company totals.
    if (!subType) {
      s.totals.completedWorkBase += t.completedWorkBase;
      s.totals.twoYearAverage += ws.twoYearAverage;
      s.totals.threeYearAverage += ws.threeYearAverage;
      s.totals.primeTwoYearAverage += ws.primeTwoYearAverage;
      s.totals.primeThreeYearAverage += ws.primeThreeYearAverage;
    }
    // A sub-type's staff are entered with its parent work type.
    const int staffSlot = subType ? ScoredWorkType(w).parentSlot : w;
    // StaffValue is looked up through the rules using the staff of staffSlot.
    ws.staffValue = StaffValue(rules, in.workTypes[static_cast<std::size_t>(staffSlot)].staff);
  }
}

void ComputeX2(const ScoreInputs& in, const Rules& rules, ScoreSheet& s) {
  s.equityScoreBaseDate = CalcX21(rules, in.equityBase);
  s.equityScoreAverage = CalcX21(rules, in.averageEquity);
  s.profitScore = CalcX22(rules, in.operatingProfitBase, in.operatingProfitPrior1,
                          in.depreciationBase, in.depreciationPrior1);
  // X2 is computed twice, once with base-date equity and once with average equity, and both use
  // the same profit score.
  s.x2BaseDate = CalcX2(rules, s.equityScoreBaseDate.score, s.profitScore);
  s.x2Average = CalcX2(rules, s.equityScoreAverage.score, s.profitScore);
}

void ComputeW(const ScoreInputs& in, const Rules& rules, ScoreSheet& s) {
  s.w1 = CalcW1(rules, in.social);
  s.w2 = CalcW2(rules, in.social, in.yearsInBusiness);
  s.w3 = CalcW3(rules, in.social);
  s.w4 = CalcW4(rules, in.social);
  s.w6 = CalcW6(rules, in.social, in.researchCost);
  s.w7 = CalcW7(rules, in.social);
  s.w8 = CalcW8(rules, in.social);
  // W5 depends on the total completed-work average, so this stage must run after ComputeAverages.
  // The two- and three-year totals give two W5 values and therefore two W.
  s.w5TwoYear =
      CalcW5(rules, in.social, s.totals.twoYearAverage, in.accountantCount, in.bookkeeperCount);
  s.wTwoYear = CalcW(rules, WParts(s, s.w5TwoYear));
  s.w5ThreeYear =
      CalcW5(rules, in.social, s.totals.threeYearAverage, in.accountantCount, in.bookkeeperCount);
  s.wThreeYear = CalcW(rules, WParts(s, s.w5ThreeYear));
}

void ComputeOverall(const Rules& rules, ScoreSheet& s) {
  // This loop runs over every slot of the sheet, entered or not.
  for (WorkTypeScores& ws : s.workTypes) {
    ws.x1TwoYear = CalcX1(rules, ws.twoYearAverage);
    ws.x1ThreeYear = CalcX1(rules, ws.threeYearAverage);
    ws.zTwoYear = CalcZ(rules, ws.staffValue, ws.primeTwoYearAverage);
    ws.zThreeYear = CalcZ(rules, ws.staffValue, ws.primeThreeYearAverage);
    for (int c = 0; c < kCombinationCount; ++c) {
      // A combination's averaging years select the two- or three-year X1 and Z. X2(c) and W(c)
      // come from the sheet for that combination.
      const bool two = kCombinations[static_cast<std::size_t>(c)].years == AveragingYears::Two;
      const TableScore& x1 = two ? ws.x1TwoYear : ws.x1ThreeYear;
      const TableScore& z = two ? ws.zTwoYear : ws.zThreeYear;
      ws.p[static_cast<std::size_t>(c)] = CalcP(rules, x1.score, s.X2(c), s.y, z.score, s.W(c));
    }
    // The best P starts from combination 0, so it is set even when every later combination is
    // lower.
    ws.bestP = ws.p[0];
    ws.bestCombination = 0;
    for (int c = 1; c < kCombinationCount; ++c) {
      if (ws.p[static_cast<std::size_t>(c)] > ws.bestP) {  // a tie keeps the earlier table
        ws.bestP = ws.p[static_cast<std::size_t>(c)];
        ws.bestCombination = c;
      }
    }
  }
}

}  // namespace

// W5 is passed separately so the same sheet yields both the two-year and the three-year W parts.
SocialScores WParts(const ScoreSheet& s, const TableScore& w5) {
  return {s.w1, s.w2, s.w3, s.w4, w5.score, s.w6, s.w7, s.w8};
}

void RecomputeScores(const ScoreInputs& in, const Rules& rules, ScoreSheet& sheet) {
  // The rule pointer is stored first so the sheet names the rules its figures were computed under.
  sheet.rules = &rules;
  ComputeIndicators(in, rules, sheet);
  ComputeAverages(in, rules, sheet);
  ComputeX2(in, rules, sheet);
  ComputeW(in, rules, sheet);
  ComputeOverall(rules, sheet);
}

void RecomputeScores(const CInputData& record, const Rules& rules, ScoreInputs& in,
                     ScoreSheet& sheet) {
  in = TakeScoreInputs(record);
  // ApplyCapitalLoans receives the inputs by reference and runs before any stage reads them.
  ApplyCapitalLoans(in, rules);
  RecomputeScores(in, rules, sheet);
}

// The record's stored rule-set id chooses the rules, through RulesFor's fallback.
const Rules& DocumentRules(const CInputData& record) { return RulesFor(record.extension.ruleSet); }

std::vector<int> EnteredScoredSlots(const ScoreInputs& in, const Rules& rules) {
  std::vector<int> slots;
  for (int slot : kScoredSlotsInCodeOrder) {
    // Slots are kept in code order; a slot must be both entered and scored under these rules.
    if (in.workTypes[static_cast<std::size_t>(slot)].entered && ScoresWorkType(rules, slot)) {
      slots.push_back(slot);
    }
  }
  return slots;
}

}  // namespace ktr
