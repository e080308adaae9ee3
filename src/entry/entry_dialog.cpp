#include "entry/entry_dialog.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include "data/number_text.h"
#include "entry/entry_edit.h"
#include "platform/qt/qt_text.h"

namespace ktr {
namespace {

QString OutOfRangeMessage(const EntryEdit* edit) {
  return QString::fromUtf8(
             "「%1」の値「%2」は扱える範囲を超えています。\n"
             "-2,147,483,648 から 2,147,483,647 までの数値を入力してください。")
      .arg(edit->caption(), edit->text().trimmed());
}

QString UnstorableMessage(const EntryEdit* edit, const Cp932Error& error) {
  return QString::fromUtf8("「%1」に保存できない文字があります。\n%2。\n別の文字に直してください。")
      .arg(edit->caption(), QString::fromStdString(error.Describe()));
}

bool IsEnter(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

}  // namespace

QString EntryMessageTitle() { return QString::fromUtf8("経営事項審査"); }

QFont EntryDialogFont(double pointSize) {
  QFont f;
  f.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")});
  f.setPointSizeF(pointSize);
  return f;
}

EntryDialog::EntryDialog(const QString& caption, EnterOnButtons enterOnButtons, QWidget* parent)
    : QDialog(parent), enterOnButtons_(enterOnButtons) {
  setWindowTitle(caption);
  setFont(EntryDialogFont(11));
  sink_ = [this](const QString& text) { QMessageBox::warning(this, EntryMessageTitle(), text); };
}

QBoxLayout* EntryDialog::makeButtonRow() {
  ok_ = new QPushButton(QString::fromUtf8("登録"), this);
  ok_->setObjectName(QStringLiteral("okButton"));
  ok_->setDefault(true);
  cancel_ = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
  cancel_->setObjectName(QStringLiteral("cancelButton"));
  connect(ok_, &QPushButton::clicked, this, &EntryDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &EntryDialog::reject);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(ok_);
  row->addWidget(cancel_);
  return row;
}

void EntryDialog::finishInputs() {
  installEventFilter(this);
  for (QWidget* w : findChildren<QWidget*>()) {
    if (w->focusPolicy() != Qt::NoFocus) w->installEventFilter(this);
  }
}

std::string EntryDialog::TextOf(const EntryEdit* edit) {
  auto text = edit->recordText();
  return text ? *text : std::string();
}

int WidthInChars(const QFont& font, double chars) {
  const int w = QFontMetrics(font).horizontalAdvance(QString::fromUtf8("建"));
  return static_cast<int>(w * chars) + 12;
}

void EntryDialog::SetWidthInChars(QWidget* box, double chars) {
  box->setFixedWidth(WidthInChars(box->font(), chars));
}

void EntryDialog::accept() {
  for (EntryEdit* edit : findChildren<EntryEdit*>()) {
    auto text = edit->recordText();
    if (!text) {
      refuse(edit, UnstorableMessage(edit, text.error()));
      return;
    }
    if (edit->isAmount() && LeadingIntOutOfRange(RemoveSpaces(*text))) {
      refuse(edit, OutOfRangeMessage(edit));
      return;
    }
  }
  storeEntry();
  QDialog::accept();
}

void EntryDialog::refuse(EntryEdit* edit, const QString& message) {
  edit->setFocus(Qt::OtherFocusReason);
  sink_(message);
}

bool EntryDialog::regroup(EntryEdit* edit) {
  auto text = edit->recordText();
  if (!text) {
    refuse(edit, UnstorableMessage(edit, text.error()));
    return false;
  }
  if (LeadingIntOutOfRange(RemoveSpaces(*text))) {
    refuse(edit, OutOfRangeMessage(edit));
    return false;
  }
  CProStr number;
  number.FormatInt(number.ToInt(*text));
  edit->setText(Cp932ToQString(number.text));
  return true;
}

void EntryDialog::moveFocus(bool next) { focusNextPrevChild(next); }

bool EntryDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) return false;
  if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) {
    moveFocus(key->key() == Qt::Key_Down);
    return true;
  }
  if (!IsEnter(key)) return false;

  auto* widget = qobject_cast<QWidget*>(watched);
  if (enterConfirms_.contains(widget)) {
    ok_->click();
    return true;
  }
  if (auto* edit = qobject_cast<EntryEdit*>(watched)) {
    if (edit->isAmount() && !regroup(edit)) return true;
    moveFocus(true);
    return true;
  }
  if (qobject_cast<QPushButton*>(watched) && enterOnButtons_ == EnterOnButtons::Press) {
    return false;  // the button presses itself
  }
  if (watched == this && enterOnButtons_ == EnterOnButtons::Press) return false;
  moveFocus(true);
  return true;
}

}  // namespace ktr
