// What every entry dialog shares: the Japanese dialog font, 登録 and ｷｬﾝｾﾙ, the
// keyboard (Enter regroups an amount and moves on, Down/Up move on and back),
// and the refusals on 登録 that keep the record clean.
#pragma once

#include <QDialog>
#include <QSet>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class QBoxLayout;
class QPushButton;

namespace ktr {

class EntryEdit;

// Title of the message boxes the dialogs show.
QString EntryMessageTitle();

// The font of the entry dialogs (a proportional Japanese gothic).
QFont EntryDialogFont(double pointSize);

// Width in pixels of a box with room for about `chars` full-width characters.
int WidthInChars(const QFont& font, double chars);

class EntryDialog : public QDialog {
  Q_OBJECT

 public:
  // Receives the text of every refusal; the default shows a warning box.
  using MessageSink = std::function<void(const QString&)>;
  void setMessageSink(MessageSink sink) { sink_ = std::move(sink); }

  QPushButton* okButton() const { return ok_; }
  QPushButton* cancelButton() const { return cancel_; }

  // 登録: refuses a text CP932 cannot hold, an amount beyond 32 bits or its box's
  // bounds, a date that is none, or what checkEntry finds (naming the box and
  // leaving the focus on it); otherwise the dialog keeps its entry and closes.
  void accept() override;

 protected:
  // What Enter does on a push button: press it, or move on like everywhere else.
  enum class EnterOnButtons { Press, MoveOn };

  EntryDialog(const QString& caption, EnterOnButtons enterOnButtons, QWidget* parent);

  // The 登録/ｷｬﾝｾﾙ row, right-aligned.
  QBoxLayout* makeButtonRow();
  // Call once every input exists: puts the shared keyboard on each of them.
  void finishInputs();
  // Enter on this widget presses 登録 instead of moving on.
  void setEnterConfirms(QWidget* w) { enterConfirms_.insert(w); }

  // A dialog's own test of the entry as a whole, run on 登録 once every box
  // passed its own: where to put the focus and what to say.
  struct Refusal {
    QWidget* where;
    QString message;
  };
  virtual std::optional<Refusal> checkEntry() const { return std::nullopt; }

  // Called on 登録 after every box passed; texts are read with TextOf.
  virtual void storeEntry() = 0;
  static std::string TextOf(const EntryEdit* edit);
  // The number a box holds, read as the scores read it.
  static std::int32_t ValueOf(const EntryEdit* edit);
  // The date of a date box (YYYYMMDD, 0 when empty); only for boxes that passed.
  static std::int32_t DateOf(const EntryEdit* edit);
  // Gives a box room for about `chars` full-width characters of the dialog font.
  static void SetWidthInChars(QWidget* box, double chars);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The refusal a box's own text earns, if any.
  std::optional<QString> checkBox(const EntryEdit* edit) const;
  bool regroup(EntryEdit* edit);
  bool tidyDate(EntryEdit* edit);
  void refuse(QWidget* where, const QString& message);
  void moveFocus(bool next);

  EnterOnButtons enterOnButtons_;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QSet<QWidget*> enterConfirms_;
  MessageSink sink_;
};

}  // namespace ktr
