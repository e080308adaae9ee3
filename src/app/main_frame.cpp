/*
 * The main window around the document area. Its actions are made once, from the command table, the
 * work-type list and the recent-file slots. The menu bar is rebuilt from one of two menu tables
 * whenever the window goes from having documents to having none, or back. OnCommand routes each
 * command by its UpdateRule or id to the active child's view, the password lock, or the print,
 * period and file handlers. UpdateCommandUi then recomputes enabling, check marks, caption and
 * status labels from the active document. It also runs whenever a menu opens or a document window
 * is activated or changes state.
 */
#include "app/main_frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>
#include <span>
#include <vector>

#include "app/about_dialog.h"
#include "app/command_table.h"
#include "app/ktr_view.h"
#include "app/password_lock.h"
#include "app/prompts.h"
#include "app/toolbar_icons.h"
#include "platform/qt/qt_text.h"
#include "scoring/rules.h"

namespace ktr {
namespace {

// Actions with this property are rebuilt each time the ｳｨﾝﾄﾞｳ menu opens.
constexpr const char* kWindowEntryProperty = "ktrWindowEntry";

// " - name（rules）". A maximised document window would add its own " - [name]"
// after the caption unless the caption already holds it, so then the name goes
// in brackets, the way such windows have always read.
QString DocumentInTitle(CChildFrame* child, const QString& rules) {
  const QString name = child->document().DisplayTitle();
  const auto* window = qobject_cast<const QMdiSubWindow*>(child->parentWidget());
  const QString rulesText = QString::fromUtf8("（%1）").arg(rules);
  // A maximised window gives its own title in brackets, e.g. " - [X]（R）"; otherwise the caption
  // gets " - 測点1（R）" for document 測点1 and rules R.
  if (window && window->isMaximized()) {
    return QStringLiteral(" - [%1]").arg(window->windowTitle()) + rulesText;
  }
  return QStringLiteral(" - ") + name + rulesText;
}

}  // namespace

CMainFrame::CMainFrame(Prompts* prompts, PasswordLock* lock, PasswordPrompts* passwordPrompts,
                       QWidget* parent)
    : QMainWindow(parent),
      prompts_(prompts),
      lock_(lock),
      passwordPrompts_(passwordPrompts),
      mdi_(new QMdiArea(this)) {
  setObjectName(QStringLiteral("mainFrame"));
  setWindowTitle(ApplicationTitle());
  setWindowIcon(ApplicationIcon());
  resize(700, 550);
  mdi_->setObjectName(QStringLiteral("mdiArea"));
  mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(mdi_);
  // The window may be null when none is active; the commands and caption are refreshed either way.
  connect(mdi_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
    // Maximising or restoring a document window changes the caption.
    if (window) {
      // UniqueConnection keeps a window that is activated again from being connected twice.
      connect(window, &QMdiSubWindow::windowStateChanged, this, &CMainFrame::UpdateCommandUi,
              Qt::UniqueConnection);
    }
    UpdateCommandUi();
  });

  CreateActions();
  CreateToolBar();
  statusBar()->setObjectName(QStringLiteral("statusBar"));
  statusBar()->showMessage(QStringLiteral("レディ"));
  ruleSetLabel_ = new QLabel(statusBar());
  ruleSetLabel_->setObjectName(QStringLiteral("ruleSetLabel"));
  statusBar()->addPermanentWidget(ruleSetLabel_);
  zoomLabel_ = new QLabel(statusBar());
  zoomLabel_->setObjectName(QStringLiteral("zoomLabel"));
  statusBar()->addPermanentWidget(zoomLabel_);
  // menusBuilt_ is still false here, so this call builds the first menu bar.
  UpdateRecentActions();
  UpdateCommandUi();
}

CMainFrame::~CMainFrame() {
  // The document area and its windows outlive this part of the object while
  // the base classes tear down; they must not call back into it.
  disconnect(mdi_, nullptr, this, nullptr);
  for (QMdiSubWindow* window : mdi_->subWindowList()) disconnect(window, nullptr, this, nullptr);
  for (CChildFrame* child : Children()) {
    disconnect(child, nullptr, this, nullptr);
    disconnect(child->view(), nullptr, this, nullptr);
  }
}

