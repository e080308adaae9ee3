/*
 * Builds the company-particulars dialog and writes the user's edits back into a CompanyEntry. The
 * constructor takes that entry from the working input data and fills the edit boxes and the
 * corporate/individual radio group from it. It then lays the inputs out in a label-and-field grid
 * above the shared button row. storeEntry copies the boxes' text and the checked radio id back
 * into entry_, which the caller reads through entry(). Widgets are created in focus order; the
 * layout calls come afterwards and do not change that order.
 */
#include "entry/name_dlg.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "entry/entry_edit.h"
#include "platform/qt/qt_text.h"

namespace ktr {
// Each EntryEdit gets an object name, a caption, an allowed character set and a flag; the permit
// prefix and number take digits only, and the phone number takes digits and hyphens.
CNameDlg::CNameDlg(const CInputData& working, QWidget* parent)
    : EntryDialog(Utf8ToQString("商号・職員数等"), EnterOnButtons::MoveOn, parent),
      entry_(TakeCompanyEntry(working)) {
  // Created in tab order: the focus chain follows creation.
  permitPrefix_ = new EntryEdit("permitPrefix", Utf8ToQString("申請時の許可番号"),
                                EntryChars::Digits, false, this);
  permitNumber_ = new EntryEdit("permitNumber", Utf8ToQString("申請時の許可番号（第）"),
                                EntryChars::Digits, false, this);
  reviewBaseDate_ =
      new EntryEdit("reviewBaseDate", Utf8ToQString("審査基準日"), EntryChars::Any, false, this);
  auto* kindBox = new QGroupBox(Utf8ToQString("法人又は個人の区分"), this);
  auto* corporate = new QRadioButton(Utf8ToQString("法人"), kindBox);
  corporate->setObjectName("corporationCorporate");
  auto* individual = new QRadioButton(Utf8ToQString("個人"), kindBox);
  individual->setObjectName("corporationIndividual");
  companyKana_ =
      new EntryEdit("companyKana", Utf8ToQString("ふりがな"), EntryChars::Any, false, this);
  companyName_ =
      new EntryEdit("companyName", Utf8ToQString("商号又は名称"), EntryChars::Any, false, this);
  phoneNumber_ = new EntryEdit("phoneNumber", Utf8ToQString("主たる営業所の電話番号"),
                               EntryChars::DigitsHyphen, false, this);
  capital_ =
      new EntryEdit("capital", Utf8ToQString("資本金（千円）"), EntryChars::Digits, true, this);

  // The button ids 0 and 1 are the stored corporationKind values, so checkedId() maps straight
  // back to the field in storeEntry.
  corporationKind_ = new QButtonGroup(this);
  corporationKind_->addButton(corporate, 0);
  corporationKind_->addButton(individual, 1);
  // A stored kind that matches neither id leaves both buttons unchecked.
  if (QAbstractButton* b = corporationKind_->button(entry_.corporationKind)) b->setChecked(true);

  permitPrefix_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  permitNumber_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  permitPrefix_->setRecordText(entry_.permitPrefix);
  permitNumber_->setRecordText(entry_.permitNumber);
  reviewBaseDate_->setRecordText(entry_.reviewBaseDate);
  companyKana_->setRecordText(entry_.companyKana);
  companyName_->setRecordText(entry_.companyName);
  phoneNumber_->setRecordText(entry_.phoneNumber);
  capital_->setRecordText(entry_.capital);

  // Widths are given in characters of the dialog font: 3 for the permit prefix and 5 for its
  // number, so the two boxes and the 第 label fit on one grid row.
  SetWidthInChars(permitPrefix_, 3);
  SetWidthInChars(permitNumber_, 5);
  SetWidthInChars(reviewBaseDate_, 14);
  SetWidthInChars(companyKana_, 24);
  SetWidthInChars(companyName_, 24);
  SetWidthInChars(phoneNumber_, 9);
  SetWidthInChars(capital_, 9);

  auto* kindRow = new QHBoxLayout(kindBox);
  kindRow->addWidget(corporate);
  kindRow->addSpacing(24);
  kindRow->addWidget(individual);
  kindRow->addStretch(1);

  auto* permitRow = new QHBoxLayout;
  permitRow->addWidget(permitPrefix_);
  permitRow->addWidget(new QLabel(Utf8ToQString("第"), this));
  permitRow->addWidget(permitNumber_);
  permitRow->addStretch(1);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(10);
  int row = 0;
  // Takes row by reference and advances it after each field, so the calls below stack the rows in
  // the order they are made.
  auto addRow = [&](const char* label, QWidget* field) {
    grid->addWidget(new QLabel(Utf8ToQString(label), this), row, 0,
                    Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(field, row++, 1, Qt::AlignLeft);
  };
  // The permit number is a layout rather than a widget, so its row is added by hand instead of
  // through addRow.
  grid->addWidget(new QLabel(Utf8ToQString("申請時の許可番号："), this), row, 0, Qt::AlignRight);
  grid->addLayout(permitRow, row++, 1);
  addRow("審査基準日：", reviewBaseDate_);
  // The corporate/individual box spans both grid columns and has no label of its own.
  grid->addWidget(kindBox, row++, 0, 1, 2);
  addRow("ふりがな：", companyKana_);
  addRow("商号又は名称：", companyName_);
  addRow("主たる営業所の電話番号：", phoneNumber_);
  addRow("資本金（千円）：", capital_);

  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(18, 18, 18, 14);
  top->addLayout(grid);
  top->addSpacing(12);
  top->addLayout(makeButtonRow());
  // SetFixedSize pins the dialog to the layout's size hint, so the user cannot resize it.
  top->setSizeConstraint(QLayout::SetFixedSize);
  finishInputs();
}

void CNameDlg::storeEntry() {
  entry_.companyName = TextOf(companyName_);
  // checkedId() is -1 when neither button is checked, and that -1 is what gets stored.
  entry_.corporationKind = corporationKind_->checkedId();
  entry_.companyKana = TextOf(companyKana_);
  entry_.reviewBaseDate = TextOf(reviewBaseDate_);
  entry_.phoneNumber = TextOf(phoneNumber_);
  entry_.capital = TextOf(capital_);
  entry_.permitPrefix = TextOf(permitPrefix_);
  entry_.permitNumber = TextOf(permitNumber_);
}

}  // namespace ktr
