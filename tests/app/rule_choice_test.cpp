// The 審査基準 dialog: the rule set the dates call for, taken with one button;
// 登録 writes the choice and the dates, ｷｬﾝｾﾙ nothing; dates that are none are
// refused; a base date typed in 商号・職員数等 is offered.
#include <QRadioButton>

#include "data/entry_transfer.h"
#include "entry/rules_dlg.h"
#include "entry_test_support.h"
#include "platform/cp932.h"
#include "scoring/rules.h"

using namespace ktr;
using namespace ktr::test;

namespace {

// Returns the object name of the first checked radio button among all the dialog's descendants, or
// an empty string when none is checked; the tests compare it with the rule-set button names
// ruleSet2008, ruleSetR58 and ruleSetR87.
QString Checked(QWidget& dialog) {
  for (auto* b : dialog.findChildren<QRadioButton*>()) {
    if (b->isChecked()) return b->objectName();
  }
  return {};
}

}  // namespace

// Each test opens the dialog through Drive with kRuleSetEntryCommand on a record it built itself,
// acts inside the callback, and then checks Drive's result and the record left behind.
class RuleChoiceTest : public QObject {
  Q_OBJECT

 private slots:
  void proposalByDates_data();
  void proposalByDates();
  void chosenByHand();
  void cancelChangesNothing();
  void refusals_data();
  void refusals();
  void enterTidiesADate();
  void baseDateFromTheCompanyDialog();
};

// Typed dates → the proposal line, the rule set its button takes, and what 登録
// then stores. The document starts under 2008, so every take shows.
void RuleChoiceTest::proposalByDates_data() {
  // The stored columns hold dates as yyyymmdd integers, so 2026/03/31 is stored as 20260331, with
  // 0 for an empty box; they are checked only in rows that take a proposal, because the other rows
  // close without 登録.
  QTest::addColumn<QString>("baseDate");
  QTest::addColumn<QString>("applicationDate");
  QTest::addColumn<QString>("proposed");  // the button taken; "" for no proposal
  QTest::addColumn<QString>("said");      // part of the proposal line
  QTest::addColumn<int>("storedBase");
  QTest::addColumn<int>("storedApplication");

  // An application date of exactly 2026/07/01 is the first one that gets R8.7.
  QTest::newRow("R8.7 from 2026-07-01") << "2026/03/31"
                                        << "2026/07/01"
                                        << "ruleSetR87"
                                        << "申請日が2026/07/01以降" << 20260331 << 20260701;
  // 和暦 input is read as the Gregorian date, so R8.3.31 is stored as 20260331 and R8.8.20 as
  // 20260820.
  QTest::newRow("R8.7 in 和暦") << "R8.3.31"
                                << "R8.8.20"
                                << "ruleSetR87"
                                << "「令和8年7月改正」" << 20260331 << 20260820;
  // Once the application date is past 2026/07/01, a base date from 2025 still leads to R8.7.
  QTest::newRow("R8.7 for an old base date") << "2025/03/31"
                                             << "2026/07/02"
                                             << "ruleSetR87"
                                             << "令和8年7月改正" << 20250331 << 20260702;
  // One day before the R8.7 boundary, the same base date leads to R5.8 instead.
  QTest::newRow("R5.8 the day before") << "2026/03/31"
                                       << "2026/06/30"
                                       << "ruleSetR58"
                                       << "申請日が2026/07/01より前" << 20260331 << 20260630;
  // 2023/08/14 is the earliest base date for which R5.8 is proposed; the next row, one day
  // earlier, gets no proposal at all.
  QTest::newRow("R5.8 first base date") << "2023/08/14"
                                        << "2023/11/01"
                                        << "ruleSetR58"
                                        << "審査基準日が2023/08/14以降" << 20230814 << 20231101;
  QTest::newRow("older base date") << "2023/08/13"
                                   << "2023/11/01"
                                   << ""
                                   << "提案できません" << 20230813 << 20231101;
  // A base date alone is not enough, because the application date decides between R5.8 and R8.7.
  QTest::newRow("no application date") << "2025/03/31"
                                       << ""
                                       << ""
                                       << "申請日を入力すると" << 20250331 << 0;
  QTest::newRow("no base date before R8.7") << ""
                                            << "2026/06/30"
                                            << ""
                                            << "審査基準日を入力すると" << 0 << 20260630;
  // 2026/02/30 does not exist, so no proposal is made and the take button stays disabled.
  QTest::newRow("a date that is none") << "2026/02/30"
                                       << "2026/07/01"
                                       << ""
                                       << "日付を正しく入力すると" << -1 << -1;
}

