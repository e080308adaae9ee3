// The items of today's rules, entered as a user does and written back by 登録:
// one row per item, with what must change in the record and nothing else; what
// is refused, with the typed text and the focus kept; the rows of the
// capital-type loans.
#include <QComboBox>
#include <QRadioButton>
#include <QScrollArea>

#include "data/entry_transfer.h"
#include "entry/capital_loan_dlg.h"
#include "entry_test_support.h"

using namespace ktr;
using namespace ktr::test;

namespace {

// Short names for the two rule sets that the rows and data tables switch between.
constexpr auto R5 = RuleSetId::Reiwa5;
constexpr auto R8 = RuleSetId::Reiwa8;

// Command of the numbered work-type dialog. Numbers count from 1, so 3 picks kWorkTypeDialogs[2].
int WorkTypeCommand(int number) { return kWorkTypeDialogs[number - 1].commandId; }

// A record under the given rules whose ⑦ counts leave room for a change.
CInputData Prepared(RuleSetId rules) {
  CInputData r;
  r.extension.ruleSet = rules;
  // The counts 30, 5 and 1 keep young staff within technical staff and new young staff within
  // young staff. The refusal rows 31 and 6 each exceed a limit by one.
  r.extension.technicalStaffCount = "30";
  r.extension.youngStaffCount = "5";
  r.extension.newYoungStaffCount = "1";
  return r;
}

// One user action: type into a box, click a button, or pick a combo-box entry.
struct Step {
  enum Kind { Type, Click, Pick } kind;
  // Object name of the input the step acts on.
  const char* input;
  const char* text = "";  // typed; for Pick, the entry's index
};

// One case of eachItemIsWrittenBack: a label for failure messages, the rule set of the prepared
// record, the entry command to open, the user's steps in order, and the edit that turns the
// prepared record into the expected one.
struct ItemRow {
  const char* name;
  RuleSetId rules;
  int command;
  std::vector<Step> steps;
  void (*expect)(CInputData&);  // what 登録 must change
};

// Carries out one step on the open dialog. A missing input is reported through QVERIFY, which
// returns from Perform without acting.
void Perform(EntryDialog& dialog, const Step& step) {
  switch (step.kind) {
    case Step::Type: {
      QLineEdit* edit = Input(dialog, step.input);
      QVERIFY(edit);
      // Type goes through the keyboard path, so the box's key filter applies, unlike the setText
      // used for pasted text in refusals.
      Type(edit, QString::fromUtf8(step.text));
      break;
    }
    case Step::Click: {
      auto* button = Input<QAbstractButton>(dialog, step.input);
      QVERIFY(button);
      // A real mouse click, so radio groups and button handlers react as they do for a user.
      QTest::mouseClick(button, Qt::LeftButton);
      break;
    }
    case Step::Pick: {
      auto* combo = Input<QComboBox>(dialog, step.input);
      QVERIFY(combo);
      // Sets the index directly; the step's text holds the index as digits, so "7" selects entry
      // 7.
      combo->setCurrentIndex(QByteArray(step.text).toInt());
      break;
    }
  }
}

}  // namespace

class TodaysEntryTest : public QObject {
  Q_OBJECT

 private slots:
  void eachItemIsWrittenBack();
  void refusals_data();
  void refusals();
  void loanRowsComeAndGo();
  void loanKeys();
  void rowReachedByKeysIsInView();
  void keys_data();
  void keys();
  void comboKeepsItsArrows();
};