QAction* CMainFrame::action(int commandId) const {
  auto it = actions_.find(commandId);
  return it == actions_.end() ? nullptr : it->second;
}

void CMainFrame::CreateActions() {
  const auto add = [this](int id, const QString& text, std::string_view shortcut,
                          std::string_view prompt, std::string_view tooltip) {
    // Each action is parented to the main window, named commandN, and carries its id as data.
    auto* a = new QAction(text, this);
    a->setObjectName(QStringLiteral("command%1").arg(id));
    a->setData(id);
    if (!shortcut.empty()) {
      a->setShortcut(QKeySequence(Utf8ToQString(shortcut)));
      // An application-wide context lets the shortcut fire whichever window of the application has
      // focus.
      a->setShortcutContext(Qt::ApplicationShortcut);
    }
    a->setStatusTip(Utf8ToQString(prompt));
    a->setToolTip(tooltip.empty() ? QString() : Utf8ToQString(tooltip));
    connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
    addAction(a);  // shortcuts work whichever menu is shown
    actions_[id] = a;
    return a;
  };
  for (const CommandInfo& c : kCommands) {
    QAction* a = add(c.id, Utf8ToQString(c.text), c.shortcut, c.prompt, c.tooltip);
    // Entry and Toggle commands show a check mark. Recent-file commands start disabled, and
    // UpdateCommandUi never changes them.
    a->setCheckable(c.rule == UpdateRule::Entry || c.rule == UpdateRule::Toggle);
    if (c.rule == UpdateRule::RecentFile) a->setEnabled(false);
  }
  for (const WorkTypeMenuEntry& e : WorkTypeMenuEntries()) {
    QAction* a =
        add(e.commandId, QString::fromStdString(e.text), {}, "工事種類別の数値を入力します", {});
    a->setCheckable(true);
  }
  for (int i = 0; i < kRecentFileCount; ++i) {
    auto* a = new QAction(this);
    a->setObjectName(QStringLiteral("recentFile%1").arg(i + 1));
    // A recent file that no longer opens is taken off the list.
    connect(a, &QAction::triggered, this, [this, a] {
      const QString path = a->data().toString();
      if (!OpenDocumentFile(path)) RemoveRecentFile(path);
    });
    recentActions_.append(a);
  }
  for (int id : kToolbar) {
    // Only toolbar ids that have an action get an icon.
    if (QAction* a = action(id)) a->setIcon(ToolbarIcon(id));
  }
}

void CMainFrame::CreateToolBar() {
  toolbar_ = new QToolBar(QStringLiteral("ツールバー"), this);
  toolbar_->setObjectName(QStringLiteral("toolBar"));
  toolbar_->setIconSize(QSize(kToolbarIconSize, kToolbarIconSize));
  toolbar_->setMovable(false);
  for (int id : kToolbar) {
    // An id of 0 in kToolbar marks a separator.
    if (id == 0) {
      toolbar_->addSeparator();
    } else {
      toolbar_->addAction(action(id));
    }
  }
  addToolBar(Qt::TopToolBarArea, toolbar_);
}

