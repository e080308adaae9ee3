// The rule set of a document in the main window: a new document starts under
// the newest rules, one opened from a 2008 file stays under 2008; the title and
// the status bar name the rules and follow a change made in 審査基準, which is
// saved at once like every entry; ｷｬﾝｾﾙ changes nothing. The entries only today's
// rules know are enabled only under them.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "app/child_frame.h"
#include "app/command_table.h"
#include "app/ktr_view.h"
#include "app/main_frame.h"
#include "data/document_file.h"
#include "platform/cp932.h"
#include "platform/recording_dc.h"
#include "report/page_ids.h"
#include "scoring/rules.h"
#include "scripted_prompts.h"
#include "view/report_view.h"

using namespace ktr;

namespace {

const QString kSample2008 = QStringLiteral(KTR_SOURCE_DIR "/examples/matsukaze-koumuten.ktr");

// Once the modal dialog is up, clicks the buttons named, in order.
void ClickInDialog(QStringList buttons) {
  QTimer::singleShot(0, [=] {
    QWidget* dialog = QApplication::activeModalWidget();
    QVERIFY(dialog);
    for (const QString& name : buttons) {
      auto* button = dialog->findChild<QAbstractButton*>(name);
      QVERIFY2(button, qPrintable(name));
      button->click();
    }
  });
}

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class RulesInWindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  std::unique_ptr<test::AppUnderTest> app_;
  CMainFrame* frame() { return app_->frame(); }
  QString statusRules() {
    return frame()->statusBar()->findChild<QLabel*>(QStringLiteral("ruleSetLabel"))->text();
  }
  bool enabled(int command) { return frame()->action(command)->isEnabled(); }
  bool checked(int command) { return frame()->action(command)->isChecked(); }

  // A copy of the 2008 sample the test may write to.
  QString copyOfSample(const QString& name) {
    const QString path = dir_.filePath(name);
    QFile::remove(path);
    if (!QFile::copy(kSample2008, path)) return {};
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
  }

 private slots:
  void initTestCase() { test::UseTestSettings(); }
  void init() { app_ = std::make_unique<test::AppUnderTest>(dir_.filePath("fktrno")); }
  void cleanup() { app_.reset(); }

  void newDocumentUnderTheNewestRules() {
    CChildFrame* child = frame()->ActiveChild();
    QCOMPARE(child->document().record().extension.ruleSet, RuleSetId::Reiwa8);
    QCOMPARE(frame()->windowTitle(), QString::fromUtf8("経営事項審査 - 測点1（令和8年7月改正）"));
    QCOMPARE(statusRules(), QString::fromUtf8("審査基準：令和8年7月改正"));
    QVERIFY(!child->document().IsModified());
    QVERIFY(enabled(cmd::kEntryRules));
    QVERIFY(!checked(cmd::kEntryRules));  // nothing chosen yet
    QVERIFY(enabled(cmd::kEntryDemolition));
    QVERIFY(enabled(cmd::kEntryCapitalLoans));
  }

  void openedFileKeepsItsRules() {
    CChildFrame* child = frame()->OpenDocumentFile(kSample2008);
    QVERIFY(child);
    QCOMPARE(child->document().record().extension.ruleSet, RuleSetId::Heisei20);
    QVERIFY(frame()->windowTitle().endsWith(QString::fromUtf8("（平成20年改正）")));
    QCOMPARE(statusRules(), QString::fromUtf8("審査基準：平成20年改正"));
    QVERIFY(enabled(cmd::kEntryRules));
    QVERIFY(!enabled(cmd::kEntryDemolition));
    QVERIFY(!enabled(cmd::kEntryCapitalLoans));
    QVERIFY(enabled(cmd::kEntrySocial));

    // Switching windows switches the rules shown.
    frame()->mdiArea()->activatePreviousSubWindow();
    QCOMPARE(statusRules(), QString::fromUtf8("審査基準：令和8年7月改正"));
  }

  void registeredChoiceIsSavedAndShown() {
    const QString path = copyOfSample(QStringLiteral("rules.ktr"));
    CChildFrame* child = frame()->OpenDocumentFile(path);
    QVERIFY(child);

    ClickInDialog({"ruleSetR58", "okButton"});
    frame()->action(cmd::kEntryRules)->trigger();

    QVERIFY(!child->document().IsModified());  // saved at once
    const auto saved = LoadDocument(path.toStdString(), FileLayout::Current);
    QVERIFY(saved);
    QCOMPARE(saved->extension.ruleSet, RuleSetId::Reiwa5);
    QCOMPARE(saved->extension.ruleSetEntered, 1);
    QVERIFY(
        frame()->windowTitle().endsWith(QString::fromUtf8("（令和5年8月14日以降の審査基準日）")));
    QCOMPARE(statusRules(), QString::fromUtf8("審査基準：令和5年8月14日以降の審査基準日"));
    QVERIFY(checked(cmd::kEntryRules));
    QVERIFY(enabled(cmd::kEntryDemolition));
    QVERIFY(enabled(cmd::kEntryCapitalLoans));
  }