void TodaysEntryTest::eachItemIsWrittenBack() {
  const int social = kSocialEntryCommand;
  // clang-format off
  const ItemRow rows[] = {
      {"① 未加入", R5, social, {{Step::Click, "employmentInsuranceNo"}},
       [](CInputData& r) { r.socialEntered = 1; r.employmentInsurance = kChoiceNo; }},
      // ② apart from ③: both are then held apart, ③ as it was shown.
      {"② 未加入", R5, social, {{Step::Click, "healthInsuranceNo"}},
       [](CInputData& r) {
         r.socialEntered = 1;
         r.extension.insuranceSplit = 1;
         r.extension.healthInsurance = kChoiceNo;
         r.extension.pensionInsurance = kChoiceYes;
       }},
      {"③ 未加入", R5, social, {{Step::Click, "pensionInsuranceNo"}},
       [](CInputData& r) {
         // Only ③ is set to 未加入 here; the health insurance keeps what the prepared record held.
         r.socialEntered = 1;
         r.extension.insuranceSplit = 1;
         r.extension.pensionInsurance = kChoiceNo;
       }},
      {"④ 無", R8, social, {{Step::Click, "retirementMutualAidNo"}},
       [](CInputData& r) { r.socialEntered = 1; r.retirementMutualAid = kChoiceNo; }},
      {"⑦ 技術職員数", R5, social, {{Step::Type, "technicalStaffCount", "40"}},
       [](CInputData& r) { r.socialEntered = 1; r.extension.technicalStaffCount = "40"; }},
      {"⑦ 35歳未満", R8, social, {{Step::Type, "youngStaffCount", "6"}},
       [](CInputData& r) { r.socialEntered = 1; r.extension.youngStaffCount = "6"; }},
      {"⑦ 新規35歳未満", R5, social, {{Step::Type, "newYoungStaffCount", "2"}},
       [](CInputData& r) { r.socialEntered = 1; r.extension.newYoungStaffCount = "2"; }},
      {"⑧ 10点", R5, social, {{Step::Type, "knowledgePoints", "10"}},
       [](CInputData& r) { r.socialEntered = 1; r.extension.knowledgePoints = "10"; }},
      {"⑨ プラチナくるみん", R8, social, {{Step::Pick, "workLifeBalance", "7"}},
       [](CInputData& r) {
         // Entry 7 of the ⑨ combo is expected to store PlatinumKurumin.
         r.socialEntered = 1;
         r.extension.workLifeBalance = WorkLifeBalance::PlatinumKurumin;
       }},
      {"⑩ 全ての公共工事", R5, social, {{Step::Click, "ccusAllPublicWorks"}},
       [](CInputData& r) { r.socialEntered = 1; r.extension.ccus = CcusMeasure::AllPublicWorks; }},
      {"⑩ 全ての建設工事", R8, social, {{Step::Click, "ccusAllConstructionWorks"}},
       [](CInputData& r) {
         r.socialEntered = 1;
         r.extension.ccus = CcusMeasure::AllConstructionWorks;
       }},
      {"自主宣言 下請 和暦の日付", R8, social,
       {{Step::Click, "selfDeclarationAsSubcontractor"}, {Step::Type, "declarationDate", "R8.1.15"}},
       [](CInputData& r) {
         // R8.1.15 is read as a Japanese era date: Reiwa 8 is 2026, so it is stored as 20260115.
         r.socialEntered = 1;
         r.extension.selfDeclaration = SelfDeclaration::AsSubcontractor;
         r.extension.declarationDate = 20260115;
       }},
      {"W2 営業年数", R5, social, {{Step::Type, "yearsInBusiness", "36"}},
       [](CInputData& r) { r.socialEntered = 1; r.yearsInBusiness = "36"; }},
      {"W2 民事再生", R8, social, {{Step::Click, "rehabilitationYes"}},
       [](CInputData& r) { r.socialEntered = 1; r.extension.rehabilitation = 1; }},
      {"W3 防災協定 無", R5, social, {{Step::Click, "disasterAgreementNo"}},
       [](CInputData& r) { r.socialEntered = 1; r.disasterAgreement = kChoiceNo; }},
      {"W4 指示処分", R8, social, {{Step::Click, "instructionOrderYes"}},
       [](CInputData& r) { r.socialEntered = 1; r.instructionOrder = kChoiceYes; }},
      {"W5 会計監査人", R5, social, {{Step::Click, "accountingAuditorYes"}},
       [](CInputData& r) { r.socialEntered = 1; r.accountingAuditor = kChoiceYes; }},
      {"W5 公認会計士等と2級", R8, social,
       {{Step::Type, "accountantCount", "2"}, {Step::Type, "bookkeeperCount", "3"}},
       [](CInputData& r) { r.socialEntered = 1; r.accountantCount = "2"; r.bookkeeperCount = "3"; }},
      {"W6 研究開発費", R5, social, {{Step::Type, "researchCost", "12000"}},
       [](CInputData& r) { r.socialEntered = 1; r.researchCost = "12000"; }},
      {"W7 建設機械", R8, social, {{Step::Type, "machineCount", "3"}},
       [](CInputData& r) { r.socialEntered = 1; r.extension.machineCount = "3"; }},
      {"W8 ISO9001", R5, social, {{Step::Click, "iso9001Yes"}},
       [](CInputData& r) { r.socialEntered = 1; r.extension.iso9001 = 1; }},
      {"W8 ISO14001", R8, social, {{Step::Click, "iso14001Yes"}},
       [](CInputData& r) { r.socialEntered = 1; r.extension.iso14001 = 1; }},
      {"W8 エコアクション21", R5, social, {{Step::Click, "ecoAction21Yes"}},
       [](CInputData& r) { r.socialEntered = 1; r.extension.ecoAction21 = 1; }},
      {"補佐 030", R5, WorkTypeCommand(3), {{Step::Type, "staffAssistant", "2"}},
       [](CInputData& r) { r.extension.staffAssistant[3] = "2"; r.workTypeEntered[3] = 1; }},
      // A two-type dialog: the parent slot holds the staff, both slots register.
      {"補佐 110/111", R8, WorkTypeCommand(11), {{Step::Type, "staffAssistant", "1"}},
       [](CInputData& r) {
         r.extension.staffAssistant[12] = "1";
         r.workTypeEntered[12] = r.workTypeEntered[13] = 1;
       }},
      {"解体 完成工事高と補佐", R5, int(kDemolitionEntryCommand),
       {{Step::Type, "completedWorkPrior2", "4500"}, {Step::Type, "staffAssistant", "3"},
        {Step::Click, "permitSpecific"}},
       [](CInputData& r) {
         // The demolition item keeps its own fields and entered flag. Neither socialEntered nor
         // any workTypeEntered flag changes here.
         r.extension.demolition.completedWorkPrior2 = "4500";
         r.extension.demolition.staffAssistant = "3";
         r.extension.demolition.permitKind = 1;
         r.extension.demolition.entered = 1;
       }},
      {"資本性借入金", R8, int(kCapitalLoanEntryCommand),
       {{Step::Type, "loanAmount1", "30000"}, {Step::Type, "loanMonths1", "50"}},
       [](CInputData& r) { r.extension.capitalLoans = {{"30000", 50}}; }},
  };
  // clang-format on
  for (const ItemRow& row : rows) {
    // Each row starts from a fresh prepared record, so no row sees another's changes.
    CInputData record = Prepared(row.rules);
    CInputData expected = record;
    row.expect(expected);
    // Confirmed with ② and ③ on show, they are held apart from then on.
    if (row.command == social && row.rules == R5) expected.extension.insuranceSplit = 1;
    // The steps run in order and then 登録 is clicked. The whole record is compared afterwards, so
    // writing any field beyond those the row expects fails the row.
    const bool confirmed = Drive(row.command, record, nullptr, [&](EntryDialog& dialog) {
      for (const Step& step : row.steps) Perform(dialog, step);
      QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    });
    // The row's name labels whichever check fails.
    QVERIFY2(confirmed, row.name);
    QVERIFY2(record == expected, row.name);
  }
}

