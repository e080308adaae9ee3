// A window of sheets the core draws apart from any one document (前期比較,
// 推移): the sheets one under another on a white ground, scrolled, printed
// and written to PDF through the same drawing as on screen.
#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "platform/qt/page_output.h"

class QPrinter;
class QScrollArea;

namespace ktr {

class Prompts;

class SheetWindow : public QWidget {
  Q_OBJECT

 public:
  SheetWindow(const QString& title, int sheetCount, SheetDrawer draw, Prompts* prompts,
              QPrinter* printer, QWidget* parent = nullptr);

  int sheetCount() const { return sheetCount_; }
  // Writes every sheet to path; a message naming the file and the reason
  // when it cannot.
  std::optional<QString> WritePdfFile(const QString& path) const;
  // Draws every sheet on the printer; false when it cannot be opened.
  bool PrintOn(QPrinter& printer) const;

 private:
  void OnPrint();
  void OnPdf();

  int sheetCount_;
  SheetDrawer draw_;
  Prompts* prompts_;
  QPrinter* printer_;
  QScrollArea* scroll_;
};

}  // namespace ktr
