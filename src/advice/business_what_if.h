// The what-if scenarios of the business-condition advice pages 3-1 to 3-4:
// pure functions of the score inputs and the current scores. Each returns
// what its page shows: whether a block is drawn, its figures, and which
// closing message ends the page.
#pragma once

#include <cstdint>

#include "advice/what_if.h"
#include "scoring/score_inputs.h"
#include "scoring/score_sheet.h"

namespace ktr {

// How a business-condition page ends.
enum class AdviceClosing { Notes, Appropriate, Lowest };

// A block is shown only when P rises by more than this.
inline constexpr PIncrease kShowDeltaP{10};

inline constexpr WhatIfSearch kOperatingProfitSearch{0.5, 0.1, PIncrease::Points(1)};
inline constexpr WhatIfSearch kPartialCollectionSearch{10, 2, PIncrease::Points(1)};
inline constexpr WhatIfSearch kInterestSearch{0.3, 0.1, PIncrease::Points(1)};
inline constexpr WhatIfSearch kEquityTargetSearch{20, 2, PIncrease::Points(2)};
inline constexpr WhatIfSearch kEquityPercentSearch{10, 2, PIncrease::Points(1)};
// Partial collection is only looked for when full collection gives this much.
inline constexpr PIncrease kPartialCollectionFrom = PIncrease::Points(2);

// 3-1: operating (and with it ordinary) profit raised by p % of sales.
// whatIfAmount is the increase, whatIfValue the new operating profit.
struct ProfitabilityAdvice {
  bool attempted = false;
  SearchResult raise;
  bool shown = false;
  std::int64_t newOrdinaryProfit = 0;
  AdviceClosing closing = AdviceClosing::Notes;
};
ProfitabilityAdvice SimulateProfitability(const ScoreInputs& in, const ScoreSheet& sheet);

// 3-2: receivables (受取手形 + 完成工事未収入金 of the base period) collected,
// which raises the base period's operating cash flow by the amount.
struct ReceivablesAdvice {
  bool attempted = false;
  std::int64_t receivables = 0;  // R
  std::int64_t cashFlow = 0;     // the base period's operating cash flow
  WhatIf full;                   // whatIfAmount R, whatIfValue 0
  bool fullShown = false;
  bool partialAttempted = false;
  SearchResult partial;  // whatIfAmount collected, whatIfValue what remains
  bool partialShown = false;
  AdviceClosing closing = AdviceClosing::Notes;
};
ReceivablesAdvice SimulateReceivables(const ScoreInputs& in, const ScoreSheet& sheet);

// 3-3: interest paid cut by p %; the saving raises ordinary profit and
// retained earnings. whatIfAmount is the saving, whatIfValue the new interest.
struct InterestAdvice {
  bool attempted = false;
  SearchResult cut;
  bool shown = false;
  AdviceClosing closing = AdviceClosing::Notes;
};
InterestAdvice SimulateInterest(const ScoreInputs& in, const ScoreSheet& sheet);

// 3-4: equity raised by a; with B's amount, debt repaid as well.
struct EquityIncrease {
  SearchResult search;  // whatIfAmount a, whatIfValue the new equity
  std::int64_t newTotalCapital = 0;
  bool shown = false;
};
struct DebtRepayment {
  bool attempted = false;
  std::int64_t liabilities = 0;  // current + fixed, before
  // What is repaid: B's increase, but never more than the liabilities, so
  // the liabilities afterwards are never negative.
  std::int64_t repaid = 0;
  WhatIf whatIf;  // whatIfAmount the repayment, whatIfValue the liabilities after
  bool shown = false;
};
struct EquityAdvice {
  bool attempted = false;
  EquityIncrease target;   // A: to deltaP 2
  EquityIncrease percent;  // B: to deltaP 1
  DebtRepayment repayment;
  // Sheet 2 carries the repayment part; it is printed only after sheet 1
  // showed a block.
  int sheetCount = 1;
  AdviceClosing closing = AdviceClosing::Notes;
};
EquityAdvice SimulateEquity(const ScoreInputs& in, const ScoreSheet& sheet);

// The indicators and Y of equity raised by a, assets growing with it.
WhatIf EquityIncreaseWhatIf(const ScoreInputs& in, const ScoreSheet& sheet, std::int64_t a);
// |trunc(equity × p / 100 + 0.5)|: negative equity still gets an increase.
std::int64_t EquityIncreaseAmount(std::int32_t equity, double percent);

}  // namespace ktr
