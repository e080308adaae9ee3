// What the entry dialogs refuse: an amount beyond the 32-bit range (on Enter and
// on 登録) and a character CP932 cannot store. The typed text stays for correction
// and nothing reaches the record until it is put right.
#include "data/entry_transfer.h"
#include "entry_test_support.h"
#include "platform/cp932.h"

using namespace ktr;
using namespace ktr::test;

class EntryRefusalTest : public QObject {
  Q_OBJECT

 private slots:
  void amountOutOfRangeOnEnter_data();
  void amountOutOfRangeOnEnter();
  void amountOutOfRangeOnConfirm();
  void unstorableCharacter_data();
  void unstorableCharacter();
  void unreadableBytesFromAFileAreKept();
};

void EntryRefusalTest::amountOutOfRangeOnEnter_data() {
  QTest::addColumn<int>("command");
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("keys");
  QTest::newRow("finance too large") << int(kFinanceEntryCommand) << "sales"
                                     << "2147483648";
  QTest::newRow("finance too small") << int(kFinanceEntryCommand) << "sales"
                                     << "-2147483649";
  QTest::newRow("finance far too large") << int(kFinanceEntryCommand) << "sales"
                                         << "99999999999999";
  QTest::newRow("work type") << int(kWorkTypeDialogs[2].commandId) << "primeWorkBase"
                             << "3000000000";
  QTest::newRow("staff count") << int(kWorkTypeDialogs[2].commandId) << "staffOther"
                               << "3000000000";
  QTest::newRow("capital") << int(kCompanyEntryCommand) << "capital"
                           << "5000000000";
  QTest::newRow("research cost") << int(kSocialEntryCommand) << "researchCost"
                                 << "5000000000.5";
}

void EntryRefusalTest::amountOutOfRangeOnEnter() {
  QFETCH(int, command);
  QFETCH(QString, box);
  QFETCH(QString, keys);
  CInputData record;
  QStringList messages;
  Drive(command, record, &messages, [&](EntryDialog& dialog) {
    QLineEdit* edit = Input(dialog, box);
    QVERIFY(edit);
    Type(edit, keys);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(edit->text(), keys);  // kept as typed, not clamped
    QCOMPARE(FocusName(), box);    // and the user stays on it
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(QString::fromUtf8("2,147,483,647")), qPrintable(messages[0]));
  });
}

// An amount typed but not confirmed with Enter is checked on 登録: the dialog stays
// open, and once it is corrected the entry goes through.
void EntryRefusalTest::amountOutOfRangeOnConfirm() {
  CInputData record;
  const CInputData before = record;
  QStringList messages;
  const bool confirmed = Drive(kFinanceEntryCommand, record, &messages, [&](EntryDialog& dialog) {
    QLineEdit* edit = Input(dialog, "ordinaryProfitPrior1");
    Type(edit, "12345678901");
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(QString::fromUtf8("経常利益（前期）")), qPrintable(messages[0]));
    QCOMPARE(FocusName(), QStringLiteral("ordinaryProfitPrior1"));
    QCOMPARE(edit->text(), QStringLiteral("12345678901"));
    QCOMPARE(record, before);

    Type(edit, "1234567890");
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
  });
  QVERIFY(confirmed);
  QCOMPARE(messages.size(), 1);
  QCOMPARE(record.ordinaryProfitPrior1, std::string("1234567890"));  // stored as typed
  QCOMPARE(record.financeEntered, 1);
}

void EntryRefusalTest::unstorableCharacter_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("named");  // the character the message must name
  QTest::newRow("emoji in the name")
      << "companyName" << QString::fromUtf8("山田建設😀") << QString::fromUtf8("😀");
  QTest::newRow("hangul in the reading")
      << "companyKana" << QString::fromUtf8("やまだ한") << QString::fromUtf8("한");
  QTest::newRow("rare kanji in the date")
      << "reviewBaseDate" << QString::fromUtf8("令和𠀋年") << QString::fromUtf8("𠀋");
}

void EntryRefusalTest::unstorableCharacter() {
  QFETCH(QString, box);
  QFETCH(QString, text);
  QFETCH(QString, named);
  CInputData record;
  record.companyName = Sjis("旧商号");
  const CInputData before = record;
  QStringList messages;
  const bool confirmed = Drive(kCompanyEntryCommand, record, &messages, [&](EntryDialog& dialog) {
    QLineEdit* edit = Input(dialog, box);
    edit->setText(text);  // as the input method commits it
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(named), qPrintable(messages[0]));
    QCOMPARE(FocusName(), box);
    QCOMPARE(edit->text(), text);

    // Characters of CP932's extensions are fine.
    edit->setText(QString::fromUtf8("㈱山田建設～①"));
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
  });
  QVERIFY(confirmed);
  CInputData expected = before;
  expected.nameEntered = 1;
  (expected.*(box == "companyName"   ? &CInputData::companyName
              : box == "companyKana" ? &CInputData::companyKana
                                     : &CInputData::reviewBaseDate)) = Sjis("㈱山田建設～①");
  QCOMPARE(record, expected);
}

// A name read from a file with bytes that are not CP932 shows them as U+FFFD, and
// goes back unchanged when the user edits only other boxes.
void EntryRefusalTest::unreadableBytesFromAFileAreKept() {
  CInputData record;
  record.companyName = std::string("AB\xFF\xFE", 4);
  QStringList messages;
  const bool confirmed = Drive(kCompanyEntryCommand, record, &messages, [&](EntryDialog& dialog) {
    QVERIFY(Input(dialog, "companyName")->text().contains(QChar(0xFFFD)));
    Type(Input(dialog, "phoneNumber"), "03-1111-2222");
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
  });
  QVERIFY(confirmed);
  QVERIFY(messages.isEmpty());
  QCOMPARE(record.companyName, std::string("AB\xFF\xFE", 4));
  QCOMPARE(record.phoneNumber, std::string("03-1111-2222"));
}

QTEST_MAIN(EntryRefusalTest)
#include "entry_refusal_test.moc"
