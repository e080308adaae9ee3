// The whole report as a printer receives it: every page of the page
// sequence, each with all of its sheets.
#pragma once

#include <vector>

#include "view/report_view.h"

namespace ktr {

struct PrintedSheet {
  int page;
  int sheet;  // 1-based
  bool operator==(const PrintedSheet&) const = default;
};

// Draws every page once on a device without output to learn its sheets
// (some pages count them while drawing). The view's current page is kept.
std::vector<PrintedSheet> ReportSheets(ReportView& view);

// The sheets of the current page alone.
std::vector<PrintedSheet> CurrentPageSheets(ReportView& view);

// Draws one of those sheets as printed: selects its page, then draws.
void DrawPrintedSheet(ReportView& view, Dc& dc, const PrintedSheet& sheet);

}  // namespace ktr
