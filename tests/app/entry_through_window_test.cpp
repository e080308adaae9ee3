// A data-entry command from the window's menu, as a user does it: the real
// dialog opens on the document, a figure is typed, 登録 is pressed, and the
// document's file on disk holds the new figure at once; ｷｬﾝｾﾙ changes nothing.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "app/child_frame.h"
#include "app/command_table.h"
#include "app/ktr_app.h"
#include "app/main_frame.h"
#include "data/document_file.h"
#include "scripted_prompts.h"

using namespace ktr;

namespace {

// Every test copies this sample into the temporary folder and works on the copy, so only the copy
// is ever rewritten.
const QString kSample = QStringLiteral(KTR_SOURCE_DIR "/examples/matsukaze-koumuten.ktr");

// Once the modal dialog is up, types into one box and presses a button.
void AnswerDialog(const QString& box, const QString& text, const char* button) {
  // A zero-delay timer fires only when an event loop turns, so this answer is queued before
  // trigger() and runs inside the modal dialog's own loop.
  QTimer::singleShot(0, [=] {
    QWidget* dialog = QApplication::activeModalWidget();
    QVERIFY(dialog);
    auto* edit = dialog->findChild<QLineEdit*>(box);
    QVERIFY(edit);
    edit->setText(text);
    auto* push = dialog->findChild<QPushButton*>(button);
    QVERIFY(push);
    push->click();
  });
}

}  // namespace

class EntryThroughWindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  std::unique_ptr<test::AppUnderTest> app_;
  test::ScriptedPrompts* prompts_ = nullptr;
  CMainFrame* frame() { return app_->frame(); }

 private slots:
  void initTestCase() { test::UseTestSettings(); }

  void init() {
    // Each test gets a new application whose password file lies in the temporary folder; prompts_
    // points into it and is valid only until cleanup() resets app_.
    app_ = std::make_unique<test::AppUnderTest>(dir_.filePath("fktrno"));
    prompts_ = &app_->prompts;
  }

  void cleanup() { app_.reset(); }

  void confirmedEntryRewritesTheFile() {
    const QString path = dir_.filePath(QStringLiteral("company.ktr"));
    // QFile::copy does not overwrite, so a file left by an earlier test or run is removed first.
    QFile::remove(path);
    QVERIFY(QFile::copy(kSample, path));
    // The copy takes the sample's permissions, which may be read-only, and the save needs the
    // owner able to write.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    CChildFrame* child = frame()->OpenDocumentFile(path);
    QVERIFY(child);

    AnswerDialog(QStringLiteral("capital"), QStringLiteral("50,000"), "okButton");
    frame()->action(cmd::kEntryCompany)->trigger();

    // Not modified after 登録 means the entry was written to disk as part of the command itself.
    QVERIFY(!child->document().IsModified());
    const auto saved = LoadDocument(path.toStdString(), FileLayout::Current);
    QVERIFY(saved);
    QCOMPARE(saved->capital, std::string("50,000"));
    QCOMPARE(saved->nameEntered, 1);
    QVERIFY(frame()->action(cmd::kEntryCompany)->isChecked());
  }

  void cancelledEntryChangesNothing() {
    const QString path = dir_.filePath(QStringLiteral("untouched.ktr"));
    QFile::remove(path);
    QVERIFY(QFile::copy(kSample, path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    // Read before the document is opened, this is what both the open record and the file must
    // still equal after ｷｬﾝｾﾙ.
    const auto before = LoadDocument(path.toStdString(), FileLayout::Current);
    CChildFrame* child = frame()->OpenDocumentFile(path);
    QVERIFY(child);

    AnswerDialog(QStringLiteral("capital"), QStringLiteral("99,999"), "cancelButton");
    frame()->action(cmd::kEntryCompany)->trigger();

    QVERIFY(!child->document().IsModified());
    QVERIFY(child->document().record() == *before);
    QVERIFY(*LoadDocument(path.toStdString(), FileLayout::Current) == *before);
  }

  void confirmedEntryOnANewDocumentAsksForAName() {
    // No file is opened here: the entry runs on the active child, and the file name comes from the
    // name queued in the scripted save prompt.
    CChildFrame* fresh = frame()->ActiveChild();
    const QString path = dir_.filePath(QStringLiteral("new-company.ktr"));
    prompts_->saveNames << path;
    AnswerDialog(QStringLiteral("capital"), QStringLiteral("12,000"), "okButton");
    frame()->action(cmd::kEntryCompany)->trigger();

    QVERIFY(prompts_->saveNames.isEmpty());
    QVERIFY(!fresh->document().IsModified());
    QCOMPARE(LoadDocument(path.toStdString(), FileLayout::Current)->capital, std::string("12,000"));
  }
};

QTEST_MAIN(EntryThroughWindowTest)
#include "entry_through_window_test.moc"
