// The page window: scroll steps, keys, page commands and their enabling,
// 印字調整, printing to A4 portrait and PDF export.
#include <QLineEdit>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include "app/command_table.h"
#include "app/ktr_doc.h"
#include "app/ktr_view.h"
#include "app/print_adjust_dialog.h"
#include "app/report_printer.h"
#include "app/toolbar_icons.h"
#include "data/document_file.h"
#include "scripted_prompts.h"
#include "view/page_model.h"

using namespace ktr;

namespace {

// Converts twips (1440 per inch) to pixels, rounded to nearest by adding half of 1440 before
// dividing; e.g. 8669 twips at 96 dpi gives (832224 + 720) / 1440 = 578.
int Pixels(int twips, int dpi) { return (twips * dpi + 720) / 1440; }

// Puts the scroll code in the bits above the lowest eight and fills those lowest bits with
// kNoChange, so only the vertical bar is asked to move.
constexpr unsigned Vertical(unsigned code) { return (code << 8) | CLogScrollView::kNoChange; }

}  // namespace

class ViewTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before every other slot, so each view built below already sees the test settings.
  void initTestCase() { test::UseTestSettings(); }

  // Device sizes are computed from the view's own LogPixels, so the test holds at any screen
  // resolution. The page step is exactly half of the logical total (8669, 16550), and the line
  // step is a tenth of it rounded down (1733, 3310).
  void scrollSizesFollowTheScreenResolution() {
    CKTRDoc doc("測点1");
    CKTRView view(&doc);
    const int dpi = view.LogPixels();
    QCOMPARE(view.logTotalSize(), QSize(17338, 33100));
    QCOMPARE(view.devTotalSize(), QSize(Pixels(17338, dpi), Pixels(33100, dpi)));
    QCOMPARE(view.devPageStep(), QSize(Pixels(8669, dpi), Pixels(16550, dpi)));
    QCOMPARE(view.devLineStep(), QSize(Pixels(1733, dpi), Pixels(3310, dpi)));
  }

  // expected is a token that keysScroll turns into a target value; Page Down moves only a line
  // step, not a page.
  void keysScroll_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");  // how the vertical position moves
    QTest::newRow("Page Up: one page step up") << int(Qt::Key_PageUp) << "-page";
    QTest::newRow("Page Down: one line step down") << int(Qt::Key_PageDown) << "+line";
    QTest::newRow("Down") << int(Qt::Key_Down) << "+line";
    QTest::newRow("Up") << int(Qt::Key_Up) << "-line";
    QTest::newRow("Home") << int(Qt::Key_Home) << "top";
    QTest::newRow("End") << int(Qt::Key_End) << "bottom";
    QTest::newRow("Left leaves the vertical") << int(Qt::Key_Left) << "same";
  }
  // At 96 dpi the total height is 2207 px, the line step 221 and the page step 1103. Starting at
  // 1500 therefore leaves room for a line down (1721) and a page up (397) within a maximum of
  // roughly 1800 for a 400-pixel window; a smaller range would clamp setValue and break the
  // expectations.
  void keysScroll() {
    QFETCH(int, key);
    QFETCH(QString, expected);
    CKTRDoc doc("測点1");
    CKTRView view(&doc);
    view.resize(600, 400);
    view.show();
    QScrollBar* v = view.verticalScrollBar();
    QVERIFY(v->maximum() > 0);
    const int start = 1500;
    v->setValue(start);
    const int line = view.devLineStep().height();
    const int page = view.devPageStep().height();
    QTest::keyClick(&view, Qt::Key(key));
    // Home and End go to the range ends; any other token, such as Left, expects no vertical
    // movement.
    const int want = expected == "-page"    ? start - page
                     : expected == "+line"  ? start + line
                     : expected == "-line"  ? start - line
                     : expected == "top"    ? 0
                     : expected == "bottom" ? v->maximum()
                                            : start;
    QCOMPARE(v->value(), want);
  }

  // OnScroll returns true only when the position moved: thumb-position and end-scroll codes leave
  // it at 0 and return false, thumb tracking jumps to the given 300, and a line down at the bottom
  // returns false.
  void scrollCodes() {
    CKTRDoc doc("測点1");
    CKTRView view(&doc);
    view.resize(600, 400);
    view.show();
    QScrollBar* v = view.verticalScrollBar();
    QVERIFY(!view.OnScroll(Vertical(CLogScrollView::kThumbPosition), 300));
    QVERIFY(!view.OnScroll(Vertical(CLogScrollView::kEndScroll), 300));
    QCOMPARE(v->value(), 0);
    QVERIFY(view.OnScroll(Vertical(CLogScrollView::kThumbTrack), 300));
    QCOMPARE(v->value(), 300);
    QVERIFY(view.OnScroll(Vertical(CLogScrollView::kBottom)));
    QCOMPARE(v->value(), v->maximum());
    QVERIFY(!view.OnScroll(Vertical(CLogScrollView::kLineDown)));  // already at the end
    // The trough moves half the content, not a window height.
    v->setValue(0);
    v->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // min covers a range shorter than one page step, where the slider stops at its maximum.
    QCOMPARE(v->value(), std::min(v->maximum(), view.devPageStep().height()));
  }

  // On an empty record the two table pages and both page-walking commands are disabled, while the
  // other two page commands stay reachable.
  void pageCommandsOnAnEmptyRecord_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("表1 waits for complete data") << 32775 << false;
    QTest::newRow("表4 waits for complete data") << 32826 << false;
    QTest::newRow("前へ") << cmd::kPreviousPage << false;
    QTest::newRow("後へ") << cmd::kNextPage << false;
    QTest::newRow("social advice reachable") << 32820 << true;
    QTest::newRow("3-5 reachable") << 32834 << true;
  }
  void pageCommandsOnAnEmptyRecord() {
    QFETCH(int, command);
    QFETCH(bool, enabled);
    CKTRDoc doc("測点1");
    CKTRView view(&doc);
    view.resize(600, 400);
    view.show();
    // Enabling is checked only after the window is exposed, on the shown view.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.IsCommandEnabled(command), enabled);
  }

  // Starting at 800 lets the check of 0 show that the page command resets the scroll. A handled
  // page command emits pageStateChanged, and a command that is not a page command, such as
  // kFileOpen, returns false.
  void pageCommandScrollsToTop() {
    CKTRDoc doc("測点1");
    CKTRView view(&doc);
    view.resize(600, 400);
    view.show();
    view.verticalScrollBar()->setValue(800);
    QSignalSpy changed(&view, &CKTRView::pageStateChanged);
    QVERIFY(view.OnPageCommand(32820));
    QCOMPARE(view.verticalScrollBar()->value(), 0);
    QVERIFY(!changed.isEmpty());
    QVERIFY(!view.OnPageCommand(cmd::kFileOpen));
  }

  // A complete record unlocks the tables; 前へ and 後へ walk the page sequence
  // and stop at its ends.
  void navigationWithCompleteData() {
    CKTRDoc doc("測点1");
    QVERIFY(
        doc.OnOpenDocument(KTR_SOURCE_DIR "/examples/yamabuki-kensetsu.ktr", FileLayout::Current));
    CKTRView view(&doc);
    view.resize(600, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // QTRY_VERIFY polls until the table command becomes enabled for the loaded record, instead of
    // checking only once.
    QTRY_VERIFY(view.IsCommandEnabled(32775));
    QVERIFY(!view.IsCommandEnabled(cmd::kPreviousPage));
    QVERIFY(view.IsCommandEnabled(cmd::kNextPage));

    const std::vector<int> sequence = view.pages().PageSequence();
    QCOMPARE(sequence.front(), 0);
    QCOMPARE(sequence[1], 1);
    // Scrolling to 500 before each step lets every kNextPage prove that it both advances along the
    // sequence and returns to the top.
    for (std::size_t i = 1; i < sequence.size(); ++i) {
      view.verticalScrollBar()->setValue(500);
      QVERIFY(view.OnPageCommand(cmd::kNextPage));
      QCOMPARE(view.pages().CurrentPage(), sequence[i]);
      QCOMPARE(view.verticalScrollBar()->value(), 0);
    }
    QVERIFY(!view.IsCommandEnabled(cmd::kNextPage));
    QVERIFY(view.OnPageCommand(cmd::kNextPage));  // handled, nothing moves
    QCOMPARE(view.pages().CurrentPage(), sequence.back());
    QVERIFY(view.OnPageCommand(cmd::kPreviousPage));
    QCOMPARE(view.pages().CurrentPage(), sequence[sequence.size() - 2]);
    // This command jumps straight to page 4, wherever the current position in the sequence is.
    QVERIFY(view.OnPageCommand(32826));
    QCOMPARE(view.pages().CurrentPage(), 4);
  }

  // The menu texts of the page commands are the page model's.
  void pageCommandTextsMatchThePageModel() {
    // Every page command must have a command-table entry with the same UTF-8 menu text and the
    // Page update rule; QVERIFY2 prints the id of a missing one.
    for (const PageCommand& page : kPageCommands) {
      const CommandInfo* info = FindCommand(page.commandId);
      QVERIFY2(info, qPrintable(QString::number(page.commandId)));
      QCOMPARE(info->text, page.menuTextUtf8);
      QCOMPARE(info->rule, UpdateRule::Page);
    }
  }

  // The fields take signed whole numbers as text; an empty field or a lone minus is refused with
  // one message.
  void printAdjustment_data() {
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("top");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("one millimetre right") << "10"
                                          << "0" << true;
    QTest::newRow("one millimetre up") << "0"
                                       << "-10" << true;
    QTest::newRow("empty is refused") << ""
                                      << "5" << false;
    QTest::newRow("lone minus is refused") << "3"
                                           << "-" << false;
  }
  void printAdjustment() {
    QFETCH(QString, left);
    QFETCH(QString, top);
    QFETCH(bool, accepted);
    test::ScriptedPrompts prompts;
    // The dialog opens with 7 and 8 as its starting offsets. Messages it raises are collected in
    // prompts, and a refused accept leaves the result not Accepted.
    CPrintCharAdjustDlg dialog(7, 8, &prompts);
    QCOMPARE(dialog.findChild<QLineEdit*>("adjustLeft")->text(), QStringLiteral("7"));
    dialog.findChild<QLineEdit*>("adjustLeft")->setText(left);
    dialog.findChild<QLineEdit*>("adjustTop")->setText(top);
    dialog.accept();
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    QCOMPARE(prompts.messages.size(), accepted ? 0 : 1);
    if (accepted) {
      QCOMPARE(dialog.adjustLeft(), left.toInt());
      QCOMPARE(dialog.adjustTop(), top.toInt());
    }
  }

  // The printer starts on Letter landscape, so A4 portrait afterwards shows that PrintSheets sets
  // the layout itself; a non-empty PDF file shows that a sheet was written.
  void printingIsAlwaysA4Portrait() {
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("print.pdf"));
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Landscape);
    PageHost pages;
    QVERIFY(PrintSheets(pages, printer, 1, 1));
    QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
    QVERIFY(QFileInfo(dir.filePath("print.pdf")).size() > 0);
  }

  // What the print dialog chose leaves the printer with the chosen sheets:
  // the job then carries no range of its own.
  void chosenSheetsAreTakenOffThePrinter_data() {
    // Expected sheets are for a two-sheet report: 1 to 9 is clipped to 1 and 2, and sheet 3 lies
    // beyond the report, so nothing is chosen.
    QTest::addColumn<int>("from");  // 0: every sheet
    QTest::addColumn<int>("to");
    QTest::addColumn<QList<int>>("sheets");
    QTest::newRow("every sheet") << 0 << 0 << QList<int>{1, 2};
    QTest::newRow("sheet 2") << 2 << 2 << QList<int>{2};
    QTest::newRow("1 to 9") << 1 << 9 << QList<int>{1, 2};
    QTest::newRow("beyond the page") << 3 << 3 << QList<int>{};
  }
  void chosenSheetsAreTakenOffThePrinter() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QList<int>, sheets);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    if (from > 0) {
      printer.setPrintRange(QPrinter::PageRange);
      printer.setFromTo(from, to);
    }
    // After the chosen sheets are taken, the printer is back on AllPages with fromPage 0, so it no
    // longer filters pages itself.
    const std::vector<int> chosen = TakeChosenSheets(printer, 2);
    QCOMPARE(QList<int>(chosen.begin(), chosen.end()), sheets);
    QCOMPARE(printer.printRange(), QPrinter::AllPages);
    QCOMPARE(printer.fromPage(), 0);
  }

  void pdfExport_data() {
    QTest::addColumn<bool>("wholeReport");
    QTest::newRow("page shown") << false;
    QTest::newRow("whole report") << true;
  }
  // ExportPdf returns nullopt on success and an error text on failure. The file must begin with
  // %PDF, exporting the whole report must leave the current page at 0, and the folder, hidden
  // files included, must hold only the PDF.
  void pdfExport() {
    QFETCH(bool, wholeReport);
    QTemporaryDir dir;
    PageHost pages;
    const QString path = dir.filePath("頁.pdf");
    QCOMPARE(ExportPdf(pages, path, wholeReport), std::nullopt);
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5).startsWith("%PDF"));
    QCOMPARE(pages.CurrentPage(), 0);  // the page shown stays
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
  }

  // The target's parent folder does not exist, so the export fails; the error must name the path
  // and no file may appear.
  void pdfExportFailureLeavesNothing() {
    QTemporaryDir dir;
    PageHost pages;
    const QString path = dir.filePath("missing/頁.pdf");
    const auto error = ExportPdf(pages, path, false);
    QVERIFY(error.has_value());
    QVERIFY(error->contains(path));
    QVERIFY(!QFile::exists(path));
  }

  // Zero entries in kToolbar have no icon and are skipped; every other icon must offer exactly one
  // square size of kToolbarIconSize.
  void toolbarIconsAreSeventeenPixels() {
    for (int id : kToolbar) {
      if (id == 0) continue;
      const QList<QSize> sizes = ToolbarIcon(id).availableSizes();
      QCOMPARE(sizes, QList<QSize>{QSize(kToolbarIconSize, kToolbarIconSize)});
    }
  }
};

// The class is declared in this .cpp, so its moc output is included below and QTEST_MAIN provides
// main.
QTEST_MAIN(ViewTest)
#include "view_test.moc"
