/*
 * Forwards each page-window request to a ReportView held inside a private State, so the header
 * needs no core page types. Paint is the only method that does more than forward: it wraps the
 * painter in a PainterDc for the chosen sheet.
 */
#include "app/page_host.h"

#include <QPainter>

#include "platform/qt/painter_dc.h"
#include "view/page_model.h"
#include "view/report_view.h"

namespace ktr {

struct PageHost::State {
  ReportView view;
};

PageHost::PageHost() : state_(std::make_unique<State>()) {}
PageHost::~PageHost() = default;

void PageHost::SetRecord(const CInputData* record) { state_->view.SetRecord(record); }

// The painter is saved and restored around the core's drawing, so pens, transforms or clips that
// the core sets stay out of the caller's painter.
void PageHost::Paint(QPainter& painter, double dpi, bool printing, int sheet) {
  painter.save();
  PainterDc dc(painter, dpi, printing);
  state_->view.OnDraw(dc, sheet);
  painter.restore();
}

int PageHost::CurrentPage() const { return state_->view.CurrentPage(); }
void PageHost::SelectPage(int pageId) { state_->view.SelectPage(pageId); }
bool PageHost::OnPageCommand(int commandId) { return state_->view.OnPageCommand(commandId); }
bool PageHost::GoPrevious() { return state_->view.GoPrevious(); }
bool PageHost::GoNext() { return state_->view.GoNext(); }
bool PageHost::IsCommandEnabled(int commandId) const {
  return state_->view.IsCommandEnabled(commandId);
}
int PageHost::SheetCount() const { return state_->view.SheetCount(); }
// The page list is derived from the work-type count that the ReportView holds now, not stored, so
// it follows each new drawing.
std::vector<int> PageHost::PageSequence() const {
  return ktr::PageSequence(state_->view.AdviceWorkTypeCount());
}

void PageHost::SetMainWindowRect(int right, int bottom) {
  state_->view.SetMainWindowRect(right, bottom);
}

ReportView& PageHost::view() { return state_->view; }

void PageHost::SetPositionAdjustment(int left, int top) {
  state_->view.SetPositionAdjustment(left, top);
}
int PageHost::AdjustLeft() const { return state_->view.PositionAdjustmentLeft(); }
int PageHost::AdjustTop() const { return state_->view.PositionAdjustmentTop(); }

}  // namespace ktr
