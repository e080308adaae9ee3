#include "app/page_host.h"

#include <QPainter>

#include "app/command_table.h"

namespace ktr {

// Stands in for the core page model until it joins the tree: it draws the
// page frame and keeps the introduction page, with the page commands that
// need no complete data enabled.
struct PageHost::State {
  const CInputData* record = nullptr;
  int currentPage = 0;
  int adjustLeft = 0;
  int adjustTop = 0;
};

PageHost::PageHost() : state_(std::make_unique<State>()) {}
PageHost::~PageHost() = default;

void PageHost::SetRecord(const CInputData* record) { state_->record = record; }

void PageHost::Paint(QPainter& painter, double dpi, bool, int) {
  constexpr int kFrameMargin = 100;
  painter.save();
  painter.scale(dpi / 1440.0, -dpi / 1440.0);
  painter.setPen(QPen(Qt::black, 0));
  painter.setBrush(Qt::white);
  painter.drawRect(QRect(QPoint(-kFrameMargin, kFrameMargin),
                         QPoint(kPageWidthTwips + kFrameMargin, -kPageHeightTwips - kFrameMargin)));
  painter.restore();
}

int PageHost::CurrentPage() const { return state_->currentPage; }
void PageHost::SelectPage(int pageId) { state_->currentPage = pageId; }

bool PageHost::OnPageCommand(int commandId) {
  const CommandSpec* c = FindCommand(commandId);
  return c && c->rule == UpdateRule::Page && commandId != cmd::kPreviousPage &&
         commandId != cmd::kNextPage;
}

bool PageHost::GoPrevious() { return false; }
bool PageHost::GoNext() { return false; }

bool PageHost::IsCommandEnabled(int commandId) const {
  constexpr int kTableCommands[] = {32775, 32824, 32825, 32826};
  for (int id : kTableCommands) {
    if (id == commandId) return false;
  }
  return commandId != cmd::kPreviousPage && commandId != cmd::kNextPage;
}

int PageHost::SheetCount() const { return 1; }
std::vector<int> PageHost::PageSequence() const { return {state_->currentPage}; }

void PageHost::SetPositionAdjustment(int left, int top) {
  state_->adjustLeft = left;
  state_->adjustTop = top;
}
int PageHost::AdjustLeft() const { return state_->adjustLeft; }
int PageHost::AdjustTop() const { return state_->adjustTop; }

}  // namespace ktr
