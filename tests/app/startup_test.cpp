// Start-up: a new document instead of the file named on the command line,
// the window maximised, then the password gate.
#include <QMdiArea>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

#include "app/child_frame.h"
#include "app/command_table.h"
#include "app/ktr_app.h"
#include "app/main_frame.h"
#include "scripted_prompts.h"

using namespace ktr;

// Each test builds its own CKTRApp with scripted prompts and a password file path inside a fresh
// temporary folder, then calls InitInstance with the arguments a launch would pass.
class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { test::UseTestSettings(); }

  void fileArgumentIsNotOpened() {
    QTemporaryDir dir;
    test::ScriptedPrompts prompts;
    test::ScriptedPasswordPrompts passwords;
    // The fktrno file is never written in this folder, so start-up finds no password file.
    CKTRApp app({&prompts, &passwords, dir.filePath("fktrno").toStdString()});
    const QString sample = QStringLiteral(KTR_SOURCE_DIR "/examples/yamabuki-kensetsu.ktr");
    // The first argument is the program name; the sample file named after it must be ignored.
    app.InitInstance({QStringLiteral("ktr"), sample});

    CMainFrame* frame = app.mainFrame();
    QCOMPARE(frame->Children().size(), 1);
    CChildFrame* child = frame->ActiveChild();
    QVERIFY(child);
    QCOMPARE(QString::fromStdString(child->document().Title()), QStringLiteral("測点1"));
    QVERIFY(!child->document().HasPath());
    CInputData empty;  // under the newest rule set, as every new document
    empty.extension.ruleSet = RuleSetId::Reiwa8;
    QVERIFY(child->document().record() == empty);
    // "[*]" is Qt's placeholder for the modified mark, so the title shows no mark while the
    // document is unchanged.
    QCOMPARE(child->windowTitle(), QStringLiteral("測点1[*]"));
    QVERIFY(frame->isVisible());
    QVERIFY(frame->windowState() & Qt::WindowMaximized);
    QVERIFY(passwords.asked.empty());  // no password file, no question
    QVERIFY(frame->HasDocumentMenu());
  }

  void newDocumentsAreNumbered() {
    QTemporaryDir dir;
    test::ScriptedPrompts prompts;
    test::ScriptedPasswordPrompts passwords;
    CKTRApp app({&prompts, &passwords, dir.filePath("fktrno").toStdString()});
    app.InitInstance({});
    // File New after the start-up document gives the next number, 測点2.
    app.mainFrame()->action(cmd::kFileNew)->trigger();
    QCOMPARE(QString::fromStdString(app.mainFrame()->ActiveChild()->document().Title()),
             QStringLiteral("測点2"));
  }

  void passwordGate_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("stillOpen");
    // A trailing blank is ignored when the entry is compared with the password.
    QTest::newRow("trailing blank passes") << QStringList{"tsuki7 "} << true;
    QTest::newRow("second try passes") << QStringList{"x", "tsuki7"} << true;
    QTest::newRow("three failures close") << QStringList{"a", "b", "c"} << false;
    // With no entries scripted, every Ask returns nullopt, which stands for ｷｬﾝｾﾙ.
    QTest::newRow("three cancels close") << QStringList{} << false;
  }
  void passwordGate() {
    QFETCH(QStringList, entries);
    QFETCH(bool, stillOpen);
    QTemporaryDir dir;
    const std::filesystem::path file = dir.filePath("fktrno").toStdString();
    // The test expects WritePasswordFile to return a false value once the file is written.
    QVERIFY(!WritePasswordFile(file, "tsuki7"));
    test::ScriptedPrompts prompts;
    test::ScriptedPasswordPrompts passwords;
    for (const QString& e : entries) passwords.Enter(e.toStdString());
    CKTRApp app({&prompts, &passwords, file});
    app.InitInstance({});
    // The gate runs after the window is shown and the first document exists.
    QVERIFY(!passwords.asked.empty());
    // Closing happens through the event loop, so events are processed and QTRY_COMPARE waits for
    // the visibility to settle.
    QCoreApplication::processEvents();
    QTRY_COMPARE(app.mainFrame()->isVisible(), stillOpen);
    // A closed window means the gate gave up after exactly three questions.
    if (!stillOpen) QCOMPARE(passwords.asked.size(), std::size_t{3});
  }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
