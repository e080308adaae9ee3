// The detail sections of the table pages, the breakdown page and the
// introduction page, on the recording device.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/recording_dc.h"
#include "view/report_view.h"

namespace ktr {
namespace {

std::string S(const char* utf8) { return Sjis(utf8); }

class DetailTest : public ::testing::Test {
 protected:
  const RecordingDc& Draw(int page, bool printing = false) {
    dc = RecordingDc(printing);
    view.SetRecord(&record);
    view.SelectPage(page);
    view.OnDraw(dc);
    return dc;
  }
  int Count(const std::string& cp932) const {
    const auto texts = dc.Texts();
    return static_cast<int>(
        std::count_if(texts.begin(), texts.end(), [&](const Drawn& d) { return d.text == cp932; }));
  }
  // The text drawn on the same line as the first text equal to label, right of it.
  std::vector<std::string> RowOf(const std::string& label) const {
    const Drawn* l = dc.FindText(label);
    std::vector<std::string> row;
    if (!l) return row;
    for (const Drawn& d : dc.Texts()) {
      if (std::abs(d.at().y - l->at().y) < 40 && d.at().x > l->at().x) row.push_back(d.text);
    }
    return row;
  }

  CInputData record;
  ReportView view;
  RecordingDc dc;
};

TEST_F(DetailTest, CombinationDecidesEquityYearsAndOutputConditions) {
  record.equityBase = "100,001";
  record.equityPrior1 = "50,000";
  struct Case {
    int table;
    const char* years;
    const char* equity;
    const char* equityShown;
  } cases[] = {
      {1, "２年", "基準日", "100,001"},
      {2, "２年", "２年平均", "75,000"},
      {3, "３年", "基準日", "100,001"},
      {4, "３年", "２年平均", "75,000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    Draw(c.table);
    EXPECT_EQ(RowOf(S("工事高：")), std::vector<std::string>{S(c.years)});
    EXPECT_EQ(RowOf(S("自己資本：")), std::vector<std::string>{S(c.equity)});
    EXPECT_EQ(Count(c.equityShown),
              1 + (c.table % 2 == 1));  // the business section shows equityBase
  }
}

TEST_F(DetailTest, SocialItemsAtTheirDefaults) {
  Draw(1);
  // Six 有; 無 for the two sanctions. The three audit choices show as the
  // audit points instead, 0 while all are 無.
  EXPECT_EQ(Count("  " + S("有")), 6);
  EXPECT_EQ(Count("  " + S("無")), 2);
  EXPECT_EQ(RowOf(S("監 ")).back(), "   0");
  EXPECT_EQ(Count("       0"), 1);  // 営業年数, "%8d"
}

TEST_F(DetailTest, IndicatorAtItsLimitPrintsTheLimitWithThreeDecimals) {
  Draw(1);  // no sales: x1 is at its upper limit 5.1
  EXPECT_NE(dc.FindText("5."), nullptr);
  EXPECT_NE(dc.FindText("100 "), nullptr);
  // Y stands in the right pair's value column, 17 pitches from its label.
  const Drawn* y = dc.FindText(std::to_string(view.state().scores.y));
  ASSERT_NE(y, nullptr);
  EXPECT_EQ(y->at().x + static_cast<int>(y->text.size()) * 80, 247 + 82 + 18 * 165 + 17 * 165);
}

TEST_F(DetailTest, ThreeYearTotalsCanChangeW5AndW) {
  record.workTypeEntered[0] = 1;
  // 12 hundred million yen over two years, 8 over three: another W5 row.
  record.completedWorkBase[0] = "1,200,000";
  record.completedWorkPrior1[0] = "1,200,000";
  record.completedWorkPrior2[0] = "0";
  record.accountantCount = "1";
  record.accountingAuditor = kChoiceYes;
  Draw(1);
  const ScoreSheet& s = view.state().scores;
  ASSERT_NE(s.w5TwoYear.score, s.w5ThreeYear.score);
  const auto wShown = [&] {
    const Drawn* w = dc.FindText(std::to_string(view.state().scores.wTwoYear));
    return w != nullptr;
  };
  EXPECT_TRUE(wShown());
  Draw(3);
  EXPECT_NE(dc.FindText(std::to_string(s.wThreeYear)), nullptr);
  EXPECT_NE(dc.FindText(std::string("  ") + std::to_string(s.w5ThreeYear.score)), nullptr);
}

TEST_F(DetailTest, BreakdownSubtotalsAddTheirItemsAndFillYellow) {
  record.notesReceivableBase = "0";
  record.workReceivablesBase = "-5";
  record.materialsPrior2 = "2147483647";
  record.workInProgressPrior2 = "1";  // the sum needs more than 32 bits: shown saturated
  Draw(9);
  EXPECT_EQ(RowOf(S("売掛債権計")).at(0), "-5");
  EXPECT_EQ(RowOf(S("棚卸資産計")).back(), "2,147,483,647");
  int yellow = 0;
  for (const Drawn& d : dc.items()) {
    yellow += d.kind == Drawn::Kind::Rectangle && d.brush.colour == kYellow;
  }
  EXPECT_EQ(yellow, 5);
  // The shared table size is the breakdown's only while it draws.
  EXPECT_EQ(dc.FindText(S("流動資産"))->font.size, 110);
  EXPECT_EQ(view.state().sizes.table, 80);
}

TEST_F(DetailTest, IntroductionScalesWithTheWindow) {
  struct Case {
    int right, bottom;
    bool printing;
    Point at;
    int width, height;  // of the picture
  } cases[] = {
      {590, 480, false, {200, -200}, 471 * 7, 328 * -7},
      {1180, 890, false, {3150, -2250}, 471 * 14, 328 * -14},
      {590, 480, true, {900, -2500}, 471 * 7, 328 * -7},
      {1366, 768, true, {900, -2500}, 471 * 10, 328 * -10},  // held on the paper
      {80, 480, false, {-2350, -200}, 0, 328 * -7},          // too narrow: no picture
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.right << "x" << c.bottom << " " << c.printing);
    view.SetMainWindowRect(c.right, c.bottom);
    Draw(0, c.printing);
    const auto dib = std::find_if(dc.items().begin(), dc.items().end(),
                                  [](const Drawn& d) { return d.kind == Drawn::Kind::Dib; });
    ASSERT_NE(dib, dc.items().end());
    EXPECT_EQ(dib->points[0], c.at);
    EXPECT_EQ(dib->points[1], (Point{c.at.x + c.width, c.at.y + c.height}));
    EXPECT_NE(dc.FindText(S("このソフトで受けられるサービス")), nullptr);
    EXPECT_NE(dc.FindText(S("最も有利な方法")), nullptr);
  }
  // The highlighted word follows its lead text on a yellow ground.
  const Drawn* lead = dc.FindText(S("能力審査の評点の上げ方を"));
  const Drawn* word = dc.FindText(S("アドバイス"));
  ASSERT_TRUE(lead && word);
  EXPECT_EQ(word->at(), (Point{lead->at().x + 12 * 280, lead->at().y}));
  EXPECT_EQ(word->bkMode, BkMode::Opaque);
  EXPECT_EQ(word->bkColour, kYellow);
  EXPECT_EQ(lead->bkMode, BkMode::Transparent);
}

TEST_F(DetailTest, YSectionHeaderWordsSpreadOverTheirWholeCells) {
  // From x = 329 the 経営状況 cell is 11 pitches and a half wide, the 決算
  // cell 12 pitches on and 5 and a half wide; the right pair 18 pitches on.
  // Spread characters stand first at the cell's left edge and last one pitch
  // before its right edge.
  constexpr int p = 165;
  constexpr int hp = 82;
  Draw(1);
  const Drawn* header = dc.FindText(S("況 "));
  ASSERT_NE(header, nullptr);
  const int y = header->at().y;
  const auto xs = [&](const char* cellUtf8) {
    std::vector<int> at;
    for (const Drawn& d : dc.Texts()) {
      if (d.text == S(cellUtf8) + " " && d.at().y == y) at.push_back(d.at().x);
    }
    return at;
  };
  for (int pair = 0; pair < 2; ++pair) {
    SCOPED_TRACE(pair);
    const int label = 329 + pair * 18 * p;
    const auto has = [](const std::vector<int>& at, int x) {
      return std::find(at.begin(), at.end(), x) != at.end();
    };
    EXPECT_TRUE(has(xs("経"), label));
    EXPECT_TRUE(has(xs("況"), label + 11 * p + hp - p));
    EXPECT_TRUE(has(xs("決"), label + 12 * p));
    EXPECT_TRUE(has(xs("算"), label + 12 * p + 5 * p + hp - p));
  }
}

TEST_F(DetailTest, LaterCreditLinesAreIndentedByTheCreditLinesOwnCells) {
  // The first line by three cells of the bullets (size 140: 280 twips wide),
  // the others by three cells of the credit lines (size 120: 240).
  Draw(0, true);
  const Drawn* bullet = dc.FindText(S("能力審査の評点の上げ方を"));
  ASSERT_NE(bullet, nullptr);
  const int xb = bullet->at().x - 250;
  const char* firsts[] = {"開 ", "販 ", "監 "};
  const int indents[] = {3 * 280, 3 * 240, 3 * 240};
  for (int line = 0; line < 3; ++line) {
    SCOPED_TRACE(line);
    const Drawn* first = dc.FindText(S(firsts[line]));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->at().x, xb + indents[line]);
  }
}

}  // namespace
}  // namespace ktr
