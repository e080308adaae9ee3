/*
 * Builds the application's parts and runs its start-up. The constructor chooses the password file
 * and the prompt objects, using the ones in Options or making its own dialog-based ones, then
 * creates the main window with the lock. It creates the default password dialogs only after the
 * window exists, because they are parented to it, and then hands them to the window. InitInstance
 * opens a blank document, shows the window and runs the lock's gate, closing the window when the
 * gate returns false.
 */
#include "app/ktr_app.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/main_frame.h"
#include "app/password_dialogs.h"
#include "app/prompts.h"
#include "platform/qt/qt_text.h"

namespace ktr {

std::filesystem::path PasswordFileFor(const QString& executableFolder,
                                      const QString& configFolder) {
  const QString folder = QFileInfo(executableFolder).isWritable() ? executableFolder : configFolder;
  return std::filesystem::path(PathFromQString(folder)) / kPasswordFileName;
}

std::filesystem::path DefaultPasswordFile() {
  return PasswordFileFor(QCoreApplication::applicationDirPath(),
                         QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

CKTRApp::CKTRApp() : CKTRApp(Options{}) {}

CKTRApp::CKTRApp(Options options)
    : lock_(options.passwordFile.empty() ? DefaultPasswordFile() : options.passwordFile) {
  if (!options.prompts) ownPrompts_ = std::make_unique<DialogPrompts>();
  prompts_ = options.prompts ? options.prompts : ownPrompts_.get();
  passwordPrompts_ = options.passwordPrompts;
  // The frame starts without password prompts because the default ones need the frame as their
  // parent; SetPasswordPrompts below completes it.
  mainFrame_ = std::make_unique<CMainFrame>(prompts_, &lock_, nullptr);
  if (!passwordPrompts_) {
    ownPasswordPrompts_ = std::make_unique<DialogPasswordPrompts>(mainFrame_.get());
    passwordPrompts_ = ownPasswordPrompts_.get();
  }
  mainFrame_->SetPasswordPrompts(passwordPrompts_);
}

CKTRApp::~CKTRApp() = default;

void CKTRApp::InitInstance(const QStringList&) {
  mainFrame_->setAcceptDrops(true);
  mainFrame_->OnFileNew();
  mainFrame_->showMaximized();
  // The password file is loaded only after the window is shown, so any gate dialog appears over
  // it.
  lock_.Load();
  if (!lock_.RunGate(*passwordPrompts_)) {
    // Closed through the window's own path once the event loop runs.
    QMetaObject::invokeMethod(mainFrame_.get(), &QWidget::close, Qt::QueuedConnection);
  }
}

}  // namespace ktr
