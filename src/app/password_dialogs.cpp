/*
 * Builds the four password dialogs from one table of texts and returns what was typed as CP932
 * bytes. TextsOf picks the caption and labels for a form. MakePasswordDialog lays out one box, or
 * two boxes inside a frame for the registering forms. DialogPasswordPrompts::Ask runs the dialog
 * modally and finds the boxes again by the object names passwordBox1 and passwordBox2, so those
 * names must match in both places. Inform and Warn show message boxes under the application title.
 */
#include "app/password_dialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "app/enter_moves_on.h"
#include "app/prompts.h"
#include "platform/qt/qt_text.h"

namespace ktr {
namespace {

// A short caption: a narrow dialog's title bar cuts a long one, so what to do
// is said inside the dialog.
struct PasswordFormText {
  const char* caption;
  const char* instruction;  // nullptr where the frame says it
  const char* frame;        // nullptr for one box
  const char* boxLabel;
  const char* okText;
  const char* objectName;
};

// Enter and Current get an instruction line and one box. First and New get no instruction but a
// frame text, and with it two boxes.
constexpr PasswordFormText TextsOf(PasswordPrompts::Form form) {
  switch (form) {
    case PasswordPrompts::Form::Enter:
      return {"パスワード", "パスワードを入力して下さい", nullptr, "パスワード：",
              "OK",         "passwordEnterDialog"};
    case PasswordPrompts::Form::Current:
      return {"パスワードの解除",
              "現在のパスワードを入力して下さい",
              nullptr,
              "現在のパスワード：",
              "OK",
              "passwordCurrentDialog"};
    case PasswordPrompts::Form::First:
      return {"パスワード登録", nullptr, "二回入力して下さい",
              "パスワード：",   "登録",  "passwordFirstDialog"};
    case PasswordPrompts::Form::New:
      return {"新しいパスワード登録", nullptr, "二回入力して下さい",
              "新しいパスワード：",   "登録",  "passwordNewDialog"};
  }
  return {};
}

QLineEdit* PasswordBox(QWidget* parent, const QString& name) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setEchoMode(QLineEdit::Password);
  // Each character the validator allows is a single CP932 byte, so this character cap is also the
  // byte cap.
  box->setMaxLength(static_cast<int>(kPasswordLength));
  // Single-byte characters only: printable ASCII and half-width katakana.
  box->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[\\x20-\\x7E\\x{FF61}-\\x{FF9F}]*")), box));
  box->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(255, 255, 224); }"));
  box->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhNoPredictiveText | Qt::ImhLatinOnly);
  // MakeEnterMoveOn is applied to every box this function makes.
  MakeEnterMoveOn(box);
  return box;
}

std::string ToCp932(const QString& text) {
  // A failed conversion yields an empty string, so it reads the same as an empty box.
  auto bytes = QStringToCp932(text);
  return bytes ? *bytes : std::string();  // the validator lets only CP932 single bytes through
}

}  // namespace

std::unique_ptr<QDialog> MakePasswordDialog(PasswordPrompts::Form form, QWidget* parent) {
  const PasswordFormText info = TextsOf(form);
  auto owned = std::make_unique<QDialog>(parent);
  QDialog& dialog = *owned;
  dialog.setObjectName(info.objectName);
  dialog.setWindowTitle(QString::fromUtf8(info.caption));
  // Wide enough for the caption beside the title bar's buttons.
  dialog.setMinimumWidth(320);
  auto* layout = new QVBoxLayout(&dialog);
  if (info.instruction) {
    auto* instruction = new QLabel(QString::fromUtf8(info.instruction), &dialog);
    instruction->setObjectName(QStringLiteral("instruction"));
    layout->addWidget(instruction);
  }
  QLineEdit* first = PasswordBox(&dialog, QStringLiteral("passwordBox1"));
  QLineEdit* second = nullptr;
  // Both rows carry the same label, since the frame asks for the same password twice.
  if (info.frame) {
    second = PasswordBox(&dialog, QStringLiteral("passwordBox2"));
    auto* frame = new QGroupBox(QString::fromUtf8(info.frame), &dialog);
    auto* form2 = new QFormLayout(frame);
    form2->addRow(QString::fromUtf8(info.boxLabel), first);
    form2->addRow(QString::fromUtf8(info.boxLabel), second);
    layout->addWidget(frame);
    // The length note appears only on the two-box forms, where a password is being registered.
    layout->addWidget(new QLabel(QStringLiteral("注：パスワードの登録は半角７桁まで"), &dialog));
  } else {
    auto* form1 = new QFormLayout;
    form1->addRow(QString::fromUtf8(info.boxLabel), first);
    layout->addLayout(form1);
  }
  auto* buttons = new QDialogButtonBox(&dialog);
  QPushButton* ok =
      buttons->addButton(QString::fromUtf8(info.okText), QDialogButtonBox::AcceptRole);
  ok->setObjectName(QStringLiteral("okButton"));
  ok->setDefault(true);
  buttons->addButton(QStringLiteral("ｷｬﾝｾﾙ"), QDialogButtonBox::RejectRole)
      ->setObjectName(QStringLiteral("cancelButton"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  // The first box is given focus before the dialog is shown, so that is where typing starts when
  // it opens.
  first->setFocus();
  return owned;
}

// Cancel or closing the dialog gives nullopt. For one-box forms passwordBox2 does not exist, so
// the second string is empty.
std::optional<std::array<std::string, 2>> DialogPasswordPrompts::Ask(Form form) {
  const std::unique_ptr<QDialog> dialog = MakePasswordDialog(form, parent_);
  if (dialog->exec() != QDialog::Accepted) return std::nullopt;
  const auto* first = dialog->findChild<QLineEdit*>(QStringLiteral("passwordBox1"));
  const auto* second = dialog->findChild<QLineEdit*>(QStringLiteral("passwordBox2"));
  return std::array<std::string, 2>{ToCp932(first->text()),
                                    second ? ToCp932(second->text()) : std::string()};
}

// fromStdString reads the text as UTF-8; Warn does the same with a warning icon.
void DialogPasswordPrompts::Inform(const std::string& text) {
  QMessageBox::information(parent_, ApplicationTitle(), QString::fromStdString(text));
}

void DialogPasswordPrompts::Warn(const std::string& text) {
  QMessageBox::warning(parent_, ApplicationTitle(), QString::fromStdString(text));
}

}  // namespace ktr
