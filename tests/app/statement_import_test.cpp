// 決算書の取り込み in the window: the preview shows every item with its current
// and imported value and what the file lacks or could not give; the unit and
// the column follow the user's choice; 取り込み writes through the entry
// transaction, ｷｬﾝｾﾙ changes nothing; from the menu the file on disk changes at once.
#include "data/statement_import.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "app/child_frame.h"
#include "app/command_table.h"
#include "app/main_frame.h"
#include "data/document_file.h"
#include "data/number_text.h"
#include "entry_test_support.h"
#include "platform/cp932.h"
#include "scripted_prompts.h"

using namespace ktr;

namespace {

// Row of the preview table that holds the sales item. In each row, column 0 is the item's name,
// column 1 its current text and column 2 the imported value, as previewThenImport reads them.
constexpr int kSales = 9;         // 売上高（基準決算）
// Preview row of the 前期 equity item, which unitAndColumnFollowTheChoice reads after switching to
// the 前期 column.
constexpr int kEquityPrior1 = 6;  // 自己資本（前期）

// Two lines feed sales, one line matches no item and one amount cannot be read. Read in yen,
// 1,500,000 + 500,400 = 2,000,400 yen shows as 2,000; read in thousands it shows as 2,000,400. The
// quotes keep the grouped amount in one field despite its commas.
const std::string kStatement =
    "科目名,金額\n完成工事高,\"1,500,000\"\n兼業事業売上高,500400\n現金預金,120000\n"
    "純資産合計,800000\n営業利益,abc\n";

// The record the import is checked against: sales held grouped with a leading space, equity as
// 800, and finance not yet marked as entered.
CInputData Record() {
  CInputData r;
  r.sales = " 1,000";
  r.equityBase = "800";
  r.financeEntered = 0;
  return r;
}

// Runs the import on `record` with `drive` working the shown dialog.
bool Import(const std::string& csv, CInputData& record,
            const std::function<void(EntryDialog&)>& drive) {
  // The runner takes the place of exec: it shows the dialog and lets the test work it. It reports
  // Accepted only when the dialog ended accepted and has closed, so a click on a disabled 取り込み
  // never counts as a confirmation.
  return RunStatementImport(
      QStringLiteral("statement.csv"), csv, record, nullptr, [&](EntryDialog& dialog) {
        dialog.show();
        drive(dialog);
        return dialog.result() == QDialog::Accepted && !dialog.isVisible() ? int(QDialog::Accepted)
                                                                           : int(QDialog::Rejected);
      });
}

// Text of one preview cell, or an empty string when the dialog has no table named preview.
QString Cell(EntryDialog& dialog, int row, int column) {
  auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("preview"));
  return table ? table->item(row, column)->text() : QString();
}

// Texts of every entry in the named list widget, in order; empty when no such list exists.
QStringList Lines(EntryDialog& dialog, const char* list) {
  QStringList lines;
  auto* w = dialog.findChild<QListWidget*>(QString::fromLatin1(list));
  for (int i = 0; w && i < w->count(); ++i) lines << w->item(i)->text();
  return lines;
}

}  // namespace

class StatementImportTest : public QObject {
  Q_OBJECT

 private:
  // Holds the copied document and the CSV that fromTheMenu writes, and is removed with the test
  // object.
  QTemporaryDir dir_;

 private slots:
  void initTestCase() { test::UseTestSettings(); }
  void previewThenImport();
  void unitAndColumnFollowTheChoice();
  void cancelChangesNothing();
  void nothingToImport();
  void fromTheMenu();
};

void StatementImportTest::previewThenImport() {
  CInputData record = Record();
  const bool confirmed = Import(kStatement, record, [](EntryDialog& dialog) {
    QCOMPARE(Cell(dialog, kSales, 0), QString::fromUtf8("売上高（基準決算）"));
    QCOMPARE(Cell(dialog, kSales, 1), QStringLiteral("1,000"));
    QCOMPARE(Cell(dialog, kSales, 2), QStringLiteral("2,000"));
    QCOMPARE(Cell(dialog, kSales, 3), QStringLiteral("2"));
    QVERIFY(test::Input<QRadioButton>(dialog, QStringLiteral("unitYen"))->isChecked());
    QVERIFY(test::Input<QRadioButton>(dialog, QStringLiteral("periodBase"))->isChecked());
    const QStringList problems = Lines(dialog, "problems");
    QCOMPARE(problems.size(), 1);
    QVERIFY(problems[0].startsWith(QString::fromUtf8("6行目")));
    QCOMPARE(Lines(dialog, "unmatchedRows"),
             QStringList{QString::fromUtf8("4行目 現金預金 120000")});
    QVERIFY(Lines(dialog, "missingItems").contains(QString::fromUtf8("減価償却費（基準決算）")));
    QVERIFY(Lines(dialog, "missingItems").contains(QString::fromUtf8("営業利益（基準決算）")));
    QCOMPARE(dialog.okButton()->text(), QString::fromUtf8("取り込み"));
    test::VerifyFitsAndReads(dialog, QSize(1024, 768), QStringLiteral("statement_import"));
    QVERIFY(dialog.okButton()->isEnabled());
    dialog.okButton()->click();
  });
  QVERIFY(confirmed);
  // 2,000,400 yen becomes 2,000 and is written back grouped, with a leading space.
  QCOMPARE(record.sales, std::string(" 2,000"));
  QCOMPARE(record.equityBase, std::string("800"));  // the same amount keeps its text
  // The unreadable 営業利益 leaves the item's empty text untouched.
  QCOMPARE(record.operatingProfitBase, std::string());
  // Confirming the import marks finance as entered, turning 0 into 1.
  QCOMPARE(record.financeEntered, 1);
}

