/*
 * Capital-type loan entry dialog: a scrolling list of rows, each holding a balance box, a
 * months-left box, a share label worked out from the rules, and a delete button. Below the list
 * are an add button, the rules' shares line and the base date from which the loans count. The
 * constructor builds one row per loan in the working entry, or one empty row, and sizes the scroll
 * area from the first row. addRow and removeRow keep rows_ in layout order and end with renumber.
 * On 登録 the base class checks each box, checkEntry refuses half-filled rows, and storeEntry
 * rebuilds entry_.loans from the filled rows.
 */
#include "entry/capital_loan_dlg.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "data/date_text.h"
#include "data/number_text.h"
#include "entry/entry_edit.h"
#include "platform/qt/qt_text.h"
#include "scoring/rules.h"

namespace ktr {
namespace {

// Only sets the scroll area's height; rows past this many are reached by scrolling.
constexpr int kVisibleRows = 6;
// Widths in full-width characters, used by both the heading cells and the row cells so the columns
// line up.
constexpr double kNumberChars = 2;
constexpr double kAmountChars = 8;
constexpr double kMonthsChars = 7;  // as wide as its heading
constexpr double kShareChars = 4;
// The maximum is INT32_MAX, so OutOfBoundsMessage words this range as "0 以上" and gives no upper
// end.
constexpr EntryEdit::Bounds kNotNegative{0, std::numeric_limits<std::int32_t>::max()};

// 60 → "5年以上", 18 → "18か月以上".
QString TermText(std::int32_t months, const char* suffix) {
  // Whole years print as years, and anything else prints as months: 60 % 12 == 0 gives "5年", while
  // 18 gives "18か月". The suffix is appended in both cases.
  return (months % 12 == 0 ? QString::fromUtf8("%1年").arg(months / 12)
                           : QString::fromUtf8("%1か月").arg(months)) +
         QString::fromUtf8(suffix);
}

// "算入割合：5年以上 100％、…、1年以上 20％、1年未満 0％" from the rules' shares.
QString SharesLine(const Rules& rules) {
  QStringList parts;
  // One part per share, in the order the rules list them.
  for (const LoanShare& s : rules.capitalLoanShares) {
    parts << TermText(s.monthsFrom, "以上") + QStringLiteral(" %1%").arg(s.percent);
  }
  // The last listed share's lower bound also closes the line with a 0% part below it. This is
  // skipped when there are no shares, so no "未満" part is written without a bound.
  if (!rules.capitalLoanShares.empty()) {
    parts << TermText(rules.capitalLoanShares.back().monthsFrom, "未満") + QStringLiteral(" 0%");
  }
  return QString::fromUtf8("残存期間ごとの算入割合：") + parts.join(QString::fromUtf8("、"));
}

// The width comes from the parent's font, so a heading cell and a row cell given the same chars
// are the same width. Vertical centring is added to whatever alignment is passed.
QLabel* Cell(const QString& text, double chars, QWidget* parent, Qt::Alignment align) {
  auto* label = new QLabel(text, parent);
  label->setFixedWidth(WidthInChars(parent->font(), chars));
  label->setAlignment(align | Qt::AlignVCenter);
  return label;
}

}  // namespace

CCapitalLoanDlg::CCapitalLoanDlg(const CInputData& working, const Rules& rules, QWidget* parent)
    : EntryDialog(Utf8ToQString("資本性借入金（金額単位：千円）"), EnterOnButtons::Press, parent),
      rules_(rules),
      entry_(TakeCapitalLoanEntry(working)) {
  auto* intro = new QLabel(Utf8ToQString("資本性借入金ごとに、審査基準日の残高と、審査基準日から"
                                         "返済期限までの残存期間を入力してください。"),
                           this);
  intro->setWordWrap(true);

  auto* heading = new QWidget(this);
  auto* headingLine = new QHBoxLayout(heading);
  headingLine->setContentsMargins(0, 0, 0, 0);
  headingLine->addWidget(Cell({}, kNumberChars, heading, Qt::AlignRight));
  headingLine->addWidget(
      Cell(Utf8ToQString("残高（千円）"), kAmountChars, heading, Qt::AlignCenter));
  headingLine->addWidget(
      Cell(Utf8ToQString("残存期間（月）"), kMonthsChars, heading, Qt::AlignCenter));
  headingLine->addWidget(Cell(Utf8ToQString("算入割合"), kShareChars, heading, Qt::AlignCenter));
  headingLine->addStretch(1);

  // Created without a parent; setWidget below hands it to the scroll area.
  rowArea_ = new QWidget;
  rowLayout_ = new QVBoxLayout(rowArea_);
  rowLayout_->setContentsMargins(0, 0, 0, 0);
  rowLayout_->setSpacing(4);
  // The trailing stretch keeps the rows at the top. addRow inserts each row before it, at count()
  // - 1.
  rowLayout_->addStretch(1);
  scroll_ = new QScrollArea(this);
  scroll_->setObjectName(QStringLiteral("loanRows"));
  scroll_->setWidget(rowArea_);
  // With a resizable widget, rowArea_ follows the viewport's width, so only a vertical scroll bar
  // is ever needed.
  scroll_->setWidgetResizable(true);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The scroll area itself takes no focus, so Tab goes straight from one row's box to the next.
  scroll_->setFocusPolicy(Qt::NoFocus);
  // A box the keyboard reaches in a row scrolled away comes into view. A new
  // row has its place only once the rows were laid out again (the scroll
  // range changes then), so this waits for the events already under way.
  const auto bringFocusIntoView = [this] {
    QMetaObject::invokeMethod(
        this,
        [this] {
          QWidget* box = QApplication::focusWidget();
          // Focus can land anywhere in the application, so only boxes inside rowArea_ are scrolled
          // to, with a 4-pixel vertical margin.
          if (box && rowArea_->isAncestorOf(box)) scroll_->ensureWidgetVisible(box, 0, 4);
        },
        Qt::QueuedConnection);
  };
  // Covers focus moved by Tab, Enter or the arrows onto a row that is scrolled out of view.
  connect(qApp, &QApplication::focusChanged, this, bringFocusIntoView);
  // Covers the added row: its box gets focus before its place exists, and the range change comes
  // once it does.
  connect(scroll_->verticalScrollBar(), &QScrollBar::rangeChanged, this, bringFocusIntoView);

  add_ = new QPushButton(Utf8ToQString("行を追加"), this);
  add_->setObjectName(QStringLiteral("addLoan"));
  // Adds an empty row and focuses its balance box, which the focus handler above then scrolls into
  // view.
  connect(add_, &QPushButton::clicked, this, [this] {
    addRow({}, {});
    rows_.back().amount->setFocus(Qt::OtherFocusReason);
  });
  auto* addLine = new QHBoxLayout;
  addLine->addWidget(add_);
  addLine->addStretch(1);

  auto* shares = new QLabel(SharesLine(rules), this);
  shares->setObjectName(QStringLiteral("loanShares"));
  auto* from = new QLabel(
      QString::fromUtf8("審査基準日が%1以降の場合に、認められた額を自己資本に加えて計算します。")
          .arg(QString::fromStdString(FormatDateText(rules.capitalLoansFromBaseDate))),
      this);

  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(16, 14, 16, 12);
  top->setSpacing(8);
  top->addWidget(intro);
  top->addWidget(heading);
  top->addWidget(scroll_);
  top->addLayout(addLine);
  top->addWidget(shares);
  top->addWidget(from);
  top->addLayout(makeButtonRow());
  top->setSizeConstraint(QLayout::SetFixedSize);
  // Ties the intro's wrap width to the shares line, so the intro wraps instead of widening the
  // fixed-size dialog.
  intro->setFixedWidth(shares->sizeHint().width());
  // Rows are created after this call, so finishInputs never sees their boxes; addRow installs the
  // keyboard filter on each row itself.
  finishInputs();

  // The balance is passed as record bytes, and the months as decimal text of the stored integer.
  for (const CapitalLoan& loan : entry_.loans) addRow(loan, std::to_string(loan.remainingMonths));
  // At least one row always exists. The height below and the focus call read rows_.front().
  if (rows_.empty()) addRow({}, {});
  // Room for kVisibleRows; more rows scroll.
  scroll_->setFixedHeight(kVisibleRows *
                          (rows_.front().line->sizeHint().height() + rowLayout_->spacing()));
  rows_.front().amount->setFocus(Qt::OtherFocusReason);
}

// Row holds plain pointers; each row's widgets are children of row.line and go with it.
void CCapitalLoanDlg::addRow(const CapitalLoan& loan, const std::string& monthsText) {
  Row row{};
  row.line = new QWidget(rowArea_);
  auto* line = new QHBoxLayout(row.line);
  line->setContentsMargins(0, 0, 0, 0);
  row.number = Cell({}, kNumberChars, row.line, Qt::AlignRight);
  // Digits only, and marked as an amount, so Enter regroups the box and 登録 applies kNotNegative.
  row.amount = new EntryEdit({}, {}, EntryChars::Digits, true, row.line);
  row.amount->setRecordText(loan.amount);
  row.amount->setBounds(kNotNegative);
  SetWidthInChars(row.amount, kAmountChars);
  row.months = new EntryEdit({}, {}, EntryChars::Digits, true, row.line);
  row.months->setRecordText(monthsText);
  row.months->setBounds(kNotNegative);
  SetWidthInChars(row.months, kMonthsChars);
  row.share = Cell({}, kShareChars, row.line, Qt::AlignRight);
  row.remove = new QPushButton(Utf8ToQString("削除"), row.line);
  // Reached by the mouse only: an Enter too many must not drop a row.
  row.remove->setFocusPolicy(Qt::NoFocus);
  line->addWidget(row.number);
  line->addWidget(row.amount);
  line->addWidget(row.months);
  line->addWidget(row.share);
  line->addSpacing(8);
  line->addWidget(row.remove);
  line->addStretch(1);

  // Captures the row's own widgets, not an index, so the share label stays right after other rows
  // are removed.
  const auto showShare = [this, share = row.share, months = row.months] {
    const QString text = months->text().trimmed();
    // An empty months box shows no share. Otherwise the parsed integer goes to CapitalLoanPercent
    // with this dialog's rules.
    share->setText(text.isEmpty() ? QString()
                                  : QStringLiteral("%1%").arg(CapitalLoanPercent(
                                        rules_, ParseIntText(text.toStdString()))));
  };
  connect(row.months, &QLineEdit::textChanged, this, showShare);
  // Fills the share for months given when the row was seeded.
  showShare();
  // Removal is identified by the row's line widget, because indices shift as rows go.
  connect(row.remove, &QPushButton::clicked, this, [this, line = row.line] { removeRow(line); });
  for (QWidget* w : {static_cast<QWidget*>(row.amount), static_cast<QWidget*>(row.months)}) {
    w->installEventFilter(this);
  }

  rowLayout_->insertWidget(rowLayout_->count() - 1, row.line);
  rows_.push_back(row);
  renumber();
}

void CCapitalLoanDlg::removeRow(QWidget* line) {
  const auto it =
      std::find_if(rows_.begin(), rows_.end(), [line](const Row& r) { return r.line == line; });
  // A line not in rows_ is ignored.
  if (it == rows_.end()) return;
  rows_.erase(it);
  // Out of the dialog at once, so its names are free for the rows that move up.
  line->hide();
  line->setParent(nullptr);
  // deleteLater rather than delete, because this runs inside the clicked signal of a button that
  // belongs to the line.
  line->deleteLater();
  // Removing the last row leaves one empty row, as the constructor does.
  if (rows_.empty()) addRow({}, {});
  renumber();
}

// Numbers rows from 1. The object names loanAmount1, loanMonths1 and so on always match the
// visible number.
void CCapitalLoanDlg::renumber() {
  QWidget* previous = nullptr;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const Row& r = rows_[i];
    const int n = static_cast<int>(i) + 1;
    r.number->setText(QString::number(n));
    r.amount->setObjectName(QStringLiteral("loanAmount%1").arg(n));
    r.months->setObjectName(QStringLiteral("loanMonths%1").arg(n));
    r.share->setObjectName(QStringLiteral("loanShare%1").arg(n));
    r.remove->setObjectName(QStringLiteral("removeLoan%1").arg(n));
    r.amount->setCaption(QString::fromUtf8("%1行目の残高").arg(n));
    r.months->setCaption(QString::fromUtf8("%1行目の残存期間（月）").arg(n));
    // The tab chain runs balance → months within each row, then on to the next row's balance.
    if (previous) setTabOrder(previous, r.amount);
    setTabOrder(r.amount, r.months);
    previous = r.months;
  }
  // previous is never null here, because rows_ is never empty.
  setTabOrder(previous, add_);
  setTabOrder(add_, okButton());
  setTabOrder(okButton(), cancelButton());
}

