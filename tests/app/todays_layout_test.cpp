// The dialogs of today's rules on a 1024 × 768 screen: each fits 1000 × 700 with
// nothing outside it, cut off or overlapping, every input has a name of its own,
// and each shows exactly the inputs of its rule set — the 2008 dialogs none of
// the new ones. With KTR_DIALOG_PNG_DIR set, each dialog is also written there.
#include <QComboBox>
#include <QRadioButton>

#include "data/entry_transfer.h"
#include "entry/capital_loan_dlg.h"
#include "entry/entry_edit.h"
#include "entry_test_support.h"

using namespace ktr;
using namespace ktr::test;

// Lets RuleSetId serve as a QTest data column and be read with QFETCH.
Q_DECLARE_METATYPE(ktr::RuleSetId)

namespace {

// Command of the numbered work-type dialog, counted from 1.
int WorkTypeCommand(int number) { return kWorkTypeDialogs[number - 1].commandId; }

// Long contents everywhere, so a box too narrow for what it may hold shows.
CInputData LongRecord(RuleSetId rules) {
  CInputData r;
  r.extension.ruleSet = rules;
  for (int k = 0; k < kWorkTypeCount; ++k) {
    // 2,147,483,647 is the largest 32-bit int; grouped with a leading space, it is the widest
    // amount a box may have to show.
    r.completedWorkBase[k] = " 2,147,483,647";
    r.extension.staffAssistant[k] = "1,234";
  }
  r.extension.demolition.completedWorkBase = " 2,147,483,647";
  r.researchCost = " 2,147,483,647";
  r.extension.technicalStaffCount = "12,345";
  r.extension.declarationDate = 20261231;
  r.extension.baseDate = 20260331;
  r.extension.applicationDate = 20260715;
  // Eight loans, each with the widest balance and a four-digit term, fill the loan dialog.
  for (int i = 0; i < 8; ++i) r.extension.capitalLoans.push_back({" 2,147,483,647", 1200});
  return r;
}

// Object names of every input the keyboard can reach, push buttons excepted. They are sorted so
// the comparison ignores layout order.
QStringList InputNames(QWidget& dialog) {
  QStringList names;
  for (QWidget* w : dialog.findChildren<QWidget*>()) {
    if (w->focusPolicy() != Qt::NoFocus && !qobject_cast<QPushButton*>(w)) {
      names << w->objectName();
    }
  }
  names.sort();
  return names;
}

// Takes the list by value and returns it sorted, for comparing against InputNames.
QStringList Sorted(QStringList list) {
  list.sort();
  return list;
}

}  // namespace

class TodaysLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void fitsAndReads_data();
  void fitsAndReads();
  void inputsNamedAndStyled_data() { fitsAndReads_data(); }
  void inputsNamedAndStyled();
  void socialItemsByRuleSet_data();
  void socialItemsByRuleSet();
  void dialogsOf2008HaveNoNewInputs();
  void entriesTheRulesLackDoNotOpen();
};

// Seven dialogs under each of R5.8 and R8.7, plus the 2008 rule-set dialog: fifteen rows, which
// inputsNamedAndStyled reuses.
void TodaysLayoutTest::fitsAndReads_data() {
  QTest::addColumn<RuleSetId>("rules");
  QTest::addColumn<int>("command");
  for (RuleSetId rules : {RuleSetId::Reiwa5, RuleSetId::Reiwa8}) {
    const QString tag = rules == RuleSetId::Reiwa5 ? "R5.8 " : "R8.7 ";
    QTest::newRow(qPrintable(tag + "審査基準")) << rules << int(kRuleSetEntryCommand);
    QTest::newRow(qPrintable(tag + "社会性")) << rules << int(kSocialEntryCommand);
    QTest::newRow(qPrintable(tag + "資本性借入金")) << rules << int(kCapitalLoanEntryCommand);
    QTest::newRow(qPrintable(tag + "030")) << rules << WorkTypeCommand(3);
    QTest::newRow(qPrintable(tag + "010/011")) << rules << WorkTypeCommand(1);
    QTest::newRow(qPrintable(tag + "110/111")) << rules << WorkTypeCommand(11);
    QTest::newRow(qPrintable(tag + "解体")) << rules << int(kDemolitionEntryCommand);
  }
  QTest::newRow("2008 審査基準") << RuleSetId::Heisei20 << int(kRuleSetEntryCommand);
}

