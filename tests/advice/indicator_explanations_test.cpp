// Page 3-5, the indicator explanations and their bar graph.
#include <gtest/gtest.h>

#include "advice/advice_pages.h"
#include "advice/indicator_bar_graph.h"
#include "advice_test_support.h"

namespace ktr {
namespace {

using advice_test::DrawnText;
using advice_test::Items;
using advice_test::S;
using advice_test::Shows;
using advice_test::ShowsIn;

class IndicatorPageTest : public ::testing::Test {
 protected:
  // Each test starts from X1 to X8 indicator values in that order. Tests set financeEntered and
  // the inputs before calling Draw.
  IndicatorPageTest() {
    state.record = &record;
    state.layout = MakeLayoutValues(0, 0);
    state.pageId = 17;
    state.scores.indicators = {0.3, 7.0, 15.782, 3.492, 101.205, 38.0, 0.4, 3.18};
  }
  // Each call starts a fresh recording and resets the text frame, so a second Draw on the same
  // fixture starts again from the top of the sheet.
  const RecordingDc& Draw(bool printing = false, int sheet = 1) {
    dc = RecordingDc(printing);
    state.textFrame.Reset();
    state.sheet = sheet;
    DrawIndicatorExplanations(dc, state);
    return dc;
  }
  std::vector<Drawn> Bars(Colour colour) const {
    std::vector<Drawn> out;
    for (const Drawn& r : Items(dc, Drawn::Kind::Rectangle)) {
      // Bars are told apart from other rectangles by being exactly 240 wide, and by brush colour:
      // green upper limit, magenta company, yellow lower limit.
      if (r.brush.colour == colour && r.points[1].x - r.points[0].x == 240) out.push_back(r);
    }
    return out;
  }

