// Every sheet the report prints, drawn as printing draws it: no text may
// stand off the A4 sheet or below its printable bottom, however many blocks
// a page has to carry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/document_file.h"
#include "platform/recording_dc.h"
#include "report/layout_values.h"
#include "view/report_sheets.h"

namespace ktr {
namespace {

CInputData Example(const char* name) {
  auto record =
      LoadDocument(std::string(KTR_SOURCE_DIR "/examples/") + name + ".ktr", FileLayout::Current);
  EXPECT_TRUE(record) << name;
  return record ? *record : CInputData{};
}

// Insured, but without anything else that W counts: page ２ proposes seven
// blocks (退職金共済, 退職一時金, 法定外, 防災協定, 監査 and the two
// accountant counts).
CInputData AllSevenProposals() {
  CInputData r = Example("aoba-kougyou");
  for (std::int32_t* item :
       {&r.retirementMutualAid, &r.retirementPlan, &r.extraAccidentInsurance, &r.disasterAgreement,
        &r.internalAudit, &r.accountingAdvisor, &r.accountingAuditor}) {
    *item = kChoiceNo;
  }
  r.accountantCount = r.bookkeeperCount = "0";
  return r;
}

// The recording device's cell of a text: a byte is size twips wide, a line
// twice size high, hanging below the point it is drawn at.
struct TextCell {
  int left, top, right, bottom;
};
TextCell CellOf(const Drawn& t) {
  std::string_view s = t.text;
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  const int x = t.at().x;
  const int y = t.at().y;
  return {x, y, x + static_cast<int>(s.size()) * t.font.size, y - 2 * t.font.size};
}

TEST(PrintedSheets, EveryTextCellLiesInsideTheSheet) {
  struct Company {
    const char* what;
    CInputData record;
  };
  const Company companies[] = {
      {"aoba-kougyou", Example("aoba-kougyou")},
      {"matsukaze-koumuten", Example("matsukaze-koumuten")},
      {"wakakusa-kaitai", Example("wakakusa-kaitai")},
      {"yamabuki-kensetsu", Example("yamabuki-kensetsu")},
      {"all seven proposals", AllSevenProposals()},
  };
  for (const Company& c : companies) {
    ReportView view;
    view.SetRecord(&c.record);
    const std::vector<PrintedSheet> sheets = ReportSheets(view);
    ASSERT_FALSE(sheets.empty()) << c.what;
    for (const PrintedSheet& sheet : sheets) {
      SCOPED_TRACE(std::string(c.what) + ", page " + std::to_string(sheet.page) + " sheet " +
                   std::to_string(sheet.sheet));
      RecordingDc dc(true);
      DrawPrintedSheet(view, dc, sheet);
      for (const Drawn& t : dc.Texts()) {
        if (t.text.find_first_not_of(' ') == std::string::npos) continue;
        const TextCell cell = CellOf(t);
        EXPECT_GE(cell.left, 0) << t.text;
        EXPECT_LE(cell.right, kSheetWidth) << t.text;
        EXPECT_LE(cell.top, 0) << t.text;
        EXPECT_GE(cell.bottom, kPrintableBottom) << t.text;
      }
    }
  }
}

TEST(PrintedSheets, PageTwoWithAllSevenProposalsTakesMoreThanOneSheet) {
  const CInputData record = AllSevenProposals();
  ReportView view;
  view.SetRecord(&record);
  int pageTwoSheets = 0;
  for (const PrintedSheet& s : ReportSheets(view)) pageTwoSheets += s.page == kPageSocialAdvice;
  EXPECT_GE(pageTwoSheets, 2);
}

}  // namespace
}  // namespace ktr