void TodaysLayoutTest::fitsAndReads() {
  QFETCH(RuleSetId, rules);
  QFETCH(int, command);
  CInputData record = LongRecord(rules);
  bool shown = false;
  // The runner checks the layout and returns Rejected, so nothing is written back. shown proves
  // that the command opened a dialog.
  RunEntryCommand(command, record, nullptr, [&](EntryDialog& dialog) {
    shown = true;
    // The name joins the rule-set number and the command, so each row gets its own image name.
    const QString name = QStringLiteral("today_%1_%2").arg(int(rules)).arg(command);
    VerifyFitsAndReads(dialog, QSize(1000, 700), name);
    return int(QDialog::Rejected);
  });
  QVERIFY(shown);
}

void TodaysLayoutTest::inputsNamedAndStyled() {
  QFETCH(RuleSetId, rules);
  QFETCH(int, command);
  CInputData record = LongRecord(rules);
  RunEntryCommand(command, record, nullptr, [&](EntryDialog& dialog) {
    // QVERIFY and QCOMPARE return from the function they sit in, which must return void. The
    // runner returns an int, so the checks run in an inner lambda that is called at once.
    [&] {
      QSet<QString> names;
      for (QWidget* w : dialog.findChildren<QWidget*>()) {
        if (w->focusPolicy() == Qt::NoFocus) continue;
        // Every focusable widget must have a name and no name may repeat. A failure reports the
        // widget's class or the repeated name.
        QVERIFY2(!w->objectName().isEmpty(), w->metaObject()->className());
        QVERIFY2(!names.contains(w->objectName()), qPrintable(w->objectName()));
        names.insert(w->objectName());
        if (auto* edit = qobject_cast<EntryEdit*>(w)) {
          // Entry boxes have the light yellow base 255,255,224 and are right-aligned exactly when
          // they hold an amount.
          QCOMPARE(edit->palette().color(QPalette::Base), QColor(255, 255, 224));
          QCOMPARE(bool(edit->alignment() & Qt::AlignRight), edit->isAmount());
          // Numbers and dates are typed with the input method off.
          QVERIFY2(!edit->testAttribute(Qt::WA_InputMethodEnabled), qPrintable(edit->objectName()));
        }
      }
    }();
    return int(QDialog::Rejected);
  });
}

// The social dialog shows what the rule set scores: ①–③ under R5.8 only, the
// 自主宣言 under R8.7 only, everything else under both.
void TodaysLayoutTest::socialItemsByRuleSet_data() {
  QTest::addColumn<RuleSetId>("rules");
  QTest::addColumn<QStringList>("inputs");
  const QStringList common = {
      "retirementMutualAidNo",
      "retirementMutualAidYes",
      "retirementPlanNo",
      "retirementPlanYes",
      "extraAccidentInsuranceNo",
      "extraAccidentInsuranceYes",
      "technicalStaffCount",
      "youngStaffCount",
      "newYoungStaffCount",
      "knowledgePoints",
      "workLifeBalance",
      "ccusAllConstructionWorks",
      "ccusAllPublicWorks",
      "ccusNone",
      "yearsInBusiness",
      "rehabilitationNo",
      "rehabilitationYes",
      "disasterAgreementNo",
      "disasterAgreementYes",
      "businessSuspensionNo",
      "businessSuspensionYes",
      "instructionOrderNo",
      "instructionOrderYes",
      "accountingAuditorNo",
      "accountingAuditorYes",
      "accountingAdvisorNo",
      "accountingAdvisorYes",
      "internalAuditNo",
      "internalAuditYes",
      "accountantCount",
      "bookkeeperCount",
      "researchCost",
      "machineCount",
      "iso9001No",
      "iso9001Yes",
      "iso14001No",
      "iso14001Yes",
      "ecoAction21No",
      "ecoAction21Yes",
  };
  QTest::newRow("R5.8") << RuleSetId::Reiwa5
                        << common + QStringList{"employmentInsuranceNo", "employmentInsuranceYes",
                                                "healthInsuranceNo",     "healthInsuranceYes",
                                                "pensionInsuranceNo",    "pensionInsuranceYes"};
  QTest::newRow("R8.7") << RuleSetId::Reiwa8
                        << common + QStringList{"selfDeclarationNone", "selfDeclarationAsPrime",
                                                "selfDeclarationAsSubcontractor",
                                                "declarationDate"};
}

