/*
 * Shows what importing a statements CSV would do to the financial entry and lets the user pick the
 * file's amount unit and, for a one-period statement, which period it fills. The constructor
 * builds the widgets once; reread() parses the kept bytes with the checked options and refreshes
 * the form label, table, lists, summary and OK button. current_ is the snapshot taken from the
 * working data and never changes; entry_ is rebuilt from it on each reread. Because entry_ is
 * always up to date, storeEntry has nothing to do and the caller reads entry() after acceptance.
 */
#include "entry/statement_import_dlg.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "data/number_text.h"
#include "platform/qt/qt_text.h"

namespace ktr {
namespace {

// Button ids in the unit group. reread() and the constructor translate them to and from
// StatementUnit, so the two must stay in step.
constexpr int kUnitYen = 0;
constexpr int kUnitThousand = 1;

// kColumnCount sizes the table and bounds every column loop. Columns from kCurrentColumn onward
// hold right-aligned amount cells.
enum PreviewColumn { kItemColumn, kCurrentColumn, kImportedColumn, kLineColumn, kColumnCount };

// Each list sits in its own titled group box added with stretch 1, so the three lists split the
// column's height evenly. The box is parented to parent and owns the list.
QListWidget* ListIn(QBoxLayout* layout, const char* title, const char* name, QWidget* parent) {
  auto* box = new QGroupBox(Utf8ToQString(title), parent);
  auto* list = new QListWidget(box);
  list->setObjectName(QString::fromLatin1(name));
  // Uses the parent's font at call time. The dialog's font is set before the lists are made, so
  // this width matches the rest of the layout.
  list->setMinimumWidth(WidthInChars(parent->font(), 16));
  list->setWordWrap(true);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* inner = new QVBoxLayout(box);
  inner->setContentsMargins(6, 4, 6, 6);
  inner->addWidget(list);
  layout->addWidget(box, 1);
  return list;
}

QString Amount(std::int32_t value) { return Utf8ToQString(GroupDigits(value)); }

}  // namespace

// bytes are moved in and kept so that every change of unit or period can parse the same file
// again. entry_ starts as an unchanged copy of current_.
CStatementImportDlg::CStatementImportDlg(const CInputData& working, const QString& fileName,
                                         std::string bytes, QWidget* parent)
    : EntryDialog(Utf8ToQString("決算書の取り込み（金額単位：千円）"), EnterOnButtons::Press,
                  parent),
      current_(TakeFinanceEntry(working)),
      entry_(current_),
      bytes_(std::move(bytes)) {
  // Set first because every width below is measured with font().
  setFont(EntryDialogFont(10));

  auto* file = new QLabel(Utf8ToQString("ファイル：") + fileName, this);
  file->setObjectName(QStringLiteral("fileName"));
  file->setTextInteractionFlags(Qt::TextSelectableByMouse);
  form_ = new QLabel(this);
  form_->setObjectName(QStringLiteral("form"));

  auto* choices = new QHBoxLayout;
  units_ = new QButtonGroup(this);
  periods_ = new QButtonGroup(this);
  choices->addWidget(new QLabel(Utf8ToQString("ファイルの金額の単位："), this));
  for (auto [id, text, name] : {std::tuple{kUnitYen, "円（千円未満切り捨て）", "unitYen"},
                                std::tuple{kUnitThousand, "千円", "unitThousand"}}) {
    auto* radio = new QRadioButton(Utf8ToQString(text), this);
    radio->setObjectName(QString::fromLatin1(name));
    units_->addButton(radio, id);
    choices->addWidget(radio);
  }
  choices->addSpacing(WidthInChars(font(), 1.5));
  choices->addWidget(new QLabel(Utf8ToQString("取り込む期："), this));
  constexpr const char* kPeriodObjectNames[kPeriodCount] = {"periodBase", "periodPrior1",
                                                            "periodPrior2"};
  for (int p = 0; p < kPeriodCount; ++p) {
    auto* radio = new QRadioButton(Utf8ToQString(kPeriodNames[static_cast<std::size_t>(p)]), this);
    radio->setObjectName(QString::fromLatin1(kPeriodObjectNames[p]));
    // The button id is the period index, so checkedId() feeds options.period directly and
    // import_.period selects the button to check.
    periods_->addButton(radio, p);
    choices->addWidget(radio);
  }
  choices->addStretch(1);

  preview_ = new QTableWidget(kFinanceItemCount, kColumnCount, this);
  preview_->setObjectName(QStringLiteral("preview"));
  preview_->setHorizontalHeaderLabels({Utf8ToQString("項目"), Utf8ToQString("現在の値"),
                                       Utf8ToQString("取り込む値"), Utf8ToQString("行")});
  preview_->verticalHeader()->hide();
  preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  preview_->setSelectionMode(QAbstractItemView::NoSelection);
  // The item column is as wide as the widest caption plus 16 px of padding.
  int captionWidth = 0;
  for (int i = 0; i < kFinanceItemCount; ++i) {
    captionWidth = std::max(captionWidth,
                            QFontMetrics(font()).horizontalAdvance(Utf8ToQString(ItemCaption(i))));
  }
  preview_->setColumnWidth(kItemColumn, captionWidth + 16);
  preview_->setColumnWidth(kCurrentColumn, WidthInChars(font(), 6.5));
  preview_->setColumnWidth(kImportedColumn, WidthInChars(font(), 6.5));
  preview_->setColumnWidth(kLineColumn, WidthInChars(font(), 2.5));
  preview_->horizontalHeader()->setStretchLastSection(true);
  preview_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The minimum width is the sum of the column widths plus both frame edges and a vertical scroll
  // bar. This means the table never needs the horizontal scroll bar that is turned off above.
  int tableWidth = 2 * preview_->frameWidth() + preview_->verticalScrollBar()->sizeHint().width();
  for (int c = 0; c < kColumnCount; ++c) tableWidth += preview_->columnWidth(c);
  preview_->setMinimumWidth(tableWidth);
  preview_->setMinimumHeight(WidthInChars(font(), 16));
  // Every cell is created here once, so reread() only changes text, font and background. The
  // current-value column is filled now because current_ never changes.
  for (int i = 0; i < kFinanceItemCount; ++i) {
    preview_->setItem(i, kItemColumn, new QTableWidgetItem(Utf8ToQString(ItemCaption(i))));
    for (int c = kCurrentColumn; c < kColumnCount; ++c) {
      auto* cell = new QTableWidgetItem;
      cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      preview_->setItem(i, c, cell);
    }
    preview_->item(i, kCurrentColumn)->setText(Amount(ParseIntText(current_.items[i])));
  }
  preview_->resizeRowsToContents();

  auto* lists = new QVBoxLayout;
  problems_ = ListIn(lists, "取り込めない行", "problems", this);
  unmatched_ = ListIn(lists, "どの項目にも当たらない行", "unmatchedRows", this);
  missing_ = ListIn(lists, "ファイルにない項目（元のまま）", "missingItems", this);
  problems_->setStyleSheet(QStringLiteral("color: #b00000;"));

  auto* body = new QHBoxLayout;
  // The preview and the lists share the spare width 3:2.
  body->addWidget(preview_, 3);
  body->addLayout(lists, 2);

  summary_ = new QLabel(this);
  summary_->setObjectName(QStringLiteral("summary"));
  summary_->setWordWrap(true);

  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(14, 12, 14, 10);
  top->addWidget(file);
  top->addWidget(form_);
  top->addLayout(choices);
  top->addLayout(body, 1);
  top->addWidget(summary_);
  top->addLayout(makeButtonRow());
  okButton()->setText(Utf8ToQString("取り込み"));
  finishInputs();

  // The file decides the first choices: a statement is read in yen, the template
  // in thousand yen, each into what it is normally written for.
  reread();
  // The first reread runs with no radio checked, so the reader's own defaults decide the unit and
  // period. The buttons are then checked to match what it chose.
  units_->button(import_.unit == StatementUnit::Yen ? kUnitYen : kUnitThousand)->setChecked(true);
  periods_->button(import_.period)->setChecked(true);
  // idClicked fires only on user clicks, so the setChecked calls above do not trigger another
  // reread.
  connect(units_, &QButtonGroup::idClicked, this, [this] { reread(); });
  connect(periods_, &QButtonGroup::idClicked, this, [this] { reread(); });
  resize(WidthInChars(font(), 54), WidthInChars(font(), 38));
}

void CStatementImportDlg::reread() {
  StatementImportOptions options;
  // checkedId() is -1 while nothing is checked, as on the first call, which leaves the option at
  // its default.
  if (units_->checkedId() >= 0) {
    options.unit = units_->checkedId() == kUnitYen ? StatementUnit::Yen : StatementUnit::Thousand;
  }
  if (periods_->checkedId() >= 0) options.period = periods_->checkedId();
  // Always parses the original bytes and rebuilds entry_ from current_, never from the previous
  // entry_. Switching unit or period therefore never compounds an earlier import.
  import_ = ReadStatementCsv(bytes_, options);
  entry_ = WithImportedAmounts(current_, import_);

  const bool onePeriod = import_.form == StatementForm::OnePeriod;
  form_->setText(Utf8ToQString(onePeriod ? "形式：1期分の決算書（科目名と金額）"
                                         : "形式：取り込み用の表（基準決算・前期・前々期）"));
  // The period choice only applies to the one-period form; for the multi-period table it is
  // disabled.
  for (QAbstractButton* b : periods_->buttons()) b->setEnabled(onePeriod);

  int changed = 0;
  for (int i = 0; i < kFinanceItemCount; ++i) {
    const auto& amount = import_.amounts[i];
    // Counts an item as changed by comparing entry texts, not by whether the file gave an amount.
    // An imported amount that leaves the item's text as it was is neither counted nor highlighted.
    const bool changes = entry_.items[i] != current_.items[i];
    changed += changes ? 1 : 0;
    // Items the file did not give show empty imported and line cells.
    preview_->item(i, kImportedColumn)->setText(amount ? Amount(*amount) : QString());
    preview_->item(i, kLineColumn)->setText(amount ? QString::number(import_.lines[i]) : QString());
    // Font and background are reset on every row each time, so highlighting left over from an
    // earlier choice is cleared.
    QFont f = preview_->font();
    f.setBold(changes);
    for (int c = 0; c < kColumnCount; ++c) {
      preview_->item(i, c)->setFont(f);
      preview_->item(i, c)->setBackground(changes ? QColor(255, 255, 224) : QColor(Qt::white));
    }
  }

  problems_->clear();
  for (const StatementProblem& p : import_.problems) {
    problems_->addItem(Utf8ToQString(p.Describe()));
  }
  unmatched_->clear();
  for (const UnmatchedRow& row : import_.unmatched) {
    QString text = QString::fromUtf8("%1行目 %2 %3")
                       .arg(row.line)
                       .arg(Utf8ToQString(row.name), Utf8ToQString(row.amount));
    // The row matched an item but has no column for the chosen period, and the message names that
    // period.
    if (row.noColumn) {
      text += QString::fromUtf8("（%1の欄なし）")
                  .arg(Utf8ToQString(kPeriodNames[static_cast<std::size_t>(import_.period)]));
    }
    unmatched_->addItem(text);
  }
  missing_->clear();
  for (int i : MissingItems(import_)) missing_->addItem(Utf8ToQString(ItemCaption(i)));

  // The first number counts items the file gave; the second counts items whose value changes. For
  // example, 30 given and 12 changed.
  QString summary = QString::fromUtf8("%1項目を取り込み、そのうち%2項目の値が変わります。")
                        .arg(std::count_if(import_.amounts.begin(), import_.amounts.end(),
                                           [](const auto& a) { return a.has_value(); }))
                        .arg(changed);
  if (!import_.problems.empty()) {
    summary += QString::fromUtf8("取り込めない行の項目は元のままです。");
  }
  // With no importable amounts, the summary is replaced by a single notice and OK is disabled.
  summary_->setText(import_.HasAmounts() ? summary
                                         : QString::fromUtf8("取り込める値がありません。"));
  okButton()->setEnabled(import_.HasAmounts());
}

// entry_ follows every reread, so there is nothing left to take on 取り込み.
void CStatementImportDlg::storeEntry() {}

}  // namespace ktr