void RuleChoiceTest::proposalByDates() {
  QFETCH(QString, baseDate);
  QFETCH(QString, applicationDate);
  QFETCH(QString, proposed);
  QFETCH(QString, said);
  QFETCH(int, storedBase);
  QFETCH(int, storedApplication);

  // A default record opens the dialog with the 2008 button checked, which the first check depends
  // on.
  CInputData record;
  const bool confirmed = Drive(kRuleSetEntryCommand, record, nullptr, [&](EntryDialog& d) {
    auto& dialog = static_cast<CRulesDlg&>(d);
    QCOMPARE(Checked(dialog), QStringLiteral("ruleSet2008"));
    Type(Input(dialog, "baseDate"), baseDate);
    Type(Input(dialog, "applicationDate"), applicationDate);
    // On failure, the message prints the whole proposal line.
    QVERIFY2(dialog.proposalText().contains(said), qPrintable(dialog.proposalText()));
    auto* take = Input<QPushButton>(dialog, "takeProposal");
    // The take button is enabled exactly when the row expects a proposal.
    QCOMPARE(take->isEnabled(), !proposed.isEmpty());
    if (proposed.isEmpty()) return;  // ｷｬﾝｾﾙ
    QTest::mouseClick(take, Qt::LeftButton);
    QCOMPARE(Checked(dialog), proposed);
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
  });
  // Drive reports true only when a proposal was taken and 登録 was clicked.
  QCOMPARE(confirmed, !proposed.isEmpty());
  if (!confirmed) return;
  // Only R8.7 and R5.8 are ever proposed, so each button name maps to one of those two rule keys.
  QCOMPARE(RulesFor(record.extension.ruleSet).key,
           proposed == "ruleSetR87" ? std::string_view("R8.7") : std::string_view("R5.8"));
  QCOMPARE(record.extension.baseDate, storedBase);
  QCOMPARE(record.extension.applicationDate, storedApplication);
  // 登録 marks the rule set as entered, even though the dialog only offered it.
  QCOMPARE(record.extension.ruleSetEntered, 1);
}

// The proposal is only offered: a choice by hand goes through as chosen, and the
// 2008 rules can be chosen whatever the dates.
void RuleChoiceTest::chosenByHand() {
  CInputData record;
  // A record already under Reiwa8 opens the dialog with ruleSetR87 checked instead of the 2008
  // button.
  record.extension.ruleSet = RuleSetId::Reiwa8;
  record.companyName = Sjis("山田建設");
  // Comparing whole records shows that fields the dialog does not own, such as the company name,
  // come through unchanged.
  CInputData expected = record;
  expected.extension.ruleSet = RuleSetId::Heisei20;
  expected.extension.ruleSetEntered = 1;
  expected.extension.baseDate = 20260331;
  expected.extension.applicationDate = 20260801;
  const bool confirmed = Drive(kRuleSetEntryCommand, record, nullptr, [&](EntryDialog& dialog) {
    QCOMPARE(Checked(dialog), QStringLiteral("ruleSetR87"));
    // Dates typed without zero padding or without separators are stored in the same form, so
    // 2026/3/31 becomes 20260331 and 20260801 stays 20260801.
    Type(Input(dialog, "baseDate"), "2026/3/31");
    Type(Input(dialog, "applicationDate"), "20260801");
    // With an application date of 2026/08/01 the proposal would be R8.7, yet clicking the 2008
    // button overrides it.
    QTest::mouseClick(Input<QRadioButton>(dialog, "ruleSet2008"), Qt::LeftButton);
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
  });
  QVERIFY(confirmed);
  QCOMPARE(record, expected);
}