void TodaysLayoutTest::socialItemsByRuleSet() {
  QFETCH(RuleSetId, rules);
  QFETCH(QStringList, inputs);
  CInputData record;
  record.extension.ruleSet = rules;
  RunEntryCommand(kSocialEntryCommand, record, nullptr, [&](EntryDialog& dialog) {
    // The comparison is exact, so an input that is missing or left over under either rule set
    // fails.
    [&] { QCOMPARE(InputNames(dialog), Sorted(inputs)); }();
    return int(QDialog::Rejected);
  });
}

// Under the 2008 rules the social and work-type dialogs hold their 2008 inputs
// and nothing more.
void TodaysLayoutTest::dialogsOf2008HaveNoNewInputs() {
  QStringList social;
  // Expected names come from the 2008 tables themselves: each choice gives a Yes and a No button,
  // and each text item one box.
  for (const SocialChoice& c : kSocialChoices) {
    social << QString::fromUtf8(c.name.data(), int(c.name.size())) + "Yes"
           << QString::fromUtf8(c.name.data(), int(c.name.size())) + "No";
  }
  for (const SocialText& t : kSocialTexts) social << QString::fromUtf8(t.name.data());
  // The carpentry dialog has its two permit buttons plus one box per amount and per staff entry.
  QStringList carpentry = {"permitGeneral", "permitSpecific"};
  for (const WorkTypeAmount& a : kWorkTypeAmounts) carpentry << QString::fromUtf8(a.name.data());
  for (const WorkTypeStaff& s : kWorkTypeStaff) carpentry << QString::fromUtf8(s.name.data());

  const std::pair<int, QStringList> rows[] = {{kSocialEntryCommand, social},
                                              {WorkTypeCommand(3), carpentry}};
  for (const auto& [command, inputs] : rows) {
    CInputData record;  // a record read from a 2008 file
    RunEntryCommand(command, record, nullptr, [&](EntryDialog& dialog) {
      [&] { QCOMPARE(InputNames(dialog), Sorted(inputs)); }();
      return int(QDialog::Rejected);
    });
  }
}

// 解体 and the capital-type loans do not exist under the 2008 rules: their
// commands open nothing and change nothing.
void TodaysLayoutTest::entriesTheRulesLackDoNotOpen() {
  for (int command : {int(kDemolitionEntryCommand), int(kCapitalLoanEntryCommand)}) {
    CInputData record;
    const CInputData before = record;
    bool ran = false;
    // The runner would accept, but it must never be called: the command returns false and leaves
    // the record as it was.
    QVERIFY(!RunEntryCommand(command, record, nullptr, [&](EntryDialog&) {
      ran = true;
      return int(QDialog::Accepted);
    }));
    QVERIFY(!ran);
    QCOMPARE(record, before);
  }
}

QTEST_MAIN(TodaysLayoutTest)
#include "todays_layout_test.moc"
