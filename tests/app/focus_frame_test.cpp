// Enter moves the focus on in the dialogs as Tab does, and the input it
// reaches shows its focus frame exactly as after Tab: a radio button and
// 登録 look the same whichever key brought the focus there.
#include <QPushButton>
#include <QRadioButton>

#include "data/entry_transfer.h"
#include "entry_test_support.h"

using namespace ktr;
using namespace ktr::test;

namespace {

// The picture of the input named `target` once `key` has moved the focus
// there from the dialog's first box.
QImage ReachedBy(int command, Qt::Key key, const QString& target) {
  QImage picture;
  CInputData record;
  Drive(command, record, nullptr, [&](EntryDialog& dialog) {
    auto* first = Input<QLineEdit>(dialog, QStringLiteral("permitPrefix"));
    first->setFocus(Qt::OtherFocusReason);
    for (int i = 0; i < 20 && FocusName() != target; ++i) {
      QTest::keyClick(QApplication::focusWidget(), key);
    }
    QWidget* reached = dialog.findChild<QWidget*>(target);
    if (FocusName() == target && reached) picture = reached->grab().toImage();
  });
  return picture;
}

}  // namespace

class FocusFrameTest : public QObject {
  Q_OBJECT

 private slots:
  void enterShowsTheFocusAsTabDoes_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("radio button") << QStringLiteral("corporationCorporate");
    QTest::newRow("登録") << QStringLiteral("okButton");
  }
  void enterShowsTheFocusAsTabDoes() {
    QFETCH(QString, target);
    const QImage byTab = ReachedBy(kCompanyEntryCommand, Qt::Key_Tab, target);
    const QImage byEnter = ReachedBy(kCompanyEntryCommand, Qt::Key_Return, target);
    QVERIFY(!byTab.isNull());
    QVERIFY(!byEnter.isNull());
    QCOMPARE(byEnter, byTab);
  }
};

QTEST_MAIN(FocusFrameTest)
#include "focus_frame_test.moc"