void RuleChoiceTest::cancelChangesNothing() {
  CInputData record;
  record.extension.ruleSet = RuleSetId::Reiwa5;
  // The stored base date of 2025/03/31 together with the application date typed below gives an
  // R8.7 proposal.
  record.extension.baseDate = 20250331;
  const CInputData before = record;
  const bool confirmed = Drive(kRuleSetEntryCommand, record, nullptr, [&](EntryDialog& dialog) {
    Type(Input(dialog, "applicationDate"), "2026/07/01");
    QTest::mouseClick(Input<QPushButton>(dialog, "takeProposal"), Qt::LeftButton);
    QCOMPARE(Checked(dialog), QStringLiteral("ruleSetR87"));
    // Cancelling after taking the proposal must also discard the typed application date.
    QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
  });
  QVERIFY(!confirmed);
  QCOMPARE(record, before);
}

void RuleChoiceTest::refusals_data() {
  // box is the object name of the line edit that gets the bad text.
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("said");
  QTest::newRow("no such day") << "baseDate"
                               << "2026/02/30"
                               << "「2026/02/30」という日付はありません";
  QTest::newRow("no such month") << "applicationDate"
                                 << "R8.13.1"
                                 << "という日付はありません";
  // 令和 began on 2019/05/01, so R1.4.30 names a day that never existed under that era.
  QTest::newRow("before 令和") << "baseDate"
                               << "R1.4.30"
                               << "という日付はありません";
  QTest::newRow("not a date") << "applicationDate"
                              << "2026/7"
                              << "日付として読めません";
  // The record's application date of 20260715 is what this base date of 2026/08/31 is compared
  // against.
  QTest::newRow("base date after application") << "baseDate"
                                               << "2026/08/31"
                                               << "申請日（2026/07/15）より後";
}

// The dialog stays open with the text as typed and the focus on the box; the
// record is untouched.
void RuleChoiceTest::refusals() {
  QFETCH(QString, box);
  QFETCH(QString, text);
  QFETCH(QString, said);
  CInputData record;
  // A preset application date is needed for the row that checks the base date against the
  // application date; the dialog shows it as 2026/07/15.
  record.extension.applicationDate = 20260715;
  const CInputData before = record;
  QStringList messages;
  const bool confirmed = Drive(kRuleSetEntryCommand, record, &messages, [&](EntryDialog& dialog) {
    QLineEdit* edit = Input(dialog, box);
    Type(edit, text);
    // Clicking 登録 with a bad date must show exactly one message and keep the dialog open.
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(said), qPrintable(messages[0]));
    // The refused text is left as typed rather than rewritten into the tidy form.
    QCOMPARE(edit->text(), text);
    QCOMPARE(FocusName(), box);
  });
  QVERIFY(!confirmed);
  QCOMPARE(record, before);
}

void RuleChoiceTest::enterTidiesADate() {
  CInputData record;
  Drive(kRuleSetEntryCommand, record, nullptr, [&](EntryDialog& dialog) {
    QLineEdit* base = Input(dialog, "baseDate");
    Type(base, "R7.3.31");
    // Return rewrites R7.3.31 as 2025/03/31 and moves the focus to the next box instead of
    // confirming the dialog.
    QTest::keyClick(base, Qt::Key_Return);
    QCOMPARE(base->text(), QStringLiteral("2025/03/31"));
    QCOMPARE(FocusName(), QStringLiteral("applicationDate"));
    QVERIFY(dialog.isVisible());
  });
}

void RuleChoiceTest::baseDateFromTheCompanyDialog() {
  CInputData record;
  // The 商号・職員数等 base date is a CP932 string in 和暦 with kanji, yet the box shows it in the
  // 2025/03/31 form.
  record.reviewBaseDate = Sjis("令和7年3月31日");
  Drive(kRuleSetEntryCommand, record, nullptr, [&](EntryDialog& dialog) {
    QCOMPARE(Input(dialog, "baseDate")->text(), QStringLiteral("2025/03/31"));
  });
  // R6.3.31 alone would show 2024/03/31, so the box showing 2025/03/31 proves that the stored base
  // date wins.
  record.reviewBaseDate = "R6.3.31";
  record.extension.baseDate = 20250331;  // the one chosen here comes first
  Drive(kRuleSetEntryCommand, record, nullptr, [&](EntryDialog& dialog) {
    QCOMPARE(Input(dialog, "baseDate")->text(), QStringLiteral("2025/03/31"));
  });
}

QTEST_MAIN(RuleChoiceTest)
#include "rule_choice_test.moc"
