/*
 * Checks the page model that the view navigates by: which page ids form the report sequence for a
 * given count of advice work types, how the previous and next pages are found from any page id,
 * and that every menu command leads to an existing page. The cases show the count capped at five
 * work types and a negative count treated like zero.
 */
#include "view/page_model.h"

#include <gtest/gtest.h>

namespace ktr {
namespace {

// Each work type adds two pages at the end: 17 with none, 19 with one, 23 with three, 27 with
// five. Seven gives 27, the same as five, and −1 gives 17, the same as zero.
TEST(PageSequence, EndsAfterTheWorkTypePagesOfAtMostFiveWorkTypes) {
  struct Case {
    int workTypes;
    int last;
  } cases[] = {{0, 17}, {1, 19}, {3, 23}, {5, 27}, {7, 27}, {-1, 17}};
  for (const Case& c : cases) {
    EXPECT_EQ(LastPageId(c.workTypes), c.last) << c.workTypes;
    EXPECT_EQ(PageSequence(c.workTypes).back(), c.last) << c.workTypes;
  }
  // The sequence leaves out ids 5 to 8, 10 and 16, and it ends with the two work-type pages 18 and
  // 19.
  EXPECT_EQ(PageSequence(1), (std::vector<int>{0, 1, 2, 3, 4, 9, 11, 12, 13, 14, 15, 17, 18, 19}));
}

TEST(PageSequence, PreviousAndNext) {
  constexpr int kNone = -1;
  struct Case {
    int page;
    int workTypes;
    int previous;
    int next;
  } cases[] = {
      {0, 5, kNone, 1},
      {1, 5, 0, 2},
      {4, 5, 3, 9},
      {9, 5, 4, 11},
      {11, 5, 9, 12},
      {15, 5, 14, 17},
      {17, 5, 15, 18},
      {17, 0, 15, kNone},
      {19, 1, 18, kNone},
      {27, 7, 26, kNone},
      // Pages chosen from the menu outside the sequence still find their neighbours.
      {6, 5, 4, 9},
      {16, 5, 15, 17},
      {26, 2, 21, kNone},
  };
  // A page outside the sequence, such as 6, 16, or 26 with only two work types, still gets the
  // nearest sequence pages on either side. Past the end, no next page is returned.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "page " << c.page << ", " << c.workTypes << " work types");
    EXPECT_EQ(PreviousPageId(c.page, c.workTypes).value_or(kNone), c.previous);
    EXPECT_EQ(NextPageId(c.page, c.workTypes).value_or(kNone), c.next);
  }
}

// Each command's page exists, and looking the command up by its id gives back that page. The
// next-page command is not a page command, so its lookup returns null.
TEST(PageCommands, EveryCommandNamesAPageAndIsFoundById) {
  for (const PageCommand& c : kPageCommands) {
    EXPECT_TRUE(HasPage(c.pageId)) << c.commandId;
    ASSERT_NE(FindPageCommand(c.commandId), nullptr);
    EXPECT_EQ(FindPageCommand(c.commandId)->pageId, c.pageId);
  }
  EXPECT_EQ(FindPageCommand(kCommandNextPage), nullptr);
  EXPECT_EQ(FindPageCommand(32829)->pageId, 15);
}

}  // namespace
}  // namespace ktr
