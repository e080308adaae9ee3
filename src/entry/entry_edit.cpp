/*
 * A line edit for entry dialogs. It drops typed characters its EntryChars kind does not allow and
 * turns off the input method for numeric kinds. It also remembers the CP932 bytes it was given, so
 * text the user leaves unchanged goes back byte for byte, and only edited text is re-encoded.
 */
#include "entry/entry_edit.h"

#include <QKeyEvent>
#include <QPalette>

#include "platform/qt/qt_text.h"

namespace ktr {

bool EntryCharAllowed(EntryChars chars, QChar c) {
  const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
  switch (chars) {
    case EntryChars::Any:
      return true;
    case EntryChars::Digits:
      return digit;
    case EntryChars::DigitsMinus:
    case EntryChars::DigitsHyphen:
      // Both kinds take the same characters; they differ only in the input method hint set below.
      return digit || c == QLatin1Char('-');
    case EntryChars::DigitsPoint:
      return digit || c == QLatin1Char('.');
    case EntryChars::Date:
      // Besides digits and separators, a date takes the era letters in either case.
      return digit || QStringLiteral("/-.RrHh").contains(c);
  }
  return false;
}

EntryEdit::EntryEdit(const QString& objectName, const QString& caption, EntryChars chars,
                     bool amount, QWidget* parent)
    : QLineEdit(parent), caption_(caption), chars_(chars), amount_(amount) {
  setObjectName(objectName);
  QPalette p = palette();
  // A light yellow base marks every entry box.
  p.setColor(QPalette::Base, QColor(255, 255, 224));
  setPalette(p);
  // Amount boxes are right-aligned.
  if (amount) setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // A number box takes plain keys only: a Japanese input method left on would
  // turn the digits into full-width ones the filter drops.
  const bool numeric = chars != EntryChars::Any;
  setAttribute(Qt::WA_InputMethodEnabled, !numeric);
  switch (chars) {
    case EntryChars::Any:
      setInputMethodHints(Qt::ImhNone);
      break;
    case EntryChars::Digits:
      setInputMethodHints(Qt::ImhDigitsOnly);
      break;
    case EntryChars::DigitsMinus:
    case EntryChars::DigitsPoint:
      setInputMethodHints(Qt::ImhFormattedNumbersOnly);
      break;
    case EntryChars::DigitsHyphen:
      setInputMethodHints(Qt::ImhDialableCharactersOnly);
      break;
    case EntryChars::Date:
      setInputMethodHints(Qt::ImhDate | Qt::ImhPreferNumbers);
      break;
  }
}

void EntryEdit::setRecordText(const std::string& cp932) {
  // Both the bytes and their decoded text are kept; recordText compares against the decoded text.
  shownBytes_ = cp932;
  shownText_ = Cp932ToQString(cp932);
  setText(shownText_);
}

Expected<std::string, Cp932Error> EntryEdit::recordText() const {
  const QString now = text();
  // Unchanged text returns the original bytes, so bytes that do not decode survive. Once edited,
  // the text is re-encoded, and that encoding can fail with a Cp932Error.
  if (now == shownText_) return shownBytes_;
  return QStringToCp932(now);
}

void EntryEdit::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  bool printable = false;
  bool allowed = true;
  // A key event can carry several characters, and a single printable one the kind refuses drops
  // the whole key press.
  for (QChar c : typed) {
    if (!c.isPrint()) continue;  // Backspace, Ctrl+C and friends keep their meaning
    printable = true;
    allowed = allowed && EntryCharAllowed(chars_, c);
  }
  if (printable && !allowed) {
    // Accepting the event swallows it, so nothing is inserted.
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace ktr