void CMainFrame::BuildMenus(bool withDocument) {
  // The old menus may be delivering the very command that caused the switch.
  for (QMenu* m : menus_) m->deleteLater();
  menus_.clear();
  menuBar()->clear();
  menuBar()->setObjectName(QStringLiteral("menuBar"));

  // The popups still open while the flat table is read. Popup pushes one and End pops it. A
  // top-level popup goes on the menu bar and into menus_, so the next rebuild deletes it.
  std::vector<QMenu*> stack;
  const auto items = withDocument ? std::span<const MenuItem>(kMenuDocument)
                                  : std::span<const MenuItem>(kMenuNoDocument);
  for (const MenuItem& item : items) {
    QMenu* current = stack.empty() ? nullptr : stack.back();
    switch (item.kind) {
      case MenuItemKind::Popup: {
        QMenu* menu = current ? current->addMenu(Utf8ToQString(item.text))
                              : menuBar()->addMenu(Utf8ToQString(item.text));
        if (!current) menus_.append(menu);
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUi);
        stack.push_back(menu);
        break;
      }
      case MenuItemKind::End:
        stack.pop_back();
        break;
      case MenuItemKind::Command: {
        // The same QAction is reused in every rebuild, so its shortcut and state carry over; a
        // menu item's own text overrides the command's text.
        QAction* a = action(item.id);
        const CommandInfo* info = FindCommand(item.id);
        a->setText(Utf8ToQString(item.text.empty() ? info->text : item.text));
        current->addAction(a);
        break;
      }
      case MenuItemKind::Separator:
        current->addSeparator();
        break;
      case MenuItemKind::WorkTypes:
        for (const WorkTypeMenuEntry& e : WorkTypeMenuEntries())
          current->addAction(action(e.commandId));
        break;
      case MenuItemKind::Recent:
        current->addAction(action(cmd::kRecentFiles));
        current->addActions(recentActions_);
        break;
      case MenuItemKind::Windows:
        // The document list is rebuilt each time this menu opens, so it always matches the open
        // windows.
        connect(current, &QMenu::aboutToShow, this, [this, current] { FillWindowMenu(current); });
        break;
    }
  }
  // Remembers which table was used so UpdateCommandUi rebuilds only when documents appear or all
  // close.
  menusBuilt_ = true;
  menuWithDocument_ = withDocument;
}

void CMainFrame::FillWindowMenu(QMenu* menu) {
  // Only entries marked with the property are removed; the menu's fixed commands stay.
  for (QAction* a : menu->actions()) {
    if (a->property(kWindowEntryProperty).toBool()) {
      menu->removeAction(a);
      a->deleteLater();
    }
  }
  int number = 0;
  for (QMdiSubWindow* w : mdi_->subWindowList()) {
    auto* child = qobject_cast<CChildFrame*>(w->widget());
    if (!child) continue;
    QAction* a = menu->addAction(
        QStringLiteral("&%1 %2").arg(++number).arg(child->document().DisplayTitle()));
    a->setProperty(kWindowEntryProperty, true);
    a->setCheckable(true);
    a->setChecked(w == mdi_->currentSubWindow());
    connect(a, &QAction::triggered, this, [this, w] { mdi_->setActiveSubWindow(w); });
  }
}

CChildFrame* CMainFrame::ActiveChild() const {
  QMdiSubWindow* w = mdi_->currentSubWindow();
  // Falls back to the active sub-window when there is no current one.
  if (!w) w = mdi_->activeSubWindow();
  return w ? qobject_cast<CChildFrame*>(w->widget()) : nullptr;
}

QList<CChildFrame*> CMainFrame::Children() const {
  QList<CChildFrame*> out;
  for (QMdiSubWindow* w : mdi_->subWindowList()) {
    if (auto* child = qobject_cast<CChildFrame*>(w->widget())) out.append(child);
  }
  return out;
}

