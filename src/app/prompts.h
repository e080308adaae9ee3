// The questions and messages the windows put to the user. The application
// uses modal dialogs; tests put in answers of their own, so nothing waits
// for a person.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace ktr {

class Prompts {
 public:
  enum class Icon { Information, Exclamation };
  enum class SaveAnswer { Save, Discard, Cancel };

  virtual ~Prompts() = default;
  virtual void Message(QWidget* parent, Icon icon, const QString& text) = 0;
  // A problem told in one sentence, with what only an expert needs kept
  // behind the message box's details (shown as a plain message when empty).
  virtual void Problem(QWidget* parent, const QString& text, const QString& details) = 0;
  // Asked before a modified document is closed.
  virtual SaveAnswer AskSaveChanges(QWidget* parent, const QString& documentName) = 0;
  // Empty when cancelled.
  virtual QString OpenFileName(QWidget* parent, const QString& caption) = 0;
  // Several documents chosen in one dialog; empty when cancelled. Unless a
  // prompt knows better, one document asked for the usual way.
  virtual QStringList OpenFileNames(QWidget* parent, const QString& caption);
  virtual QString SaveFileName(QWidget* parent, const QString& caption, const QString& suggestion,
                               const QString& filter) = 0;
};

// Message boxes and file dialogs.
class DialogPrompts : public Prompts {
 public:
  void Message(QWidget* parent, Icon icon, const QString& text) override;
  void Problem(QWidget* parent, const QString& text, const QString& details) override;
  SaveAnswer AskSaveChanges(QWidget* parent, const QString& documentName) override;
  QString OpenFileName(QWidget* parent, const QString& caption) override;
  QStringList OpenFileNames(QWidget* parent, const QString& caption) override;
  QString SaveFileName(QWidget* parent, const QString& caption, const QString& suggestion,
                       const QString& filter) override;
};

// The caption of every message box.
QString ApplicationTitle();

}  // namespace ktr
