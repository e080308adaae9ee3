// The keyboard of the entry dialogs: what each box lets through, what Enter makes
// of an amount, where Enter, Down and Up move, and where Enter confirms.
#include <QRadioButton>

#include "data/entry_transfer.h"
#include "entry_test_support.h"

using namespace ktr;
using namespace ktr::test;

namespace {

// Work-type dialogs are numbered from 1, so number 1 reads entry 0 of kWorkTypeDialogs and number
// 20 reads entry 19; the number must lie within the table, because the index is not checked.
int WorkTypeCommand(int number) { return kWorkTypeDialogs[number - 1].commandId; }

}  // namespace

// Each slot with a _data partner runs once for every row that partner adds, and QFETCH reads that
// row's columns by name.
class EntryKeysTest : public QObject {
  Q_OBJECT

 private slots:
  void typeAndEnter_data();
  void typeAndEnter();
  void arrowsMove_data();
  void arrowsMove();
  void enterOnControls_data();
  void enterOnControls();
  void inputMethodOnlyInNameBoxes();
};

// Each row names a dialog command, a box, the keys typed into it, the text the box must show after
// Enter and the box that must then hold the focus.
void EntryKeysTest::typeAndEnter_data() {
  QTest::addColumn<int>("command");
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("shown");  // text of the box after Enter
  QTest::addColumn<QString>("next");   // box that has the focus then

  const int fin = kFinanceEntryCommand;
  // FormatInt pads an odd length with a leading blank, and the box keeps that.
  QTest::newRow("finance grouped") << fin << "currentAssets"
                                   << "1234567"
                                   << " 1,234,567"
                                   << "fixedAssets";
  // "-5,000" has six characters, an even length, so no blank is put in front, unlike " 1,234,567"
  // in the row above.
  QTest::newRow("finance negative") << fin << "currentAssets"
                                    << "-5000"
                                    << "-5,000"
                                    << "fixedAssets";
  // Only the digits 1234 are kept, and the grouped "1,234" has five characters, so it gets the
  // leading blank.
  QTest::newRow("finance letters, blanks, point, comma ignored") << fin << "sales"
                                                                 << "1a2 b.3,4"
                                                                 << " 1,234"
                                                                 << "grossProfit";
  // An empty box becomes 0, and its single character is padded to " 0".
  QTest::newRow("finance empty") << fin << "sales"
                                 << ""
                                 << " 0"
                                 << "grossProfit";
  // The int limits are kept whole: the 13-character largest value gets a blank, and the
  // 14-character smallest value does not.
  QTest::newRow("finance largest") << fin << "sales"
                                   << "2147483647"
                                   << " 2,147,483,647"
                                   << "grossProfit";
  QTest::newRow("finance smallest") << fin << "sales"
                                    << "-2147483648"
                                    << "-2,147,483,648"
                                    << "grossProfit";
  // These three rows check that Enter moves across columns, into the next frame and from the last
  // finance frame into the cash-flow boxes.
  QTest::newRow("finance next column") << fin << "equityBase"
                                       << "1"
                                       << " 1"
                                       << "equityPrior1";
  QTest::newRow("finance next frame") << fin << "totalCapitalPrior1"
                                      << "1"
                                      << " 1"
                                      << "sales";
  QTest::newRow("finance into cash flow") << fin << "corporateTaxPrior1"
                                          << "1"
                                          << " 1"
                                          << "notesReceivableBase";
  // "10" has an even length and stays unpadded; Enter then moves to okButton, while typeAndEnter
  // checks that the dialog is still open.
  QTest::newRow("finance last box") << fin << "doubtfulAllowancePrior2"
                                    << "10"
                                    << "10"
                                    << "okButton";

  const int carpentry = WorkTypeCommand(3);
  // In work-type boxes the minus is dropped, so "-1234" becomes "1,234", padded to " 1,234".
  QTest::newRow("work type no minus") << carpentry << "completedWorkBase"
                                      << "-1234"
                                      << " 1,234"
                                      << "completedWorkPrior1";
  QTest::newRow("work type letters") << carpentry << "primeWorkPrior2"
                                     << "x9y"
                                     << " 9"
                                     << "staffGrade1";
  // A two-digit staff count is even in length and shows as typed.
  QTest::newRow("work type staff count") << carpentry << "staffGrade1"
                                         << "12"
                                         << "12"
                                         << "staffGrade1Lecture";
  QTest::newRow("work type staff grouped") << carpentry << "staffOther"
                                           << "1234"
                                           << " 1,234"
                                           << "okButton";
  // Dialogs 1 and 11 have sub rows: in dialog 1 the sub row follows the last completed-work box,
  // and in dialog 11 the prime row follows the last sub box.
  QTest::newRow("two types: sub row follows") << WorkTypeCommand(1) << "completedWorkPrior2"
                                              << "5"
                                              << " 5"
                                              << "subCompletedWorkBase";
  QTest::newRow("two types: prime after sub") << WorkTypeCommand(11) << "subCompletedWorkPrior2"
                                              << "5"
                                              << " 5"
                                              << "primeWorkBase";

  const int company = kCompanyEntryCommand;
  // The company capital is grouped but never padded: "50,000" has an even length, and "50" in the
  // next row has no minus.
  QTest::newRow("capital") << company << "capital"
                           << "50000"
                           << "50,000"
                           << "okButton";
  QTest::newRow("capital no minus") << company << "capital"
                                    << "-50"
                                    << "50"
                                    << "okButton";
  // The phone box keeps digits and hyphens and drops letters.
  QTest::newRow("phone keeps its form") << company << "phoneNumber"
                                        << "03-12ab34"
                                        << "03-1234"
                                        << "capital";
  QTest::newRow("permit digits only") << company << "permitPrefix"
                                      << "-1a2"
                                      << "12"
                                      << "permitNumber";
  // The name and base-date boxes take any text unchanged.
  QTest::newRow("name any text") << company << "companyName"
                                 << "Abc-1.5"
                                 << "Abc-1.5"
                                 << "phoneNumber";
  QTest::newRow("base date") << company << "reviewBaseDate"
                             << "R6.3.31"
                             << "R6.3.31"
                             << "corporationCorporate";

  const int social = kSocialEntryCommand;
  QTest::newRow("research cost") << social << "researchCost"
                                 << "1500"
                                 << " 1,500"
                                 << "okButton";
  // Here the digits after the point are dropped, whereas the finance boxes drop only the point and
  // keep the "3" that follows it.
  QTest::newRow("years keep the integer") << social << "yearsInBusiness"
                                          << "12.5"
                                          << "12"
                                          << "researchCost";
  QTest::newRow("no minus or letters") << social << "accountantCount"
                                       << "-3a"
                                       << " 3"
                                       << "bookkeeperCount";
}

