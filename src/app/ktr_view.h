// CKTRView: the page window of one document. It shows one report page at a
// time and passes paint, scroll, key, command and print events to the page
// model (PageHost); it keeps no page logic of its own.
#pragma once

#include <string>

#include "app/log_scroll_view.h"
#include "app/page_host.h"

namespace ktr {

class CKTRDoc;

class CKTRView : public CLogScrollView {
  Q_OBJECT

 public:
  explicit CKTRView(CKTRDoc* document, QWidget* parent = nullptr);

  // The document changed: take its record again and redraw.
  void OnUpdate();

  // Page commands, 前へ and 後へ; false for any other command.
  bool OnPageCommand(int commandId);
  bool IsCommandEnabled(int commandId) const { return pages_.IsCommandEnabled(commandId); }
  // The data-entry commands (商号・職員数等, 経営状況, 社会性, the work types).
  void OnEntryCommand(int commandId);
  // 決算書の取り込み of a file already read: the preview, and on 取り込み the
  // entry written back as 経営状況's.
  void OnStatementImport(const QString& fileName, std::string bytes);

  PageHost& pages() { return pages_; }
  const PageHost& pages() const { return pages_; }
  CKTRDoc* document() const { return document_; }

 signals:
  // After every drawing and page move: enabling may have changed.
  void pageStateChanged();
  // An entry dialog was confirmed and its data written into the record; the
  // document is to be marked modified and saved at once.
  void entryConfirmed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void ZoomChanged() override { emit pageStateChanged(); }

 private:
  void ShowFromTop();

  CKTRDoc* document_;
  PageHost pages_;
};

}  // namespace ktr
