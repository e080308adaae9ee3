/*
 * Exercises ReportView the way the screen and the printer use it. A record is attached with
 * SetRecord, a page is chosen with SelectPage, and OnDraw draws it to a RecordingDc. The tests
 * then query the view for its enabled commands, advice work types, navigation, heading and label
 * positions, sheet count and scroll height. Most of these queries come after a draw.
 */
#include "view/report_view.h"

#include <gtest/gtest.h>

#include <limits>

#include "data/document_file.h"
#include "platform/cp932.h"
#include "platform/recording_dc.h"
#include "report/layout_values.h"
#include "report/page_label.h"
#include "support/sample_figures.h"

namespace ktr {
namespace {

// These are menu command ids whose enabling the tests check. The trailing comments name the page
// each one belongs to.
constexpr std::int32_t kTable1 = 32775;
constexpr std::int32_t kSocialAdvice = 32820;
constexpr std::int32_t kScale1 = 32809;  // 4-1.1
constexpr std::int32_t kStaff1 = 32836;  // 4-1.2
constexpr std::int32_t kStaff2 = 32838;  // 4-2.2

// Sets the three entered flags as given and sets workTypeEntered to 1 for each listed slot. Every
// other field keeps its default.
CInputData Record(bool name, bool social, bool finance, std::vector<int> workTypes) {
  CInputData r;
  r.nameEntered = name;
  r.socialEntered = social;
  r.financeEntered = finance;
  for (int slot : workTypes) r.workTypeEntered[static_cast<std::size_t>(slot)] = 1;
  return r;
}

class ViewTest : public ::testing::Test {
 protected:
  // Keeps a copy of the record so that the pointer handed to SetRecord outlives the caller's
  // argument, then draws once to the fixture's dc.
  void Show(const CInputData& record) {
    record_ = record;
    view.SetRecord(&record_);
    view.OnDraw(dc);
  }

