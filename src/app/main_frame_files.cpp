// The file side of the main window: new, open, save, save as, the
// recent-file list and the question before a modified document closes.
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>

#include "app/command_table.h"
#include "app/ktr_view.h"
#include "app/main_frame.h"
#include "app/prompts.h"
#include "data/csv_text.h"
#include "platform/qt/qt_text.h"

namespace ktr {
namespace {

constexpr const char* kRecentKey = "Recent File List/files";

QString CanonicalOrAbsolute(const QString& path) {
  const QFileInfo info(path);
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

}  // namespace

CChildFrame* CMainFrame::AddChild(std::unique_ptr<CKTRDoc> document) {
  auto* child = new CChildFrame(std::move(document), this);
  QMdiSubWindow* window = mdi_->addSubWindow(child);
  window->resize(CChildFrame::kInitialSize);
  connect(child->view(), &CKTRView::pageStateChanged, this, &CMainFrame::UpdateCommandUi);
  // Every confirmed entry is saved at once: to the document's file, or under a
  // name the user chooses; cancelling that keeps the entry, unsaved.
  connect(child->view(), &CKTRView::entryConfirmed, this, [this, child] {
    child->DocumentChanged();
    if (child->document().HasPath()) {
      Save(*child);
    } else {
      SaveAs(*child);
    }
    UpdateCommandUi();
  });
  // A closing window is still listed until it is gone; update once it is.
  connect(child, &QObject::destroyed, this, &CMainFrame::UpdateCommandUi, Qt::QueuedConnection);
  child->show();
  mdi_->setActiveSubWindow(window);
  UpdateCommandUi();
  return child;
}

CChildFrame* CMainFrame::OnFileNew() {
  const std::string title = "測点" + std::to_string(++untitledCount_);
  return AddChild(std::make_unique<CKTRDoc>(title));
}

CChildFrame* CMainFrame::OpenDocumentFile(const QString& path, FileLayout layout) {
  const QString wanted = CanonicalOrAbsolute(path);
  for (CChildFrame* child : Children()) {
    if (child->document().HasPath() &&
        CanonicalOrAbsolute(PathToQString(child->document().path())) == wanted) {
      mdi_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(child->parentWidget()));
      return child;
    }
  }
  auto document = std::make_unique<CKTRDoc>(std::string());
  auto opened = document->OnOpenDocument(PathFromQString(path), layout);
  if (!opened) {
    prompts_->Problem(this, FileErrorMessage(opened.error()), FileErrorDetails(opened.error()));
    return nullptr;
  }
  AddRecentFile(path);
  return AddChild(std::move(document));
}

bool CMainFrame::Save(CChildFrame& frame) {
  CKTRDoc& document = frame.document();
  if (!document.HasPath()) return SaveAs(frame);
  auto saved = document.OnSaveDocument(document.path());
  if (!saved) {
    prompts_->Problem(&frame, FileErrorMessage(saved.error()), FileErrorDetails(saved.error()));
    return false;
  }
  frame.UpdateTitle();
  return true;
}

bool CMainFrame::SaveAs(CChildFrame& frame) {
  CKTRDoc& document = frame.document();
  const QString suggestion =
      document.HasPath() ? PathToQString(document.path()) : document.DisplayTitle();
  // The name is taken exactly as typed: documents have no extension of their own.
  const QString path = prompts_->SaveFileName(&frame, QStringLiteral("名前を付けて保存"),
                                              suggestion, QStringLiteral("全てのファイル (*)"));
  if (path.isEmpty()) return false;
  auto saved = document.OnSaveDocument(PathFromQString(path));
  if (!saved) {
    prompts_->Problem(&frame, FileErrorMessage(saved.error()), FileErrorDetails(saved.error()));
    return false;
  }
  frame.UpdateTitle();
  AddRecentFile(path);
  UpdateCommandUi();
  return true;
}

bool CMainFrame::MaybeSave(CChildFrame& frame) {
  if (!frame.document().IsModified()) return true;
  switch (prompts_->AskSaveChanges(&frame, frame.document().DisplayTitle())) {
    case Prompts::SaveAnswer::Save:
      return Save(frame);
    case Prompts::SaveAnswer::Discard:
      return true;
    case Prompts::SaveAnswer::Cancel:
      return false;
  }
  return false;
}

void CMainFrame::OnFileCommand(int commandId, CChildFrame* child) {
  switch (commandId) {
    case cmd::kFileNew:
      OnFileNew();
      break;
    case cmd::kFileOpen:
    case cmd::kOpenPreviousLayout: {
      const bool previous = commandId == cmd::kOpenPreviousLayout;
      const QString path = prompts_->OpenFileName(
          this, previous ? QStringLiteral("旧バージョンデータを開く") : QStringLiteral("開く"));
      // The layout goes with this one load only; a cancelled choice leaves nothing behind.
      if (!path.isEmpty())
        OpenDocumentFile(path, previous ? FileLayout::Previous : FileLayout::Current);
      break;
    }
    case cmd::kEntryStatementImport:
      if (child) ImportStatements(*child);
      break;
    case cmd::kFileClose:
      if (child) child->parentWidget()->close();
      break;
    case cmd::kFileSave:
      if (child) Save(*child);
      break;
    case cmd::kFileSaveAs:
      if (child) SaveAs(*child);
      break;
    default:
      break;
  }
}

QStringList CMainFrame::RecentFiles() const {
  return QSettings().value(QLatin1String(kRecentKey)).toStringList();
}

void CMainFrame::AddRecentFile(const QString& path) {
  QStringList files = RecentFiles();
  const QString absolute = QFileInfo(path).absoluteFilePath();
  files.removeAll(absolute);
  files.prepend(absolute);
  while (files.size() > kRecentFileCount) files.removeLast();
  QSettings().setValue(QLatin1String(kRecentKey), files);
  UpdateRecentActions();
}

void CMainFrame::RemoveRecentFile(const QString& path) {
  QStringList files = RecentFiles();
  files.removeAll(path);
  QSettings().setValue(QLatin1String(kRecentKey), files);
  UpdateRecentActions();
}

void CMainFrame::UpdateRecentActions() {
  const QStringList files = RecentFiles();
  for (int i = 0; i < recentActions_.size(); ++i) {
    QAction* a = recentActions_[i];
    const bool used = i < files.size();
    a->setVisible(used);
    if (used) {
      a->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(files[i]));
      a->setData(files[i]);
      a->setStatusTip(QStringLiteral("この文書を開きます"));
    }
  }
  // The placeholder 最新のﾌｧｲﾙ stands, disabled, while the list is empty.
  action(cmd::kRecentFiles)->setVisible(files.isEmpty());
}

// The file is read before the preview opens, so an unreadable one is reported
// without a dialog; what the file holds is the preview's to report.
void CMainFrame::ImportStatements(CChildFrame& child) {
  const QString path = prompts_->OpenFileName(this, QString::fromUtf8("決算書の取り込み"));
  if (path.isEmpty()) return;
  auto bytes = ReadCsvFile(PathFromQString(path));
  if (!bytes) {
    prompts_->Message(this, Prompts::Icon::Exclamation, Utf8ToQString(bytes.error()));
    return;
  }
  child.view()->OnStatementImport(QFileInfo(path).fileName(), std::move(*bytes));
}

}  // namespace ktr
