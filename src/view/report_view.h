// ReportView: the state of the page window and its drawing. The window
// (CKTRView) owns one and forwards paint, print and command events to it;
// ktr-report uses it the same way without a window. A page is a function of
// the record, the page id, the print position adjustment and the sheet:
// nothing drawn is kept between drawings.
#pragma once

#include <cstdint>
#include <vector>

#include "data/input_data.h"
#include "platform/dc.h"
#include "platform/dib.h"
#include "report/page_state.h"
#include "view/page_model.h"

namespace ktr {

class ReportView {
 public:
  ReportView();

  // The document's record; the view reads it on every drawing. nullptr
  // draws as an empty record.
  void SetRecord(const CInputData* record);

  // Scores under these rules instead of the document's own; nullptr
  // returns to the document's.
  void SetRulesOverride(const Rules* rules) { rules_ = rules; }

  // Draws the current page; sheet is the sheet being printed (1-based) and
  // is 1 on screen.
  void OnDraw(Dc& dc, int sheet = 1);

  // The height (twips) the window must scroll over to show the whole current
  // page: the page and its margin, or more for a page that runs below it.
  int ScreenScrollHeight();

  int CurrentPage() const { return currentPage_; }
  // A page command by page id (any id; one without a page draws nothing).
  // The window scrolls to the top afterwards, even for the same page.
  void SelectPage(int pageId) { currentPage_ = pageId; }
  // A page command by command id; false for a command that is not one.
  bool OnPageCommand(std::int32_t commandId);

  // 前へ / 後へ: move along the page sequence when enabled; false when
  // nothing moved.
  bool GoPrevious();
  bool GoNext();
  bool CanGoPrevious() const;
  bool CanGoNext() const;
  // Enabling of any page command, 前へ and 後へ included.
  bool IsCommandEnabled(std::int32_t commandId) const;

  // The sequence's last page for the work types of the latest drawing.
  int LastPage() const { return LastPageId(AdviceWorkTypeCount()); }
  // Sheets of the current page, as its latest drawing left it (pageCount).
  int SheetCount() const { return state_.sheetCount; }
  const std::vector<int>& AdviceWorkTypes() const { return state_.adviceWorkTypes; }
  int AdviceWorkTypeCount() const { return static_cast<int>(state_.adviceWorkTypes.size()); }
  // Latched: once a drawing finds the data complete, the commands stay enabled.
  bool CommandsUnlocked() const { return commandsUnlocked_; }

  // Print position adjustment (印字調整) in 0.1 mm; positive moves right and down.
  void SetPositionAdjustment(int left, int top);
  int PositionAdjustmentLeft() const { return posAdjustX_; }
  int PositionAdjustmentTop() const { return posAdjustY_; }

  // The main window's rectangle on screen (right and bottom edges, pixels),
  // which the introduction page is laid out by. Without a window it is a
  // maximised 1366 × 768 one.
  void SetMainWindowRect(int right, int bottom);

  // The state of the latest drawing, for tests and the page families.
  const PageState& state() const { return state_; }

 private:
  void RecomputeScores();
  void DrawPage(Dc& dc);

  const CInputData* record_ = nullptr;
  const Rules* rules_ = nullptr;
  int currentPage_ = kPageIntro;
  int posAdjustX_ = 0;
  int posAdjustY_ = 0;
  bool commandsUnlocked_ = false;
  int windowRight_ = 1366;
  int windowBottom_ = 768;
  CDib introPicture_;
  PageState state_;
};

}  // namespace ktr
