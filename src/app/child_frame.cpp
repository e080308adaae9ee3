/*
 * Hosts one document's view in a margin-free layout and passes focus to the view.
 */
#include "app/child_frame.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include "app/ktr_view.h"

namespace ktr {

CChildFrame::CChildFrame(std::unique_ptr<CKTRDoc> document, DocumentCloser* closer, QWidget* parent)
    : QWidget(parent), document_(std::move(document)), closer_(closer) {
  // The frame deletes itself once a close is accepted, taking the document with it.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("childFrame"));
  view_ = new CKTRView(document_.get(), this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  setFocusProxy(view_);
  UpdateTitle();
}

// The view holds a pointer into the document, so it goes first.
CChildFrame::~CChildFrame() { delete view_; }

void CChildFrame::UpdateTitle() {
  // Qt puts its modified mark at "[*]" while windowModified is set.
  setWindowTitle(document_->DisplayTitle() + QStringLiteral("[*]"));
  setWindowModified(document_->IsModified());
}

void CChildFrame::DocumentChanged() {
  document_->SetModified(true);
  UpdateTitle();
  view_->OnUpdate();
}

void CChildFrame::closeEvent(QCloseEvent* event) {
  // Without a closer the window closes without asking; otherwise a refused or failed save keeps it
  // open.
  if (closer_ && !closer_->MaybeSave(*this)) {
    event->ignore();
    return;
  }
  event->accept();
}

}  // namespace ktr
