// Printing through the system's print service: a private CUPS server with a
// PDF queue (cups-pdf) takes the jobs the print command sends, and the PDFs
// it writes show what a printer would have printed. Skipped where no CUPS
// server can be started (the packages missing, or not run as root, which
// the PDF queue's backend needs).
#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrintEngine>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "app/page_host.h"
#include "app/report_printer.h"
#include "data/document_file.h"
#include "report/page_ids.h"
#include "scripted_prompts.h"

using namespace ktr;

namespace {

const QString kCupsd = QStringLiteral("/usr/sbin/cupsd");
const QString kPdfBackend = QStringLiteral("/usr/lib/cups/backend/cups-pdf");
const QString kPdfModel = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
const QString kQueue = QStringLiteral("ktr-test-pdf");

// Where cups-pdf puts a job of the user's: ~/PDF, as Debian configures it.
QString PdfOutputFolder() {
  const passwd* user = ::getpwuid(::geteuid());
  return QString::fromLocal8Bit(user ? user->pw_dir : "/root") + QStringLiteral("/PDF");
}

bool WriteText(const QString& path, const QString& text) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

QString Run(const QString& program, const QStringList& args, int* status = nullptr) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, args);
  process.waitForFinished(30000);
  if (status) *status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  return QString::fromLocal8Bit(process.readAll());
}

int PdfPageCount(const QString& path) {
  const QString info = Run(QStringLiteral("pdfinfo"), {path});
  const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"),
                                 QRegularExpression::MultilineOption);
  const auto match = pages.match(info);
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

}  // namespace

class CupsPrintTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    test::UseTestSettings();
    for (const QString& needed : {kCupsd, kPdfBackend, kPdfModel}) {
      if (!QFile::exists(needed))
        QSKIP(qPrintable(needed + " is missing (cups, printer-driver-cups-pdf)"));
    }
    if (::geteuid() != 0)
      QSKIP("the PDF queue's backend runs only under a CUPS server started as root");
    QVERIFY(root_.isValid());
    QDir dir(root_.path());
    // The filters run as the print service's own user: they read the spooled
    // job and write temporary files.
    QFile::setPermissions(root_.path(), QFileDevice::Permissions(0x7755));
    for (const char* sub : {"etc", "spool", "tmp", "cache", "run", "log"}) QVERIFY(dir.mkpath(sub));
    QFile::setPermissions(dir.filePath("tmp"), QFileDevice::Permissions(0x7777));
    socket_ = dir.filePath("run/cups.sock");
    QVERIFY(WriteText(dir.filePath("etc/cupsd.conf"),
                      QStringLiteral("Listen %1\nLogLevel info\nWebInterface No\nBrowsing No\n"
                                     "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n")
                          .arg(socket_)));
    QVERIFY(WriteText(dir.filePath("etc/cups-files.conf"),
                      QStringLiteral("ServerRoot %1/etc\nRequestRoot %1/spool\nTempDir %1/tmp\n"
                                     "CacheDir %1/cache\nStateDir %1/run\nServerBin /usr/lib/cups\n"
                                     "DataDir /usr/share/cups\nAccessLog %1/log/access_log\n"
                                     "ErrorLog %1/log/error_log\nPageLog %1/log/page_log\n"
                                     "Printcap %1/run/printcap\n")
                          .arg(root_.path())));
    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    cupsd_.start(kCupsd,
                 {QStringLiteral("-f"), QStringLiteral("-c"), dir.filePath("etc/cupsd.conf"),
                  QStringLiteral("-s"), dir.filePath("etc/cups-files.conf")});
    if (!cupsd_.waitForStarted(10000)) QSKIP("cupsd does not start");
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(socket_) && cupsd_.state() == QProcess::Running &&
           waited.elapsed() < 15000) {
      QTest::qWait(100);
    }
    if (!QFile::exists(socket_)) {
      QSKIP(qPrintable(QStringLiteral("cupsd cannot run here: ") +
                       QString::fromLocal8Bit(cupsd_.readAll())));
    }
    // Qt's print support and the command-line tools both find the server here.
    qputenv("CUPS_SERVER", socket_.toLocal8Bit());
    int status = 0;
    const QString added =
        Run(QStringLiteral("lpadmin"),
            {QStringLiteral("-p"), kQueue, QStringLiteral("-v"), QStringLiteral("cups-pdf:/"),
             QStringLiteral("-P"), kPdfModel, QStringLiteral("-E")},
            &status);
    QVERIFY2(status == 0, qPrintable(added));
    QDir().mkpath(PdfOutputFolder());

    auto record = LoadDocument(KTR_SOURCE_DIR "/examples/aoba-kougyou.ktr", FileLayout::Current);
    QVERIFY(record);
    record_ = *record;
  }

  void cleanupTestCase() {
    if (cupsd_.state() == QProcess::Running) {
      cupsd_.terminate();
      if (!cupsd_.waitForFinished(10000)) cupsd_.kill();
    }
    for (const QString& made : outputs_) QFile::remove(made);
  }

  // What the print dialog leaves on the printer, and what comes out of the
  // queue: only the chosen sheets, each copy, under the document's name.
  void jobsHoldTheChosenSheets_data() {
    QTest::addColumn<int>("from");       // the dialog's 開始, 0 for every sheet
    QTest::addColumn<int>("to");         // and 終了
    QTest::addColumn<QString>("pages");  // typed as Pages (the print service's range), or ""
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("pagesOut");
    QTest::newRow("every sheet") << 0 << 0 << QString() << 1 << 2;
    QTest::newRow("one sheet") << 2 << 2 << QString() << 1 << 1;
    QTest::newRow("Pages: 2") << 0 << 0 << QStringLiteral("2") << 1 << 1;
    QTest::newRow("two copies") << 0 << 0 << QString() << 2 << 4;
  }
  void jobsHoldTheChosenSheets() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, pages);
    QFETCH(int, copies);
    QFETCH(int, pagesOut);
    PageHost host;
    host.SetRecord(&record_);
    host.SelectPage(kPageIndicatorExplanations);
    {
      // The sheets of a page are known once it has been drawn, as on screen.
      QImage screen(200, 200, QImage::Format_RGB32);
      QPainter painter(&screen);
      host.Paint(painter, 96, false);
    }
    QCOMPARE(host.SheetCount(), 2);

    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(kQueue);
    QVERIFY(printer.isValid());
    QCOMPARE(printer.outputFormat(), QPrinter::NativeFormat);
    // A name unique to this run and row: the queue names its PDF after the job.
    const QString title =
        QStringLiteral("ktr-cups-test-%1-%2")
            .arg(::getpid())
            .arg(QString::fromLatin1(QTest::currentDataTag())
                     .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QString()));
    printer.setDocName(title);
    if (from > 0) {
      printer.setPrintRange(QPrinter::PageRange);
      printer.setFromTo(from, to);
    }
    if (!pages.isEmpty()) {
      printer.printEngine()->setProperty(QPrintEngine::PrintEnginePropertyKey(0xfe00),
                                         QStringList{QStringLiteral("page-ranges"), pages});
    }
    printer.setCopyCount(copies);

    const std::vector<int> sheets = TakeChosenSheets(printer, host.SheetCount());
    QVERIFY(PrintSheets(host, printer, sheets));

    const QString output = WaitForOutput(title);
    QVERIFY2(!output.isEmpty(), qPrintable(QStringLiteral("no PDF from the queue for ") + title +
                                           QStringLiteral("\n") + ErrorLog()));
    QCOMPARE(PdfPageCount(output), pagesOut);
    QVERIFY(Run(QStringLiteral("pdfinfo"), {output}).contains(title));
  }

 private:
  // The queue's PDF once it is whole: it parses and has stopped growing.
  QString WaitForOutput(const QString& title) {
    QElapsedTimer waited;
    waited.start();
    const QDir folder(PdfOutputFolder());
    qint64 lastSize = -1;
    while (waited.elapsed() < 60000) {
      const QStringList found =
          folder.entryList({title + QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
      if (!found.isEmpty()) {
        const QString path = folder.filePath(found.first());
        if (!outputs_.contains(path)) outputs_ << path;
        const qint64 size = QFileInfo(path).size();
        if (size > 0 && size == lastSize && PdfPageCount(path) > 0) return path;
        lastSize = size;
      }
      QTest::qWait(300);
    }
    return {};
  }

  QString ErrorLog() const {
    QFile log(QDir(root_.path()).filePath("log/error_log"));
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll().right(3000))
                                         : QString();
  }

  QTemporaryDir root_;
  QString socket_;
  QProcess cupsd_;
  CInputData record_;
  QStringList outputs_;
};

QTEST_MAIN(CupsPrintTest)
#include "cups_print_test.moc"