// Drive runs the dialog for the command and hands it to the lambda; its result says whether the
// dialog was confirmed.
void EntryKeysTest::typeAndEnter() {
  QFETCH(int, command);
  QFETCH(QString, box);
  QFETCH(QString, keys);
  QFETCH(QString, shown);
  QFETCH(QString, next);

  // Each run starts from a fresh record, so earlier rows cannot change what a box shows.
  CInputData record;
  QStringList messages;
  const bool confirmed = Drive(command, record, &messages, [&](EntryDialog& dialog) {
    QLineEdit* edit = Input(dialog, box);
    QVERIFY(edit);
    Type(edit, keys);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(FocusName(), next);
    // A dialog confirmed on Enter would close, so a visible dialog shows that Enter only moved the
    // focus.
    QVERIFY(dialog.isVisible());  // Enter in a box never confirms
  });
  // Besides not confirming, no message may be reported into the list passed to Drive.
  QVERIFY(!confirmed);
  QVERIFY(messages.isEmpty());
}

// The key is stored as an int, and arrowsMove turns it back into a Qt::Key.
void EntryKeysTest::arrowsMove_data() {
  QTest::addColumn<int>("command");
  QTest::addColumn<QString>("from");
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("to");
  QTest::newRow("finance down") << int(kFinanceEntryCommand) << "currentAssets" << int(Qt::Key_Down)
                                << "fixedAssets";
  QTest::newRow("finance up") << int(kFinanceEntryCommand) << "fixedAssets" << int(Qt::Key_Up)
                              << "currentAssets";
  // Up from the first staff box returns to primeWorkPrior2, the reverse of the Enter move in the
  // "work type letters" row.
  QTest::newRow("work type up") << WorkTypeCommand(20) << "staffGrade1" << int(Qt::Key_Up)
                                << "primeWorkPrior2";
  QTest::newRow("company down") << int(kCompanyEntryCommand) << "companyKana" << int(Qt::Key_Down)
                                << "companyName";
  QTest::newRow("social up") << int(kSocialEntryCommand) << "bookkeeperCount" << int(Qt::Key_Up)
                             << "accountantCount";
}

