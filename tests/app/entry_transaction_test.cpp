// The entry transaction for all 32 data-entry commands: ｷｬﾝｾﾙ leaves the record
// alone, 登録 writes what the dialog shows and sets the registered flags.
#include <QRadioButton>

#include "data/entry_transfer.h"
#include "entry_test_support.h"
#include "platform/cp932.h"

using namespace ktr;
using namespace ktr::test;

namespace {

// A record with something in every slot and every flag set, so a stray write shows.
CInputData FilledRecord() {
  CInputData r;
  r.companyName = Sjis("山田建設");
  r.capital = "50,000";
  r.sales = " 1,000";
  r.researchCost = "7";
  r.nameEntered = r.socialEntered = r.financeEntered = 1;
  for (int k = 0; k < kWorkTypeCount; ++k) {
    r.workTypeEntered[k] = 1;
    r.completedWorkBase[k] = std::to_string(100 + k);
    r.staffGrade2[k] = std::to_string(k);
  }
  return r;
}

void AddCommandRows() {
  QTest::addColumn<int>("command");
  QTest::newRow("company") << int(kCompanyEntryCommand);
  QTest::newRow("finance") << int(kFinanceEntryCommand);
  QTest::newRow("social") << int(kSocialEntryCommand);
  for (const WorkTypeDialog& d : kWorkTypeDialogs) {
    QTest::newRow(qPrintable(QString::fromUtf8(d.caption.data(), int(d.caption.size()))))
        << int(d.commandId);
  }
}

}  // namespace

class EntryTransactionTest : public QObject {
  Q_OBJECT

 private slots:
  void cancelChangesNothing_data() { AddCommandRows(); }
  void cancelChangesNothing();
  void confirmWritesWhatIsShown_data() { AddCommandRows(); }
  void confirmWritesWhatIsShown();
  void unknownCommandChangesNothing();
  void workTypeCleared();
  void twoTypeDialogShowsBothSlots();
  void choicesGoBack();
};

// Typing, choosing and then ｷｬﾝｾﾙ (or Esc) leaves record and flags untouched.
void EntryTransactionTest::cancelChangesNothing() {
  QFETCH(int, command);
  for (bool escape : {false, true}) {
    CInputData record = FilledRecord();
    record.workTypeEntered.fill(0);
    record.nameEntered = record.socialEntered = record.financeEntered = 0;
    const CInputData before = record;
    const bool confirmed = Drive(command, record, nullptr, [&](EntryDialog& dialog) {
      for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
        Type(edit, "123");
        QTest::keyClick(edit, Qt::Key_Return);
      }
      for (QRadioButton* radio : dialog.findChildren<QRadioButton*>()) radio->click();
      if (escape) {
        QTest::keyClick(dialog.findChildren<QLineEdit*>().first(), Qt::Key_Escape);
      } else {
        QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
      }
      QVERIFY(!dialog.isVisible());
    });
    QVERIFY(!confirmed);
    QCOMPARE(record, before);
  }
}

// 登録 after one amount was typed and regrouped: that box's text lands in its field
// exactly as shown, the entry's flag is set, and nothing outside the entry changes.
void EntryTransactionTest::confirmWritesWhatIsShown() {
  QFETCH(int, command);
  CInputData record = FilledRecord();
  record.workTypeEntered.fill(0);
  record.nameEntered = record.socialEntered = record.financeEntered = 0;
  CInputData expected = record;

  const WorkTypeDialog* design = FindWorkTypeDialog(command);
  QString box = "completedWorkPrior1";
  std::string* field = design ? &expected.completedWorkPrior1[design->slot] : nullptr;
  if (command == kCompanyEntryCommand) {
    box = "capital";
    field = &expected.capital;
    expected.nameEntered = 1;
  } else if (command == kFinanceEntryCommand) {
    box = "workPayablesPrior2";
    field = &expected.workPayablesPrior2;
    expected.financeEntered = 1;
  } else if (command == kSocialEntryCommand) {
    box = "bookkeeperCount";
    field = &expected.bookkeeperCount;
    expected.socialEntered = 1;
  } else {
    expected.workTypeEntered[design->slot] = 1;
    if (design->subSlot >= 0) expected.workTypeEntered[design->subSlot] = 1;
  }
  *field = " 1,234,567";

  const bool confirmed = Drive(command, record, nullptr, [&](EntryDialog& dialog) {
    QLineEdit* edit = Input(dialog, box);
    QVERIFY(edit);
    Type(edit, "1234567");
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
  });
  QVERIFY(confirmed);
  QCOMPARE(record, expected);
}

