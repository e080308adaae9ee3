/*
 * Lays out the financial entry as one group box per FinanceGroup. The first two boxes sit side by
 * side at the top, and the rest go in two columns inside the cash-flow box. Each item in
 * kFinanceItems picks its frame by group, its row by rowLabel and its column by period. Edits are
 * created in table order, which gives the tab order, and edits_ keeps them by item index so
 * storeEntry can copy each text back into the same slot of entry_.
 */
#include "entry/yloan_dlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <iterator>
#include <string_view>

#include "entry/entry_edit.h"
#include "platform/qt/qt_text.h"

namespace ktr {
namespace {

// Indexed by period. An item's grid column is period + 1 because column 0 holds row labels.
constexpr std::string_view kPeriodHeadings[kPeriodCount] = {"基準決算", "前期", "前々期"};

// One frame per FinanceGroup, in the enum's order.
constexpr std::string_view kFrameTitles[] = {"貸借対照表", "損益計算書", "売掛債権", "棚卸資産",
                                             "仕入債務",   "受入金",     "引当金"};
constexpr int kFrameCount = static_cast<int>(std::size(kFrameTitles));

// Frames that open with the column headings: the two statements and the first
// group of each cash-flow column.
constexpr bool kFrameHasHeadings[kFrameCount] = {true, true, true, false, true, false, false};

constexpr double kLabelChars = 8;
constexpr double kAmountChars = 7.5;

}  // namespace

CYLoanDlg::CYLoanDlg(const CInputData& working, QWidget* parent)
    : EntryDialog(Utf8ToQString("経営状況について（金額単位：千円）"), EnterOnButtons::Press,
                  parent),
      entry_(TakeFinanceEntry(working)) {
  setFont(EntryDialogFont(10));

  auto* cashFlow = new QGroupBox(Utf8ToQString("営業キャッシュフロー関連項目"), this);
  // nextRow records the next free grid row in each frame.
  QGroupBox* frames[kFrameCount];
  QGridLayout* grids[kFrameCount];
  int nextRow[kFrameCount];
  for (int f = 0; f < kFrameCount; ++f) {
    frames[f] = new QGroupBox(Utf8ToQString(kFrameTitles[f]),
                              f < 2 ? static_cast<QWidget*>(this) : cashFlow);
    grids[f] = new QGridLayout(frames[f]);
    grids[f]->setHorizontalSpacing(4);
    grids[f]->setVerticalSpacing(4);
    grids[f]->setContentsMargins(6, 6, 6, 6);
    // Columns keep the boxes' width (the statements' 前々期 column stays empty) and
    // any spare width goes to the right, so the columns line up from frame to frame.
    for (int p = 0; p < kPeriodCount; ++p) {
      grids[f]->setColumnMinimumWidth(p + 1, WidthInChars(font(), kAmountChars));
    }
    // The column past the last amount column takes all spare width.
    grids[f]->setColumnStretch(kPeriodCount + 1, 1);
    nextRow[f] = 0;
    if (kFrameHasHeadings[f]) {
      // A one-pixel-high spacer keeps the label column's width in the heading row, which has no
      // label.
      auto* spacer = new QWidget(frames[f]);
      SetWidthInChars(spacer, kLabelChars);
      spacer->setFixedHeight(1);
      grids[f]->addWidget(spacer, 0, 0);
      for (int p = 0; p < kPeriodCount; ++p) {
        auto* heading = new QLabel(Utf8ToQString(kPeriodHeadings[p]), frames[f]);
        heading->setAlignment(Qt::AlignCenter);
        grids[f]->addWidget(heading, 0, p + 1);
      }
      nextRow[f] = 1;
    }
  }

  // Created in table order, which is the tab order, each in its final frame.
  for (int i = 0; i < kFinanceItemCount; ++i) {
    const FinanceItem& item = kFinanceItems[i];
    const int f = static_cast<int>(item.group);
    // A row starts whenever the group or the row label differs from the previous item. Consecutive
    // items sharing a label therefore fill one row: periods 0, 1 and 2 land in columns 1, 2 and 3.
    const bool newRow = i == 0 || item.group != kFinanceItems[i - 1].group ||
                        item.rowLabel != kFinanceItems[i - 1].rowLabel;
    if (newRow) {
      auto* label = new QLabel(Utf8ToQString(item.rowLabel), frames[f]);
      SetWidthInChars(label, kLabelChars);
      grids[f]->addWidget(label, nextRow[f]++, 0);
    }
    // The caption is the row label without its full-width colon, followed by the period heading in
    // brackets.
    const QString caption =
        Utf8ToQString(item.rowLabel).remove(QString::fromUtf8("：")) +
        QString::fromUtf8("（%1）").arg(Utf8ToQString(kPeriodHeadings[item.period]));
    auto* edit =
        new EntryEdit(Utf8ToQString(item.name), caption, EntryChars::DigitsMinus, true, frames[f]);
    edit->setRecordText(entry_.items[i]);
    SetWidthInChars(edit, kAmountChars);
    // nextRow[f] - 1 is the row most recently opened in this frame.
    grids[f]->addWidget(edit, nextRow[f] - 1, item.period + 1);
    edits_[i] = edit;
  }

  auto* statements = new QHBoxLayout;
  statements->addWidget(frames[0], 0, Qt::AlignTop);
  statements->addWidget(frames[1], 0, Qt::AlignTop);

  auto* columns = new QHBoxLayout(cashFlow);
  // Frames 2 and 3 form the left column and frames 4 to 6 the right. The trailing stretch keeps
  // each column's frames at the top.
  for (auto frameIndexes :
       {std::initializer_list<int>{2, 3}, std::initializer_list<int>{4, 5, 6}}) {
    auto* column = new QVBoxLayout;
    for (int f : frameIndexes) column->addWidget(frames[f]);
    column->addStretch(1);
    columns->addLayout(column);
  }

  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(10, 10, 10, 8);
  top->addLayout(statements);
  top->addWidget(cashFlow);
  top->addLayout(makeButtonRow());
  // Fixes the dialog to its layout's size hint.
  top->setSizeConstraint(QLayout::SetFixedSize);
  finishInputs();
}

void CYLoanDlg::storeEntry() {
  // Same index as the constructor used, so each text returns to its own item.
  for (int i = 0; i < kFinanceItemCount; ++i) entry_.items[i] = TextOf(edits_[i]);
}

}  // namespace ktr
