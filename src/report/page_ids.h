// Page ids and what a page's drawing knows from its id alone: headings,
// sheet labels, the sheets it prints. The page sequence and the page
// commands built on these are the view's (view/page_model.h).
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace ktr {

enum PageId : int {
  kPageIntro = 0,
  kPageTable1 = 1,
  kPageTable4 = 4,
  kPageBreakdown = 9,
  kPageSocialAdvice = 11,
  kPageProfitabilityAdvice = 12,
  kPageReceivablesAdvice = 13,
  kPageInterestAdvice = 14,
  kPageEquityAdvice = 15,
  kPageIndicatorExplanations = 17,
  kPageFirstWorkTypeAdvice = 18,  // 4-1.1; 4-k.1 is 18 + 2(k − 1), 4-k.2 the id after it
  kPageLastWorkTypeAdvice = 27,
};
inline constexpr int kPageIdCount = 28;
inline constexpr int kMaxWorkTypeAdvicePages = 5;

// The pages every report holds, in their order; the work-type pages follow.
inline constexpr std::array<int, 12> kPagesBeforeWorkTypeAdvice{0,  1,  2,  3,  4,  9,
                                                                11, 12, 13, 14, 15, 17};

// Ids 5–8, 10 and 16 (and anything outside 0–27) hold no page.
bool HasPage(int pageId);
bool IsTablePage(int pageId);
// For 4-k pages: k (1…5), else 0.
int WorkTypeAdviceRank(int pageId);
bool IsStaffAdvicePage(int pageId);  // the 4-k.2 pages

// Heading of 表k ("経営事項審査試算表一" …), k = 1…4, UTF-8.
std::string_view TableHeadingUtf8(int table);
// "４－１" … "４－５" for k = 1…5, UTF-8.
std::string_view WorkTypeAdviceHeadingUtf8(int k);

// Sheets a page prints unless its drawing says otherwise.
int DefaultSheetCount(int pageId);
// The label printed at the top of a sheet ("3-4.1." …), CP932; empty for
// pages whose sheets carry none.
std::string SheetLabel(int pageId, int sheet);

}  // namespace ktr
