// Helpers shared by the entry dialog tests: open a command's dialog on a record
// without a modal loop, find inputs by name, and collect refusal messages.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "entry/entry_command.h"
#include "entry/entry_dialog.h"

namespace ktr::test {

// Shows the command's dialog (active, so focus and keys behave as for the user), hands
// it to `drive`, and returns whether the transaction wrote to `record`. The dialog's
// result is whatever `drive` left it with: accepted by 登録, or else rejected.
inline bool Drive(int command, CInputData& record, QStringList* messages,
                  const std::function<void(EntryDialog&)>& drive) {
  return RunEntryCommand(command, record, nullptr, [&](EntryDialog& dialog) {
    dialog.setMessageSink([messages](const QString& text) {
      if (messages) messages->append(text);
    });
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    if (!QTest::qWaitForWindowActive(&dialog)) qWarning("dialog did not become active");
    drive(dialog);
    return dialog.result() == QDialog::Accepted && !dialog.isVisible() ? int(QDialog::Accepted)
                                                                       : int(QDialog::Rejected);
  });
}

template <class W = QLineEdit>
W* Input(QWidget& dialog, const QString& name) {
  W* w = dialog.findChild<W*>(name);
  if (!w) qWarning("no input %s", qPrintable(name));
  return w;
}

inline QString FocusName() {
  QWidget* w = QApplication::focusWidget();
  return w ? w->objectName() : QString();
}

// Puts the focus on a box and types into it as the user would.
inline void Type(QLineEdit* edit, const QString& keys) {
  edit->setFocus(Qt::TabFocusReason);
  edit->selectAll();
  if (keys.isEmpty()) {
    QTest::keyClick(edit, Qt::Key_Delete);
  } else {
    QTest::keyClicks(edit, keys);
  }
}

}  // namespace ktr::test
