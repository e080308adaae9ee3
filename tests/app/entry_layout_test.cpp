// Every entry dialog fits a 1024 × 768 screen, and no input covers another or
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
#include "entry_test_support.h"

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
    // Room for the window frame and a panel on a 1024 × 768 screen.
    test::VerifyFitsAndReads(dialog, QSize(1000, 700), QStringLiteral("entry_%1").arg(command));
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
