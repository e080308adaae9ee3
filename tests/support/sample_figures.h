// Figures shared by tests of different layers.
#pragma once

#include "data/input_data.h"

namespace ktr::test {

// Business figures for which the equity advice page proposes an increase,
// so that page prints two sheets.
inline void SetFiguresForTwoSheetEquityAdvice(CInputData& record) {
  record.sales = "1,000,000";
  record.grossProfit = "150,000";
  record.equityBase = "200,000";
  record.totalCapitalBase = "800,000";
  record.totalCapitalPrior1 = "780,000";
  record.fixedAssets = "300,000";
}

}  // namespace ktr::test