// What the dialogs refuse: the message says what is wrong, the text stays as
// typed, the focus stays on the box, and the record is untouched until it is
// put right.
void TodaysEntryTest::refusals_data() {
  // One row per refusal. Each runs once with 登録 and, when onEnter holds, once more with Enter.
  QTest::addColumn<int>("rules");
  QTest::addColumn<int>("command");
  QTest::addColumn<QString>("click");  // a button clicked first, or ""
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("text");   // put in as typed or pasted
  QTest::addColumn<bool>("onEnter");   // refused on Enter already, not only on 登録
  QTest::addColumn<QString>("said");   // part of the message
  QTest::addColumn<QString>("focus");  // where the focus is put

  const int social = kSocialEntryCommand;
  // 11 is one above the 0 to 10 range that ⑧ accepts.
  QTest::newRow("⑧ above 10") << int(R5) << social << ""
                              << "knowledgePoints"
                              << "11" << true << "0 から 10 まで"
                              << "knowledgePoints";
  QTest::newRow("negative count pasted") << int(R8) << social << ""
                                         << "technicalStaffCount"
                                         << "-3" << true << "0 以上"
                                         << "technicalStaffCount";
  QTest::newRow("negative machines pasted") << int(R5) << social << ""
                                            << "machineCount"
                                            << "-1" << true << "0 以上"
                                            << "machineCount";
  // 31 exceeds the 30 technical staff of the prepared record. This comparison between boxes is
  // made only on 登録, so onEnter is false.
  QTest::newRow("young above staff") << int(R5) << social << ""
                                     << "youngStaffCount"
                                     << "31" << false << "「技術職員数」（30人）を超えて"
                                     << "youngStaffCount";
  QTest::newRow("new young above young") << int(R8) << social << ""
                                         << "newYoungStaffCount"
                                         << "6" << false << "「うち35歳未満」（5人）を超えて"
                                         << "newYoungStaffCount";
  // Choosing a declaration makes its date required, and an empty date is refused only when
  // confirming.
  QTest::newRow("declaration without a date") << int(R8) << social << "selfDeclarationAsPrime"
                                              << "declarationDate"
                                              << "" << false << "宣言日を入力"
                                              << "declarationDate";
  // February 30 is read as a date but does not exist, so it is refused with its own message
  // already on Enter.
  QTest::newRow("impossible declaration date") << int(R8) << social << "selfDeclarationAsPrime"
                                               << "declarationDate"
                                               << "2026/02/30" << true << "という日付はありません"
                                               << "declarationDate";
  QTest::newRow("unreadable declaration date") << int(R8) << social << ""
                                               << "declarationDate"
                                               << "2026/7" << true << "日付として読めません"
                                               << "declarationDate";
  // A balance without its months is refused with the focus moved to the missing months box, not
  // kept on the box that was typed in.
  QTest::newRow("loan without its term") << int(R5) << int(kCapitalLoanEntryCommand) << ""
                                         << "loanAmount1"
                                         << "5000" << false << "1行目の残存期間（月）"
                                         << "loanMonths1";
  // The reverse case: months without a balance move the focus to the balance of the same row.
  QTest::newRow("term without its loan") << int(R5) << int(kCapitalLoanEntryCommand) << ""
                                         << "loanMonths1"
                                         << "24" << false << "1行目の残高"
                                         << "loanAmount1";
  QTest::newRow("negative term pasted") << int(R8) << int(kCapitalLoanEntryCommand) << ""
                                        << "loanMonths1"
                                        << "-12" << true << "0 以上"
                                        << "loanMonths1";
}

