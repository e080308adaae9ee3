/*
 * Tests the comparison table that puts each score item's corrected value, current value and
 * increase side by side, and the block form that places it under advice text.
 * ComparisonColumnWidths sizes the name and value columns, and PutComparisonTable draws into a
 * RecordingDc and returns the table width. The tests then find recorded texts, polylines and
 * rectangles at exact coordinates worked out from the constants below. Y falls downwards, so each
 * row lies kRow below the one above it.
 */
#include "advice/comparison_table.h"

#include <gtest/gtest.h>

#include <vector>

#include "advice/advice_formats.h"
#include "advice/advice_text.h"
#include "advice_test_support.h"

namespace ktr {
namespace {

using advice_test::Items;
using advice_test::S;

constexpr int kX = 1000;
constexpr int kY = -5000;
constexpr int kRow = 360;
// A cell is twice the 120 font size passed to PutComparisonTable, so half a cell is 120 and a
// quarter is 60.
constexpr int kCell = 240;  // size 120 on the recording device

// Every named row gets the same 6000 and 5000 amounts and an "x" increase. The last row is then
// replaced by the total P row, so the last name passed only holds its place, and at least one name
// is needed.
std::vector<ComparisonRow> Rows(std::vector<const char*> names) {
  std::vector<ComparisonRow> rows;
  for (const char* n : names) rows.push_back({S(n), AmountCell(6000), AmountCell(5000), "x"});
  rows.back() = {S("総合評点Ｐ"), "", "", DeltaPCell(PIncrease{196})};
  return rows;
}

TEST(ComparisonTableTest, ColumnsFollowTheLongestNameUpToThirtyBytes) {
  struct Case {
    std::size_t nameBytes;
    int nameCells;
  } cases[] = {{10, 6}, {16, 9}, {30, 16}, {40, 16}};
  for (const Case& c : cases) {
    const std::vector<ComparisonRow> rows{{std::string(c.nameBytes, 'a'), "", "", ""}};
    const ComparisonColumns w = ComparisonColumnWidths(rows, kCell);
    EXPECT_EQ(w.name, c.nameCells * kCell) << c.nameBytes;
    // The value column is always 7.5 cells whatever the names: 7 × 240 + 120 = 1800.
    EXPECT_EQ(w.value, 7 * kCell + kCell / 2);
  }
  // With an odd cell the half is cut down by integer division: 225 / 2 = 112, so 1575 + 112 =
  // 1687.
  EXPECT_EQ(ComparisonColumnWidths(std::vector<ComparisonRow>{{"", "", "", ""}}, 225).value,
            7 * 225 + 112);
}

TEST(ComparisonTableTest, FrameRulesHeadersAndRightAlignedValues) {
  RecordingDc dc;
  const auto rows = Rows({"営業利益", "経常利益", "総合評点Ｐ"});
  const int width = PutComparisonTable(dc, kX, kY, kRow, rows, 120);
  const int nameWidth = 6 * kCell;  // "総合評点Ｐ", 10 bytes
  const int valueWidth = 7 * kCell + kCell / 2;
  // 1440 for the name column plus three 1800 value columns gives 6840.
  EXPECT_EQ(width, nameWidth + 3 * valueWidth);
  for (const char* h : {"科　　目", "修正後（Ａ）", "現  在（Ｂ）", "増減値(A－B)"}) {
    const Drawn* t = dc.FindText(S(h));
    ASSERT_NE(t, nullptr) << h;
    EXPECT_LE(t->at().y, kY);
    EXPECT_GT(t->at().y, kY - kRow);
  }
  // Values end a quarter cell inside their column, in the row of their name.
  const Drawn* after = dc.FindText(AmountCell(6000));
  ASSERT_NE(after, nullptr);
  // The right edge is taken as the start plus one 120 unit per byte, so it lands at kX + 1440 +
  // 1800 − 60.
  const int afterRight = after->at().x + static_cast<int>(after->text.size()) * 120;
  EXPECT_EQ(afterRight, kX + nameWidth + valueWidth - kCell / 4);
  EXPECT_EQ(after->at().y, dc.FindText(S("営業利益"))->at().y);
  // Names are indented half a cell from the left rule.
  EXPECT_EQ(dc.FindText(S("営業利益"))->at().x, kX + kCell / 2);
  // Frame: one box of header + 3 rows.
  bool framed = false;
  for (const Drawn& p : Items(dc, Drawn::Kind::Polyline)) {
    // A closed rectangle has five points. Point 0 is the bottom left, four rows (header and three
    // rows) below kY, and point 2 is the top right at the full width.
    if (p.points.size() == 5 && p.points[0] == Point{kX, kY - 4 * kRow} &&
        p.points[2] == Point{kX + width, kY}) {
      framed = true;
    }
  }
  EXPECT_TRUE(framed);
}

TEST(ComparisonTableTest, TheLastRowShowsOnlyTheIncreaseOfP) {
  RecordingDc dc;
  const auto rows = Rows({"営業利益", "総合評点Ｐ"});
  PutComparisonTable(dc, kX, kY, kRow, rows, 120);
  // With a header and two rows, the P row spans from three rows below kY up to two rows below it.
  const int bottom = kY - 3 * kRow;
  const int a = kX + 6 * kCell;
  const int v = 7 * kCell + kCell / 2;
  int diagonals = 0;
  for (const Drawn& p : Items(dc, Drawn::Kind::Polyline)) {
    // Each diagonal runs from the bottom left to the top right of one of the two value cells in
    // the P row.
    const std::vector<Point> d1{{a, bottom}, {a + v, bottom + kRow}};
    const std::vector<Point> d2{{a + v, bottom}, {a + 2 * v, bottom + kRow}};
    if (p.points == d1 || p.points == d2) ++diagonals;
  }
  EXPECT_EQ(diagonals, 2);
  // The P row carries only its increase, 196 hundredths, which the test expects as this text in
  // the third column.
  const Drawn* delta = dc.FindText(S(" 2.0点　　↑"));
  ASSERT_NE(delta, nullptr);
  EXPECT_GT(delta->at().x, a + 2 * v);
}

TEST(ComparisonTableTest, NameCellsAreFilledByWhatTheyName) {
  struct Case {
    const char* name;
    bool filled;
    Colour colour;
  } cases[] = {
      {"経営状況評点Ｙ", true, kYellow},
      {"自己資本額の点数", true, Rgb(192, 192, 192)},
      {"評点の点数", true, kYellow},
      {"自己資本", false, 0},
  };
  for (const Case& c : cases) {
    RecordingDc dc;
    const auto rows = Rows({c.name, "総合評点Ｐ"});
    PutComparisonTable(dc, kX, kY, kRow, rows, 120);
    std::vector<Drawn> fills;
    for (const Drawn& r : Items(dc, Drawn::Kind::Rectangle)) {
      // Only a fill whose top is one row below kY can belong to the first data row, which holds
      // the tested name.
      if (r.at().y == kY - kRow) fills.push_back(r);
    }
    ASSERT_EQ(fills.size(), c.filled ? 1u : 0u) << c.name;
    if (c.filled) {
      EXPECT_EQ(fills[0].brush.colour, c.colour) << c.name;
      EXPECT_EQ(fills[0].points[0].x, kX);
      // A fill covers the name column only, from the left rule to the column's width.
      EXPECT_EQ(fills[0].points[1].x, kX + ComparisonColumnWidths(rows, kCell).name);
    }
  }
}

TEST(ComparisonTableTest, TooWideACellIsSetSmallerNotPastItsColumn) {
  RecordingDc dc;
  const std::vector<ComparisonRow> rows{
      {S("営業利益"), AmountCell(6000), AmountCell(5000), S("-1,234,567千円↓　")},
      {S("総合評点Ｐ"), "", "", DeltaPCell(PIncrease::Points(1))}};
  const int width = PutComparisonTable(dc, kX, kY, kRow, rows, 120);
  const Drawn* delta = dc.FindText(S("-1,234,567千円↓　"));
  ASSERT_NE(delta, nullptr);
  // An increase too wide for 1800 is drawn in a font under 120, so its right end stays inside the
  // table.
  EXPECT_LT(delta->font.size, 120);
  const int right = delta->at().x + static_cast<int>(delta->text.size()) * delta->font.size;
  EXPECT_LE(right, kX + width);
}

}  // namespace
}  // namespace ktr

