#include "app/file_dialog_fit.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QScreen>
#include <QSplitter>
#include <QTreeView>
#include <algorithm>

namespace ktr {
namespace {

// Room for the name column and the three beside it in the program's fonts;
// within 1000 × 700, so a 1024 × 768 screen takes it with its frame.
constexpr int kPreferredWidth = 900;
constexpr int kPreferredHeight = 560;
constexpr int kSideBarWidth = 170;

class FileDialogFitter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* dialog = qobject_cast<QFileDialog*>(watched); dialog && !fitted_.contains(dialog)) {
        fitted_.append(dialog);
        connect(dialog, &QObject::destroyed, this, [this, dialog] { fitted_.removeAll(dialog); });
        FitFileDialog(*dialog);
      }
    }
    return false;
  }

 private:
  // Fitted once: a user who resizes the dialog keeps the size chosen.
  QList<QObject*> fitted_;
};

}  // namespace

void FitFileDialog(QFileDialog& dialog) {
  QSize size(kPreferredWidth, kPreferredHeight);
  if (const QScreen* screen = dialog.screen()) {
    const QSize room = screen->availableGeometry().size() - QSize(24, 68);
    size = size.boundedTo(room);
  }
  dialog.resize(size.expandedTo(dialog.minimumSizeHint()));
  if (auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* header = tree->header();
    for (int column = 1; column < header->count(); ++column) {
      header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    header->setSectionResizeMode(0, QHeaderView::Stretch);
  }
  if (auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"))) {
    const int total = std::max(splitter->width(), size.width());
    splitter->setSizes({kSideBarWidth, total - kSideBarWidth});
  }
}

void FitFileDialogsWhenShown(QApplication& app) {
  app.installEventFilter(new FileDialogFitter(&app));
}

}  // namespace ktr
