// Page ２ of the Reiwa example on the painter backend: the sheets the probe
// counts are the sheets the fonts of the real device fill, every block is
// printed once, and nothing reaches below the printable bottom of A4.
#include <gtest/gtest.h>

#include <string>

#include "advice/social_proposals.h"
#include "advice/social_proposals_reiwa.h"
#include "cli/run_command.h"
#include "data/document_file.h"
#include "report/layout_values.h"
#include "report/page_ids.h"
#include "view/report_sheets.h"
#include "view/report_view.h"

#if KTR_WITH_QT
#include <QColor>
#include <QImage>
#endif

namespace ktr {
namespace {

using test::RunShell;

// Drops ASCII spaces, newlines, tabs and form feeds so that pdftotext's line breaks cannot split a
// phrase. Other blank characters are kept.
std::string WithoutWhiteSpace(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c != ' ' && c != '\n' && c != '\t' && c != '\f') out += c;
  }
  return out;
}

// The search restarts one character after each match, so matches may overlap: "aa" occurs twice in
// "aaa".
int Occurrences(const std::string& text, const std::string& needle) {
  int n = 0;
  for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
  return n;
}

class ReiwaSheetsTest : public test::TempDirTest {};

TEST_F(ReiwaSheetsTest, EveryBlockOnceAndAllAboveThePrintableBottom) {
#if KTR_WITH_QT
  const std::string file = test::Example("wakakusa-kaitai.ktr");
  auto record = LoadDocument(file, FileLayout::Current);
  ASSERT_TRUE(record);
  ReportView view;
  view.SetRecord(&*record);
  view.SelectPage(kPageSocialAdvice);
  // The page under test must print at least two sheets for the check to mean anything.
  const int sheets = static_cast<int>(CurrentPageSheets(view).size());
  ASSERT_GE(sheets, 2);
  const PageState& state = view.state();
  // The number of proposal blocks expected. It is the Reiwa social proposals plus the accountant
  // proposals, computed from the view's own inputs and scores.
  const int blocks = static_cast<int>(ProposeReiwaSocialItems(state.inputs, state.scores).size() +
                                      ProposeAccountants(state.inputs, state.scores).size());

  constexpr int kDpi = 50;
  // This is the first pixel row counted as below the printable bottom, at 50 dpi. For a positive
  // numerator, adding 1439 before dividing by 1440 rounds up: a numerator of 2881 gives row 3.
  const int firstRowBelow = (-kPrintableBottom * kDpi + 1439) / 1440;
  int leads = 0;
  int closings = 0;
  for (int sheet = 1; sheet <= sheets; ++sheet) {
    SCOPED_TRACE(sheet);
    const std::string n = std::to_string(sheet);
    const std::string png = Path("s" + n + ".png");
    const std::string pdf = Path("s" + n + ".pdf");
    for (const std::string& out :
         {"--png " + png + " --dpi " + std::to_string(kDpi), "--pdf " + pdf}) {
      const auto r = RunShell(test::ShellQuote(KTR_REPORT_EXE) + " render " +
                              test::ShellQuote(file) + " --page 11 --sheet " + n + " " + out);
      ASSERT_EQ(r.status, 0) << r.err;
    }
    const QImage image(QString::fromStdString(png));
    ASSERT_FALSE(image.isNull());
    int inked = 0;
    // Every pixel from firstRowBelow to the foot of the image must be pure white.
    for (int y = firstRowBelow; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) inked += image.pixelColor(x, y) != QColor(Qt::white);
    }
    EXPECT_EQ(inked, 0);
    const std::string text = WithoutWhiteSpace(RunShell("pdftotext " + pdf + " -").out);
    // The sheet's own label, with n in it, proves that the sheet requested is the one printed.
    EXPECT_NE(text.find("ページ2." + n + "."), std::string::npos);
    leads += Occurrences(text, "について、総合評点Ｐを");
    closings += Occurrences(text, "完成工事高を増加する努力より");
  }
  // Lead sentences are summed over all sheets and must equal the block count, so no block is lost
  // or repeated. The closing sentence appears once in total.
  EXPECT_EQ(leads, blocks);
  EXPECT_EQ(closings, 1);
#else
  GTEST_SKIP() << "built without Qt";
#endif
}

}  // namespace
}  // namespace ktr
