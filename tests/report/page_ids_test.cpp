/*
 * Checks the page-id tables. It checks which ids from 0 to 27 hold a page, the label each page and
 * sheet number yields (empty for pages 0 and 1), and that ids 15 and 17 are the only ones to
 * default to two sheets.
 */
#include "report/page_ids.h"

#include <gtest/gtest.h>

#include "platform/cp932.h"

namespace ktr {
namespace {

TEST(PageIds, WhichIdsHoldAPage) {
  // The range runs from -2 to 29, so ids below zero and above 27 are also checked to hold no page.
  for (int id = -2; id < 30; ++id) {
    const bool expected =
        id >= 0 && id <= 27 && id != 5 && id != 6 && id != 7 && id != 8 && id != 10 && id != 16;
    EXPECT_EQ(HasPage(id), expected) << id;
  }
}

TEST(SheetLabels, ByPageAndSheet) {
  struct Case {
    int page;
    int sheet;
    const char* label;
  } cases[] = {
      {1, 1, ""},
      {0, 1, ""},
      {11, 1, "2.1."},
      {11, 2, "2.2."},
      {11, 3, "2.3."},  // page ２ runs to as many sheets as its blocks need
      {11, 12, "2.12."},
      {12, 1, "3-1."},
      {13, 1, "3-2."},
      {14, 1, "3-3."},
      {15, 1, "3-4.1."},
      {15, 2, "3-4.2."},
      {17, 1, "3-5.1."},
      {17, 2, "3-5.2."},
      {18, 1, "４－１-1.1."},
      {18, 2, "４－１-1.2."},
      {19, 1, "４－１-2."},
      {27, 1, "４－５-2."},
      {24, 1, "４－４-1.1."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SheetLabel(c.page, c.sheet), Sjis(c.label)) << c.page << "/" << c.sheet;
  }
}

TEST(SheetCounts, TwoForTheEquityAndIndicatorPages) {
  for (int id = 0; id < kPageIdCount; ++id) {
    EXPECT_EQ(DefaultSheetCount(id), id == 15 || id == 17 ? 2 : 1) << id;
  }
}

}  // namespace
}  // namespace ktr