  CInputData record_;
  ReportView view;
  RecordingDc dc;
};

// In these cases, social and scale1 stay enabled even with nothing entered. The staff pages follow
// the advice work types: slot 0 enables staff1, slots 0 and 2 also enable staff2, and slots 1 and
// 31 alone enable neither. Previous is off on the first page, and next is off on page 19, the last
// page with one work type.
TEST_F(ViewTest, CommandEnablingFollowsTheDataEntered) {
  struct Case {
    const char* what;
    CInputData record;
    int page;
    bool previous, next, table, social, scale1, staff1, staff2;
  } cases[] = {
      {"nothing entered", Record(false, false, false, {}), 0, false, false, false, true, true,
       false, false},
      {"finance missing", Record(true, true, false, {0}), 1, false, false, false, true, true, false,
       false},
      {"no advice work type", Record(true, true, true, {1, 31}), 1, false, false, false, true, true,
       false, false},
      {"complete, on the first page", Record(true, true, true, {0}), 0, false, true, true, true,
       true, true, false},
      {"complete, on the last page", Record(true, true, true, {0}), 19, true, false, true, true,
       true, true, false},
      {"two work types", Record(true, true, true, {0, 2}), 12, true, true, true, true, true, true,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a fresh view, because a view that once saw complete data keeps its commands
    // enabled (see the test below).
    ReportView v;
    v.SetRecord(&c.record);
    v.SelectPage(c.page);
    RecordingDc d;
    v.OnDraw(d);
    EXPECT_EQ(v.IsCommandEnabled(kCommandPreviousPage), c.previous);
    EXPECT_EQ(v.IsCommandEnabled(kCommandNextPage), c.next);
    EXPECT_EQ(v.IsCommandEnabled(kTable1), c.table);
    EXPECT_EQ(v.IsCommandEnabled(kSocialAdvice), c.social);
    EXPECT_EQ(v.IsCommandEnabled(kScale1), c.scale1);
    EXPECT_EQ(v.IsCommandEnabled(kStaff1), c.staff1);
    EXPECT_EQ(v.IsCommandEnabled(kStaff2), c.staff2);
  }
}

// Slots 1, 6, 13 and 31 never receive advice pages, even when entered. With none of the other
// slots entered, the sequence ends at 17, as it does for zero work types.
TEST_F(ViewTest, AdviceIsOfferedForEnteredWorkTypesButSubTypesAndOther) {
  Show(Record(true, true, true, {0, 1, 2, 6, 13, 30, 31}));
  EXPECT_EQ(view.AdviceWorkTypes(), (std::vector<int>{0, 2, 30}));
  Show(Record(true, true, true, {1, 6, 13, 31}));
  EXPECT_TRUE(view.AdviceWorkTypes().empty());
  EXPECT_EQ(view.LastPage(), 17);
}

// One draw with complete data unlocks the commands. Attaching an empty record afterwards does not
// lock them again.
TEST_F(ViewTest, CommandsStayEnabledOnceTheDataWereComplete) {
  Show(Record(true, true, true, {0}));
  EXPECT_TRUE(view.CommandsUnlocked());
  Show(Record(false, false, false, {}));
  EXPECT_TRUE(view.IsCommandEnabled(kTable1));
}

// With three advice work types, stepping forward from the first page visits exactly
// PageSequence(3) and stops at 23. Stepping back from 23 visits the same pages in reverse order.
TEST_F(ViewTest, PreviousAndNextWalkTheWholeSequence) {
  Show(Record(true, true, true, {0, 2, 5}));
  std::vector<int> forward{view.CurrentPage()};
  while (view.GoNext()) {
    view.OnDraw(dc);
    forward.push_back(view.CurrentPage());
  }
  EXPECT_EQ(forward, PageSequence(3));
  EXPECT_EQ(view.CurrentPage(), 23);
  std::vector<int> backward{view.CurrentPage()};
  while (view.GoPrevious()) backward.push_back(view.CurrentPage());
  EXPECT_EQ(std::vector<int>(backward.rbegin(), backward.rend()), PageSequence(3));
}

// While the social data are missing, GoNext and GoPrevious return false and leave the view on page
// 4. A page command still jumps, here to page 11, but the next-page id is refused as a page
// command.
TEST_F(ViewTest, NavigationDoesNothingUntilTheDataAreComplete) {
  Show(Record(true, false, true, {0}));
  view.SelectPage(4);
  EXPECT_FALSE(view.GoNext());
  EXPECT_FALSE(view.GoPrevious());
  EXPECT_EQ(view.CurrentPage(), 4);
  EXPECT_TRUE(view.OnPageCommand(kSocialAdvice));
  EXPECT_EQ(view.CurrentPage(), 11);
  EXPECT_FALSE(view.OnPageCommand(kCommandNextPage));
}

// For every id that has a page, the first item drawn is a white-brushed rectangle from (−100, 100)
// to (16938, −32700). An id without a page draws nothing.
TEST_F(ViewTest, EveryPageStartsWithItsFrameAndIdsWithoutAPageDrawNothing) {
  const CInputData record = Record(true, true, true, {0});
  view.SetRecord(&record);
  for (int id = 0; id < kPageIdCount; ++id) {
    SCOPED_TRACE(id);
    view.SelectPage(id);
    RecordingDc d;
    view.OnDraw(d);
    if (!HasPage(id)) {
      EXPECT_TRUE(d.items().empty());
      continue;
    }
    ASSERT_FALSE(d.items().empty());
    const Drawn& frame = d.items()[0];
    EXPECT_EQ(frame.kind, Drawn::Kind::Rectangle);
    EXPECT_EQ(frame.points, (std::vector<Point>{{-100, 100}, {16938, -32700}}));
    EXPECT_EQ(frame.brush, kStockWhiteBrush);
  }
}

TEST_F(ViewTest, TableHeadingFollowsThePrintPositionAdjustment) {
  // The heading is centred on (width − 27 pitches + left) ÷ 2, so it moves
  // by half the horizontal adjustment and by all of the vertical one.
  struct Case {
    int left, top;
    int x, y;
  } cases[] = {
      {0, 0, 4455, -360},
      {10, 0, 4455 + 28, -360},   // 1 mm right
      {0, -10, 4455, -360 + 56},  // 1 mm up
      {-3, 7, 4455 - 9, -360 - 39},
  };
  const CInputData record = Record(true, true, true, {0});
  for (const Case& c : cases) {
    ReportView v;
    v.SetRecord(&record);
    v.SelectPage(2);
    v.SetPositionAdjustment(c.left, c.top);
    RecordingDc d;
    v.OnDraw(d);
    const std::vector<Drawn> texts = d.Texts();
    ASSERT_GE(texts.size(), 10u);  // the heading comes first: its ten characters, spaced
    EXPECT_EQ(texts[0].text, Sjis("経") + " ");
    EXPECT_EQ(texts[9].text, Sjis("二") + " ");
    // The spaced heading's box is 37 twips lower than its cell.
    EXPECT_EQ(texts[0].at(), (Point{c.x, c.y - (-37 - 165) / 2})) << c.left << "," << c.top;
    EXPECT_EQ(texts[9].at().x, c.x + 3300 - 165);
    EXPECT_EQ(texts[0].font, (Font{FaceMincho, 130}));
  }
}

// Single precision, as the adjustment always was: 254 tenths give 1440, not 1439.
TEST(LayoutValues, AdjustmentInTenthsOfMillimetres) {
  // The cases map 10 tenths to 56 twips, and their negatives to the negated value. From 100000
  // tenths up the result stays at 566929, and the lowest int gives −566929.
  struct Case {
    int tenths;
    int twips;
  } cases[] = {{0, 0},
               {1, 5},
               {10, 56},
               {-10, -56},
               {254, 1440},
               {100000, 566929},
               {2147483647, 566929},
               {-2147483647 - 1, -566929}};
  for (const Case& c : cases) EXPECT_EQ(AdjustmentToTwips(c.tenths), c.twips) << c.tenths;
  // An adjustment of 10 tenths moves the table left edge right by 56 twips. It moves the table top
  // and the advice top down by 56, since y is negative going down the page. The advice line width
  // does not change.
  const LayoutValues v = MakeLayoutValues(10, 10);
  EXPECT_EQ(v.tableLeft, 1155 + 56);
  EXPECT_EQ(v.tableTop, -2340 - 56);
  EXPECT_EQ(v.adviceTop, -600 - 56);
  EXPECT_EQ(v.adviceLineWidth, 10080);
}

// The screen draw never contains ページ, whatever the page. SheetCount is checked after the paper
// draw of each case. When a label is printed, it stands at (9000, −200) in heavy gothic at size
// 100.
TEST_F(ViewTest, SheetLabelsAppearOnlyOnPaper) {
  CInputData record = Record(true, true, true, {0, 2});
  test::SetFiguresForTwoSheetEquityAdvice(record);  // the equity page prints two sheets
  view.SetRecord(&record);
  struct Case {
    int page;
    int sheet;
    const char* label;  // empty: no label
    int sheets;
  } cases[] = {
      {1, 1, "", 1},
      {0, 1, "", 1},
      {12, 1, "3-1.", 1},
      {15, 2, "3-4.2.", 2},
      {17, 1, "3-5.1.", 2},
      {21, 1, "４－２-2.", 1},
      {20, 1, "４－２-1.1.", 2},  // X2 below 954: a second sheet for the equity advice
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    view.SelectPage(c.page);
    RecordingDc screen(false);
    view.OnDraw(screen, c.sheet);
    EXPECT_EQ(screen.AllText().find(Sjis("ページ")), std::string::npos);
    RecordingDc paper(true);
    view.OnDraw(paper, c.sheet);
    EXPECT_EQ(view.SheetCount(), c.sheets);
    const Drawn* label = paper.FindText(Sjis("ページ ") + Sjis(c.label));
    // An empty label marks a page that prints no label at all on paper.
    if (*c.label == '\0') {
      EXPECT_EQ(paper.AllText().find(Sjis("ページ")), std::string::npos);
    } else {
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->at(), (Point{9000, -200}));
      EXPECT_EQ(label->font, (Font{FaceHeavyGothic, 100}));
    }
  }
}

TEST(PageLabel, IsUnderlinedAcrossItsWidth) {
  RecordingDc dc;
  PutPageLabel(dc, 9000, 80, "3-1.");
  ASSERT_EQ(dc.items().size(), 2u);
  // "ページ 3-1." is 11 bytes: five cells of 200 twips at size 100.
  EXPECT_EQ(dc.items()[1].points, (std::vector<Point>{{9000, -400}, {10000, -400}}));
}

// SelectPage comes before Show, and the chosen page survives SetRecord. With one work type listed,
// page 26 belongs to a work type that does not exist, so only the frame is drawn.
TEST_F(ViewTest, AWorkTypePageBeyondTheListedWorkTypesShowsOnlyItsFrame) {
  view.SelectPage(26);  // 4-5.1 with one work type listed
  Show(Record(true, true, true, {0}));
  EXPECT_EQ(dc.items().size(), 1u);
}

TEST_F(ViewTest, WorkTypePagesAreTitledWithTheirWorkType) {
  view.SelectPage(20);  // 4-2.1: the second listed work type, 建築一式 in slot 2
  Show(Record(true, true, true, {0, 2}));
  EXPECT_NE(dc.FindText(Sjis("４－２－１．建築一式の経営規模に関するアドバイス")), nullptr);
}

}  // namespace
}  // namespace ktr

