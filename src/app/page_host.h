// What the page window asks of the report pages: drawing onto a painter,
// the page commands, 前へ and
// 後へ, their enabling and the sheet count. This is the one seam between the
// Qt view and the core page model; everything behind it is the core's.
#pragma once

#include <memory>
#include <vector>

#include "data/input_data.h"

class QPainter;

namespace ktr {

class ReportView;

class PageHost {
 public:
  PageHost();
  ~PageHost();

  void SetRecord(const CInputData* record);
  // Draws the current page. The painter's (0, 0) is the page's top-left
  // corner on a device of dpi pixels per inch; sheet is 1-based, 1 on screen.
  void Paint(QPainter& painter, double dpi, bool printing, int sheet = 1);

  int CurrentPage() const;
  void SelectPage(int pageId);
  // False for a command that is not a page command.
  bool OnPageCommand(int commandId);
  bool GoPrevious();
  bool GoNext();
  bool IsCommandEnabled(int commandId) const;
  // Sheets of the current page, as its latest drawing left them.
  int SheetCount() const;
  // Every page of the report, in order, for the latest drawing's work types.
  std::vector<int> PageSequence() const;

  // The main window's right and bottom edges on screen (pixels): the
  // introduction page scales with them.
  void SetMainWindowRect(int right, int bottom);

  // For output that draws through the core alone (PDF export).
  ReportView& view();

  // 印字調整, in 0.1 mm; positive moves right and down.
  void SetPositionAdjustment(int left, int top);
  int AdjustLeft() const;
  int AdjustTop() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace ktr
