/*
 * Draws the top of each advice page: the sheet label, only while printing, and the title centred
 * between adviceLeft and adviceRight above two rules. Measuring the title first leaves its cell
 * size in dc for the centring and the rule offsets.
 */
#include "advice/advice_frame.h"

#include "report/draw_toolkit.h"
#include "report/page_ids.h"
#include "report/page_label.h"

namespace ktr {

void PutSheetLabel(Dc& dc, const PageState& state) {
  if (!dc.IsPrinting()) return;
  const std::string label = SheetLabel(state.pageId, state.sheet);
  if (!label.empty()) PutPageLabel(dc, state.layout.pageLabelX, state.sizes.table, label);
}

void DrawAdvicePageFrame(Dc& dc, const PageState& state, std::string_view title) {
  const LayoutValues& v = state.layout;
  const int size = state.sizes.title;
  PutText(dc, title, size, 0, 0, FaceHeavyGothic, TextMode::Measure);
  // Two bytes make one cell, so a 10-byte title at cell width 200 spans 1000 and starts at
  // adviceLeft + (span − 1000) / 2.
  const int titleWidth = static_cast<int>(title.size() / 2) * dc.charCellWidth;
  const int x = v.adviceLeft + (v.adviceRight - v.adviceLeft - titleWidth) / 2;
  PutText(dc, title, size, x, v.adviceTop, FaceHeavyGothic, TextMode::Draw);
  const int ruleLeft = v.adviceLeft + v.spacedPitch;
  const int ruleLength = v.adviceRight - v.adviceLeft - 2 * v.spacedPitch;
  const int firstRule = v.adviceTop - dc.charCellHeight - v.spacedCellHeight / 2;
  DrawHLine(dc, ruleLeft, firstRule, ruleLength, kAdviceTitleRulePen);
  DrawHLine(dc, ruleLeft, firstRule - 2 * kAdviceTitleRulePen, ruleLength, kAdviceTitleRulePen);
}

}  // namespace ktr
