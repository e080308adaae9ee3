// CChildFrame: the window of one document inside the main window. It owns
// the document and its view, and asks before a modified document closes.
#pragma once

#include <QWidget>
#include <memory>

#include "app/ktr_doc.h"

namespace ktr {

class CKTRView;
class CChildFrame;

// The main window's part in closing: asks whether to save and saves.
class DocumentCloser {
 public:
  virtual ~DocumentCloser() = default;
  // False when the user chose to keep the document open (or saving failed).
  virtual bool MaybeSave(CChildFrame& frame) = 0;
};

class CChildFrame : public QWidget {
  Q_OBJECT

 public:
  CChildFrame(std::unique_ptr<CKTRDoc> document, DocumentCloser* closer, QWidget* parent = nullptr);
  ~CChildFrame() override;

  CKTRDoc& document() { return *document_; }
  CKTRView* view() const { return view_; }

  // Title "name[*]" and the modified mark, after opening, saving or a change.
  void UpdateTitle();
  // Marks the document changed and redraws its view.
  void DocumentChanged();

  static constexpr QSize kInitialSize{680, 470};
  QSize sizeHint() const override { return kInitialSize; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  std::unique_ptr<CKTRDoc> document_;
  DocumentCloser* closer_;
  CKTRView* view_;
};

}  // namespace ktr
