/*
 * Shared behaviour of the entry dialogs: the refusal messages, the font, the 登録/ｷｬﾝｾﾙ row, and a
 * keyboard filter placed on every input. accept runs checkBox on each EntryEdit child, then the
 * subclass's checkEntry, and only then storeEntry and QDialog::accept. Any refusal focuses the
 * offending widget and passes the text to the message sink. The event filter makes Enter regroup
 * amount boxes and rewrite date boxes before moving on, makes Down and Up move between inputs, and
 * makes Enter on marked widgets click 登録.
 */
#include "entry/entry_dialog.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <limits>

#include "data/date_text.h"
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

// With no upper bound, the range reads "N 以上"; for example, kNotNegative gives "0 以上". Otherwise
// both ends are given.
QString OutOfBoundsMessage(const EntryEdit* edit, EntryEdit::Bounds bounds) {
  const QString range =
      bounds.maximum == std::numeric_limits<std::int32_t>::max()
          ? QString::fromUtf8("%1 以上").arg(bounds.minimum)
          : QString::fromUtf8("%1 から %2 まで").arg(bounds.minimum).arg(bounds.maximum);
  return QString::fromUtf8(
             "「%1」の値「%2」は入力できる範囲を外れています。\n%3の数値を入力してください。")
      .arg(edit->caption(), edit->text().trimmed(), range);
}

QString DateMessage(const EntryEdit* edit, DateTextError error) {
  const QString typed = edit->text().trimmed();
  // Separates a date that can be read but does not exist from text that cannot be read as a date.
  if (error == DateTextError::Impossible) {
    return QString::fromUtf8(
               "「%1」の「%2」という日付はありません。\n正しい日付を入力してください。")
        .arg(edit->caption(), typed);
  }
  return QString::fromUtf8(
             "「%1」の「%2」は日付として読めません。\n"
             "2026/07/01 のように年/月/日で入力してください（R8/7/1 のような和暦も使えます）。")
      .arg(edit->caption(), typed);
}

Expected<std::int32_t, DateTextError> ParseDateBox(const EntryEdit* edit) {
  return ParseDateText(edit->text().toStdString());
}

bool IsEnter(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

}  // namespace

QString EntryMessageTitle() { return QString::fromUtf8("経営事項審査"); }

QFont EntryDialogFont(double pointSize) {
  QFont f;
  // The second family is a fallback when the first is not installed.
  f.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")});
  f.setPointSizeF(pointSize);
  return f;
}

EntryDialog::EntryDialog(const QString& caption, EnterOnButtons enterOnButtons, QWidget* parent)
    : QDialog(parent), enterOnButtons_(enterOnButtons) {
  setWindowTitle(caption);
  setFont(EntryDialogFont(11));
  // The default sink is a warning box over this dialog; setMessageSink replaces it.
  sink_ = [this](const QString& text) { QMessageBox::warning(this, EntryMessageTitle(), text); };
}

QBoxLayout* EntryDialog::makeButtonRow() {
  ok_ = new QPushButton(QString::fromUtf8("登録"), this);
  ok_->setObjectName(QStringLiteral("okButton"));
  // As the default button, 登録 is what Enter presses when the dialog itself handles the key.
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
  // The dialog is filtered too, so Enter with no filtered input focused still reaches eventFilter
  // as watched == this.
  installEventFilter(this);
  // A combo box's list is a window of its own and keeps its keys.
  for (QWidget* w : findChildren<QWidget*>()) {
    // Only widgets that exist at this call are filtered; boxes created later must install the
    // filter themselves.
    if (w->focusPolicy() != Qt::NoFocus && w->window() == this) w->installEventFilter(this);
  }
}

std::string EntryDialog::TextOf(const EntryEdit* edit) {
  auto text = edit->recordText();
  // Text CP932 cannot hold reads as empty here, so call this only for boxes that passed checkBox.
  return text ? *text : std::string();
}

std::int32_t EntryDialog::ValueOf(const EntryEdit* edit) { return ParseIntText(TextOf(edit)); }

std::int32_t EntryDialog::DateOf(const EntryEdit* edit) {
  const auto date = ParseDateBox(edit);
  return date ? *date : 0;
}

