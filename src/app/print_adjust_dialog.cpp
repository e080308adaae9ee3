/*
 * Builds the print-adjustment dialog with two integer boxes for the left and top shifts, and keeps
 * the accepted values for the caller to read through adjustLeft and adjustTop. Each box's
 * validator limits typing to whole numbers within ±99999, but it still lets partial text through,
 * such as an empty box or a lone minus sign. For that reason accept parses both boxes again with
 * ParseAdjustment and refuses to close on anything invalid. Warnings go through the Prompts the
 * dialog was given, so a test can answer them.
 */
#include "app/print_adjust_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/enter_moves_on.h"
#include "app/prompts.h"
#include "app/toolbar_icons.h"

namespace ktr {
namespace {

// Well beyond any printer margin; the page model clamps far larger values anyway.
constexpr int kAdjustmentLimit = 99999;

QLineEdit* AdjustmentBox(QWidget* parent, const QString& name, int value) {
  auto* box = new QLineEdit(QString::number(value), parent);
  box->setObjectName(name);
  // The box owns its validator. Partial input such as "-" passes the validator and is caught in
  // accept.
  box->setValidator(new QIntValidator(-kAdjustmentLimit, kAdjustmentLimit, box));
  box->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(255, 255, 224); }"));
  box->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
  box->setAlignment(Qt::AlignRight);
  box->setMaximumWidth(90);
  MakeEnterMoveOn(box);
  return box;
}

}  // namespace

// The initial values are stored as well as shown, so a rejected dialog still reports them
// unchanged.
CPrintCharAdjustDlg::CPrintCharAdjustDlg(int adjustLeft, int adjustTop, Prompts* prompts,
                                         QWidget* parent)
    : QDialog(parent), prompts_(prompts), adjustLeft_(adjustLeft), adjustTop_(adjustTop) {
  setObjectName(QStringLiteral("printAdjustDialog"));
  setWindowTitle(QStringLiteral("印字調整"));
  leftBox_ = AdjustmentBox(this, QStringLiteral("adjustLeft"), adjustLeft);
  topBox_ = AdjustmentBox(this, QStringLiteral("adjustTop"), adjustTop);
  // Wide enough for the caption beside the title bar's buttons; what the
  // values do is said inside, since the "mm" labels alone mislead.
  setMinimumWidth(320);
  auto* layout = new QGridLayout(this);
  auto* instruction =
      new QLabel(QString::fromUtf8("印刷の位置を右と下へずらします。\n"
                                   "1 で 0.1mm、マイナスの値は左と上へずらします。"),
                 this);
  instruction->setObjectName(QStringLiteral("instruction"));
  // The instruction spans all three columns, above the label, box and unit columns.
  layout->addWidget(instruction, 0, 0, 1, 3);
  layout->addWidget(new QLabel(QStringLiteral("左："), this), 1, 0, Qt::AlignRight);
  layout->addWidget(leftBox_, 1, 1);
  layout->addWidget(new QLabel(QStringLiteral("mm"), this), 1, 2);
  layout->addWidget(new QLabel(QStringLiteral("上："), this), 2, 0, Qt::AlignRight);
  layout->addWidget(topBox_, 2, 1);
  layout->addWidget(new QLabel(QStringLiteral("mm"), this), 2, 2);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok->setObjectName(QStringLiteral("okButton"));
  ok->setDefault(true);
  buttons->addButton(QStringLiteral("ｷｬﾝｾﾙ"), QDialogButtonBox::RejectRole)
      ->setObjectName(QStringLiteral("cancelButton"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons, 3, 0, 1, 3);
  auto* icon = new QLabel(this);
  icon->setPixmap(ApplicationIcon().pixmap(32, 32));
  layout->addWidget(icon, 4, 0, 1, 3, Qt::AlignHCenter);
  leftBox_->setFocus();
}

std::optional<int> CPrintCharAdjustDlg::ParseAdjustment(const QString& text) {
  bool ok = false;
  // Blanks at either end are dropped, and toInt fails on anything else that is not a whole number,
  // including values beyond int. For example, " 12 " gives 12 and "1.5" gives nothing.
  const int value = text.trimmed().toInt(&ok);
  // The range check repeats the validator's limits for text that did not come through a box.
  if (!ok || value < -kAdjustmentLimit || value > kAdjustmentLimit) return std::nullopt;
  return value;
}

void CPrintCharAdjustDlg::accept() {
  // Both boxes are checked before either value is stored, so a bad top box leaves adjustLeft
  // unchanged too. The first bad box gets focus with its text selected so it can be retyped.
  for (QLineEdit* box : {leftBox_, topBox_}) {
    if (!ParseAdjustment(box->text())) {
      prompts_->Message(this, Prompts::Icon::Exclamation,
                        QStringLiteral("整数を入力してください。"));
      box->setFocus();
      box->selectAll();
      return;
    }
  }
  // Both parses succeeded in the loop above, so dereferencing cannot fail here.
  adjustLeft_ = *ParseAdjustment(leftBox_->text());
  adjustTop_ = *ParseAdjustment(topBox_->text());
  // Only now does the dialog close with Accepted.
  QDialog::accept();
}

}  // namespace ktr
