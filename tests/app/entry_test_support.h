// Helpers shared by the entry dialog tests: open a command's dialog on a record
// without a modal loop, find inputs by name, and collect refusal messages.
#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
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

// The dialog, shown, fits within `limit`; no label, box or button lies outside it,
// is cut off or covers another; every box shows its whole text. Rows in a scroll
// area are reached by scrolling: there the area itself must lie inside. With
// KTR_DIALOG_PNG_DIR set, the dialog is also written there as name.png for
// looking at.
inline void VerifyFitsAndReads(QDialog& dialog, QSize limit, const QString& name) {
  dialog.show();
  QVERIFY2(dialog.width() <= limit.width() && dialog.height() <= limit.height(),
           qPrintable(QStringLiteral("%1 x %2").arg(dialog.width()).arg(dialog.height())));
  const QRect inside = dialog.rect();
  QList<QWidget*> parts;
  const auto scrolled = [](QWidget* w) {
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
      if (qobject_cast<QAbstractScrollArea*>(p)) return true;
    }
    return false;
  };
  for (QWidget* w : dialog.findChildren<QWidget*>()) {
    if (!w->isVisible() || scrolled(w)) continue;
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QLabel*>(w) ||
        qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractScrollArea*>(w)) {
      parts.append(w);
    }
  }
  for (QWidget* w : parts) {
    const QRect r(w->mapTo(&dialog, QPoint(0, 0)), w->size());
    QVERIFY2(inside.contains(r), qPrintable(w->objectName()));
    if (auto* label = qobject_cast<QLabel*>(w); label && !label->wordWrap()) {
      QVERIFY2(label->sizeHint().width() <= label->width() + 1, qPrintable(label->text()));
    }
    if (auto* label = qobject_cast<QLabel*>(w); label && label->wordWrap()) {
      QVERIFY2(label->heightForWidth(label->width()) <= label->height() + 1,
               qPrintable(label->text()));
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      const int need = edit->fontMetrics().horizontalAdvance(edit->text()) + 8;
      QVERIFY2(need <= edit->width(), qPrintable(edit->objectName()));
    }
    for (QWidget* other : parts) {
      if (other == w || other->parentWidget() != w->parentWidget()) continue;
      const QRect o(other->mapTo(&dialog, QPoint(0, 0)), other->size());
      QVERIFY2(!r.intersects(o), qPrintable(w->objectName() + " / " + other->objectName()));
    }
  }
  const QByteArray dir = qgetenv("KTR_DIALOG_PNG_DIR");
  if (!dir.isEmpty()) dialog.grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
}

}  // namespace ktr::test