void CMainFrame::UpdateCommandUi() {
  const bool hasDocument = !Children().isEmpty();
  // Rebuilds on the first call and whenever the presence of documents flips.
  if (!menusBuilt_ || hasDocument != menuWithDocument_) BuildMenus(hasDocument);
  CChildFrame* child = hasDocument ? ActiveChild() : nullptr;
  for (const CommandInfo& c : kCommands) {
    QAction* a = action(c.id);
    // Always: enabled. Document: needs an active child. Page: asks the view. Entry: enabled when
    // available and checked when registered. RecentFile: left alone. Toggle: mirrors visibility.
    switch (c.rule) {
      case UpdateRule::Always:
        a->setEnabled(true);
        break;
      case UpdateRule::Document:
        a->setEnabled(child != nullptr);
        break;
      case UpdateRule::Page:
        a->setEnabled(child && child->view()->IsCommandEnabled(c.id));
        break;
      case UpdateRule::Entry:
        a->setEnabled(child && EntryAvailable(child->document().record(), c.id));
        a->setChecked(child && EntryRegistered(child->document().record(), c.id));
        break;
      case UpdateRule::RecentFile:
        break;
      case UpdateRule::Toggle:
        // kViewToolbar follows the toolbar, and any other Toggle command follows the status bar.
        a->setChecked(c.id == cmd::kViewToolbar ? !toolbar_->isHidden() : !statusBar()->isHidden());
        break;
    }
  }
  for (const WorkTypeMenuEntry& e : WorkTypeMenuEntries()) {
    QAction* a = action(e.commandId);
    a->setEnabled(child && EntryAvailable(child->document().record(), e.commandId));
    a->setChecked(child && EntryRegistered(child->document().record(), e.commandId));
  }
  // The rules the active document is scored by, in the title and the status bar.
  const QString rules =
      child ? Utf8ToQString(RulesFor(child->document().record().extension.ruleSet).label)
            : QString();
  setWindowTitle(child ? ApplicationTitle() + DocumentInTitle(child, rules) : ApplicationTitle());
  ruleSetLabel_->setText(child ? QString::fromUtf8("審査基準：") + rules : QString());
  // E.g. "125%" for the active view's zoom.
  zoomLabel_->setText(child ? QStringLiteral("%1%").arg(child->view()->ZoomPercent()) : QString());
}

void CMainFrame::OnCommand(int commandId) {
  CChildFrame* child = ActiveChild();
  const CommandInfo* info = FindCommand(commandId);
  // A command with no table entry, or with the Entry rule, goes to the view's entry commands; page
  // commands go to the view's page handling.
  if (info && info->rule == UpdateRule::Page) {
    if (child) child->view()->OnPageCommand(commandId);
  } else if (!info || info->rule == UpdateRule::Entry) {
    if (child) child->view()->OnEntryCommand(commandId);
  } else {
    switch (commandId) {
      case cmd::kViewToolbar:
        // Flips visibility, so the Toggle check mark set by UpdateCommandUi follows it.
        toolbar_->setVisible(toolbar_->isHidden());
        break;
      case cmd::kViewStatusBar:
        statusBar()->setVisible(statusBar()->isHidden());
        break;
      case cmd::kZoomIn:
        if (child) child->view()->ZoomIn();
        break;
      case cmd::kZoomOut:
        if (child) child->view()->ZoomOut();
        break;
      case cmd::kZoomActualSize:
        if (child) child->view()->SetZoomPercent(100);
        break;
      case cmd::kWindowCascade:
        mdi_->cascadeSubWindows();
        break;
      case cmd::kWindowTile:
        mdi_->tileSubWindows();
        break;
      case cmd::kAbout:
        ShowAboutDialog(this);
        break;
      case cmd::kExit:
        close();
        break;
      case cmd::kPasswordRegister:
        if (lock_->RunRegistration(*passwordPrompts_) == PasswordLock::Outcome::Close) {
          // The close is queued, so it happens after this command returns and goes through
          // closeEvent.
          QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        }
        break;
      case cmd::kPrint:
      case cmd::kPrintPreview:
      case cmd::kPrintSetup:
      case cmd::kPrintAdjust:
      case cmd::kExportPagePdf:
      case cmd::kExportReportPdf:
        OnPrintCommand(commandId, child);
        break;
      case cmd::kCompareDocuments:
      case cmd::kTrendDocuments:
      case cmd::kClientList:
        OnPeriodCommand(commandId, child);
        break;
      default:
        // Every other id goes to the file handler.
        OnFileCommand(commandId, child);
        break;
    }
  }
  // Refreshes enabling, checks and caption after every command, whichever branch ran.
  UpdateCommandUi();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  // If any document window is still open after the request to close them all, the main window
  // stays open too.
  mdi_->closeAllSubWindows();
  if (!Children().isEmpty()) {
    event->ignore();
    return;
  }
  event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
  // Only drags that carry URLs are accepted.
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
  for (const QUrl& url : event->mimeData()->urls()) {
    // Non-local URLs are skipped; each local file is opened in turn.
    if (url.isLocalFile()) OpenDocumentFile(url.toLocalFile());
  }
  event->acceptProposedAction();
}

}  // namespace ktr
