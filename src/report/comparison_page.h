// 前期比較: the earlier and the later period of one company side by side,
// with the change of every figure and its direction.
#pragma once

#include <string>

#include "platform/dc.h"
#include "scoring/period_comparison.h"

namespace ktr {

struct ComparisonPage {
  PeriodComparison figures;
  // CP932, as the records hold them.
  std::string companyBefore, companyAfter;
  std::string baseDateBefore, baseDateAfter;
  // Dates the trend reading could make of them (0: unreadable), for the
  // warning when the earlier document is not the earlier period.
  std::int32_t dateBefore = 0, dateAfter = 0;
};

ComparisonPage MakeComparisonPage(const CInputData& before, const CInputData& after,
                                  const Rules& rules);

// The warning lines the page prints above its tables (CP932).
std::vector<std::string> ComparisonWarnings(const ComparisonPage& page);

int ComparisonSheetCount(const ComparisonPage& page);
void DrawComparisonSheet(Dc& dc, const ComparisonPage& page, int sheet);

}  // namespace ktr
