// CMainFrame: the main window with its document area, menus, toolbar and
// status bar. Menus, actions and buttons come from the command table; every
// command arrives at OnCommand, and UpdateCommandUi keeps enabling and
// check marks in step with the active document.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <map>
#include <memory>

#include "app/child_frame.h"
#include "data/record_fields.h"

class QLabel;
class QMdiArea;
class QMenu;
class QPrinter;
class QToolBar;

namespace ktr {

class ClientListWindow;
class PasswordLock;
class SheetWindow;
class PasswordPrompts;
class Prompts;

class CMainFrame : public QMainWindow, public DocumentCloser {
  Q_OBJECT

 public:
  CMainFrame(Prompts* prompts, PasswordLock* lock, PasswordPrompts* passwordPrompts,
             QWidget* parent = nullptr);
  ~CMainFrame() override;

  void OnCommand(int commandId);
  QAction* action(int commandId) const;

  // A new document 測点1, 測点2, …
  CChildFrame* OnFileNew();
  // Opens a document, or switches to its window when it is open already.
  // Reports a file that cannot be read and returns nullptr.
  CChildFrame* OpenDocumentFile(const QString& path, FileLayout layout = FileLayout::Current);
  bool Save(CChildFrame& frame);
  bool SaveAs(CChildFrame& frame);
  bool MaybeSave(CChildFrame& frame) override;

  CChildFrame* ActiveChild() const;
  QList<CChildFrame*> Children() const;
  QMdiArea* mdiArea() const { return mdi_; }
  QStringList RecentFiles() const;
  bool HasDocumentMenu() const { return menuWithDocument_; }

  void SetPasswordPrompts(PasswordPrompts* prompts) { passwordPrompts_ = prompts; }

  // 前期比較 of the active document with another period, 推移 of the chosen
  // documents and 顧客一覧 (main_frame_periods.cpp). Each reports a file it
  // cannot read and returns nullptr.
  SheetWindow* ShowComparison(const CInputData& document, const QString& otherPath);
  SheetWindow* ShowTrend(const QStringList& paths);
  ClientListWindow* ShowClientList();

  // The printer the print, preview and set-up commands share.
  QPrinter& Printer();

 public slots:
  void UpdateCommandUi();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void CreateActions();
  void BuildMenus(bool withDocument);
  void CreateToolBar();
  void UpdateRecentActions();
  void AddRecentFile(const QString& path);
  void RemoveRecentFile(const QString& path);
  void FillWindowMenu(QMenu* menu);
  void OnFileCommand(int commandId, CChildFrame* child);
  void OnPrintCommand(int commandId, CChildFrame* child);
  void ImportStatements(CChildFrame& child);
  void OnPeriodCommand(int commandId, CChildFrame* child);
  CChildFrame* AddChild(std::unique_ptr<CKTRDoc> document);

  Prompts* prompts_;
  PasswordLock* lock_;
  PasswordPrompts* passwordPrompts_;
  QMdiArea* mdi_;
  QToolBar* toolbar_ = nullptr;
  QLabel* ruleSetLabel_ = nullptr;
  QLabel* zoomLabel_ = nullptr;
  std::map<int, QAction*> actions_;
  QList<QAction*> recentActions_;
  QList<QMenu*> menus_;
  bool menusBuilt_ = false;
  bool menuWithDocument_ = false;
  int untitledCount_ = 0;
  std::unique_ptr<QPrinter> printer_;
  QPointer<ClientListWindow> clientList_;
};

}  // namespace ktr
