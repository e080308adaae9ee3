// Documents through the window's commands: open, save, save as, damaged
// files, failed saves, the recent-file list, drops and closing.
#include <sys/resource.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <fstream>

#include "app/child_frame.h"
#include "app/command_table.h"
#include "app/ktr_app.h"
#include "app/ktr_view.h"
#include "app/main_frame.h"
#include "data/document_file.h"
#include "scripted_prompts.h"

using namespace ktr;

namespace {

const QString kSample = QStringLiteral(KTR_SOURCE_DIR "/examples/yamabuki-kensetsu.ktr");

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

QStringList MenuTitles(QMenuBar* bar) {
  QStringList titles;
  for (QAction* a : bar->actions()) titles << a->text();
  return titles;
}

}  // namespace

class DocumentsTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  std::unique_ptr<test::AppUnderTest> app_;
  test::ScriptedPrompts* prompts_ = nullptr;
  CMainFrame* frame() { return app_->frame(); }

 private slots:
  void initTestCase() { test::UseTestSettings(); }

  void init() {
    QSettings().clear();
    app_ = std::make_unique<test::AppUnderTest>(dir_.filePath("fktrno"));
    prompts_ = &app_->prompts;
  }

  void cleanup() { app_.reset(); }

  void openAndSaveAsRoundTrip() {
    prompts_->openNames << kSample;
    frame()->action(cmd::kFileOpen)->trigger();
    QCOMPARE(frame()->Children().size(), 2);
    CChildFrame* child = frame()->ActiveChild();
    QCOMPARE(child->windowTitle(), QStringLiteral("yamabuki-kensetsu.ktr[*]"));
    QVERIFY(child->document().record() ==
            *LoadDocument(kSample.toStdString(), FileLayout::Current));

    // The name is kept exactly as typed: no extension is added.
    const QString copy = dir_.filePath(QStringLiteral("写し"));
    prompts_->saveNames << copy;
    child->document().SetModified(true);
    frame()->action(cmd::kFileSaveAs)->trigger();
    QVERIFY(prompts_->messages.isEmpty());
    QCOMPARE(ReadAll(copy), ReadAll(kSample));
    QVERIFY(!child->document().IsModified());
    QCOMPARE(child->windowTitle(), QStringLiteral("写し[*]"));

    // Save writes to the document's own file without asking.
    child->document().record().companyName = std::string(1, 'X');
    child->document().SetModified(true);
    frame()->action(cmd::kFileSave)->trigger();
    QVERIFY(prompts_->saveNames.isEmpty());
    QCOMPARE(LoadDocument(copy.toStdString(), FileLayout::Current)->companyName, std::string("X"));
    QCOMPARE(frame()->RecentFiles().first(), QFileInfo(copy).absoluteFilePath());
  }

  void saveOfNewDocumentAsksForName() {
    prompts_->saveNames << QString();  // cancelled
    frame()->ActiveChild()->document().SetModified(true);
    frame()->action(cmd::kFileSave)->trigger();
    QVERIFY(frame()->ActiveChild()->document().IsModified());
    QVERIFY(!frame()->ActiveChild()->document().HasPath());
  }

  void damagedFileOpensNothing_data() {
    QTest::addColumn<int>("keep");  // bytes of the sample kept
    QTest::newRow("empty") << 0;
    QTest::newRow("cut inside a text") << 60;
    QTest::newRow("cut inside the work types") << 700;
  }
  void damagedFileOpensNothing() {
    QFETCH(int, keep);
    const QString damaged = dir_.filePath(QStringLiteral("damaged-%1").arg(keep));
    WriteAll(damaged, ReadAll(kSample).left(keep));
    prompts_->openNames << damaged;
    frame()->action(cmd::kFileOpen)->trigger();
    QCOMPARE(frame()->Children().size(), 1);
    QCOMPARE(prompts_->messages.size(), 1);
    QVERIFY(prompts_->messages[0].contains(damaged));
    QVERIFY(prompts_->messages[0].contains(QStringLiteral("壊れています")));
    QCOMPARE(prompts_->icons[0], Prompts::Icon::Exclamation);
    QVERIFY(frame()->RecentFiles().isEmpty());
  }

  void failedSaveIsReportedAndStaysModified() {
    CChildFrame* child = frame()->ActiveChild();
    child->document().SetModified(true);
    const QString nowhere = dir_.filePath(QStringLiteral("no-such-folder/文書"));
    prompts_->saveNames << nowhere;
    frame()->action(cmd::kFileSaveAs)->trigger();
    QCOMPARE(prompts_->messages.size(), 1);
    QVERIFY(prompts_->messages[0].contains(nowhere));
    QVERIFY(child->document().IsModified());
    QVERIFY(!child->document().HasPath());
  }

  // A PDF that does not fit under the file size limit (as on a full disk)
  // is reported with its name and the reason; the earlier file stays.
  void failedPdfExportIsReportedAndKeepsTheOldFile_data() {
    QTest::addColumn<int>("command");
    QTest::newRow("page shown") << cmd::kExportPagePdf;
    QTest::newRow("whole report") << cmd::kExportReportPdf;
  }
  void failedPdfExportIsReportedAndKeepsTheOldFile() {
    QFETCH(int, command);
    const QString pdf = dir_.filePath(QStringLiteral("試算.pdf"));
    WriteAll(pdf, "old");
    const QStringList before = QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden);
    prompts_->saveNames << pdf;
    struct rlimit saved {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit small = saved;
    small.rlim_cur = 4096;
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    frame()->action(command)->trigger();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QCOMPARE(prompts_->messages.size(), 1);
    QCOMPARE(prompts_->icons[0], Prompts::Icon::Exclamation);
    QVERIFY2(prompts_->messages[0].contains(pdf), qPrintable(prompts_->messages[0]));
    QVERIFY(prompts_->messages[0].contains(QStringLiteral("PDFを書き込めません")));
    QVERIFY(prompts_->messages[0].contains(QStringLiteral("File too large")));
    QCOMPARE(ReadAll(pdf), QByteArray("old"));
    QCOMPARE(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
  }

  void openingAnOpenFileSwitchesToIt() {
    QVERIFY(frame()->OpenDocumentFile(kSample));
    CChildFrame* first = frame()->ActiveChild();
    frame()->action(cmd::kFileNew)->trigger();
    QVERIFY(frame()->ActiveChild() != first);
    QCOMPARE(frame()->OpenDocumentFile(kSample), first);
    QCOMPARE(frame()->ActiveChild(), first);
    QCOMPARE(frame()->Children().size(), 3);
  }

  void previousLayoutOpen() {
    // A record whose social block holds the first seven choices only.
    CInputData record;
    record.nameEntered = 1;
    record.internalAudit = kChoiceYes;
    std::vector<std::uint8_t> bytes = WriteRecord(record);
    constexpr std::size_t kSocialBlock = 72;
    bytes.erase(bytes.begin() + kSocialBlock + 28, bytes.begin() + kSocialBlock + 44);
    const QString old = dir_.filePath(QStringLiteral("old-layout"));
    WriteAll(old, QByteArray(reinterpret_cast<const char*>(bytes.data()),
                             static_cast<qsizetype>(bytes.size())));

    prompts_->openNames << old;
    frame()->action(cmd::kOpenPreviousLayout)->trigger();
    QVERIFY(prompts_->messages.isEmpty());
    const CInputData& opened = frame()->ActiveChild()->document().record();
    QCOMPARE(opened.nameEntered, 1);
    QCOMPARE(opened.internalAudit, kChoiceNo);

    // The layout applied to that one load: a later open reads the current one.
    prompts_->openNames << kSample;
    frame()->action(cmd::kFileOpen)->trigger();
    QVERIFY(frame()->ActiveChild()->document().record() ==
            *LoadDocument(kSample.toStdString(), FileLayout::Current));
  }

  void recentListHoldsFour() {
    QStringList paths;
    for (int i = 0; i < 5; ++i) {
      paths << dir_.filePath(QStringLiteral("doc%1").arg(i));
      QVERIFY(QFile::copy(kSample, paths.last()));
      QVERIFY(frame()->OpenDocumentFile(paths.last()));
    }
    const QStringList recent = frame()->RecentFiles();
    QCOMPARE(recent.size(), kRecentFileCount);
    QCOMPARE(recent.first(), paths[4]);
    QVERIFY(!recent.contains(paths[0]));
    QVERIFY(frame()->findChild<QAction*>(QStringLiteral("recentFile4"))->isVisible());
  }

  void droppedFilesOpen() {
    auto* mime = new QMimeData;
    mime->setUrls({QUrl::fromLocalFile(kSample)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame(), &drop);
    QCOMPARE(frame()->Children().size(), 2);
    QCOMPARE(QString::fromStdString(frame()->ActiveChild()->document().path()), kSample);
    delete mime;
  }

  void closingAModifiedDocumentAsks_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::newRow("cancel keeps it") << int(Prompts::SaveAnswer::Cancel) << false;
    QTest::newRow("discard closes") << int(Prompts::SaveAnswer::Discard) << true;
  }
  void closingAModifiedDocumentAsks() {
    QFETCH(int, answer);
    QFETCH(bool, closed);
    frame()->ActiveChild()->document().SetModified(true);
    prompts_->saveAnswers << Prompts::SaveAnswer(answer);
    frame()->action(cmd::kFileClose)->trigger();
    QCOMPARE(prompts_->saveQuestions, 1);
    QTRY_COMPARE(frame()->Children().isEmpty(), closed);
  }

  void menuFollowsWhetherADocumentIsOpen() {
    QVERIFY(MenuTitles(frame()->menuBar()).contains(QStringLiteral("データ入力(&D)")));
    frame()->action(cmd::kFileClose)->trigger();
    QTRY_VERIFY(frame()->Children().isEmpty());
    QTRY_COMPARE(MenuTitles(frame()->menuBar()), (QStringList{"ﾌｧｲﾙ(&F)", "表示(&V)", "ﾍﾙﾌﾟ(&H)"}));
    QVERIFY(!frame()->action(cmd::kFileSave)->isEnabled());
    QCOMPARE(frame()->action(cmd::kAbout)->text(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(KTR)(&A)..."));
    frame()->action(cmd::kFileNew)->trigger();
    QVERIFY(frame()->HasDocumentMenu());
    QCOMPARE(frame()->action(cmd::kAbout)->text(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(&A)..."));
  }

  // A confirmed entry is saved at once: under a chosen name for a new
  // document (cancelling keeps it modified), else over its own file.
  void confirmedEntrySavesAtOnce() {
    CChildFrame* fresh = frame()->ActiveChild();
    fresh->document().record().companyName = std::string(1, 'A');
    prompts_->saveNames << QString();
    emit fresh->view()->entryConfirmed();
    QVERIFY(prompts_->saveNames.isEmpty());
    QVERIFY(fresh->document().IsModified());
    QVERIFY(fresh->isWindowModified());

    const QString path = dir_.filePath(QStringLiteral("entry"));
    QVERIFY(QFile::copy(kSample, path));
    CChildFrame* opened = frame()->OpenDocumentFile(path);
    QVERIFY(opened);
    opened->document().record().companyName = std::string(1, 'B');
    emit opened->view()->entryConfirmed();
    QVERIFY(!opened->document().IsModified());
    QCOMPARE(LoadDocument(path.toStdString(), FileLayout::Current)->companyName, std::string("B"));
  }

  void entryItemsCarryCheckMarks() {
    QVERIFY(frame()->OpenDocumentFile(kSample));
    const CInputData& r = frame()->ActiveChild()->document().record();
    QCOMPARE(frame()->action(cmd::kEntryCompany)->isChecked(), r.nameEntered == 1);
    QCOMPARE(frame()->action(cmd::kEntryFinance)->isChecked(), r.financeEntered == 1);
    QCOMPARE(frame()->action(32774)->isChecked(), r.workTypeEntered[0] == 1);
    QCOMPARE(frame()->action(32776)->isChecked(), r.workTypeEntered[2] == 1);
    QCOMPARE(frame()->action(32777)->isChecked(), r.workTypeEntered[3] == 1);
    QCOMPARE(frame()->action(32774)->text(), QStringLiteral("010:土     木     一     式"));
  }
};

QTEST_MAIN(DocumentsTest)
#include "documents_test.moc"
