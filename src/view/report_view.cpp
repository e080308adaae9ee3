/*
 * Holds the page window's state and draws the current page by rebuilding one PageState on every
 * OnDraw: layout from the position adjustment, the record or a shared empty one, then scores and
 * advice work types, before dispatching through a table of drawers indexed by page id. Navigation
 * and page commands only change currentPage_. Their enabling reads the work-type count left by the
 * latest drawing and the latched commandsUnlocked_ flag, so it is only meaningful once a drawing
 * has been made.
 */
#include "view/report_view.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "advice/advice_pages.h"
#include "platform/recording_dc.h"
#include "report/breakdown_page.h"
#include "report/intro_page.h"
#include "report/intro_picture.h"
#include "report/table_pages.h"

namespace ktr {
namespace {

// One default-constructed record shared by every view; OnDraw substitutes it for a null record, so
// drawers never receive a null record.
const CInputData& EmptyRecord() {
  static const CInputData empty;
  return empty;
}

using PageDrawer = void (*)(Dc&, PageState&);

// The drawing of every page id; nullptr where no page exists.
constexpr std::array<PageDrawer, kPageIdCount> kPageDrawers = [] {
  // Value-initialised, so every id not assigned below holds nullptr.
  std::array<PageDrawer, kPageIdCount> d{};
  d[kPageIntro] = DrawIntroPage;
  for (int id = kPageTable1; id <= kPageTable4; ++id) d[id] = DrawTablePage;
  d[kPageBreakdown] = DrawBreakdownPage;
  d[kPageSocialAdvice] = DrawSocialAdvice;
  d[kPageProfitabilityAdvice] = DrawProfitabilityAdvice;
  d[kPageReceivablesAdvice] = DrawReceivablesAdvice;
  d[kPageInterestAdvice] = DrawInterestAdvice;
  d[kPageEquityAdvice] = DrawEquityAdvice;
  d[kPageIndicatorExplanations] = DrawIndicatorExplanations;
  for (int id = kPageFirstWorkTypeAdvice; id <= kPageLastWorkTypeAdvice; ++id) {
    d[id] = DrawWorkTypeAdvicePage;
  }
  return d;
}();

}  // namespace

ReportView::ReportView() {
  state_.record = &EmptyRecord();
  // A picture that does not load leaves the page its texts.
  (void)introPicture_.Read(IntroPictureBmp());
}

void ReportView::SetMainWindowRect(int right, int bottom) {
  // Far beyond any screen; keeps the page's arithmetic well inside int.
  constexpr int kLargest = 100000;
  // Example: a right edge of −5 becomes 0 and one of 250000 becomes 100000.
  windowRight_ = std::clamp(right, 0, kLargest);
  windowBottom_ = std::clamp(bottom, 0, kLargest);
}

void ReportView::SetRecord(const CInputData* record) { record_ = record; }

void ReportView::SetPositionAdjustment(int left, int top) {
  posAdjustX_ = left;
  posAdjustY_ = top;
}

void ReportView::OnDraw(Dc& dc, int sheet) {
  state_.textFrame.Reset();
  state_.sizes = TextSizes{};
  state_.layout = MakeLayoutValues(posAdjustX_, posAdjustY_);
  state_.record = record_ ? record_ : &EmptyRecord();
  state_.pageId = currentPage_;
  state_.sheet = sheet;
  state_.windowRight = windowRight_;
  state_.windowBottom = windowBottom_;
  state_.introPicture = &introPicture_;
  // Must run before the completeness check and the drawing, since both read the advice work types
  // it sets.
  RecomputeScores();
  // Only ever sets the flag; a later incomplete record does not lock the commands again.
  if (DataComplete(*state_.record, AdviceWorkTypeCount())) commandsUnlocked_ = true;
  DrawPage(dc);
}

int ReportView::ScreenScrollHeight() {
  MeasuringDc dc(false);
  // A full drawing, so it also recomputes scores and can latch commandsUnlocked_.
  OnDraw(dc);
  // Lowest stays at int max when nothing was drawn; the page height alone is returned.
  if (dc.Lowest() == std::numeric_limits<int>::max()) return kLogicalHeight;
  // However far a hostile record draws, the scroll range stays a few pages.
  constexpr std::int64_t kLongest = 10LL * kLogicalHeight;
  // y runs negative downwards, so the margin minus the lowest y is the depth needed; 64 bits keep
  // a very negative lowest from overflowing before the clamp to one to ten page heights.
  const std::int64_t needed = std::int64_t{kScrollMargin} - dc.Lowest();
  return static_cast<int>(std::clamp<std::int64_t>(needed, kLogicalHeight, kLongest));
}

void ReportView::RecomputeScores() {
  const Rules& rules = rules_ != nullptr ? *rules_ : DocumentRules(*state_.record);
  ktr::RecomputeScores(*state_.record, rules, state_.inputs, state_.scores);
  // The advice pages are offered for the work types the scoring found.
  const auto& listed = state_.scores.adviceWorkTypes;
  // Only the first adviceWorkTypeCount entries are taken; AdviceWorkTypeCount and hence the page
  // sequence come from this vector's size.
  state_.adviceWorkTypes.assign(listed.begin(), listed.begin() + state_.scores.adviceWorkTypeCount);
}

void ReportView::DrawPage(Dc& dc) {
  // An id without a page draws nothing and leaves sheetCount as the previous drawing set it.
  if (!HasPage(currentPage_)) return;
  const PageDrawer draw = kPageDrawers[static_cast<std::size_t>(currentPage_)];
  dc.SelectBrush(kStockWhiteBrush);
  dc.Rectangle(kPageRect.left - kPageFrameMargin, kPageRect.top + kPageFrameMargin,
               kPageRect.right + kPageFrameMargin, kPageRect.bottom - kPageFrameMargin);
  dc.SetBkMode(BkMode::Transparent);
  // The default is set first; pages that count their sheets while drawing overwrite it.
  state_.sheetCount = DefaultSheetCount(currentPage_);
  draw(dc, state_);
}

bool ReportView::OnPageCommand(std::int32_t commandId) {
  const PageCommand* command = FindPageCommand(commandId);
  if (!command) return false;
  // Selects even a disabled command's page; enabling is answered separately by IsCommandEnabled.
  SelectPage(command->pageId);
  return true;
}

bool ReportView::CanGoPrevious() const {
  return commandsUnlocked_ && PreviousPageId(currentPage_, AdviceWorkTypeCount()).has_value();
}

bool ReportView::CanGoNext() const {
  return commandsUnlocked_ && NextPageId(currentPage_, AdviceWorkTypeCount()).has_value();
}

bool ReportView::GoPrevious() {
  if (!CanGoPrevious()) return false;
  currentPage_ = *PreviousPageId(currentPage_, AdviceWorkTypeCount());
  return true;
}

bool ReportView::GoNext() {
  if (!CanGoNext()) return false;
  currentPage_ = *NextPageId(currentPage_, AdviceWorkTypeCount());
  return true;
}

bool ReportView::IsCommandEnabled(std::int32_t commandId) const {
  if (commandId == kCommandPreviousPage) return CanGoPrevious();
  if (commandId == kCommandNextPage) return CanGoNext();
  const PageCommand* command = FindPageCommand(commandId);
  // An id that is no page command is reported disabled.
  return command && PageCommandEnabled(*command, commandsUnlocked_, AdviceWorkTypeCount());
}

}  // namespace ktr
