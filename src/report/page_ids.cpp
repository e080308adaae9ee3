/*
 * Answers what a page's drawing needs from its id alone: whether the page exists, whether it is a
 * table page, which work-type page it is, and the heading and sheet label it prints. Work-type
 * advice ids come in pairs, 4-k.1 then 4-k.2, so the rank and the staff flag are derived from the
 * offset from the first such id. The other pages' sheet labels come from a fixed table.
 */
#include "report/page_ids.h"

#include <algorithm>
#include <string>

#include "platform/cp932.h"

namespace ktr {
namespace {

constexpr std::array<std::string_view, 4> kTableHeadings{
    "経営事項審査試算表一", "経営事項審査試算表二", "経営事項審査試算表三", "経営事項審査試算表四"};

constexpr std::array<std::string_view, kMaxWorkTypeAdvicePages> kWorkTypeHeadings{
    "４－１", "４－２", "４－３", "４－４", "４－５"};

// Labels of the advice pages' sheets, by page and sheet.
struct SheetLabels {
  int pageId;
  std::string_view sheet1;
  std::string_view sheet2;
};
constexpr std::array<SheetLabels, 6> kSheetLabels{{
    {kPageSocialAdvice, "2.1.", "2.2."},
    {kPageProfitabilityAdvice, "3-1.", ""},
    {kPageReceivablesAdvice, "3-2.", ""},
    {kPageInterestAdvice, "3-3.", ""},
    {kPageEquityAdvice, "3-4.1.", "3-4.2."},
    {kPageIndicatorExplanations, "3-5.1.", "3-5.2."},
}};

}  // namespace

bool HasPage(int pageId) {
  // All ten work-type ids, 18–27, count as pages; any other id must appear in the fixed list.
  if (pageId >= kPageFirstWorkTypeAdvice && pageId <= kPageLastWorkTypeAdvice) return true;
  return std::find(kPagesBeforeWorkTypeAdvice.begin(), kPagesBeforeWorkTypeAdvice.end(), pageId) !=
         kPagesBeforeWorkTypeAdvice.end();
}

bool IsTablePage(int pageId) { return pageId >= kPageTable1 && pageId <= kPageTable4; }

int WorkTypeAdviceRank(int pageId) {
  if (pageId < kPageFirstWorkTypeAdvice || pageId > kPageLastWorkTypeAdvice) return 0;
  // Example: id 21 is offset 3, so its rank is 3 / 2 + 1 = 2, and its odd offset makes it the
  // staff page of 4-2.
  return (pageId - kPageFirstWorkTypeAdvice) / 2 + 1;
}

bool IsStaffAdvicePage(int pageId) {
  return WorkTypeAdviceRank(pageId) != 0 && (pageId - kPageFirstWorkTypeAdvice) % 2 == 1;
}

std::string_view TableHeadingUtf8(int table) {
  if (table < 1 || table > 4) return {};
  return kTableHeadings[static_cast<std::size_t>(table - 1)];
}

std::string_view WorkTypeAdviceHeadingUtf8(int k) {
  if (k < 1 || k > kMaxWorkTypeAdvicePages) return {};
  return kWorkTypeHeadings[static_cast<std::size_t>(k - 1)];
}

int DefaultSheetCount(int pageId) {
  return pageId == kPageEquityAdvice || pageId == kPageIndicatorExplanations ? 2 : 1;
}

std::string SheetLabel(int pageId, int sheet) {
  if (const int k = WorkTypeAdviceRank(pageId); k != 0) {
    // A staff page always gets "-2."; the first page of a pair gets "-1.2." for sheet 2 and
    // "-1.1." for every other sheet.
    const char* suffix = IsStaffAdvicePage(pageId) ? "-2." : sheet == 2 ? "-1.2." : "-1.1.";
    return Sjis(WorkTypeAdviceHeadingUtf8(k)) + suffix;
  }
  // Page ２ prints as many sheets as its blocks need: 2.1., 2.2., 2.3. …
  if (pageId == kPageSocialAdvice && sheet > 2) return "2." + std::to_string(sheet) + ".";
  for (const SheetLabels& l : kSheetLabels) {
    if (l.pageId != pageId) continue;
    // Only sheet 2 takes the second label, and only when there is one; every other sheet number
    // repeats the first label.
    return std::string(sheet == 2 && !l.sheet2.empty() ? l.sheet2 : l.sheet1);
  }
  // Ids missing from the table, such as the introduction, table and breakdown pages, get an empty
  // label.
  return {};
}

}  // namespace ktr
