// Every entry dialog fits a 1366 × 768 screen, and no input covers another or
// is cut off. With KTR_DIALOG_PNG_DIR set, each dialog is also written there as
// a PNG for looking at.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "data/entry_transfer.h"
#include "entry/entry_command.h"
#include "entry/entry_dialog.h"
#include "entry/entry_edit.h"

using namespace ktr;

class EntryLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void fitsAndReads_data();
  void fitsAndReads();
  void inputsNamedAndStyled_data() { fitsAndReads_data(); }
  void inputsNamedAndStyled();
};

void EntryLayoutTest::fitsAndReads_data() {
  QTest::addColumn<int>("command");
  QTest::newRow("company") << int(kCompanyEntryCommand);
  QTest::newRow("finance") << int(kFinanceEntryCommand);
  QTest::newRow("social") << int(kSocialEntryCommand);
  for (const WorkTypeDialog& d : kWorkTypeDialogs) {
    QTest::newRow(qPrintable(QStringLiteral("item%1").arg(d.number, 2, 10, QLatin1Char('0'))))
        << int(d.commandId);
  }
}

void EntryLayoutTest::fitsAndReads() {
  QFETCH(int, command);
  CInputData record;
  // Long contents, so a box too narrow for its amount would show.
  record.companyName = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  record.currentAssets = "-2,147,483,648";
  for (int k = 0; k < kWorkTypeCount; ++k) record.completedWorkBase[k] = " 2,147,483,647";

  RunEntryCommand(command, record, nullptr, [&](EntryDialog& dialog) {
    dialog.show();
    [&] {
      // Room for the window frame and a panel on a 1366 × 768 screen.
      QVERIFY2(dialog.width() <= 1340 && dialog.height() <= 700,
               qPrintable(QStringLiteral("%1 x %2").arg(dialog.width()).arg(dialog.height())));
      const QRect inside = dialog.rect();
      QList<QWidget*> parts;
      for (QWidget* w : dialog.findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QLabel*>(w) ||
            qobject_cast<QAbstractButton*>(w)) {
          parts.append(w);
        }
      }
      for (QWidget* w : parts) {
        const QRect r(w->mapTo(&dialog, QPoint(0, 0)), w->size());
        QVERIFY2(inside.contains(r), qPrintable(w->objectName()));
        if (auto* label = qobject_cast<QLabel*>(w)) {
          QVERIFY2(label->sizeHint().width() <= label->width() + 1, qPrintable(label->text()));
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
    }();
    const QByteArray dir = qgetenv("KTR_DIALOG_PNG_DIR");
    if (!dir.isEmpty()) {
      dialog.grab().save(QString::fromLocal8Bit(dir) +
                         QStringLiteral("/entry_%1.png").arg(command));
    }
    return int(QDialog::Rejected);
  });
}

// Tests and the user find every input by name; edit boxes are light yellow and
// numbers sit at the right.
void EntryLayoutTest::inputsNamedAndStyled() {
  QFETCH(int, command);
  CInputData record;
  RunEntryCommand(command, record, nullptr, [&](EntryDialog& dialog) {
    [&] {
      QSet<QString> names;
      for (QWidget* w : dialog.findChildren<QWidget*>()) {
        if (w->focusPolicy() == Qt::NoFocus) continue;
        QVERIFY2(!w->objectName().isEmpty(), w->metaObject()->className());
        QVERIFY2(!names.contains(w->objectName()), qPrintable(w->objectName()));
        names.insert(w->objectName());
        if (auto* edit = qobject_cast<EntryEdit*>(w)) {
          QCOMPARE(edit->palette().color(QPalette::Base), QColor(255, 255, 224));
          const bool right = edit->alignment() & Qt::AlignRight;
          const bool shouldBe = edit->isAmount() || edit->objectName().startsWith("permit");
          QVERIFY2(right == shouldBe, qPrintable(edit->objectName()));
        }
      }
    }();
    return int(QDialog::Rejected);
  });
}

QTEST_MAIN(EntryLayoutTest)
#include "entry_layout_test.moc"