void TodaysEntryTest::refusals() {
  QFETCH(int, rules);
  QFETCH(int, command);
  QFETCH(QString, click);
  QFETCH(QString, box);
  QFETCH(QString, text);
  QFETCH(bool, onEnter);
  QFETCH(QString, said);
  QFETCH(QString, focus);
  // false takes the 登録 path; true takes the Enter path and is skipped for rows whose check waits
  // for 登録.
  for (bool enter : {false, true}) {
    if (enter && !onEnter) continue;
    // Each pass gets its own record, so the Enter pass starts from the same state as the 登録 pass.
    CInputData record = Prepared(RuleSetId(rules));
    const CInputData before = record;
    QStringList messages;
    const bool confirmed = Drive(command, record, &messages, [&](EntryDialog& dialog) {
      if (!click.isEmpty())
        QTest::mouseClick(Input<QAbstractButton>(dialog, click), Qt::LeftButton);
      QLineEdit* edit = Input(dialog, box);
      QVERIFY(edit);
      // The focus is placed on the box first, so the focus check shows where the refusal left or
      // moved it.
      edit->setFocus(Qt::TabFocusReason);
      edit->setText(text);  // pasted: the keyboard filter would drop a minus sign
      if (enter) {
        QTest::keyClick(edit, Qt::Key_Return);
      } else {
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
      }
      // A visible dialog means the refusal kept it from closing, and exactly one message is
      // expected.
      QVERIFY(dialog.isVisible());
      QCOMPARE(messages.size(), 1);
      QVERIFY2(messages[0].contains(said), qPrintable(messages[0]));
      QCOMPARE(edit->text(), text);
      QCOMPARE(FocusName(), focus);
    });
    // The runner returns with the dialog still open, so Drive reports it as not confirmed, and the
    // record must be as before.
    QVERIFY(!confirmed);
    QCOMPARE(record, before);
  }
}