  CInputData record;
  PageState state;
  RecordingDc dc;
};

TEST_F(IndicatorPageTest, WithoutStatementsTheExplanationsStandAlone) {
  // Without entered statements, the headings and their contributions to Y still show in blue, but
  // the company sentences, the graph sentence and the company bars are left out.
  record.financeEntered = 0;
  Draw();
  for (const char* heading : {"純支払利息比率（Ｘ１）　　Ｙ評点への寄与度　29.9％",
                              "売上高経常利益率（Ｘ４）　　Ｙ評点への寄与度　 5.7％",
                              "利益剰余金（Ｘ８）　　Ｙ評点への寄与度　 4.4％"}) {
    EXPECT_TRUE(ShowsIn(dc, kBlue, S(heading))) << heading;
  }
  EXPECT_FALSE(Shows(dc, "我社は約"));
  EXPECT_FALSE(Shows(dc, "下のグラフは"));
  EXPECT_TRUE(Bars(Rgb(255, 0, 255)).empty());
  // The absolute-strength blocks give their amounts regardless.
  EXPECT_TRUE(Shows(dc, "我社の当期営業キャッシュフローは、約"));
  EXPECT_TRUE(Shows(dc, "我社の利益剰余金は、約"));
}

TEST_F(IndicatorPageTest, CompanyValuesInTheirUnitsAndPerMillionYen) {
  record.financeEntered = 1;
  // Indicators show one decimal place. X3 and X5 are shown per million yen as 万円, with the raw
  // figure in brackets in black: 15.782 gives 15.8万円.
  Draw();
  EXPECT_TRUE(Shows(dc, "我社は約0.3％です。"));
  EXPECT_TRUE(Shows(dc, "我社は約7.0ヶ月です。"));
  EXPECT_TRUE(Shows(dc, "我社は約15.8万円 (15.782％ )です。"));
  EXPECT_TRUE(Shows(dc, "我社は約101.2万円 (101.205％ )です。"));
  EXPECT_TRUE(ShowsIn(dc, kRed, S("15.8万円")));
  EXPECT_TRUE(ShowsIn(dc, kBlack, S("(15.782％ )")));
  // Fixed figures are emphasised in blue.
  EXPECT_TRUE(ShowsIn(dc, kBlue, S("100万円")));
  EXPECT_TRUE(ShowsIn(dc, kBlue, S("２％～３％")));
  EXPECT_TRUE(Shows(dc, "下のグラフは我社の経営状況指標と上下限値の比較です。"));
}

TEST_F(IndicatorPageTest, CashFlowAndRetainedEarningsInTenThousandAndHundredMillionYen) {
  state.inputs.flows[kCurrentPeriod].operatingCashFlow = 12345;
  state.inputs.flows[kPreviousPeriod].operatingCashFlow = 6789;
  state.inputs.retainedEarnings = -250000;
  Draw();
  const std::string red = DrawnText(dc, &kRed);
  // Cash flows of 12345 and 6789 and their mean 9567 are expected in red as 1,234, 678 and 956 万円.
  // The mean and the retained earnings also appear in black as 億円 with three decimals.
  for (const char* amount : {"1,234万円", "678万円", "956万円", "-25,000万円"}) {
    EXPECT_NE(red.find(S(amount)), std::string::npos) << amount;
  }
  EXPECT_TRUE(ShowsIn(dc, kBlack, S("0.096億円")));
  EXPECT_TRUE(ShowsIn(dc, kBlack, S("-2.500億円")));
}

TEST_F(IndicatorPageTest, GraphBarsStandForLimitsAndTheCompany) {
  record.financeEntered = 1;
  // At −8.5 the company bar of X4 is expected to end exactly at the lower-limit bar, below the
  // axis.
  state.scores.indicators[3] = -8.5;  // x4 at its lower limit
  Draw();
  const auto upper = Bars(Rgb(0, 255, 0));
  const auto company = Bars(Rgb(255, 0, 255));
  const auto lower = Bars(kYellow);
  ASSERT_EQ(upper.size(), 8u);
  ASSERT_EQ(company.size(), 8u);
  ASSERT_EQ(lower.size(), 8u);
  // Rectangles are (left, top), (right, bottom): the axis is where both meet.
  const int axis = upper[0].points[1].y;
  const int eightU = 8 * state.layout.spacedCellHeight;
  // The scale maximum of 350 is eight spaced cell heights above the axis.
  EXPECT_EQ(upper[4].points[0].y - axis, eightU);           // x5 upper 350 = the scale maximum
  EXPECT_EQ(company[3].points[1].y, lower[3].points[1].y);  // x4 −8.5 reaches the lower bar
  EXPECT_EQ(company[3].points[0].y, axis);
  // A lower bar's length comes from BarLength with its limit: −0.3 for X1.
  EXPECT_EQ(lower[0].points[1].y - axis, BarLength(state.layout, 0, -0.3));
  // Groups start u + (k − 1)(u + 3c) right of the box, bars side by side.
  const int u = state.layout.spacedCellHeight;
  const int c = state.layout.adviceCharWidth;
  // Groups are u + 3c apart, and the company bar starts where the upper bar ends.
  EXPECT_EQ(upper[1].points[0].x - upper[0].points[0].x, u + 3 * c);
  EXPECT_EQ(company[0].points[0].x, upper[0].points[1].x);
  for (const char* label : {"X1", "X8", "350.0", "-8.5", "上限値", "我社値", "下限値"}) {
    EXPECT_NE(dc.FindText(S(label)), nullptr) << label;
  }
}

TEST_F(IndicatorPageTest, PrintedSheetsSplitBetweenTheSections) {
  record.financeEntered = 1;
  // Printed, the page takes two sheets. The title and the financial-soundness section are on sheet
  // 1, and the absolute-strength section with the full graph is on sheet 2.
  Draw(true, 1);
  EXPECT_EQ(state.sheetCount, 2);
  EXPECT_TRUE(Shows(dc, "3-5.1."));
  EXPECT_TRUE(Shows(dc, "３－５．経営状況の各分析指標について"));
  EXPECT_TRUE(Shows(dc, "財務健全性の分析指標について、"));
  EXPECT_FALSE(Shows(dc, "絶対的力量の分析指標について、"));
  Draw(true, 2);
  EXPECT_TRUE(Shows(dc, "3-5.2."));
  EXPECT_FALSE(Shows(dc, "３－５．経営状況の各分析指標について"));
  EXPECT_FALSE(Shows(dc, "負荷抵抗力の分析指標について、"));
  EXPECT_TRUE(Shows(dc, "絶対的力量の分析指標について、"));
  EXPECT_EQ(Bars(kYellow).size(), 8u);
}

}  // namespace
}  // namespace ktr
