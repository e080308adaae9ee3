/*
 * Turns the report view into a list of printed sheets by drawing on a NullDc probe, which lets
 * each page set its sheet count, and later draws one listed sheet for real. Each entry pairs a
 * page id with a 1-based sheet; DrawPrintedSheet leaves that sheet's page selected.
 */
#include "view/report_sheets.h"

#include "platform/recording_dc.h"
#include "view/page_model.h"

namespace ktr {

std::vector<PrintedSheet> ReportSheets(ReportView& view) {
  const int shown = view.CurrentPage();
  NullDc probe(true);
  // The sequence's length depends on the work types a drawing finds.
  view.OnDraw(probe, 1);
  std::vector<PrintedSheet> sheets;
  for (int page : PageSequence(view.AdviceWorkTypeCount())) {
    view.SelectPage(page);
    view.OnDraw(probe, 1);
    for (int sheet = 1; sheet <= view.SheetCount(); ++sheet) sheets.push_back({page, sheet});
  }
  // The loop leaves the sequence's last page selected, so the page shown before is put back.
  view.SelectPage(shown);
  return sheets;
}

std::vector<PrintedSheet> CurrentPageSheets(ReportView& view) {
  NullDc probe(true);
  view.OnDraw(probe, 1);
  std::vector<PrintedSheet> sheets;
  for (int sheet = 1; sheet <= view.SheetCount(); ++sheet) {
    sheets.push_back({view.CurrentPage(), sheet});
  }
  return sheets;
}

void DrawPrintedSheet(ReportView& view, Dc& dc, const PrintedSheet& sheet) {
  view.SelectPage(sheet.page);
  view.OnDraw(dc, sheet.sheet);
}

}  // namespace ktr