// Rows are added and removed; empty rows are dropped, the others go back in
// their order, and each row says what share its term gets.
void TodaysEntryTest::loanRowsComeAndGo() {
  CInputData record = Prepared(R5);
  // Two loans: 60 months left shows a share of 100%, 30 months shows 40%.
  record.extension.capitalLoans = {{"10,000", 60}, {"20,000", 30}};
  const bool confirmed = Drive(kCapitalLoanEntryCommand, record, nullptr, [&](EntryDialog& d) {
    auto& dialog = static_cast<CCapitalLoanDlg&>(d);
    QCOMPARE(dialog.rowCount(), 2);
    QCOMPARE(Input<QLabel>(dialog, "loanShare1")->text(), QStringLiteral("100%"));
    QCOMPARE(Input<QLabel>(dialog, "loanShare2")->text(), QStringLiteral("40%"));
    // Raising row 2 to 47 months lifts its share to 60%; the share follows the typed months at
    // once.
    Type(Input(dialog, "loanMonths2"), "47");
    QCOMPARE(Input<QLabel>(dialog, "loanShare2")->text(), QStringLiteral("60%"));

    // Two clicks add rows 3 and 4, and the focus goes to the amount of the newest row.
    QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
    QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
    QCOMPARE(dialog.rowCount(), 4);
    QCOMPARE(FocusName(), QStringLiteral("loanAmount4"));
    Type(Input(dialog, "loanAmount3"), "7000");
    Type(Input(dialog, "loanMonths3"), "11");
    // 11 months left gives a share of 0%.
    QCOMPARE(Input<QLabel>(dialog, "loanShare3")->text(), QStringLiteral("0%"));

    // The first row goes; the others move up and take its number.
    QTest::mouseClick(Input<QPushButton>(dialog, "removeLoan1"), Qt::LeftButton);
    // Rows renumber: the old row 2 becomes row 1 and the old row 3 becomes row 2. Its 7000 was
    // typed without Enter, so it is not regrouped.
    QCOMPARE(dialog.rowCount(), 3);
    QCOMPARE(Input(dialog, "loanAmount1")->text(), QStringLiteral("20,000"));
    QCOMPARE(Input(dialog, "loanAmount2")->text(), QStringLiteral("7000"));
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);  // row 3 stays empty
  });
  QVERIFY(confirmed);
  // Only rows with content are written back, in their shown order, with amounts as text and months
  // as numbers.
  QCOMPARE(record.extension.capitalLoans, (std::vector<CapitalLoan>{{"20,000", 47}, {"7000", 11}}));

  // Removing every row leaves the document without loans.
  QVERIFY(Drive(kCapitalLoanEntryCommand, record, nullptr, [&](EntryDialog& dialog) {
    // Removing row 2 before row 1 clears both rows, yet the dialog still keeps one empty row.
    QTest::mouseClick(Input<QPushButton>(dialog, "removeLoan2"), Qt::LeftButton);
    QTest::mouseClick(Input<QPushButton>(dialog, "removeLoan1"), Qt::LeftButton);
    QCOMPARE(static_cast<CCapitalLoanDlg&>(dialog).rowCount(), 1);  // one empty row to type in
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
  }));
  QVERIFY(record.extension.capitalLoans.empty());
}

