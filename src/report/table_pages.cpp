#include "report/table_pages.h"

#include <string>

#include "platform/cp932.h"
#include "report/page_model.h"

namespace ktr {

void DrawTableHeading(Dc& dc, const PageState& state, int table) {
  const LayoutValues& v = state.layout;
  const std::string heading(TableHeadingUtf8(table));
  const int x = (v.tableWidth - 27 * v.tablePitch + v.tableLeft) / 2 + 4 * v.spacedPitch;
  const int y = v.tableTop - 11 * v.tableRowStep;
  PutSpacedText(dc, Sjis(heading.c_str()), x, y, 20 * v.tablePitch, v.tableTextDrop, v.spacedPitch,
                v.spacedCellHeight, 130);
}

void DrawTablePage(Dc& dc, PageState& state) {
  const int table = state.pageId;
  DrawTableHeading(dc, state, table);
  DrawYSection(dc, state);
  DrawBusinessSection(dc, state);
  DrawTrialTable(dc, state, table);
  DrawX2Section(dc, state, table);
  DrawWSection(dc, state, table);
  DrawOutputConditions(dc, state, table);
}

// The sections below are drawn by the table and detail-section work; until
// then a table page shows its heading only.
void DrawYSection(Dc&, PageState&) {}
void DrawBusinessSection(Dc&, PageState&) {}
void DrawTrialTable(Dc&, PageState&, int) {}
void DrawX2Section(Dc&, PageState&, int) {}
void DrawWSection(Dc&, PageState&, int) {}
void DrawOutputConditions(Dc&, PageState&, int) {}

}  // namespace ktr
