/*
 * Works out, for each business-condition page, what-if scenarios that change one input: operating
 * profit, receivables collected, interest paid, or equity and debt. Each one recomputes only the
 * indicators that input touches and lets FinishYWhatIf derive Y and the P increase. Each scenario
 * starts from a copy of the current sheet made by StartWhatIf. It is either evaluated once or
 * passed as a trial lambda over a percentage p to RunWhatIfSearch, where returning false rejects a
 * trial. The results decide whether a block is drawn, mostly against kShowDeltaP, and which
 * closing ends the page, judged by AtWorst and AtBest of the page's indicators.
 */
#include "advice/business_what_if.h"

#include <algorithm>
#include <cmath>

#include "scoring/indicators.h"

namespace ktr {
namespace {

// Only the current period's operating cash flow gets the extra amount; the previous period stays
// as it is. So a profit or collection of 500 feeds into the indicator as 500 more current cash
// flow.
double CashFlowIndicator(const ScoreInputs& in, const ScoreSheet& sheet,
                         std::int64_t extraCurrentCashFlow) {
  return CalcOperatingCashFlowIndicator(
      *sheet.rules, in.flows[kCurrentPeriod].operatingCashFlow + extraCurrentCashFlow,
      in.flows[kPreviousPeriod].operatingCashFlow);
}

// Indicators are read by their enum value as an index into the sheet.
double Current(const ScoreSheet& sheet, Indicator i) {
  return sheet.indicators[static_cast<std::size_t>(i)];
}

// Returns a reference into the scenario's own indicator copy, so a trial overwrites only the
// indicators its change affects and keeps the rest at their current values.
double& Changed(WhatIf& w, Indicator i) { return w.whatIfIndicators[static_cast<std::size_t>(i)]; }

// This is an exact comparison, so a value merely close to the worst does not count as worst.
bool AtWorst(const ScoreSheet& sheet, Indicator i) {
  return Current(sheet, i) == WorstIndicatorValue(*sheet.rules, i);
}
bool AtBest(const ScoreSheet& sheet, Indicator i) {
  const double v = Current(sheet, i);
  const double best = BestIndicatorValue(*sheet.rules, i);
  // The comparison flips for indicators where smaller is better: with such an indicator's best at
  // 0.5, a value of 0.4 counts as at best.
  return kSmallerIsBetter[static_cast<std::size_t>(i)] ? v <= best : v >= best;
}

// The closing of pages 3-2 to 3-4: the notes after a block, else whether the
// page's indicator stands at its worst.
AdviceClosing ClosingAfterBlocks(bool anyShown, bool atWorst) {
  // Once any block is shown, the page ends with the notes, even when the indicator stands at its
  // worst.
  if (anyShown) return AdviceClosing::Notes;
  return atWorst ? AdviceClosing::Lowest : AdviceClosing::Appropriate;
}

// Every trial is accepted. Each one raises equity by p % of the base equity, and the amount is
// made positive by EquityIncreaseAmount.
EquityIncrease SearchEquityIncrease(const ScoreInputs& in, const ScoreSheet& sheet,
                                    const WhatIfSearch& search) {
  EquityIncrease r;
  r.search = RunWhatIfSearch(search, [&](double p, WhatIf& w) {
    w = EquityIncreaseWhatIf(in, sheet, EquityIncreaseAmount(in.equityBase, p));
    return true;
  });
  // This is computed from whatever the search left in its WhatIf, even when nothing was found; it
  // matters only once shown is set.
  r.newTotalCapital = in.totalCapitalBase + r.search.whatIf.whatIfAmount;
  // A block needs a found result, a P increase above kShowDeltaP and a new total capital above
  // zero.
  r.shown = r.search.found && r.search.whatIf.deltaP > kShowDeltaP && r.newTotalCapital > 0;
  return r;
}

}  // namespace

// The closing is fixed before any trial: worst gives Lowest, best gives Appropriate, anything else
// Notes. A shown block later overrides it with Notes.
ProfitabilityAdvice SimulateProfitability(const ScoreInputs& in, const ScoreSheet& sheet) {
  ProfitabilityAdvice r;
  // This page closes by its indicator alone.
  r.closing = AtWorst(sheet, kOrdinaryProfitToSales)  ? AdviceClosing::Lowest
              : AtBest(sheet, kOrdinaryProfitToSales) ? AdviceClosing::Appropriate
                                                      : AdviceClosing::Notes;
  // A percentage of negative sales would propose lowering the profit.
  if (in.sales <= 0 || AtBest(sheet, kOrdinaryProfitToSales)) return r;
  // The page is attempted only with positive sales and the indicator below its best.
  r.attempted = true;
  r.raise = RunWhatIfSearch(kOperatingProfitSearch, [&](double p, WhatIf& w) {
    w = StartWhatIf(sheet);
    // The increase is p % of sales. For example, sales of 100,000 with p of 0.5 give an increase
    // of about 500.
    w.whatIfAmount = PercentOfAmount(in.sales, p);
    w.whatIfValue = in.operatingProfitBase + w.whatIfAmount;
    // Raising operating profit raises ordinary profit and the current cash flow by the same
    // amount, so those two indicators change together.
    Changed(w, kOrdinaryProfitToSales) =
        CalcOrdinaryProfitToSales(*sheet.rules, in.ordinaryProfitBase + w.whatIfAmount, in.sales);
    Changed(w, kOperatingCashFlow) = CashFlowIndicator(in, sheet, w.whatIfAmount);
    FinishYWhatIf(w, sheet);
    return true;
  });
  r.newOrdinaryProfit = in.ordinaryProfitBase + r.raise.whatIf.whatIfAmount;
  r.shown = r.raise.found && r.raise.whatIf.deltaP > kShowDeltaP;
  // The lowest message stands at the top of the text area, where the block is.
  if (r.shown) r.closing = AdviceClosing::Notes;
  return r;
}

// The two receivables are added in 64 bits, so their sum cannot overflow the narrower input
// fields.
ReceivablesAdvice SimulateReceivables(const ScoreInputs& in, const ScoreSheet& sheet) {
  ReceivablesAdvice r;
  r.receivables = std::int64_t{in.notesReceivable.base} + in.workReceivables.base;
  r.cashFlow = in.flows[kCurrentPeriod].operatingCashFlow;
  // There is nothing to collect with zero or negative receivables, and no gain to show once cash
  // flow is at its best.
  r.attempted = !AtBest(sheet, kOperatingCashFlow) && r.receivables > 0;
  if (r.attempted) {
    // Full collection is a single fixed case: all of R goes into cash flow and nothing remains.
    r.full = StartWhatIf(sheet);
    r.full.whatIfAmount = r.receivables;
    r.full.whatIfValue = 0;
    Changed(r.full, kOperatingCashFlow) = CashFlowIndicator(in, sheet, r.receivables);
    FinishYWhatIf(r.full, sheet);
    r.fullShown = r.full.deltaP > kShowDeltaP;

    // A partial collection is searched for only when full collection already lifts P by at least
    // two points.
    r.partialAttempted = r.full.deltaP >= kPartialCollectionFrom;
    if (r.partialAttempted) {
      r.partial = RunWhatIfSearch(kPartialCollectionSearch, [&](double p, WhatIf& w) {
        w = StartWhatIf(sheet);
        w.whatIfAmount = PercentOfAmount(r.receivables, p);
        // A trial that reaches R would only repeat the full case; for example, p of 100 collects
        // all of R and is rejected.
        if (w.whatIfAmount >= r.receivables) return false;  // that is full collection
        w.whatIfValue = r.receivables - w.whatIfAmount;
        Changed(w, kOperatingCashFlow) = CashFlowIndicator(in, sheet, w.whatIfAmount);
        FinishYWhatIf(w, sheet);
        return true;
      });
      // A partial block needs only a found result; unlike the other blocks, it is not checked
      // against kShowDeltaP.
      r.partialShown = r.partial.found;
    }
  }
  // The indicator is clamped, so its integer part is the limit only at the limit.
  const bool atWorst = std::trunc(Current(sheet, kOperatingCashFlow)) ==
                       WorstIndicatorValue(*sheet.rules, kOperatingCashFlow);
  r.closing = ClosingAfterBlocks(r.fullShown || r.partialShown, atWorst);
  return r;
}

// Both inputs must be positive: sales divide the ratios, and there must be interest to cut.
InterestAdvice SimulateInterest(const ScoreInputs& in, const ScoreSheet& sheet) {
  InterestAdvice r;
  r.attempted = in.interestPaid > 0 && in.sales > 0;
  if (r.attempted) {
    r.cut = RunWhatIfSearch(kInterestSearch, [&](double p, WhatIf& w) {
      w = StartWhatIf(sheet);
      // One saving moves four indicators at once: the net interest ratio falls, and ordinary
      // profit, cash flow and retained earnings each rise by the saving.
      const std::int64_t saving = PercentOfAmount(in.interestPaid, p);
      w.whatIfAmount = saving;
      w.whatIfValue = in.interestPaid - saving;
      Changed(w, kNetInterestRatio) =
          CalcNetInterestRatio(*sheet.rules, w.whatIfValue, in.interestDividendsReceived, in.sales);
      Changed(w, kOrdinaryProfitToSales) =
          CalcOrdinaryProfitToSales(*sheet.rules, in.ordinaryProfitBase + saving, in.sales);
      Changed(w, kOperatingCashFlow) = CashFlowIndicator(in, sheet, saving);
      Changed(w, kRetainedEarnings) =
          CalcRetainedEarningsIndicator(*sheet.rules, in.retainedEarnings + saving);
      FinishYWhatIf(w, sheet);
      return true;
    });
    // The block is shown only when the reduced interest stays at zero or above; the P increase is
    // not checked against kShowDeltaP here.
    r.shown = r.cut.found && r.cut.whatIf.whatIfValue >= 0;
  }
  r.closing = ClosingAfterBlocks(r.shown, AtWorst(sheet, kNetInterestRatio));
  return r;
}

std::int64_t EquityIncreaseAmount(std::int32_t equity, double percent) {
  const std::int64_t a = PercentOfAmount(equity, percent);
  // Taking the absolute value keeps negative equity from producing a decrease: equity of −2,000 at
  // 10 % still gives about 200.
  return a < 0 ? -a : a;
}

WhatIf EquityIncreaseWhatIf(const ScoreInputs& in, const ScoreSheet& sheet, std::int64_t a) {
  WhatIf w = StartWhatIf(sheet);
  w.whatIfAmount = a;
  w.whatIfValue = in.equityBase + a;
  // The new equity is counted in total capital as well, so total capital grows by the same a.
  const std::int64_t totalCapital = in.totalCapitalBase + a;
  // The average over the two periods, truncated like the score inputs' own.
  const std::int64_t averageTotalCapital =
      (std::int64_t{in.totalCapitalPrior1} + in.totalCapitalBase + a) / 2;
  Changed(w, kGrossProfitToCapital) =
      CalcGrossProfitToCapital(*sheet.rules, in.grossProfit, averageTotalCapital);
  Changed(w, kEquityToFixedAssets) =
      CalcEquityToFixedAssets(*sheet.rules, w.whatIfValue, in.fixedAssets);
  Changed(w, kEquityRatio) = CalcEquityRatio(*sheet.rules, w.whatIfValue, totalCapital);
  FinishYWhatIf(w, sheet);
  return w;
}

EquityAdvice SimulateEquity(const ScoreInputs& in, const ScoreSheet& sheet) {
  EquityAdvice r;
  // The page is attempted only when neither equity indicator is at its best and sales are not
  // zero, since sales divide the debt turnover period.
  r.attempted =
      !AtBest(sheet, kEquityToFixedAssets) && !AtBest(sheet, kEquityRatio) && in.sales != 0;
  if (r.attempted) {
    // Search A is run first, then search B; both start from the same current sheet.
    r.target = SearchEquityIncrease(in, sheet, kEquityTargetSearch);
    r.percent = SearchEquityIncrease(in, sheet, kEquityPercentSearch);

    DebtRepayment& c = r.repayment;
    const WhatIf& b = r.percent.search.whatIf;
    c.liabilities = std::int64_t{in.currentLiabilities} + in.fixedLiabilities;
    // The repayment is tried only after B produced a shown, positive increase and there are
    // liabilities to repay.
    c.attempted =
        b.whatIfAmount > 0 && r.percent.search.found && b.deltaP > kShowDeltaP && c.liabilities > 0;
    if (c.attempted) {
      c.repaid = std::min(b.whatIfAmount, c.liabilities);
      // The scenario keeps B's equity increase and its indicators; the amount and value are then
      // re-labelled as the repayment and the liabilities left.
      c.whatIf = EquityIncreaseWhatIf(in, sheet, b.whatIfAmount);
      c.whatIf.whatIfAmount = c.repaid;
      c.whatIf.whatIfValue = c.liabilities - c.repaid;
      // Only current liabilities are reduced by the repayment; fixed liabilities enter the
      // turnover period unchanged.
      Changed(c.whatIf, kDebtTurnoverPeriod) = CalcDebtTurnoverPeriod(
          *sheet.rules, in.currentLiabilities - c.repaid, in.fixedLiabilities, in.sales);
      FinishYWhatIf(c.whatIf, sheet);
      // The repayment is shown only when its P increase exceeds B's increase cut to whole points.
      c.shown = c.whatIf.deltaP > PIncrease::Points(b.deltaP.WholePoints());
    }
  }
  const bool sheetOneShown = r.target.shown || r.percent.shown;
  // A second sheet is used only when sheet one has something to show before the repayment part.
  r.sheetCount = sheetOneShown ? 2 : 1;
  // A shown block on either sheet gives the notes; otherwise Lowest applies if either equity
  // indicator is at its worst.
  r.closing =
      ClosingAfterBlocks(sheetOneShown || r.repayment.shown,
                         AtWorst(sheet, kEquityToFixedAssets) || AtWorst(sheet, kEquityRatio));
  return r;
}

}  // namespace ktr