namespace ktr {
namespace {

// The window scrolls over the whole page: the usual page and margin, or
// further for a page that runs below it (page ２ under today's rules with
// many proposals), never less.
TEST(ScreenScrollHeight, CoversEveryPageOfTheExamples) {
  // MeasuringDc keeps the lowest y drawn, and leaves it at int's maximum when nothing was drawn.
  // When something was drawn, the scroll height must reach from kScrollMargin down to that y.
  for (const char* name : {"aoba-kougyou.ktr", "wakakusa-kaitai.ktr"}) {
    auto record =
        LoadDocument(std::string(KTR_SOURCE_DIR) + "/examples/" + name, FileLayout::Current);
    ASSERT_TRUE(record.has_value()) << name;
    ReportView view;
    view.SetRecord(&*record);
    for (int page = 0; page < kPageIdCount; ++page) {
      SCOPED_TRACE(::testing::Message() << name << " page " << page);
      view.SelectPage(page);
      MeasuringDc dc(false);
      view.OnDraw(dc);
      const int height = view.ScreenScrollHeight();
      EXPECT_GE(height, kLogicalHeight);
      if (dc.Lowest() != std::numeric_limits<int>::max()) {
        EXPECT_GE(height, kScrollMargin - dc.Lowest());
      }
    }
  }
  // In this sample the social advice page runs below the usual page, so its scroll height must
  // exceed kLogicalHeight.
  auto record = LoadDocument(std::string(KTR_SOURCE_DIR) + "/examples/wakakusa-kaitai.ktr",
                             FileLayout::Current);
  ASSERT_TRUE(record.has_value());
  ReportView view;
  view.SetRecord(&*record);
  view.SelectPage(kPageSocialAdvice);
  EXPECT_GT(view.ScreenScrollHeight(), kLogicalHeight);
}

}  // namespace
}  // namespace ktr
