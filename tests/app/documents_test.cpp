// Documents through the window's commands: open, save, save as, damaged
// files, failed saves, the recent-file list, drops and closing.
#include <sys/resource.h>
#include <sys/stat.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <fstream>

#include "app/child_frame.h"
#include "app/command_table.h"
#include "app/ktr_app.h"
#include "app/ktr_view.h"
#include "app/main_frame.h"
#include "app/report_printer.h"
#include "data/document_file.h"
#include "report/page_ids.h"
#include "scripted_prompts.h"

using namespace ktr;

namespace {

// The sample document from the source tree's examples folder, used by most tests.
const QString kSample = QStringLiteral(KTR_SOURCE_DIR "/examples/yamabuki-kensetsu.ktr");

// Returns empty bytes when the file cannot be opened, so a missing file compares as empty.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// Where the social-items block of a record starts in its file (texts below
// 255 bytes, as the sample's are).
std::size_t SocialBlockOffset(const CInputData& record) {
  // Walks the record's fields in file order and adds the bytes each takes: one length byte plus
  // the text for a text field, four for an integer. Counting stops once employmentInsurance is
  // reached.
  struct Counter {
    std::size_t bytes = 0;
    bool reached = false;
    void Text(const char*, const std::string& s, int) {
      if (!reached) bytes += 1 + s.size();
    }
    void Int(const char* name, std::int32_t, int) {
      // The flag is set before the add, so employmentInsurance itself is left out and the sum is
      // its starting offset.
      if (std::string_view(name) == "employmentInsurance") reached = true;
      if (!reached) bytes += 4;
    }
  } counter;
  WalkRecordFields(counter, record, FileLayout::Current);
  return counter.bytes;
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
  // The app is rebuilt for every test. prompts_ points into app_ and holds only between init and
  // cleanup.
  QTemporaryDir dir_;
  std::unique_ptr<test::AppUnderTest> app_;
  test::ScriptedPrompts* prompts_ = nullptr;
  CMainFrame* frame() { return app_->frame(); }

 private slots:
  void initTestCase() { test::UseTestSettings(); }

  void init() {
    QSettings().clear();
    // A fresh app starts with one document window, which is why counts below start at 1.
    app_ = std::make_unique<test::AppUnderTest>(dir_.filePath("fktrno"));
    prompts_ = &app_->prompts;
  }

  // Destroying the app closes every window, so none carries over to the next test.
  void cleanup() { app_.reset(); }

  void openAndSaveAsRoundTrip() {
    prompts_->openNames << kSample;
    frame()->action(cmd::kFileOpen)->trigger();
    // The startup window plus the opened sample.
    QCOMPARE(frame()->Children().size(), 2);
    CChildFrame* child = frame()->ActiveChild();
    // [*] is Qt's placeholder for the window's modified mark.
    QCOMPARE(child->windowTitle(), QStringLiteral("yamabuki-kensetsu.ktr[*]"));
    QVERIFY(child->document().record() ==
            *LoadDocument(kSample.toStdString(), FileLayout::Current));

    // The name is kept exactly as typed: no extension is added.
    const QString copy = dir_.filePath(QStringLiteral("写し"));
    prompts_->saveNames << copy;
    child->document().SetModified(true);
    frame()->action(cmd::kFileSaveAs)->trigger();
    QVERIFY(prompts_->messages.isEmpty());
    // Saving an unchanged record reproduces the sample byte for byte.
    QCOMPARE(ReadAll(copy), ReadAll(kSample));
    QVERIFY(!child->document().IsModified());
    QCOMPARE(child->windowTitle(), QStringLiteral("写し[*]"));

    // Save writes to the document's own file without asking.
    child->document().record().companyName = std::string(1, 'X');
    child->document().SetModified(true);
    frame()->action(cmd::kFileSave)->trigger();
    QVERIFY(prompts_->saveNames.isEmpty());
    QCOMPARE(LoadDocument(copy.toStdString(), FileLayout::Current)->companyName, std::string("X"));
    // The recent list holds absolute paths, newest first.
    QCOMPARE(frame()->RecentFiles().first(), QFileInfo(copy).absoluteFilePath());
  }

  // The cancelled name must leave the startup document modified and without a path.
  void saveOfNewDocumentAsksForName() {
    prompts_->saveNames << QString();  // cancelled
    frame()->ActiveChild()->document().SetModified(true);
    frame()->action(cmd::kFileSave)->trigger();
    QVERIFY(frame()->ActiveChild()->document().IsModified());
    QVERIFY(!frame()->ActiveChild()->document().HasPath());
  }

  // keep is how many leading bytes of the sample survive. 0 gives an empty file, 60 ends inside a
  // text, and 700 ends inside the work types. The detail must name a byte position.
  void damagedFileOpensNothing_data() {
    QTest::addColumn<int>("keep");  // bytes of the sample kept
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("detail");  // behind the message box's details
    QTest::newRow("empty") << 0 << QStringLiteral("ファイルが空で") << QString();
    QTest::newRow("cut inside a text")
        << 60 << QStringLiteral("ファイルが途中で切れています（「経営状況の")
        << QStringLiteral("バイト目");
    QTest::newRow("cut inside the work types")
        << 700 << QStringLiteral("ファイルが途中で切れています（「工事種類 ")
        << QStringLiteral("バイト目");
  }
  void damagedFileOpensNothing() {
    QFETCH(int, keep);
    QFETCH(QString, problem);
    QFETCH(QString, detail);
    const QString damaged = dir_.filePath(QStringLiteral("damaged-%1").arg(keep));
    WriteAll(damaged, ReadAll(kSample).left(keep));
    prompts_->openNames << damaged;
    frame()->action(cmd::kFileOpen)->trigger();
    // Only the startup window remains, and a failed open is never added to the recent list.
    QCOMPARE(frame()->Children().size(), 1);
    QCOMPARE(prompts_->messages.size(), 1);
    QVERIFY(prompts_->messages[0].contains(damaged));
    QVERIFY2(prompts_->messages[0].contains(problem), qPrintable(prompts_->messages[0]));
    // The record's own field names stay out of the sentence.
    QVERIFY(!prompts_->messages[0].contains(QStringLiteral("Base")));
    QVERIFY2(prompts_->details[0].contains(detail), qPrintable(prompts_->details[0]));
    QCOMPARE(prompts_->icons[0], Prompts::Icon::Exclamation);
    QVERIFY(frame()->RecentFiles().isEmpty());
  }

  // Files of other programs and of the other layout: one sentence that says
  // what the file is, or which command opens it.
  void foreignFilesAreToldApart_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("previousCommand");  // 旧バージョンデータを開く, else 開く
    QTest::addColumn<QString>("problem");
    QByteArray text;
    for (int i = 0; i < 2000; ++i) text += "経営事項審査の試算。Line of a text file\n";
    QByteArray picture("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    for (int i = 0; i < 60000; ++i) picture += static_cast<char>((i * 7919) % 251);
    const QByteArray current = ReadAll(kSample);
    CInputData record = *LoadDocument(kSample.toStdString(), FileLayout::Current);
    std::vector<std::uint8_t> bytes = WriteRecord(record);
    std::vector<std::uint8_t> previous = bytes;
    // The previous layout has 16 fewer bytes in the social block. The first seven 4-byte choices
    // (28 bytes) are kept, and the four integers after them are removed.
    const auto social = SocialBlockOffset(record);
    previous.erase(previous.begin() + static_cast<long>(social + 28),
                   previous.begin() + static_cast<long>(social + 44));
    const QByteArray old(reinterpret_cast<const char*>(previous.data()),
                         static_cast<qsizetype>(previous.size()));
    const QString notOurs = QStringLiteral("経営事項審査のデータファイルではありません");
    QTest::newRow("text file") << text << false << notOurs;
    QTest::newRow("text file, previous layout") << text << true << notOurs;
    QTest::newRow("picture") << picture << false << notOurs;
    QTest::newRow("previous layout through 開く")
        << old << false << QStringLiteral("「旧バージョンデータを開く」で開いてください");
    QTest::newRow("current layout through 旧バージョンデータを開く")
        << current << true << QStringLiteral("「開く」で開いてください");
  }
  void foreignFilesAreToldApart() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, previousCommand);
    QFETCH(QString, problem);
    const QString path = dir_.filePath(QStringLiteral("foreign"));
    WriteAll(path, bytes);
    prompts_->openNames << path;
    // The same bytes go through either open command, as the row chooses.
    frame()->action(previousCommand ? cmd::kOpenPreviousLayout : cmd::kFileOpen)->trigger();
    QCOMPARE(frame()->Children().size(), 1);
    QCOMPARE(prompts_->messages.size(), 1);
    QVERIFY2(prompts_->messages[0].contains(problem), qPrintable(prompts_->messages[0]));
    QVERIFY(frame()->RecentFiles().isEmpty());
  }

  // PDF出力 proposes the document's folder and a name of the document and
  // the page, and says in the status bar where the PDF went.
  void pdfExportBesideTheDocument_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("suggested");
    // The suggestion is the document's base name, an underscore, then the page name or 全ページ.
    QTest::newRow("PDF出力, 表1") << cmd::kExportPagePdf << QStringLiteral("山吹建設_表１.pdf");
    QTest::newRow("全ページPDF出力")
        << cmd::kExportReportPdf << QStringLiteral("山吹建設_全ページ.pdf");
  }
  void pdfExportBesideTheDocument() {
    QFETCH(int, command);
    QFETCH(QString, suggested);
    const QString folder = dir_.filePath(QStringLiteral("取引先"));
    QVERIFY(QDir().mkpath(folder));
    const QString document = folder + QStringLiteral("/山吹建設.ktr");
    // QFile::copy refuses to overwrite, and this test runs once per data row.
    QFile::remove(document);
    QVERIFY(QFile::copy(kSample, document));
    QVERIFY(frame()->OpenDocumentFile(document));
    frame()->ActiveChild()->view()->pages().SelectPage(kPageTable1);

    const QString target = dir_.filePath(QStringLiteral("出力.pdf"));
    prompts_->saveNames << target;
    frame()->action(command)->trigger();
    // The proposal sits in the document's own folder, not the folder the PDF goes to.
    QCOMPARE(prompts_->saveSuggestions.last(), folder + QLatin1Char('/') + suggested);
    QVERIFY(prompts_->messages.isEmpty());
    QVERIFY(QFile::exists(target));
    QVERIFY2(frame()->statusBar()->currentMessage().contains(target),
             qPrintable(frame()->statusBar()->currentMessage()));

    // A missing folder must fail with a message that begins with the export sentence.
    prompts_->saveNames << dir_.filePath(QStringLiteral("no-folder/出力.pdf"));
    frame()->action(command)->trigger();
    QCOMPARE(prompts_->messages.size(), 1);
    QVERIFY(prompts_->messages[0].startsWith(QStringLiteral("PDFを出力できませんでした。")));
  }

  // Files the window writes for the first time get 0666 less the umask, as
  // any other program's; a file already there keeps its mode. Qt's own PDF
  // writer (印刷 into a file) included.
  void newFilesFollowTheUmask_data() {
    QTest::addColumn<int>("umask");
    QTest::addColumn<int>("existing");  // -1: no file yet
    QTest::addColumn<int>("expected");
    QTest::newRow("new, 022") << 022 << -1 << 0644;
    QTest::newRow("new, 027") << 027 << -1 << 0640;
    QTest::newRow("new, 077") << 077 << -1 << 0600;
    QTest::newRow("existing 0600, 022") << 022 << 0600 << 0600;
    QTest::newRow("existing 0664, 077") << 077 << 0664 << 0664;
  }
  void newFilesFollowTheUmask() {
    QFETCH(int, umask);
    QFETCH(int, existing);
    QFETCH(int, expected);
    QTemporaryDir out;
    const QString document = out.filePath(QStringLiteral("新規"));
    const QString pdf = out.filePath(QStringLiteral("頁.pdf"));
    const QString printed = out.filePath(QStringLiteral("印刷.pdf"));
    // For the existing rows, every target is created first with the given mode, which must
    // survive.
    if (existing >= 0) {
      for (const QString& path : {document, pdf, printed}) {
        WriteAll(path, "old");
        QVERIFY(::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(existing)) == 0);
      }
    }
    // The umask is restored before any QVERIFY, because a failed check returns early and would
    // leave the process umask changed.
    const mode_t previous = ::umask(static_cast<mode_t>(umask));
    CChildFrame* child = frame()->ActiveChild();
    // Save As takes the first name and page PDF export takes the second.
    prompts_->saveNames << document << pdf;
    frame()->action(cmd::kFileSaveAs)->trigger();
    frame()->action(cmd::kExportPagePdf)->trigger();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    const bool printedOk = PrintSheets(child->view()->pages(), printer, 1, 1);
    ::umask(previous);
    QVERIFY(printedOk);
    QVERIFY(prompts_->messages.isEmpty());
    for (const QString& path : {document, pdf, printed}) {
      struct stat st {};
      QVERIFY(::stat(QFile::encodeName(path).constData(), &st) == 0);
      // Only permission bits are compared. For a new file under umask 022, 0666 & ~022 = 0644.
      QCOMPARE(static_cast<int>(st.st_mode & 0777), expected);
    }
  }

  // A folder that does not exist makes Save As fail. The document keeps its modified state and
  // gets no path.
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
    // The directory listing taken now must come back unchanged, so no partial or temporary file
    // may remain.
    const QStringList before = QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden);
    prompts_->saveNames << pdf;
    struct rlimit saved {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit small = saved;
    small.rlim_cur = 4096;
    // With SIGXFSZ ignored, a write past the 4096-byte soft limit fails with EFBIG ("File too
    // large") instead of ending the process. The limit and handler are restored right after the
    // command.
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

  // Opening the same path again returns the existing window and activates it. 3 = startup window,
  // the sample, and the new document.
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
    // The social block's offset for this default record, used in place of SocialBlockOffset.
    constexpr std::size_t kSocialBlock = 72;
    bytes.erase(bytes.begin() + kSocialBlock + 28, bytes.begin() + kSocialBlock + 44);
    const QString old = dir_.filePath(QStringLiteral("old-layout"));
    WriteAll(old, QByteArray(reinterpret_cast<const char*>(bytes.data()),
                             static_cast<qsizetype>(bytes.size())));

    prompts_->openNames << old;
    frame()->action(cmd::kOpenPreviousLayout)->trigger();
    QVERIFY(prompts_->messages.isEmpty());
    const CInputData& opened = frame()->ActiveChild()->document().record();
    // nameEntered precedes the erased bytes and survives. internalAudit was written as yes but is
    // expected back as kChoiceNo.
    QCOMPARE(opened.nameEntered, 1);
    QCOMPARE(opened.internalAudit, kChoiceNo);

    // The layout applied to that one load: a later open reads the current one.
    prompts_->openNames << kSample;
    frame()->action(cmd::kFileOpen)->trigger();
    QVERIFY(frame()->ActiveChild()->document().record() ==
            *LoadDocument(kSample.toStdString(), FileLayout::Current));
  }

  // Five files are opened and the list keeps kRecentFileCount of them. The newest comes first, and
  // the first opened is dropped.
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
    // The drop events do not take ownership of the mime data, hence the delete at the end.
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
    // QTRY because the window may close only after events are processed.
    QTRY_COMPARE(frame()->Children().isEmpty(), closed);
  }

  void menuFollowsWhetherADocumentIsOpen() {
    QVERIFY(MenuTitles(frame()->menuBar()).contains(QStringLiteral("データ入力(&D)")));
    frame()->action(cmd::kFileClose)->trigger();
    QTRY_VERIFY(frame()->Children().isEmpty());
    // With no document open, only three menus remain and Save is disabled.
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
    // The cancelled name prompt leaves the new document and its window marked modified.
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
    // An opened document is written over its own file at once and is no longer modified.
    QVERIFY(!opened->document().IsModified());
    QCOMPARE(LoadDocument(path.toStdString(), FileLayout::Current)->companyName, std::string("B"));
  }

  void entryItemsCarryCheckMarks() {
    QVERIFY(frame()->OpenDocumentFile(kSample));
    const CInputData& r = frame()->ActiveChild()->document().record();
    QCOMPARE(frame()->action(cmd::kEntryCompany)->isChecked(), r.nameEntered == 1);
    QCOMPARE(frame()->action(cmd::kEntryFinance)->isChecked(), r.financeEntered == 1);
    // Actions found by raw id are compared with work-type entries 0, 2 and 3.
    QCOMPARE(frame()->action(32774)->isChecked(), r.workTypeEntered[0] == 1);
    QCOMPARE(frame()->action(32776)->isChecked(), r.workTypeEntered[2] == 1);
    QCOMPARE(frame()->action(32777)->isChecked(), r.workTypeEntered[3] == 1);
    QCOMPARE(frame()->action(32774)->text(), QStringLiteral("010:土     木     一     式"));
  }
};

// QTEST_MAIN supplies main. The moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(DocumentsTest)
#include "documents_test.moc"
