// The trial-calculation table pages on the recording device: where the
// heading, the header items, the rows, the "―" cells and the rules land,
// how the print position adjustment moves them, and that no figure breaks
// a page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/recording_dc.h"
#include "view/report_view.h"

namespace ktr {
namespace {

std::string S(const char* utf8) { return Sjis(utf8); }

// A spaced label's characters are drawn with a trailing blank.
std::string Cell(const char* utf8) { return Sjis(utf8) + " "; }

class TablePageTest : public ::testing::Test {
 protected:
  TablePageTest() {
    record.nameEntered = record.socialEntered = record.financeEntered = 1;
    record.companyName = S("見本建設株式会社");
    record.permitPrefix = "4";
    record.permitNumber = "12907";
    record.capital = "30,000";
  }

  void Enter(int slot, const char* completed, const char* staffGrade1 = "1") {
    const auto s = static_cast<std::size_t>(slot);
    record.workTypeEntered[s] = 1;
    record.completedWorkBase[s] = record.completedWorkPrior1[s] = completed;
    record.staffGrade1[s] = staffGrade1;
  }

  // Draws table `page` (or any page id) into dc.
  const RecordingDc& Draw(int page, int left = 0, int top = 0, bool printing = false) {
    dc = RecordingDc(printing);
    view.SetRecord(&record);
    view.SelectPage(page);
    view.SetPositionAdjustment(left, top);
    view.OnDraw(dc);
    return dc;
  }

  // Whether a text item equal to cp932 was drawn at `at`.
  bool DrawnAt(const std::string& cp932, Point at) const {
    for (const Point& p : Where(cp932)) {
      if (p == at) return true;
    }
    return false;
  }

  // Every text item equal to cp932.
  std::vector<Point> Where(const std::string& cp932) const {
    std::vector<Point> at;
    for (const Drawn& d : dc.Texts()) {
      if (d.text == cp932) at.push_back(d.at());
    }
    return at;
  }

  // Whether a polyline from `from` to `to` with the pen width was drawn.
  bool HasLine(Point from, Point to, int pen) const {
    for (const Drawn& d : dc.items()) {
      if (d.kind == Drawn::Kind::Polyline && d.points.size() == 2 && d.points[0] == from &&
          d.points[1] == to && d.pen.width == pen) {
        return true;
      }
    }
    return false;
  }