// Enter regroups the balance and moves on; past the last row it reaches 行を追加,
// where Enter opens a new row to type in.
void TodaysEntryTest::loanKeys() {
  CInputData record = Prepared(R8);
  const bool confirmed = Drive(kCapitalLoanEntryCommand, record, nullptr, [&](EntryDialog& d) {
    auto& dialog = static_cast<CCapitalLoanDlg&>(d);
    QLineEdit* amount = Input(dialog, "loanAmount1");
    Type(amount, "1234567");
    // Enter regroups 1234567 to " 1,234,567", with a leading space, and moves to the months of the
    // same row.
    QTest::keyClick(amount, Qt::Key_Return);
    QCOMPARE(amount->text(), QStringLiteral(" 1,234,567"));
    QCOMPARE(FocusName(), QStringLiteral("loanMonths1"));
    QTest::keyClicks(QApplication::focusWidget(), "36");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Enter on the last months box goes to 行を追加, not to 登録, so the dialog stays open.
    QCOMPARE(FocusName(), QStringLiteral("addLoan"));
    // Enter on 行を追加 adds row 2 and focuses its amount.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(dialog.rowCount(), 2);
    QCOMPARE(FocusName(), QStringLiteral("loanAmount2"));
    QVERIFY(dialog.isVisible());
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
  });
  QVERIFY(confirmed);
  // The empty row 2 is dropped, and the balance is stored in its regrouped form.
  QCOMPARE(record.extension.capitalLoans, (std::vector<CapitalLoan>{{" 1,234,567", 36}}));
}

