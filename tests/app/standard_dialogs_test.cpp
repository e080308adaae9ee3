// The dialogs outside data entry: Qt's own speak Japanese whatever the locale,
// and every one of them fits a 1024 × 768 screen with its frame, nothing
// outside it or cut off, its caption whole beside the title bar's buttons.
// With KTR_DIALOG_PNG_DIR set, each is also written there as a PNG.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTreeView>
#include <QtTest>
#include <memory>

#include "app/about_dialog.h"
#include "app/file_dialog_fit.h"
#include "app/japanese_translations.h"
#include "app/password_dialogs.h"
#include "app/print_adjust_dialog.h"
#include "entry_test_support.h"
#include "scripted_prompts.h"

using namespace ktr;
using Form = PasswordPrompts::Form;

namespace {

// Room for the window frame and a panel on a 1024 × 768 screen.
const QSize kScreenLimit(1000, 700);

// The caption with the title bar's icon and three buttons beside it (about
// 40 pixels each in the usual themes) must fit the dialog's width.
void VerifyCaptionFits(const QDialog& dialog) {
  const QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
  const int need = QFontMetrics(titleFont).horizontalAdvance(dialog.windowTitle()) + 4 * 40;
  QVERIFY2(
      need <= dialog.width(),
      qPrintable(
          QStringLiteral("%1: %2 > %3").arg(dialog.windowTitle()).arg(need).arg(dialog.width())));
}

QStringList ButtonTexts(const QDialog& dialog) {
  QStringList texts;
  for (const QAbstractButton* b : dialog.findChildren<QAbstractButton*>()) {
    if (b->isVisibleTo(&dialog)) texts << b->text();
  }
  texts.sort();
  return texts;
}

}  // namespace

class StandardDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    test::UseTestSettings();  // the file dialog keeps its state in the settings
    // A user's locale other than Japanese must not matter.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(InstallJapaneseTranslations(*qApp));
    // The face a Japanese desktop gives Qt's own dialogs: its digits and
    // kana are wider than those of the test platform's default face.
    QApplication::setFont(QFont(QStringLiteral("IPAGothic"), 10));
  }

  void standardButtonsSpeakJapanese() {
    QMessageBox box(QMessageBox::Question, QStringLiteral("経営事項審査"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
    box.show();
    QCOMPARE(box.button(QMessageBox::Yes)->text().remove(QStringLiteral("(&Y)")),
             QString::fromUtf8("はい"));
    QCOMPARE(box.button(QMessageBox::No)->text().remove(QStringLiteral("(&N)")),
             QString::fromUtf8("いいえ"));
    QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), QString::fromUtf8("キャンセル"));
  }

  void fileDialogSpeaksJapanese() {
    QFileDialog dialog(nullptr, QString::fromUtf8("開く"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.show();
    const auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    QVERIFY(lookIn);
    QCOMPARE(lookIn->text(), QString::fromUtf8("アドレス:"));
    QVERIFY2(ButtonTexts(dialog).contains(QString::fromUtf8("キャンセル")),
             qPrintable(ButtonTexts(dialog).join(',')));
    QVERIFY2(ButtonTexts(dialog).contains(QString::fromUtf8("開く(&O)")),
             qPrintable(ButtonTexts(dialog).join(',')));
    dialog.hide();
  }

  // At 1366 × 768 (and on a 1024 × 768 screen) no column of the file dialog is
  // cut, even where an earlier session left narrow columns in Qt's settings.
  void fileDialogColumnsReadWhole() {
    QFileDialog dialog(nullptr, QString::fromUtf8("開く"), QStringLiteral(KTR_SOURCE_DIR));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    QVERIFY(tree);
    QTRY_VERIFY(tree->model()->rowCount(tree->rootIndex()) > 0);
    for (int column = 1; column < tree->header()->count(); ++column) {
      tree->header()->setSectionResizeMode(column, QHeaderView::Interactive);
      tree->header()->resizeSection(column, 20);
    }
    FitFileDialog(dialog);
    QVERIFY(dialog.width() <= kScreenLimit.width() && dialog.height() <= kScreenLimit.height());
    const auto cutCell = [tree]() -> QString {
      for (int column = 1; column < tree->header()->count(); ++column) {
        if (tree->isColumnHidden(column)) continue;
        const int shown = tree->header()->sectionSize(column);
        for (int row = 0; row < tree->model()->rowCount(tree->rootIndex()); ++row) {
          const QModelIndex cell = tree->model()->index(row, column, tree->rootIndex());
          if (tree->sizeHintForIndex(cell).width() > shown) return cell.data().toString();
        }
      }
      return {};
    };
    QTRY_COMPARE(cutCell(), QString());
    // Qt's own translations lack the type of a folder.
    const QModelIndex examples =
        tree->model()->index(dialog.findChild<QFileSystemModel*>()
                                 ->index(QStringLiteral(KTR_SOURCE_DIR "/examples"))
                                 .row(),
                             2, tree->rootIndex());
    QCOMPARE(examples.data().toString(), QString::fromUtf8("フォルダー"));
  }

  void printDialogsSpeakJapanese() {
    QPrinter printer;
    QPageSetupDialog pageSetup(&printer);
    QCOMPARE(pageSetup.windowTitle(), QString::fromUtf8("ページ設定"));
    QPrintDialog print(&printer);
    QCOMPARE(print.windowTitle(), QString::fromUtf8("印刷"));
    for (QDialog* dialog : {static_cast<QDialog*>(&pageSetup), static_cast<QDialog*>(&print)}) {
      const QSize size = dialog->sizeHint().expandedTo(dialog->minimumSizeHint());
      QVERIFY2(size.width() <= kScreenLimit.width() && size.height() <= kScreenLimit.height(),
               qPrintable(dialog->windowTitle()));
    }
  }

  void dialogsFitTheScreen_data() {
    QTest::addColumn<int>("which");
    QTest::newRow("パスワード") << 0;
    QTest::newRow("パスワードの解除") << 1;
    QTest::newRow("パスワード登録") << 2;
    QTest::newRow("新しいパスワード登録") << 3;
    QTest::newRow("ﾊﾞｰｼﾞｮﾝ情報") << 4;
    QTest::newRow("印字調整") << 5;
  }
  void dialogsFitTheScreen() {
    QFETCH(int, which);
    test::ScriptedPrompts prompts;
    std::unique_ptr<QDialog> dialog;
    switch (which) {
      case 0:
        dialog = MakePasswordDialog(Form::Enter, nullptr);
        break;
      case 1:
        dialog = MakePasswordDialog(Form::Current, nullptr);
        break;
      case 2:
        dialog = MakePasswordDialog(Form::First, nullptr);
        break;
      case 3:
        dialog = MakePasswordDialog(Form::New, nullptr);
        break;
      case 4:
        dialog = MakeAboutDialog(nullptr);
        break;
      default:
        dialog = std::make_unique<CPrintCharAdjustDlg>(0, 0, &prompts);
        break;
    }
    test::VerifyFitsAndReads(*dialog, kScreenLimit, dialog->objectName());
    VerifyCaptionFits(*dialog);
  }

  // The instruction is inside the dialog, not only in its caption.
  void passwordGateSaysWhatToDo() {
    const auto dialog = MakePasswordDialog(Form::Enter, nullptr);
    const auto* instruction = dialog->findChild<QLabel*>(QStringLiteral("instruction"));
    QVERIFY(instruction);
    QCOMPARE(instruction->text(), QString::fromUtf8("パスワードを入力して下さい"));
  }
};

QTEST_MAIN(StandardDialogsTest)
#include "standard_dialogs_test.moc"