  CInputData record;
  ReportView view;
  RecordingDc dc;
};

TEST_F(TablePageTest, HeadingAndHeaderItemsSitWhereTheFormPutsThem) {
  record.reviewBaseDate = S("令和6年12月31日");
  record.phoneNumber = "022-000-6390";
  Draw(1);
  // Labels are spaced with box height 0: their characters rise 82 twips
  // above the given y. Values sit at (label + dx, label y + 90).
  struct Case {
    std::string text;
    Point at;
  } cases[] = {
      {Cell("経"), {4455, -360 + 101}},
      {Cell("許"), {8250, -720 + 82}},
      {Cell("審"), {8250, -900 + 82}},
      {Cell("電"), {6765, -1260 + 82}},
      {Cell("市"), {6765, -1440 + 82}},
      {Cell("資"), {6765, -1620 + 82}},
      {Cell("完"), {6765, -1800 + 82}},
      {S("04 第 012907 号"), {8250 + 1300, -630}},
      {S("令和6年12月31日"), {8250 + 1300, -810}},
      {S("見本建設株式会社　　　"), {1155 + 1300, -1170}},
      {"022-000-6390", {6765 + 2223, -1170}},
      // 30,000 ends at label x + 2718, less a third of half a cell for its comma.
      {"30,000", {6765 + 2718 - 26 - 6 * 80, -1530 - 5}},
      {S("総合評点"), {2640, -2160}},
      {"P = 0.25X1 + 0.15X2 + 0.20Y + 0.25Z + 0.15W", {3465, -2160}},
      {S("（金額単位：千円）"), {9570, -2160}},
      {S("総合評定値"), {2681, -2475}},
      {S("（Ｐ）"), {2681 + 247, -2655}},
      {S("（X1）"), {5033, -2594 - 162}},
      {S("年平均"), {4010, -2663}},
      {S("（講習受講）"), {7557, -2774}},
      {S("その他"), {9571, -2774}},
      {S("（Z）"), {10478, -2594 - 162}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Cp932ToUtf8Lossy(c.text));
    EXPECT_TRUE(DrawnAt(c.text, c.at));
  }
  // Spaced headings step through their characters; 許可区分 stands upright.
  EXPECT_EQ(Where(S("建")).at(0), (Point{742, -2574}));
  EXPECT_EQ(Where(S("設")).at(0), (Point{742 + 231, -2574}));
  EXPECT_EQ(Where(S("技")).at(0), (Point{5858 + 9 * 371, -2377}));
  const std::vector<Point> permit = Where(S("区"));
  ASSERT_FALSE(permit.empty());
  EXPECT_EQ(permit.front(), (Point{313, -2377 - 2 * 124}));
  EXPECT_EQ(dc.FindText(S("区"))->font, (Font{FaceMincho, 60}));
  EXPECT_EQ(Where(S("計")).at(0), (Point{1237 + 1237, -8714}));
}

TEST_F(TablePageTest, CompletedWorkToSalesRatioTruncatesAndNeedsSales) {
  Enter(0, "12,345");
  Enter(1, "99,999");  // sub-types are not counted
  Enter(31, "1,000");  // その他 is
  struct Case {
    const char* sales;
    const char* shown;  // empty: no value
  } cases[] = {{"20,000", "66%"}, {"13,345", "100%"}, {"0", ""}, {"-20000", "-66%"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sales);
    record.sales = c.sales;
    Draw(1);
    EXPECT_TRUE(DrawnAt(Cell("完"), {6765, -1718}));  // the label always
    bool found = false;
    for (const Drawn& d : dc.Texts()) {
      if (d.at() == Point{6765 + 2223, -1710}) {
        EXPECT_EQ(d.text, c.shown);
        found = true;
      }
    }
    EXPECT_EQ(found, *c.shown != '\0');
  }
}

TEST_F(TablePageTest, EveryWorkTypeHasItsRowWithCodeAndName) {
  Draw(1);
  // Codes are centred in three pitches; the rows are 180 twips apart from
  // −2954, the labels drawn half a row lower and lifted 82.
  struct Case {
    int slot;
    const char* code;
    int codeX;
    const char* firstOfName;
    int nameX;
  } cases[] = {
      {0, "010", 475 + 124, "土", 887},   {1, "011", 805 + 124, "ﾌﾟ", 1217},
      {5, "050", 475 + 124, "と", 887},   {6, "051", 805 + 124, "法", 1217},
      {13, "111", 805 + 124, "鋼", 1217}, {30, "280", 475 + 124, "清", 887},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    const int y = -2954 - 180 * c.slot - 90 + 82;
    EXPECT_EQ(Where(std::string(c.code) + " ").at(0), (Point{c.codeX, y}));
    EXPECT_TRUE(DrawnAt(Cell(c.firstOfName), {c.nameX, y}));
  }
  // その他 has no code and starts one pitch further right.
  EXPECT_TRUE(DrawnAt(Cell("そ"), {475 + 165, -2954 - 180 * 31 - 8}));
  // Parent rows leave the indent of their sub-type open; others run full width.
  EXPECT_TRUE(HasLine({880, -3122}, {880 + 10230, -3122}, 1));
  EXPECT_TRUE(HasLine({880, -3122}, {880, -3302}, 1));
  EXPECT_TRUE(HasLine({247, -3302}, {247 + 10890, -3302}, 1));
}

TEST_F(TablePageTest, EnteredRowsShowTheirFiguresAndSubTypesDashTheirStaff) {
  Enter(0, "100,000", "3");
  record.permitKind[0] = 1;
  Enter(1, "50,000", "7");
  Enter(6, "40,000", "9");  // its parent 050 is not entered
  Draw(1);
  const int y0 = -2954;
  EXPECT_EQ(Where(S("特")), (std::vector<Point>{{303, y0}}));
  EXPECT_TRUE(Where(S("般")).size() == 0) << "sub-types carry no permit kind";
  // Five dashes in the staff columns of 011, none in those of 051.
  const std::vector<Point> dashes = Where(S("―"));
  ASSERT_EQ(dashes.size(), 5u);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(dashes[static_cast<std::size_t>(k)], (Point{6958 + 660 * k, y0 - 180 - 37}));
  }
  // 051 shows its own 9 first-grade staff, right-aligned at 7343.
  EXPECT_EQ(Where("9"), (std::vector<Point>{{7343 - 80, y0 - 6 * 180 - 20}}));
  // The 011 row still prints P, the average, X1 and Z.
  int figures = 0;
  for (const Drawn& d : dc.Texts()) figures += d.at().y == y0 - 180 - 20;
  EXPECT_EQ(figures, 5);  // P, average, X1, prime average, Z
  // P of table 1 ends at 3218.
  const auto& sheet = view.state().scores.workTypes[0];
  const std::string p = std::to_string(sheet.p[0]);
  EXPECT_EQ(Where(p).at(0), (Point{3218 - 80 * static_cast<int>(p.size()), y0 - 20}));
}

TEST_F(TablePageTest, TotalsFollowTheTablesAveragingYears) {
  Enter(0, "100,000");
  record.completedWorkPrior2[0] = "10,000";
  Enter(2, "200,000");
  for (int table = 1; table <= 4; ++table) {
    SCOPED_TRACE(table);
    Draw(table);
    const auto& t = view.state().scores.totals;
    const std::int64_t sum = table <= 2 ? t.twoYearAverage : t.threeYearAverage;
    bool found = false;
    for (const Drawn& d : dc.Texts()) {
      if (d.at().y == -9074 + 340 && d.at().x < 4703 && d.at().x > 3629) {
        std::string digits;
        for (char c : d.text) {
          if (c != ',') digits += c;
        }
        EXPECT_EQ(digits, std::to_string(sum));
        found = true;
      }
    }
    EXPECT_TRUE(found);
  }
}

TEST_F(TablePageTest, RulesOfTheFrame) {
  Draw(1);
  struct Case {
    Point from, to;
    int pen;
  } cases[] = {
      {{247, -2340}, {11137, -2340}, 20},  {{11138, -2340}, {11138, -8706}, 20},
      {{247, -2340}, {247, -8706}, 20},    {{3629, -2340}, {3629, -8886}, 10},
      {{5528, -2755}, {10148, -2755}, 10}, {{247, -2917}, {11137, -2917}, 10},
      {{7508, -2774}, {7508, -8886}, 1},   {{10148, -2520}, {10148, -8886}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.y);
    EXPECT_TRUE(HasLine(c.from, c.to, c.pen));
  }
}

TEST_F(TablePageTest, PositionAdjustmentMovesTheTableButNotTheFrame) {
  Enter(0, "100,000");
  const RecordingDc still = Draw(3);
  Draw(3, 10, -10);  // 1 mm right, 1 mm up
  ASSERT_EQ(still.items().size(), dc.items().size());
  // The page frame is the first thing drawn and stays put.
  EXPECT_EQ(still.items()[0].kind, Drawn::Kind::Rectangle);
  EXPECT_EQ(still.items()[0].points, dc.items()[0].points);
  for (std::size_t i = 1; i < dc.items().size(); ++i) {
    const Drawn& a = still.items()[i];
    const Drawn& b = dc.items()[i];
    ASSERT_EQ(a.points.size(), b.points.size());
    // The heading's ten characters come first; centred on (W − 27p + L) ÷ 2,
    // they move half as far to the right.
    const int dx = i <= 10 ? 28 : 56;
    for (std::size_t k = 0; k < a.points.size(); ++k) {
      EXPECT_EQ(b.points[k].x - a.points[k].x, dx) << i;
      EXPECT_EQ(b.points[k].y - a.points[k].y, 56) << i;
    }
  }
}

TEST_F(TablePageTest, TheSheetLabelIgnoresTheAdjustment) {
  record.workTypeEntered[0] = 1;
  Draw(15, 0, 0, true);
  const std::vector<Point> plain = Where(S("ページ 3-4.1."));
  Draw(15, 50, 50, true);
  EXPECT_EQ(Where(S("ページ 3-4.1.")), plain);
  EXPECT_EQ(plain, (std::vector<Point>{{9000, -200}}));
}

TEST_F(TablePageTest, ExtremeFiguresDrawSmallerInsideTheirCells) {
  const char* extremes[] = {"", "-2147483648", "99999999999", "-1", "abc"};
  for (const char* v : extremes) {
    SCOPED_TRACE(v);
    for (int slot = 0; slot < 32; ++slot) {
      Enter(slot, v, v);
      const auto s = static_cast<std::size_t>(slot);
      record.primeWorkBase[s] = record.primeWorkPrior1[s] = record.staffOther[s] = v;
    }
    record.capital = record.sales = record.equityBase = record.researchCost = v;
    record.yearsInBusiness = record.accountantCount = record.interestPaid = v;
    record.notesReceivableBase = record.workReceivablesBase = v;
    record.permitPrefix = record.permitNumber = v;
    for (int page : {0, 1, 2, 3, 4, 9}) {
      Draw(page);
      EXPECT_FALSE(dc.items().empty());
    }
  }
  // A 32-bit extreme in the 資本金額 cell is shrunk to end within 738 twips.
  record.capital = "-2147483648";
  Draw(1);
  const Drawn* capital = dc.FindText("-2,147,483,648");
  ASSERT_NE(capital, nullptr);
  EXPECT_LT(capital->font.size, 80);
  EXPECT_LE(capital->at().x + static_cast<int>(capital->text.size()) * capital->font.size,
            6765 + 2718);
}

}  // namespace
}  // namespace ktr
