// The what-if pages 3-1 to 3-4, 4-k.1 and 4-k.2 on the recording device:
// which blocks appear, the figures of their lead sentences, the closing
// each page chooses and the sheets the two-sheet pages print.
#include <gtest/gtest.h>

#include <string>

#include "advice/advice_pages.h"
#include "advice/business_what_if.h"
#include "advice/company_inputs.h"
#include "advice/work_type_what_if.h"
#include "advice_test_support.h"
#include "data/document_file.h"
#include "view/page_model.h"
#include "view/report_view.h"

namespace ktr {
namespace {

using advice_test::S;
using advice_test::Shows;
using advice_test::ShowsIn;

// The three closings a page can end with: the notes, the appropriate message and the lowest-score
// message.
constexpr const char* kNotes = "注釈：";
constexpr const char* kAppropriate = "に関して、適正ですので、現状を維持できるよう頑張りましょう。";
constexpr const char* kLowest = "で最低の点数になっています！";

// A mid-sized company with work type 5 entered, scored under the 2008 rules; each Draw rebuilds
// the page state from the inputs so earlier draws leave nothing behind.
class WhatIfPageTest : public ::testing::Test {
 protected:
  WhatIfPageTest() {
    in = test::MidSizedCompany();
    // 132 grade-1 and 3 other staff make the staff page 2 grade-1, 4 grade-2 or 7 other staff
    // short of the next row.
    test::EnterWorkType(in, 5, 180'000, 120'000, 60'000, {.grade1 = 132, .other = 3});
  }

  // Draws page (sheet, on paper or screen) for the inputs.
  const RecordingDc& Draw(int page, bool printing = false, int sheet = 1) {
    state = PageState{};
    state.record = &record;
    state.layout = MakeLayoutValues(0, 0);
    state.inputs = in;
    RecomputeScores(in, Rules2008(), state.scores);
    // Only the first adviceWorkTypeCount entries are listed work types.
    state.adviceWorkTypes.assign(
        state.scores.adviceWorkTypes.begin(),
        state.scores.adviceWorkTypes.begin() + state.scores.adviceWorkTypeCount);
    state.pageId = page;
    state.sheet = sheet;
    // The default count; the drawers may change it, and tests read state.sheetCount after drawing.
    state.sheetCount = DefaultSheetCount(page);
    dc = RecordingDc(printing);
    using Drawer = void (*)(Dc&, PageState&);
    // The four business pages have their own drawers; every other page id goes to the work-type
    // drawer, which draws nothing for a work type that is not listed.
    const Drawer draw = page == kPageProfitabilityAdvice ? DrawProfitabilityAdvice
                        : page == kPageReceivablesAdvice ? DrawReceivablesAdvice
                        : page == kPageInterestAdvice    ? DrawInterestAdvice
                        : page == kPageEquityAdvice      ? DrawEquityAdvice
                                                         : DrawWorkTypeAdvicePage;
    draw(dc, state);
    return dc;
  }
  ScoreSheet Scores() const { return test::Scores(in); }
  // Exactly one closing message, and which.
  std::string Closing() const {
    // When there is not exactly one closing, the count is returned instead, so a failing
    // comparison shows how many there were.
    const int n = Shows(dc, kNotes) + Shows(dc, kAppropriate) + Shows(dc, kLowest);
    if (n != 1) return "closings: " + std::to_string(n);
    return Shows(dc, kNotes) ? "notes" : Shows(dc, kAppropriate) ? "appropriate" : "lowest";
  }

  CInputData record;
  ScoreInputs in;
  PageState state;
  RecordingDc dc;
};

// Profitability advice: a 0.7% rise of operating profit on sales (7,000 thousand yen), its
// increase of P in red, then the cash-flow table and the notes.
TEST_F(WhatIfPageTest, ProfitabilityBlockWithItsLeadFiguresAndTable) {
  const ProfitabilityAdvice r = SimulateProfitability(in, Scores());
  ASSERT_TRUE(r.shown);
  Draw(kPageProfitabilityAdvice);
  EXPECT_TRUE(Shows(dc, "３－１．経営状況に関するアドバイス"));
  EXPECT_TRUE(Shows(dc, "収益性・効率性について、ランクをもう少しあげるために"));
  EXPECT_TRUE(ShowsIn(dc, kBlue, S("営業利益を売上高の") + " 0.7" + S("％あげると、総合評点Ｐは")));
  EXPECT_TRUE(ShowsIn(dc, kRed, PointsOrMore(r.raise.whatIf.deltaP)));
  EXPECT_TRUE(ShowsIn(dc, Rgb(255, 0, 255), S("7,000千円 )")));
  EXPECT_TRUE(Shows(dc, "営業キャッシュフロー"));
  EXPECT_TRUE(Shows(dc, "修正後（Ａ）"));
  EXPECT_EQ(Closing(), "notes");
}

// Each case changes one input so the page has no what-if block and ends with the appropriate or
// lowest message instead of a table.
TEST_F(WhatIfPageTest, BusinessPagesWithoutABlockCloseWithTheirMessage) {
  struct Case {
    const char* what;
    int page;
    void (*change)(ScoreInputs&);
    const char* closing;
    const char* subject;
  };
  const Case cases[] = {
      {"3-1 ratio at its limit", kPageProfitabilityAdvice,
       [](ScoreInputs& i) { i.ordinaryProfitBase = 60'000; }, "appropriate", "売上高経常利益率"},
      {"3-1 zero sales", kPageProfitabilityAdvice, [](ScoreInputs& i) { i.sales = 0; }, "lowest",
       "売上高経常利益率"},
      {"3-2 no receivables", kPageReceivablesAdvice,
       [](ScoreInputs& i) { i.notesReceivable = i.workReceivables = {}; }, "appropriate",
       "営業キャッシュフロー"},
      {"3-3 no interest", kPageInterestAdvice, [](ScoreInputs& i) { i.interestPaid = 0; },
       "appropriate", "支払利息"},
      {"3-4 equity ratio at its best", kPageEquityAdvice,
       [](ScoreInputs& i) { i.equityBase = 600'000; }, "appropriate", "自己資本"},
      {"3-4 no sales, negative equity", kPageEquityAdvice,
       [](ScoreInputs& i) {
         i.sales = 0;
         i.equityBase = -600'000;
       },
       "lowest", "自己資本"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    in = test::MidSizedCompany();
    c.change(in);
    DeriveFlows(in);
    Draw(c.page);
    EXPECT_EQ(Closing(), c.closing);
    EXPECT_TRUE(Shows(
        dc, c.closing == std::string("lowest") ? "現在のデータは、残念ながら" : "現在、我社は"));
    // The blue text names the subject the message is about.
    EXPECT_TRUE(ShowsIn(dc, kBlue, S(c.subject)));
    EXPECT_FALSE(Shows(dc, "修正後（Ａ）"));  // no table
  }
}

// The full-collection lead shows a decimal below one point and "N点以上" from one point up; the
// partial-collection block is added only from 2.0 points.
TEST_F(WhatIfPageTest, ReceivablesLeadShowsADecimalBelowOnePoint) {
  struct Case {
    std::int32_t receivables;
    const char* lead;  // the red part of the full-collection lead
    bool partial;
  };
  const Case cases[] = {
      {20'000, " 0.4点", false},     // deltaP 0.4: its decimal
      {100'000, " 1点以上", false},  // deltaP 1.4: block A only (B needs 2.0)
      {200'000, " 2点以上", true},   // deltaP 2.8: block B too
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.receivables);
    in.notesReceivable = {};
    // Notes receivable are emptied so the receivables are the same work receivables in all three
    // positions.
    in.workReceivables = {c.receivables, c.receivables, c.receivables};
    DeriveFlows(in);
    Draw(kPageReceivablesAdvice);
    EXPECT_TRUE(ShowsIn(dc, kBlue, S("売掛債権を全て回収すると、総合評点Ｐは")));
    EXPECT_TRUE(ShowsIn(dc, kRed, S(c.lead)));
    EXPECT_EQ(Shows(dc, "％回収すると、総合評点Ｐは"), c.partial);
    EXPECT_EQ(Closing(), "notes");
  }
}

// Interest advice: a 5.2% cut of interest paid, with the new interest 7,584 in magenta.
TEST_F(WhatIfPageTest, InterestBlockNamesTheCutAndTheNewInterest) {
  Draw(kPageInterestAdvice);
  EXPECT_TRUE(ShowsIn(dc, kBlue, S("支払利息を") + " 5.2" + S("％減らすと、総合評点Ｐは")));
  EXPECT_TRUE(ShowsIn(dc, Rgb(255, 0, 255), "7,584"));
  EXPECT_TRUE(Shows(dc, "純支払利息比率"));
  EXPECT_EQ(Closing(), "notes");
}

// On screen the three equity blocks follow each other; printed, sheet 1 holds the target and
// percent blocks and sheet 2 the repayment block and the notes.
TEST_F(WhatIfPageTest, EquityPageSplitsOverTwoSheetsAfterABlock) {
  const EquityAdvice r = SimulateEquity(in, Scores());
  ASSERT_TRUE(r.target.shown && r.percent.shown && r.repayment.shown);
  const char* target = "経営状況評点Ｙを";
  const char* percent = "％増資すると、総合評点Ｐは";
  const char* repayment = "増資した金額を借入金の返済に充てると、総合評点Ｐは";

  Draw(kPageEquityAdvice);  // screen: everything in sequence
  EXPECT_EQ(state.sheetCount, 2);
  for (const char* s : {target, percent, repayment, "自己資本は、経営状況評点Ｙにおきまして"}) {
    EXPECT_TRUE(Shows(dc, s)) << s;
  }
  EXPECT_EQ(Closing(), "notes");

  Draw(kPageEquityAdvice, true, 1);
  EXPECT_TRUE(Shows(dc, "ページ3-4.1."));
  EXPECT_TRUE(Shows(dc, target) && Shows(dc, percent));
  EXPECT_FALSE(Shows(dc, repayment));
  // The notes belong to the last sheet only.
  EXPECT_FALSE(Shows(dc, kNotes));

  Draw(kPageEquityAdvice, true, 2);
  EXPECT_TRUE(Shows(dc, "ページ3-4.2."));
  EXPECT_FALSE(Shows(dc, target) || Shows(dc, percent));
  EXPECT_TRUE(Shows(dc, repayment));
  EXPECT_EQ(Closing(), "notes");
}

// Equity of 600,000 leaves nothing to propose: one sheet, closing with the appropriate message.
TEST_F(WhatIfPageTest, EquityPageWithoutABlockPrintsOneSheet) {
  in.equityBase = 600'000;
  Draw(kPageEquityAdvice, true, 1);
  EXPECT_EQ(state.sheetCount, 1);
  EXPECT_TRUE(Shows(dc, "ページ3-4.1."));
  EXPECT_EQ(Closing(), "appropriate");
}

// The scale page names the best averaging table, 表１ for combination 0 and 表３ otherwise, and the
// completed work of 280,000 needed to raise X1.
TEST_F(WhatIfPageTest, ScalePageShowsTheBestCombinationAndTheCompletedWork) {
  const int c = Scores().workTypes[5].bestCombination;
  Draw(kPageFirstWorkTypeAdvice);
  EXPECT_TRUE(Shows(dc, "４－１－１．とび土工ｺﾝｸﾘｰﾄの経営規模に関するアドバイス"));
  EXPECT_TRUE(Shows(dc, "とび土工ｺﾝｸﾘｰﾄについて"));
  EXPECT_TRUE(ShowsIn(dc, kBlue, S(c == 0 ? "表１が一番有利" : "表３が一番有利")));
  EXPECT_TRUE(Shows(dc, "経営規模評点Ｘ１について、評点をあげるために"));
  EXPECT_TRUE(ShowsIn(dc, Rgb(255, 0, 255), "280,000"));  // the required amount
  EXPECT_TRUE(Shows(dc, "とび土工ｺﾝｸﾘｰﾄの完成工事高"));
  // On screen the equity block follows the completed-work block, then one set
  // of notes.
  EXPECT_EQ(state.sheetCount, 2);
  EXPECT_TRUE(Shows(dc, "自己資本額で、経営規模評点Ｘ２を１ランクあげるために"));
  EXPECT_EQ(Closing(), "notes");
}

// The equity block needs a next equity row, which exists only while X2 is below 954; printed it
// goes to sheet 2, and on screen it follows on the same page.
TEST_F(WhatIfPageTest, ScalePagePrintsASecondSheetOnlyForTheEquityBlock) {
  struct Case {
    const char* what;
    std::int32_t equity;
    std::int32_t operatingProfit;
    int sheets;
  };
  const Case cases[] = {
      {"X2 below 954, a next equity row", 200'000, 30'000, 2},
      {"X2 at or above 954", 290'000'000, 20'000'000, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    in.equityBase = in.equityPrior1 = in.averageEquity = c.equity;
    in.operatingProfitBase = in.operatingProfitPrior1 = c.operatingProfit;
    Draw(kPageFirstWorkTypeAdvice, true, 1);
    EXPECT_EQ(state.sheetCount, c.sheets);
    EXPECT_TRUE(Shows(dc, "ページ４－１-1.1."));
    EXPECT_FALSE(Shows(dc, "自己資本額で、経営規模評点Ｘ２を１ランクあげるために"));
    EXPECT_EQ(Closing(), "notes");
    Draw(kPageFirstWorkTypeAdvice);
    // On screen the equity block shows exactly when a second sheet exists.
    EXPECT_EQ(Shows(dc, "自己資本額で、経営規模評点Ｘ２を１ランクあげるために"), c.sheets == 2);
    if (c.sheets == 2) {
      Draw(kPageFirstWorkTypeAdvice, true, 2);
      EXPECT_TRUE(Shows(dc, "ページ４－１-1.2."));
      // Sheet 2 holds only the equity block, not the best-table sentence of sheet 1.
      EXPECT_FALSE(Shows(dc, "一番有利"));
      EXPECT_TRUE(Shows(dc, "自己資本額で、経営規模評点Ｘ２を１ランクあげるために"));
      EXPECT_EQ(Closing(), "notes");
    }
  }
}

TEST_F(WhatIfPageTest, EquityBlockPrintsTheHandWorkedFigures) {
  // Equity 200,000 → 250,000 lifts X21 767 → 786 and X2 720 → 729
  // (worked in work_type_what_if_test.cpp).
  Draw(kPageFirstWorkTypeAdvice, true, 2);
  // Total capital rises by the same 50,000, from 800,000 to 850,000.
  EXPECT_TRUE(
      Shows(dc,
            "決算期末までに、50,000千円を増資すると、自己資本額が250,000千円になり"
            "（現在は200,000千円 )、総資本額が850,000千円になります（現在は800,000千円 )。"));
  EXPECT_TRUE(Shows(dc,
                    "自己資本額の点数は786点にあがり（現在は767点 )、経営規模評点Ｘ２の点数は"
                    "729点にあがります（現在は720点 )。"));
  // The block works from current-year equity, not a two-year average.
  EXPECT_FALSE(Shows(dc, "２年平均自己資本額が"));
  EXPECT_TRUE(Shows(dc, "当期自己資本"));
  EXPECT_TRUE(Shows(dc, "自己資本対固定資産比率"));
}

TEST_F(WhatIfPageTest, StaffPageProposesEachGradeThenItsRemark) {
  // The staff page follows the scale page of the same work type.
  Draw(kPageFirstWorkTypeAdvice + 1, true);
  EXPECT_TRUE(Shows(dc, "ページ４－１-2."));
  EXPECT_TRUE(Shows(dc, "４－１－２．とび土工ｺﾝｸﾘｰﾄの技術職員数に関するアドバイス"));
  // Seven short of the next row: 2 一級 (132 → 134), 4 二級 (0 → 4), 7 その他 (3 → 10).
  for (const char* s :
       {"もし一級技術職員数が134人になれば（2人増加", "もし二級技術職員数が4人になれば（4人増加",
        "もしその他技術職員数が10人になれば（7人増加"}) {
    EXPECT_TRUE(Shows(dc, s)) << s;
  }
  EXPECT_TRUE(ShowsIn(dc, kBlue,
                      S("技術職員数を増加する方が他の数値を多くするより点数は大幅にあがります！")));
  EXPECT_FALSE(Shows(dc, kAppropriate));
}

TEST_F(WhatIfPageTest, StaffAtTheTopOfTheTableIsAppropriate) {
  // 3,100 grade-1 staff put the work type at the top of the staff table.
  in.workTypes[5].staff = {.grade1 = 3'100};
  Draw(kPageFirstWorkTypeAdvice + 1);
  EXPECT_TRUE(ShowsIn(dc, kBlue, S("現在、我社は技術職員数に関して")));
  EXPECT_FALSE(Shows(dc, "１ランクあげるために"));
}

TEST_F(WhatIfPageTest, PagesForMissingWorkTypesDrawNothing) {
  // Only one work type is entered, so the second and third work-type pages draw nothing.
  for (int page : {kPageFirstWorkTypeAdvice + 2, kPageFirstWorkTypeAdvice + 3}) {
    Draw(page);
    EXPECT_TRUE(dc.Texts().empty()) << page;
  }
}

// Each sample document through the view: every advice sheet stays inside the margins and closes as
// its page requires.
TEST(WhatIfSamplePages, EverySheetStaysOnThePageAndClosesOnce) {
  for (const char* name : {"aoba-kougyou", "matsukaze-koumuten", "yamabuki-kensetsu"}) {
    auto record =
        LoadDocument(std::string(KTR_SOURCE_DIR "/examples/") + name + ".ktr", FileLayout::Current);
    ASSERT_TRUE(record) << name;
    ReportView view;
    view.SetRecord(&*record);
    RecordingDc first;
    // The first draw lists the advice work types that PageSequence needs.
    view.OnDraw(first);  // lists the work types
    const LayoutValues v = MakeLayoutValues(0, 0);
    for (int page : PageSequence(view.AdviceWorkTypeCount())) {
      // Pages before the profitability advice and the indicator explanation page are skipped.
      if (page < kPageProfitabilityAdvice || page == kPageIndicatorExplanations) continue;
      view.SelectPage(page);
      RecordingDc screen;
      view.OnDraw(screen);
      const int sheets = view.SheetCount();
      // Sheet 0 stands for the screen and is drawn as sheet 1 on a non-printing device.
      for (int sheet = 0; sheet <= sheets; ++sheet) {  // 0: the screen
        SCOPED_TRACE(std::string(name) + " page " + std::to_string(page) + " sheet " +
                     std::to_string(sheet));
        RecordingDc dc(sheet > 0);
        view.OnDraw(dc, std::max(sheet, 1));
        for (const Drawn& t : dc.Texts()) {
          std::string_view text = t.text;
          while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
          // A text's width is taken as its bytes times its font size, trailing blanks dropped.
          EXPECT_LE(t.at().x + static_cast<int>(text.size()) * t.font.size, v.adviceRight);
          EXPECT_GE(t.at().x, v.adviceLeft);
          // Two font sizes below the anchor must still be above the bottom of the page.
          EXPECT_GT(t.at().y - 2 * t.font.size, kPageRect.bottom);
        }
        const bool lastSheet = sheet == 0 || sheet == sheets;
        const int closings = Shows(dc, kNotes) + Shows(dc, kAppropriate) + Shows(dc, kLowest);
        // The scale pages close every sheet with the notes, the others their last.
        if (!IsStaffAdvicePage(page)) {
          // Staff pages are not checked; work-type pages close every sheet, the business pages
          // only their last.
          EXPECT_EQ(closings, lastSheet || page >= kPageFirstWorkTypeAdvice ? 1 : 0);
        }
      }
    }
  }
}

}  // namespace
}  // namespace ktr
