// Any byte stream the reader accepts scores and draws: every page id and
// sheet, on screen and on paper, on a device that only measures, and lays
// out the printed report. It never crashes, overflows or loops.
#include <cstdint>

#include "data/document_file.h"
#include "platform/recording_dc.h"
#include "view/report_sheets.h"
#include "view/report_view.h"

namespace {

// Every id a page command can choose, those of unlisted work types included.
constexpr int kLastPageId = 27;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto record = ktr::ReadRecord(data, size, ktr::FileLayout::Current);
  if (!record) return 0;
  ktr::ReportView view;
  view.SetRecord(&*record);
  for (bool printing : {false, true}) {
    for (int page = 0; page <= kLastPageId; ++page) {
      view.SelectPage(page);
      for (int sheet = 1; sheet <= 2; ++sheet) {
        ktr::NullDc dc(printing);
        view.OnDraw(dc, sheet);
        if (!printing || sheet >= view.SheetCount()) break;
      }
    }
  }
  // The printed report's sequence of sheets; drawing them again would only
  // repeat the pages above.
  (void)ktr::ReportSheets(view);
  return 0;
}