  // The pages are drawn under the rules chosen: the scores, and the edition
  // the introduction page names.
  void pagesFollowTheChoice() {
    const QString path = copyOfSample(QStringLiteral("pages.ktr"));
    CChildFrame* child = frame()->OpenDocumentFile(path);
    QVERIFY(child);
    ReportView& view = child->view()->pages().view();
    view.SelectPage(kPageIntro);
    const auto drawn = [&view] {
      RecordingDc dc;
      view.OnDraw(dc);
      return dc.AllText();
    };
    QVERIFY(drawn().find(Sjis("平成20年改正審査対応版")) != std::string::npos);
    QCOMPARE(view.state().scores.rules, &Rules2008());

    ClickInDialog({"ruleSetR87", "okButton"});
    frame()->action(cmd::kEntryRules)->trigger();
    QVERIFY(drawn().find(Sjis("令和8年7月改正審査対応版")) != std::string::npos);
    QCOMPARE(view.state().scores.rules, &RulesReiwa8());
  }

  void cancelledChoiceChangesNothing() {
    const QString path = copyOfSample(QStringLiteral("untouched.ktr"));
    const QByteArray bytes = ReadAll(path);
    CChildFrame* child = frame()->OpenDocumentFile(path);
    QVERIFY(child);
    const QString title = frame()->windowTitle();

    ClickInDialog({"ruleSetR87", "cancelButton"});
    frame()->action(cmd::kEntryRules)->trigger();

    QVERIFY(!child->document().IsModified());
    QCOMPARE(child->document().record().extension.ruleSet, RuleSetId::Heisei20);
    QCOMPARE(ReadAll(path), bytes);
    QCOMPARE(frame()->windowTitle(), title);
    QVERIFY(!checked(cmd::kEntryRules));
  }

  // 審査基準 opens the データ入力 menu; 解体 follows 清掃施設 in code order, before その他.
  void dataEntryMenuOrder() {
    QMenu* entry = nullptr;
    for (QAction* a : frame()->menuBar()->actions()) {
      if (a->text() == QString::fromUtf8("データ入力(&D)")) entry = a->menu();
    }
    QVERIFY(entry);
    const QList<QAction*> items = entry->actions();
    QCOMPARE(items.first(), frame()->action(cmd::kEntryRules));
    QVERIFY(items.contains(frame()->action(cmd::kEntryCapitalLoans)));
    QMenu* workTypes = items.last()->menu();
    QVERIFY(workTypes);
    const QList<QAction*> types = workTypes->actions();
    QCOMPARE(types.size(), 30);
    const qsizetype demolition = types.indexOf(frame()->action(cmd::kEntryDemolition));
    QCOMPARE(types.value(demolition - 1), frame()->action(32802));  // 280 清掃施設
    QCOMPARE(types.value(demolition + 1), frame()->action(32804));  // その他
    QVERIFY(types[demolition]->text().startsWith(QString::fromUtf8("290:解 ")));
  }

  // 解体 through the menu: its figures go to the document and its item is checked.
  void demolitionThroughTheMenu() {
    const QString path = dir_.filePath(QStringLiteral("demolition.ktr"));
    app_->prompts.saveNames << path;
    QTimer::singleShot(0, [] {
      QWidget* dialog = QApplication::activeModalWidget();
      QVERIFY(dialog);
      QCOMPARE(dialog->windowTitle(), QString::fromUtf8("290:解体"));
      dialog->findChild<QLineEdit*>(QStringLiteral("primeWorkBase"))
          ->setText(QStringLiteral("800"));
      dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    QVERIFY(!checked(cmd::kEntryDemolition));
    frame()->action(cmd::kEntryDemolition)->trigger();
    QVERIFY(checked(cmd::kEntryDemolition));
    const auto saved = LoadDocument(path.toStdString(), FileLayout::Current);
    QVERIFY(saved);
    QCOMPARE(saved->extension.demolition.primeWorkBase, std::string("800"));
    QCOMPARE(saved->extension.ruleSet, RuleSetId::Reiwa8);
  }
};

QTEST_MAIN(RulesInWindowTest)
#include "rules_in_window_test.moc"