void EntryKeysTest::arrowsMove() {
  QFETCH(int, command);
  QFETCH(QString, from);
  QFETCH(int, key);
  QFETCH(QString, to);
  CInputData record;
  Drive(command, record, nullptr, [&](EntryDialog& dialog) {
    QLineEdit* edit = Input(dialog, from);
    QVERIFY(edit);
    // The focus is placed on the box first, as Tab would place it, so the arrow move starts from
    // that box.
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(edit, Qt::Key(key));
    QCOMPARE(FocusName(), to);
  });
}

// Enter on a button or a choice: 登録 is pressed only in the financial and work-type
// dialogs, or on 特定 in the 050/051 and 110/111 dialogs; elsewhere it moves on.
void EntryKeysTest::enterOnControls_data() {
  // The "confirms" column says whether Enter on the control must make Drive report the dialog as
  // confirmed.
  QTest::addColumn<int>("command");
  QTest::addColumn<QString>("control");
  QTest::addColumn<bool>("confirms");
  QTest::newRow("finance 登録") << int(kFinanceEntryCommand) << "okButton" << true;
  QTest::newRow("work type 登録") << WorkTypeCommand(3) << "okButton" << true;
  QTest::newRow("company 登録") << int(kCompanyEntryCommand) << "okButton" << false;
  QTest::newRow("social 登録") << int(kSocialEntryCommand) << "okButton" << false;
  QTest::newRow("company choice") << int(kCompanyEntryCommand) << "corporationIndividual" << false;
  QTest::newRow("social choice") << int(kSocialEntryCommand) << "internalAuditYes" << false;
  QTest::newRow("030 一般") << WorkTypeCommand(3) << "permitGeneral" << false;
  // The same 特定 choice confirms in dialog 5 but not in dialog 3 or 1.
  QTest::newRow("030 特定") << WorkTypeCommand(3) << "permitSpecific" << false;
  QTest::newRow("010 特定") << WorkTypeCommand(1) << "permitSpecific" << false;
  QTest::newRow("050 一般") << WorkTypeCommand(5) << "permitGeneral" << false;
  QTest::newRow("050 特定") << WorkTypeCommand(5) << "permitSpecific" << true;
  QTest::newRow("110 特定") << WorkTypeCommand(11) << "permitSpecific" << true;
}

// Each row focuses one control, presses Enter and compares the confirmation with the row.
void EntryKeysTest::enterOnControls() {
  QFETCH(int, command);
  QFETCH(QString, control);
  QFETCH(bool, confirms);
  CInputData record;
  const bool confirmed = Drive(command, record, nullptr, [&](EntryDialog& dialog) {
    auto* w = Input<QWidget>(dialog, control);
    QVERIFY(w);
    // A choice is clicked first so that Enter lands on a checked choice.
    if (auto* radio = qobject_cast<QRadioButton*>(w)) QTest::mouseClick(radio, Qt::LeftButton);
    w->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w, Qt::Key_Return);
    // When Enter does not confirm, it must have moved the focus off the control.
    if (!confirms) QVERIFY(FocusName() != control);
  });
  // Drive reports true only if Enter closed the dialog as confirmed.
  QCOMPARE(confirmed, confirms);
}

// Across four dialogs, each line edit must have the input method on exactly when its name is one
// of the three name boxes, and off in every other box.
void EntryKeysTest::inputMethodOnlyInNameBoxes() {
  const QStringList nameBoxes = {"companyName", "companyKana", "reviewBaseDate"};
  const int commands[] = {kCompanyEntryCommand, kFinanceEntryCommand, kSocialEntryCommand,
                          WorkTypeCommand(1)};
  // A fresh record is used for each dialog.
  for (int command : commands) {
    CInputData record;
    Drive(command, record, nullptr, [&](EntryDialog& dialog) {
      for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
        const bool name = nameBoxes.contains(edit->objectName());
        QCOMPARE(edit->testAttribute(Qt::WA_InputMethodEnabled), name);
      }
    });
  }
}

// QTEST_MAIN supplies main, and the .moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(EntryKeysTest)
#include "entry_keys_test.moc"