int WidthInChars(const QFont& font, double chars) {
  // Measures one full-width kanji and adds 12 pixels for the frame. For example, a 14-pixel
  // advance and 8 chars give 124 pixels.
  const int w = QFontMetrics(font).horizontalAdvance(QString::fromUtf8("建"));
  return static_cast<int>(w * chars) + 12;
}

void EntryDialog::SetWidthInChars(QWidget* box, double chars) {
  box->setFixedWidth(WidthInChars(box->font(), chars));
}

std::optional<QString> EntryDialog::checkBox(const EntryEdit* edit) const {
  auto text = edit->recordText();
  // Storability is checked first for every box, because every later step reads these bytes.
  if (!text) return UnstorableMessage(edit, text.error());
  // A date box is judged only as a date; its amount flag and bounds are not consulted.
  if (edit->isDate()) {
    const auto date = ParseDateBox(edit);
    if (!date) return DateMessage(edit, date.error());
    return std::nullopt;
  }
  if (!edit->isAmount()) return std::nullopt;
  // Overflow is tested before the bounds, so ParseIntText below never sees a number past 32 bits.
  // Spaces are removed first, so an overflow split by spaces is still caught.
  if (LeadingIntOutOfRange(RemoveSpaces(*text))) return OutOfRangeMessage(edit);
  if (const auto& bounds = edit->bounds()) {
    const std::int32_t value = ParseIntText(*text);
    if (value < bounds->minimum || value > bounds->maximum) {
      return OutOfBoundsMessage(edit, *bounds);
    }
  }
  return std::nullopt;
}

void EntryDialog::accept() {
  // Boxes are checked in findChildren order, and the first refusal stops 登録.
  for (EntryEdit* edit : findChildren<EntryEdit*>()) {
    if (auto message = checkBox(edit)) {
      refuse(edit, *message);
      return;
    }
  }
  if (auto refusal = checkEntry()) {
    refuse(refusal->where, refusal->message);
    return;
  }
  // storeEntry runs only once every box and the whole entry have passed.
  storeEntry();
  QDialog::accept();
}

void EntryDialog::refuse(QWidget* where, const QString& message) {
  where->setFocus(Qt::OtherFocusReason);
  sink_(message);
}

bool EntryDialog::regroup(EntryEdit* edit) {
  if (auto message = checkBox(edit)) {
    refuse(edit, *message);
    return false;
  }
  CProStr number;
  // Parses the box's number and writes it back in the format CProStr produces, which is the
  // grouping the box then shows.
  number.FormatInt(number.ToInt(TextOf(edit)));
  edit->setText(Cp932ToQString(number.text));
  return true;
}

// Enter in a date box writes the date the way the boxes show dates.
bool EntryDialog::tidyDate(EntryEdit* edit) {
  if (auto message = checkBox(edit)) {
    refuse(edit, *message);
    return false;
  }
  // Rewrites the typed date through the YYYYMMDD value in the shared date format.
  edit->setText(QString::fromStdString(FormatDateText(DateOf(edit))));
  return true;
}

void EntryDialog::moveFocus(bool next) {
  // Enter and the arrows move on as Tab does, so the focus frame shows as after Tab.
  setAttribute(Qt::WA_KeyboardFocusChange);
  focusNextPrevChild(next);
}

bool EntryDialog::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses are handled here; every other event goes to QDialog.
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  // Keys held with Alt or Ctrl keep their usual meaning.
  if (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) return false;
  // Down and Up move between the inputs, but choose within a combo box.
  if ((key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) &&
      !qobject_cast<QComboBox*>(watched)) {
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
    // A refused box has already taken the focus back through refuse, so Enter is consumed without
    // moving on.
    if (edit->isAmount() && !regroup(edit)) return true;
    if (edit->isDate() && !tidyDate(edit)) return true;
    moveFocus(true);
    return true;
  }
  // In Press mode, a focused button and the dialog itself handle Enter their own way. In MoveOn
  // mode, Enter anywhere moves to the next input.
  if (qobject_cast<QPushButton*>(watched) && enterOnButtons_ == EnterOnButtons::Press) {
    return false;  // the button presses itself
  }
  if (watched == this && enterOnButtons_ == EnterOnButtons::Press) return false;
  moveFocus(true);
  return true;
}

}  // namespace ktr
