// The zoom of the page window: 拡大, 縮小 and 100% on the 表示 menu and
// Ctrl with the wheel, 50 % to 300 %; the scroll sizes and steps follow it.
// A wheel notch scrolls three line steps, never more than half the window.
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

#include "app/child_frame.h"
#include "app/command_table.h"
#include "app/ktr_doc.h"
#include "app/ktr_view.h"
#include "app/main_frame.h"
#include "scripted_prompts.h"

using namespace ktr;

namespace {

// Pixels at a zoom percent, rounded to nearest by adding half of 144000 (1440 twips per inch times
// 100). 64-bit arithmetic is needed because 33100 × 288 dpi × 300 already exceeds a 32-bit int. At
// 96 dpi and 50 %, 33100 twips give (158880000 + 72000) / 144000 = 1103.
int Pixels(int twips, int dpi, int percent) {
  return static_cast<int>((std::int64_t{twips} * dpi * percent + 72000) / 144000);
}

// Sends one wheel event to the centre of target with an angle delta of 120 per notch, the standard
// step of one notch; positive values turn away from the user. sendEvent delivers it synchronously,
// so results can be checked at once.
void Wheel(QWidget* target, int notches, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  const QPointF at(target->width() / 2.0, target->height() / 2.0);
  QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                    modifiers, Qt::NoScrollPhase, false);
  QApplication::sendEvent(target, &event);
}

// The caption as the window system shows it.
QString Shown(const QWidget* window) {
  // Qt shows "[*]" in a title as "*" when the window is modified and drops it otherwise; this
  // copies that rule.
  return window->windowTitle().replace(
      QStringLiteral("[*]"), window->isWindowModified() ? QStringLiteral("*") : QString());
}

}  // namespace

class ZoomTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { test::UseTestSettings(); }

  // Requests outside 50–300 are clamped to the nearest limit.
  void scrollSizesFollowTheZoom_data() {
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("percent");
    QTest::newRow("half") << 50 << 50;
    QTest::newRow("one and a half") << 150 << 150;
    QTest::newRow("largest") << 300 << 300;
    QTest::newRow("beyond the largest") << 400 << 300;
    QTest::newRow("below the smallest") << 10 << 50;
  }
  void scrollSizesFollowTheZoom() {
    QFETCH(int, asked);
    QFETCH(int, percent);
    CKTRDoc doc("測点1");
    CKTRView view(&doc);
    view.SetZoomPercent(asked);
    QCOMPARE(view.ZoomPercent(), percent);
    const int dpi = view.LogPixels();
    QCOMPARE(view.logTotalSize(), QSize(17338, 33100));  // the page itself does not change
    QCOMPARE(view.devTotalSize(), QSize(Pixels(17338, dpi, percent), Pixels(33100, dpi, percent)));
    QCOMPARE(view.devLineStep(), QSize(Pixels(1733, dpi, percent), Pixels(3310, dpi, percent)));
    // At 150 % and 96 dpi this is 144.
    QCOMPARE(view.ZoomedPixelsPerInch(), dpi * percent / 100.0);
  }

  // From 100 % the first step in gives 110. The loops end only when ZoomIn or ZoomOut returns
  // false, which also checks that the steps stop at 300 and 50.
  void stepsRunFromHalfToThreeTimes() {
    CKTRDoc doc("測点1");
    CKTRView view(&doc);
    QVERIFY(view.ZoomIn());
    QCOMPARE(view.ZoomPercent(), 110);
    while (view.ZoomIn()) {
    }
    QCOMPARE(view.ZoomPercent(), 300);
    while (view.ZoomOut()) {
    }
    QCOMPARE(view.ZoomPercent(), 50);
  }

  // The point of the page at the window's top-left corner stays there.
  void zoomKeepsThePlaceOnThePage() {
    CKTRDoc doc("測点1");
    CKTRView view(&doc);
    view.resize(600, 400);
    view.show();
    // The scroll value scales with the zoom ratio: 1000 at 100 % becomes 2000 at 200 % and 500 at
    // 50 %.
    view.verticalScrollBar()->setValue(1000);
    view.SetZoomPercent(200);
    QCOMPARE(view.verticalScrollBar()->value(), 2000);
    view.SetZoomPercent(50);
    QCOMPARE(view.verticalScrollBar()->value(), 500);
  }

  // At 96 dpi and 50 % the line step is 110 px, so three steps (330) fit in half of a 700-pixel
  // window. At 100 % three steps are 663, more than half of a 300-pixel window, and at 300 % the
  // line steps exceed half even in a tall window.
  void wheelNotchScrolls_data() {
    QTest::addColumn<int>("windowHeight");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("expected");
    QTest::newRow("tall window: three line steps") << 700 << 50 << "3 lines";
    QTest::newRow("short window: half of it") << 300 << 100 << "half";
    QTest::newRow("zoomed: never past half") << 800 << 300 << "half";
  }
  void wheelNotchScrolls() {
    QFETCH(int, windowHeight);
    QFETCH(int, percent);
    QFETCH(QString, expected);
    CKTRDoc doc("測点1");
    CKTRView view(&doc);
    view.SetZoomPercent(percent);
    view.resize(600, windowHeight);
    view.show();
    QScrollBar* v = view.verticalScrollBar();
    const int step =
        expected == "half" ? view.viewport()->height() / 2 : 3 * view.devLineStep().height();
    // Checks that the expectation itself respects the half-window limit before comparing against
    // it.
    QVERIFY(step <= view.viewport()->height() / 2);
    Wheel(view.viewport(), -1);  // towards the user: down
    QCOMPARE(v->value(), step);
    Wheel(view.viewport(), 1);
    QCOMPARE(v->value(), 0);
  }

  // With Ctrl the wheel zooms instead of scrolling: one notch up goes 100 → 110 and the scroll
  // stays at 0, then two notches down take one step each, 110 → 100 → 90.
  void ctrlWheelZooms() {
    CKTRDoc doc("測点1");
    CKTRView view(&doc);
    view.resize(600, 400);
    view.show();
    Wheel(view.viewport(), 1, Qt::ControlModifier);
    QCOMPARE(view.ZoomPercent(), 110);
    QCOMPARE(view.verticalScrollBar()->value(), 0);
    Wheel(view.viewport(), -2, Qt::ControlModifier);
    QCOMPARE(view.ZoomPercent(), 90);
  }

  // The 表示 menu carries the three commands with their keys, and they zoom
  // the active document's window only.
  void viewMenuCommands() {
    QTemporaryDir dir;
    test::AppUnderTest app(dir.filePath(QStringLiteral("fktrno")));
    CMainFrame* frame = app.frame();
    QMenu* view = nullptr;
    // The 表示 menu is found by its exact text, including its accelerator.
    for (QAction* a : frame->menuBar()->actions()) {
      if (a->text() == QString::fromUtf8("表示(&V)")) view = a->menu();
    }
    QVERIFY(view);
    const struct {
      int id;
      const char* text;
      const char* keys;
    } rows[] = {{cmd::kZoomIn, "拡大", "Ctrl++"},
                {cmd::kZoomOut, "縮小", "Ctrl+-"},
                {cmd::kZoomActualSize, "100%", "Ctrl+0"}};
    for (const auto& row : rows) {
      QAction* a = frame->action(row.id);
      QVERIFY(view->actions().contains(a));
      QCOMPARE(a->text(), QString::fromUtf8(row.text));
      QCOMPARE(a->shortcut(), QKeySequence(QString::fromUtf8(row.keys)));
    }
    // The zoom actions act on the active document's view. Steps run 100 → 110 → 125 and back to
    // 110, and the frame's zoomLabel shows the new percent.
    CKTRView* page = frame->ActiveChild()->view();
    frame->action(cmd::kZoomIn)->trigger();
    frame->action(cmd::kZoomIn)->trigger();
    QCOMPARE(page->ZoomPercent(), 125);
    frame->action(cmd::kZoomOut)->trigger();
    QCOMPARE(page->ZoomPercent(), 110);
    QCOMPARE(frame->findChild<QLabel*>(QStringLiteral("zoomLabel"))->text(),
             QStringLiteral("110%"));
    frame->action(cmd::kZoomActualSize)->trigger();
    QCOMPARE(page->ZoomPercent(), 100);
  }

  // A maximised document window names its document once in the caption.
  void captionNamesTheDocumentOnce() {
    QTemporaryDir dir;
    test::AppUnderTest app(dir.filePath(QStringLiteral("fktrno")));
    CMainFrame* frame = app.frame();
    auto* window = qobject_cast<QMdiSubWindow*>(frame->ActiveChild()->parentWidget());
    QVERIFY(window);
    // When maximised, the document name appears in brackets in the frame caption; QTRY_COMPARE
    // polls because the caption may change only after later events.
    window->showMaximized();
    QTRY_COMPARE(Shown(frame), QString::fromUtf8("経営事項審査 - [測点1]（令和8年7月改正）"));
    window->showNormal();
    QTRY_COMPARE(Shown(frame), QString::fromUtf8("経営事項審査 - 測点1（令和8年7月改正）"));
  }
};

QTEST_MAIN(ZoomTest)
#include "zoom_test.moc"
