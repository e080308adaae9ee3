// CKTRApp: the start-up of the application. The order is fixed: the main
// window, a new document (a file named on the command line is not opened),
// the window shown maximised, then the password gate.
#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>
#include <memory>

#include "app/password_lock.h"

namespace ktr {

class CMainFrame;
class Prompts;

class CKTRApp {
 public:
  struct Options {
    Prompts* prompts = nullptr;                  // nullptr: the dialogs
    PasswordPrompts* passwordPrompts = nullptr;  // nullptr: the dialogs
    std::filesystem::path passwordFile;          // empty: DefaultPasswordFile()
  };

  CKTRApp();
  explicit CKTRApp(Options options);
  ~CKTRApp();

  // Runs the start-up sequence. The arguments are accepted and not acted on.
  void InitInstance(const QStringList& arguments);

  CMainFrame* mainFrame() const { return mainFrame_.get(); }
  PasswordLock& lock() { return lock_; }

 private:
  std::unique_ptr<Prompts> ownPrompts_;
  std::unique_ptr<PasswordPrompts> ownPasswordPrompts_;
  Prompts* prompts_;
  PasswordPrompts* passwordPrompts_;
  PasswordLock lock_;
  std::unique_ptr<CMainFrame> mainFrame_;
};

// "fktrno" beside the executable when its folder is writable, as a copy
// unpacked anywhere has always kept it; otherwise (installed under /usr)
// in configFolder, the user's configuration folder of the application.
std::filesystem::path PasswordFileFor(const QString& executableFolder, const QString& configFolder);

// PasswordFileFor the running executable and QStandardPaths' configuration
// folder of the application.
std::filesystem::path DefaultPasswordFile();

}  // namespace ktr
