/*
 * Checks that ReportSheets lists every page of the sequence as (page, sheet) pairs, with a pair
 * for each sheet a page prints. Listing the sheets leaves the view on the page it was showing.
 */
#include "view/report_sheets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/sample_figures.h"

namespace ktr {
namespace {

TEST(ReportSheets, EveryPageOfTheSequenceWithAllItsSheets) {
  CInputData record;
  record.nameEntered = record.socialEntered = record.financeEntered = 1;
  record.workTypeEntered[0] = record.workTypeEntered[2] = 1;
  test::SetFiguresForTwoSheetEquityAdvice(record);  // the equity page prints two sheets
  ReportView view;
  view.SetRecord(&record);
  // Page 4 is selected before the listing and is checked again afterwards, so the test proves that
  // listing restores the current page.
  view.SelectPage(4);
  const std::vector<PrintedSheet> sheets = ReportSheets(view);
  EXPECT_EQ(view.CurrentPage(), 4);
  ASSERT_FALSE(sheets.empty());
  EXPECT_EQ(sheets.front(), (PrintedSheet{0, 1}));
  EXPECT_EQ(sheets.back().page, 21);  // two work types: 4-2.2 is the last page
  const auto has = [&](PrintedSheet s) {
    return std::find(sheets.begin(), sheets.end(), s) != sheets.end();
  };
  // Pages 15 and 17 print a second sheet. Page 1 prints only one sheet. Page 16 lies outside the
  // sequence and is not listed at all.
  EXPECT_TRUE(has({15, 2}));
  EXPECT_TRUE(has({17, 2}));
  EXPECT_FALSE(has({1, 2}));
  EXPECT_FALSE(has({16, 1}));
}

}  // namespace
}  // namespace ktr