void EntryTransactionTest::unknownCommandChangesNothing() {
  CInputData record = FilledRecord();
  const CInputData before = record;
  bool ran = false;
  QVERIFY(!RunEntryCommand(32775, record, nullptr, [&](EntryDialog&) {
    ran = true;
    return int(QDialog::Accepted);
  }));
  QVERIFY(!ran);
  QCOMPARE(record, before);
}

// Emptying every box of a registered work type and confirming unregisters it.
void EntryTransactionTest::workTypeCleared() {
  const WorkTypeDialog& building = kWorkTypeDialogs[1];  // 020
  CInputData record = FilledRecord();
  const bool confirmed = Drive(building.commandId, record, nullptr, [&](EntryDialog& dialog) {
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) edit->clear();
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
  });
  QVERIFY(confirmed);
  QCOMPARE(record.workTypeEntered[2], 0);
  QCOMPARE(record.completedWorkBase[2], std::string());
  QCOMPARE(record.workTypeEntered[3], 1);
}

// The 010/011 dialog shows 011's amounts in the second rows and slot 0's staff;
// what is typed for 011 goes to slot 1 and registers both slots.
void EntryTransactionTest::twoTypeDialogShowsBothSlots() {
  const WorkTypeDialog& civil = kWorkTypeDialogs[0];
  CInputData record;
  record.completedWorkBase[1] = " 1,100";
  record.staffGrade1[0] = "3";
  record.staffGrade1[1] = "never shown";
  const bool confirmed = Drive(civil.commandId, record, nullptr, [&](EntryDialog& dialog) {
    QCOMPARE(Input(dialog, "completedWorkBase")->text(), QString());
    QCOMPARE(Input(dialog, "subCompletedWorkBase")->text(), QStringLiteral(" 1,100"));
    QCOMPARE(Input(dialog, "staffGrade1")->text(), QStringLiteral("3"));
    Type(Input(dialog, "subPrimeWorkPrior2"), "800");
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
  });
  QVERIFY(confirmed);
  QCOMPARE(record.primeWorkPrior2[1], std::string("800"));
  QCOMPARE(record.primeWorkPrior2[0], std::string());
  QCOMPARE(record.staffGrade1[1], std::string("never shown"));
  QCOMPARE(record.workTypeEntered[0], 1);
  QCOMPARE(record.workTypeEntered[1], 1);
}

// A new record opens with 有 in the first six social groups and 無 in the last five;
// the buttons chosen go back as their values, like 特定 and 個人.
void EntryTransactionTest::choicesGoBack() {
  CInputData record;
  bool confirmed = Drive(kSocialEntryCommand, record, nullptr, [&](EntryDialog& dialog) {
    for (int i = 0; i < kSocialChoiceCount; ++i) {
      const QString name =
          QString::fromUtf8(kSocialChoices[i].name.data(), int(kSocialChoices[i].name.size()));
      QVERIFY(Input<QRadioButton>(dialog, name + (i < 6 ? "Yes" : "No"))->isChecked());
    }
    QTest::mouseClick(Input<QRadioButton>(dialog, "accountingAuditorYes"), Qt::LeftButton);
    QTest::mouseClick(Input<QRadioButton>(dialog, "employmentInsuranceNo"), Qt::LeftButton);
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
  });
  QVERIFY(confirmed);
  QCOMPARE(record.accountingAuditor, kChoiceYes);
  QCOMPARE(record.employmentInsurance, kChoiceNo);
  QCOMPARE(record.healthPensionInsurance, kChoiceYes);

  confirmed = Drive(kCompanyEntryCommand, record, nullptr, [&](EntryDialog& dialog) {
    QVERIFY(Input<QRadioButton>(dialog, "corporationCorporate")->isChecked());
    QTest::mouseClick(Input<QRadioButton>(dialog, "corporationIndividual"), Qt::LeftButton);
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
  });
  QVERIFY(confirmed);
  QCOMPARE(record.corporationKind, 1);

  confirmed = Drive(kWorkTypeDialogs[10].commandId, record, nullptr, [&](EntryDialog& dialog) {
    QTest::mouseClick(Input<QRadioButton>(dialog, "permitSpecific"), Qt::LeftButton);
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
  });
  QVERIFY(confirmed);
  QCOMPARE(record.permitKind[12], 1);
  QCOMPARE(record.permitKind[13], 0);
}

QTEST_MAIN(EntryTransactionTest)
#include "entry_transaction_test.moc"
