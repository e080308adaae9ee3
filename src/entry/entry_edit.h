// The edit box every entry dialog is built from: light yellow, a character
// filter of its own, the input method off for numbers and on for names, and
// the record's CP932 bytes in and out.
#pragma once

#include <QLineEdit>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/cp932.h"

namespace ktr {

// Which typed characters a box lets through. Pasted text is not filtered:
// the number parse reads only the leading number anyway.
enum class EntryChars {
  Any,           // names, readings, dates
  Digits,        // amounts and counts of most dialogs, permit numbers
  DigitsMinus,   // the financial amounts, which may be negative
  DigitsHyphen,  // telephone numbers
  DigitsPoint,   // the social items (a decimal point may be typed; Enter keeps the integer)
  Date,          // 2026/07/01, 2026-7-1, R8.7.1: digits, "/", "-", "." and the era letters
};

bool EntryCharAllowed(EntryChars chars, QChar c);

class EntryEdit : public QLineEdit {
  Q_OBJECT

 public:
  // caption names the box in messages; an amount box is regrouped on Enter and
  // range-checked on 登録.
  EntryEdit(const QString& objectName, const QString& caption, EntryChars chars, bool amount,
            QWidget* parent = nullptr);

  const QString& caption() const { return caption_; }
  void setCaption(const QString& caption) { caption_ = caption; }
  EntryChars chars() const { return chars_; }
  bool isAmount() const { return amount_; }
  bool isDate() const { return chars_ == EntryChars::Date; }

  // The values the box takes; others are refused on Enter and on 登録.
  struct Bounds {
    std::int32_t minimum;
    std::int32_t maximum;
  };
  void setBounds(Bounds bounds) { bounds_ = bounds; }
  const std::optional<Bounds>& bounds() const { return bounds_; }

  // Shows record text. Bytes that are not CP932 show as U+FFFD but are handed
  // back unchanged as long as the user leaves the box's text alone.
  void setRecordText(const std::string& cp932);
  Expected<std::string, Cp932Error> recordText() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString caption_;
  EntryChars chars_;
  bool amount_;
  std::optional<Bounds> bounds_;
  std::string shownBytes_;
  QString shownText_;
};

}  // namespace ktr
