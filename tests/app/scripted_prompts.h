// Answers for the questions the windows ask, given in advance by a test,
// and a record of the messages shown.
#pragma once

#include <QList>
#include <QStandardPaths>
#include <QStringList>
#include <deque>
#include <memory>
#include <vector>

#include "app/child_frame.h"
#include "app/ktr_app.h"
#include "app/ktr_doc.h"
#include "app/main_frame.h"
#include "app/password_lock.h"
#include "app/prompts.h"

namespace ktr::test {

class ScriptedPrompts : public Prompts {
 public:
  QStringList messages;
  QList<Icon> icons;
  QStringList details;          // of each message, "" for a plain one
  QStringList openNames;        // answers of the open dialog, "" for cancel
  QStringList saveNames;        // answers of the save dialog, "" for cancel
  QStringList saveSuggestions;  // what each save dialog proposed
  QList<SaveAnswer> saveAnswers;
  int saveQuestions = 0;

  void Message(QWidget*, Icon icon, const QString& text) override {
    messages.append(text);
    icons.append(icon);
    details.append(QString());
  }
  void Problem(QWidget*, const QString& text, const QString& detailText) override {
    messages.append(text);
    icons.append(Icon::Exclamation);
    details.append(detailText);
  }
  SaveAnswer AskSaveChanges(QWidget*, const QString&) override {
    ++saveQuestions;
    return saveAnswers.isEmpty() ? SaveAnswer::Cancel : saveAnswers.takeFirst();
  }
  QString OpenFileName(QWidget*, const QString&) override {
    return openNames.isEmpty() ? QString() : openNames.takeFirst();
  }
  QString SaveFileName(QWidget*, const QString&, const QString& suggestion,
                       const QString&) override {
    saveSuggestions.append(suggestion);
    return saveNames.isEmpty() ? QString() : saveNames.takeFirst();
  }
};

class ScriptedPasswordPrompts : public PasswordPrompts {
 public:
  // One answer per dialog shown; nothing stands for ｷｬﾝｾﾙ. Runs out as ｷｬﾝｾﾙ.
  std::deque<std::optional<std::array<std::string, 2>>> answers;
  std::vector<Form> asked;
  std::vector<std::string> informs;
  std::vector<std::string> warns;

  void Enter(const std::string& first, const std::string& second = {}) {
    answers.push_back(std::array<std::string, 2>{first, second});
  }
  void Cancel() { answers.push_back(std::nullopt); }

  std::optional<std::array<std::string, 2>> Ask(Form form) override {
    asked.push_back(form);
    if (answers.empty()) return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void Inform(const std::string& text) override { informs.push_back(text); }
  void Warn(const std::string& text) override { warns.push_back(text); }
};

// Settings (the recent-file list) go to a test location, never the user's.
inline void UseTestSettings() {
  QStandardPaths::setTestModeEnabled(true);
  QCoreApplication::setOrganizationName(QStringLiteral("ktr-tests"));
  QCoreApplication::setApplicationName(QStringLiteral("KTR"));
}

// The application as a test drives it: scripted prompts, a password file in
// the test's folder, started as at launch. Documents are left unmodified on
// the way out so closing asks nothing.
class AppUnderTest {
 public:
  explicit AppUnderTest(const QString& passwordFile)
      : app_(std::make_unique<CKTRApp>(
            CKTRApp::Options{&prompts, &passwords, passwordFile.toStdString()})) {
    app_->InitInstance({});
  }
  ~AppUnderTest() {
    for (CChildFrame* c : frame()->Children()) c->document().SetModified(false);
  }

  CMainFrame* frame() { return app_->mainFrame(); }

  ScriptedPrompts prompts;
  ScriptedPasswordPrompts passwords;

 private:
  std::unique_ptr<CKTRApp> app_;
};

}  // namespace ktr::test