// Runs only after every box passed its own check. A row with both boxes empty passes, and the
// first half-filled row stops the check with the focus on its empty box.
std::optional<EntryDialog::Refusal> CCapitalLoanDlg::checkEntry() const {
  for (const Row& r : rows_) {
    const bool amount = !r.amount->text().trimmed().isEmpty();
    const bool months = !r.months->text().trimmed().isEmpty();
    if (amount && !months) {
      return Refusal{r.months,
                     QString::fromUtf8("「%1」を入力してください。").arg(r.months->caption())};
    }
    if (months && !amount) {
      return Refusal{r.amount, QString::fromUtf8("「%1」を入力してください。\n"
                                                 "使わない行は、残存期間も空にしてください。")
                                   .arg(r.amount->caption())};
    }
  }
  return std::nullopt;
}

void CCapitalLoanDlg::storeEntry() {
  entry_.loans.clear();
  for (const Row& r : rows_) {
    // Rows left wholly empty are dropped rather than stored as zero loans.
    if (r.amount->text().trimmed().isEmpty() && r.months->text().trimmed().isEmpty()) continue;
    // The balance is kept as record text, and the months as an integer; for example, "18" is
    // stored as 18.
    entry_.loans.push_back({TextOf(r.amount), ValueOf(r.months)});
  }
}

}  // namespace ktr
