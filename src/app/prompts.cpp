/*
 * Implements the Prompts questions with modal message boxes and file dialogs, each captioned with
 * ApplicationTitle. Each call blocks until the user answers, then turns the choice into a return
 * value: a SaveAnswer, a file name, or an empty name or list when cancelled.
 * Prompts::OpenFileNames is the fallback for prompts that can ask for only one file, and
 * DialogPrompts replaces it with a multi-select dialog.
 */
#include "app/prompts.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace ktr {

QString ApplicationTitle() { return QStringLiteral("経営事項審査"); }

void DialogPrompts::Message(QWidget* parent, Icon icon, const QString& text) {
  // Any icon other than Information is shown as a warning.
  if (icon == Icon::Information) {
    QMessageBox::information(parent, ApplicationTitle(), text);
  } else {
    QMessageBox::warning(parent, ApplicationTitle(), text);
  }
}

void DialogPrompts::Problem(QWidget* parent, const QString& text, const QString& details) {
  QMessageBox box(QMessageBox::Warning, ApplicationTitle(), text, QMessageBox::Ok, parent);
  // Without details, the box has no details section.
  if (!details.isEmpty()) box.setDetailedText(details);
  box.exec();
}

Prompts::SaveAnswer DialogPrompts::AskSaveChanges(QWidget* parent, const QString& documentName) {
  QMessageBox box(QMessageBox::Warning, ApplicationTitle(),
                  QStringLiteral("%1 への変更を保存しますか？").arg(documentName),
                  QMessageBox::NoButton, parent);
  // The buttons are added by role with their own captions, and the clicked button pointer, not
  // exec's result, tells which one was chosen.
  QPushButton* yes = box.addButton(QStringLiteral("はい(&Y)"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QStringLiteral("いいえ(&N)"), QMessageBox::NoRole);
  box.addButton(QStringLiteral("ｷｬﾝｾﾙ"), QMessageBox::RejectRole);
  box.setDefaultButton(yes);
  box.exec();
  if (box.clickedButton() == yes) return SaveAnswer::Save;
  if (box.clickedButton() == no) return SaveAnswer::Discard;
  // Anything other than Yes or No counts as Cancel, including a box closed without pressing a
  // button.
  return SaveAnswer::Cancel;
}

// Documents carry no particular extension, so the dialogs offer every file
// and add nothing to the name typed.
QString DialogPrompts::OpenFileName(QWidget* parent, const QString& caption) {
  return QFileDialog::getOpenFileName(parent, caption, QString(),
                                      QStringLiteral("全てのファイル (*)"));
}

QStringList Prompts::OpenFileNames(QWidget* parent, const QString& caption) {
  // An empty name from a cancelled dialog becomes an empty list, not a list holding one empty
  // string.
  const QString one = OpenFileName(parent, caption);
  return one.isEmpty() ? QStringList() : QStringList{one};
}

QStringList DialogPrompts::OpenFileNames(QWidget* parent, const QString& caption) {
  // The document filter is offered first, with all files as the second choice.
  return QFileDialog::getOpenFileNames(parent, caption, QString(),
                                       QStringLiteral("文書 (*.ktr);;全てのファイル (*)"));
}

QString DialogPrompts::SaveFileName(QWidget* parent, const QString& caption,
                                    const QString& suggestion, const QString& filter) {
  QFileDialog dialog(parent, caption, suggestion, filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // An empty default suffix leaves the typed name as it is, even when it has no extension.
  dialog.setDefaultSuffix(QString());
  // Both a cancel and an empty selection give an empty name.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

}  // namespace ktr