// More rows than the dialog shows scroll; the row the keyboard reaches comes
// into view, at the end and back at the top.
void TodaysEntryTest::rowReachedByKeysIsInView() {
  CInputData record = Prepared(R5);
  // The result is not checked: the dialog is left open when the lambda returns, and only the
  // scrolling matters.
  Drive(kCapitalLoanEntryCommand, record, nullptr, [&](EntryDialog& d) {
    auto& dialog = static_cast<CCapitalLoanDlg&>(d);
    auto* area = Input<QScrollArea>(dialog, "loanRows");
    QVERIFY(area);
    // Pending events are processed first, so the scrolling caused by the focus change has
    // happened. The focused widget's whole rectangle, mapped into viewport coordinates, must then
    // lie inside the viewport.
    const auto inView = [area] {
      QWidget* w = QApplication::focusWidget();
      QCoreApplication::processEvents();
      const QRect r(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
      return area->viewport()->rect().contains(r);
    };
    // Twelve rounds of amount, Enter, months, Enter, Enter. Each round fills one row and opens the
    // next, ending with 13 rows.
    for (int row = 1; row <= 12; ++row) {
      QTest::keyClicks(QApplication::focusWidget(), "1000");
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      QTest::keyClicks(QApplication::focusWidget(), "12");
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // to 行を追加
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // a new row
      QCOMPARE(FocusName(), QStringLiteral("loanAmount%1").arg(row + 1));
      QVERIFY2(inView(), qPrintable(FocusName()));
    }
    // Going back to the first row must scroll the area back to the top.
    Input(dialog, "loanAmount1")->setFocus(Qt::TabFocusReason);
    QVERIFY(inView());
  });
}

// The keyboard of the new inputs is the dialogs' own: Enter regroups a count
// (a date is written as the boxes show dates) and moves on.
void TodaysEntryTest::keys_data() {
  QTest::addColumn<int>("rules");
  QTest::addColumn<int>("command");
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<QString>("next");
  const int social = kSocialEntryCommand;
  const int carpentry = WorkTypeCommand(3);
  // 1234 is shown grouped with a leading space, and Enter moves on to the next count.
  QTest::newRow("⑦ grouped") << int(R5) << social << "technicalStaffCount"
                             << "1234"
                             << " 1,234"
                             << "youngStaffCount";
  QTest::newRow("⑦ to ⑧") << int(R8) << social << "newYoungStaffCount"
                          << "2"
                          << " 2"
                          << "knowledgePoints";
  // The key filter drops the minus and the letter, leaving 7.
  QTest::newRow("⑧ no letters or minus") << int(R5) << social << "knowledgePoints"
                                         << "-x7"
                                         << " 7"
                                         << "workLifeBalance";
  // The era date R8.1.5 is rewritten on Enter as 2026/01/05, the form the date boxes show.
  QTest::newRow("date tidied") << int(R8) << social << "declarationDate"
                               << "R8.1.5"
                               << "2026/01/05"
                               << "yearsInBusiness";
  QTest::newRow("W6 to W7") << int(R5) << social << "researchCost"
                            << "1500"
                            << " 1,500"
                            << "machineCount";
  QTest::newRow("補佐 after 一級管理受講者") << int(R5) << carpentry << "staffGrade1Lecture"
                                             << "3"
                                             << " 3"
                                             << "staffAssistant";
  // The carpentry 補佐 box shows 12 as typed, with no leading space.
  QTest::newRow("補佐 to 基幹技能者") << int(R8) << carpentry << "staffAssistant"
                                      << "12"
                                      << "12"
                                      << "staffCoreSkilled";
  QTest::newRow("解体 prime row") << int(R5) << int(kDemolitionEntryCommand)
                                  << "completedWorkPrior2"
                                  << "9000"
                                  << " 9,000"
                                  << "primeWorkBase";
}

void TodaysEntryTest::keys() {
  QFETCH(int, rules);
  QFETCH(int, command);
  QFETCH(QString, box);
  QFETCH(QString, keys);
  QFETCH(QString, shown);
  QFETCH(QString, next);
  CInputData record = Prepared(RuleSetId(rules));
  QStringList messages;
  // Nothing confirms the dialog, so Drive reports false. The empty message list shows that Enter
  // raised no refusal.
  const bool confirmed = Drive(command, record, &messages, [&](EntryDialog& dialog) {
    QLineEdit* edit = Input(dialog, box);
    QVERIFY(edit);
    Type(edit, keys);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(FocusName(), next);
    QVERIFY(dialog.isVisible());
  });
  QVERIFY(!confirmed);
  QVERIFY(messages.isEmpty());
}

// Down and Up choose within ⑨'s list instead of leaving it; Enter moves on.
void TodaysEntryTest::comboKeepsItsArrows() {
  CInputData record = Prepared(R5);
  const bool confirmed = Drive(kSocialEntryCommand, record, nullptr, [&](EntryDialog& dialog) {
    auto* combo = Input<QComboBox>(dialog, "workLifeBalance");
    combo->setFocus(Qt::TabFocusReason);
    // Starting at index 0, Down, Down, Up leaves index 1, and the focus stays in the combo rather
    // than moving on.
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Up);
    QCOMPARE(combo->currentIndex(), 1);
    QCOMPARE(FocusName(), QStringLiteral("workLifeBalance"));
    // Enter leaves the combo without changing its choice.
    QTest::keyClick(combo, Qt::Key_Return);
    QVERIFY(FocusName() != QStringLiteral("workLifeBalance"));
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
  });
  QVERIFY(confirmed);
  // Index 1 is stored as Eruboshi1.
  QCOMPARE(record.extension.workLifeBalance, WorkLifeBalance::Eruboshi1);
}

QTEST_MAIN(TodaysEntryTest)
#include "todays_entry_test.moc"