namespace ktr {
namespace {

TEST(BlockTableTest, StandsALineAndAHalfBelowTheLastSentenceAndTheCursorFollowsIt) {
  CInputData record;
  PageState state;
  state.record = &record;
  // Origin (0, 0) layout values. The block positions follow from the layout's adviceLineStep.
  state.layout = MakeLayoutValues(0, 0);
  const int step = state.layout.adviceLineStep;
  const auto rows = Rows({"営業利益", "総合評点Ｐ"});
  for (int cells : {10, 42}) {  // a part line, and a line filled exactly
    RecordingDc dc;
    MoveCursorTo(state, kY);
    std::string sentence;
    for (int i = 0; i < cells; ++i) sentence += S("あ");
    PutAdviceText(dc, state, sentence);
    PutBlockTable(dc, state, rows);
    const Drawn* header = dc.FindText(S("科　　目"));
    ASSERT_NE(header, nullptr);
    // The header is expected between 1.5 and 2.5 steps below the start in both cases, so a line
    // filled exactly adds no extra blank line.
    EXPECT_LE(header->at().y, kY - 3 * step / 2) << cells;
    EXPECT_GT(header->at().y, kY - 5 * step / 2) << cells;
    // The cursor ends 1.5 steps for the gap plus 3 steps for the header and two rows below the
    // start, back at the advice margin.
    EXPECT_EQ(state.textFrame.paragraphY, kY - 3 * step / 2 - 3 * step) << cells;
    EXPECT_EQ(state.textFrame.paragraphX, AdviceMargin(state));
    // The table leaves the text colour black for the advice that follows.
    EXPECT_EQ(dc.textColour(), kBlack);
  }
}

}  // namespace
}  // namespace ktr