void StatementImportTest::unitAndColumnFollowTheChoice() {
  CInputData record = Record();
  const bool confirmed = Import(kStatement, record, [](EntryDialog& dialog) {
    // In thousands the same two lines sum to 2,000,400, with no division.
    test::Input<QRadioButton>(dialog, QStringLiteral("unitThousand"))->click();
    QCOMPARE(Cell(dialog, kSales, 2), QStringLiteral("2,000,400"));
    test::Input<QRadioButton>(dialog, QStringLiteral("periodPrior1"))->click();
    // Sales has no 前期 value, so its imported cell is empty and its text stays " 1,000" after
    // confirming.
    QCOMPARE(Cell(dialog, kSales, 2), QString());
    // 純資産合計 now feeds the 前期 equity row; 800000 read in thousands shows as 800,000.
    QCOMPARE(Cell(dialog, kEquityPrior1, 2), QStringLiteral("800,000"));
    QVERIFY(Lines(dialog, "unmatchedRows").size() == 3);  // 売上高 has no 前期 column
    dialog.okButton()->click();
  });
  QVERIFY(confirmed);
  QCOMPARE(record.sales, std::string(" 1,000"));
  QCOMPARE(record.equityPrior1, std::string(" 800,000"));

  // The template has its own columns: the column choice is not offered.
  CInputData other = Record();
  // A header naming 基準決算, 前期 and 前々期 fixes the columns. The period buttons are therefore disabled,
  // the unit starts at thousands, and 5 goes in unchanged.
  Import("科目,基準決算,前期,前々期\n売上高,5,,\n", other, [](EntryDialog& dialog) {
    QVERIFY(!test::Input<QRadioButton>(dialog, QStringLiteral("periodPrior1"))->isEnabled());
    QVERIFY(test::Input<QRadioButton>(dialog, QStringLiteral("unitThousand"))->isChecked());
    QCOMPARE(Cell(dialog, kSales, 2), QStringLiteral("5"));
    dialog.cancelButton()->click();
  });
}

void StatementImportTest::cancelChangesNothing() {
  CInputData record = Record();
  const CInputData before = record;
  QVERIFY(!Import(kStatement, record,
                  [](EntryDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }));
  // The whole record is compared, so any field written along the way fails the test.
  QCOMPARE(record, before);
}

void StatementImportTest::nothingToImport() {
  CInputData record = Record();
  const CInputData before = record;
  // A CP932, tab-separated file still reaches the preview, where its only row matches no item.
  const std::string cp932 = *Utf8ToCp932("現金預金\t100\n");
  QVERIFY(!Import(cp932, record, [](EntryDialog& dialog) {
    QVERIFY(!dialog.okButton()->isEnabled());
    QCOMPARE(Lines(dialog, "unmatchedRows").size(), 1);
    QCOMPARE(Lines(dialog, "problems").size(), 1);
    // With nothing to import, 取り込み is disabled. Its click leaves the dialog open, and only the
    // cancel button closes it.
    dialog.okButton()->click();
    dialog.cancelButton()->click();
  }));
  QCOMPARE(record, before);
}

void StatementImportTest::fromTheMenu() {
  test::AppUnderTest app(dir_.filePath(QStringLiteral("fktrno")));
  const QString path = dir_.filePath(QStringLiteral("company.ktr"));
  // QFile::copy refuses an existing target, so any copy left in the directory is removed first.
  QFile::remove(path);
  QVERIFY(QFile::copy(QStringLiteral(KTR_SOURCE_DIR "/examples/matsukaze-koumuten.ktr"), path));
  // QFile::copy carries over the source's permissions. Owner read and write let the document be
  // saved over the copy.
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
  CChildFrame* child = app.frame()->OpenDocumentFile(path);
  QVERIFY(child);
  QVERIFY(app.frame()->action(cmd::kEntryStatementImport)->isEnabled());

  const QString csv = dir_.filePath(QStringLiteral("statement.csv"));
  {
    QFile f(csv);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // In yen, the 12,345,678 of 支払利息 is read back below as 12345, with the part below a thousand
    // dropped.
    f.write(Utf8ToCp932("科目名,金額\n支払利息,\"12,345,678\"\n")->c_str());
  }
  // Answer for the scripted file-open prompt.
  app.prompts.openNames = {csv};
  // Queued before trigger: trigger does not return until the modal dialog closes. The zero timer
  // therefore fires inside the dialog's own event loop and clicks its okButton.
  QTimer::singleShot(0, [] {
    auto* dialog = QApplication::activeModalWidget();
    QVERIFY(dialog);
    dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
  });
  app.frame()->action(cmd::kEntryStatementImport)->trigger();
  // The import writes the file on disk directly, so the open document is not left marked as
  // modified.
  QVERIFY(!child->document().IsModified());
  const auto saved = LoadDocument(path.toStdString(), FileLayout::Current);
  QVERIFY(saved);
  QCOMPARE(ParseIntText(saved->interestPaid), 12345);

  // A file that cannot be read is reported before any preview.
  app.prompts.openNames = {dir_.filePath(QStringLiteral("absent.csv"))};
  // A path that does not exist must end in a message naming the file. No timer is queued here,
  // because no dialog may open.
  app.frame()->action(cmd::kEntryStatementImport)->trigger();
  QVERIFY(!app.prompts.messages.isEmpty());
  QVERIFY(app.prompts.messages.last().contains(QStringLiteral("absent.csv")));
}

QTEST_MAIN(StatementImportTest)
#include "statement_import_test.moc"
