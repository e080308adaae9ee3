/*
 * The work-type entry dialog, shaped by a WorkTypeDialog design. It has a permit-kind radio pair
 * and a grid of amount boxes: completed and prime-contract amounts across kPeriodCount periods,
 * with a second row for each when the design has a sub slot. A staff column follows, with an extra
 * assistant box when the entry carries one. The constructor fills each box from entry_, and
 * storeEntry writes the radio id and each box's record text back into entry_ for the caller to
 * apply.
 */
#include "entry/item_dlg.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <string_view>

#include "entry/entry_edit.h"
#include "platform/qt/qt_text.h"
#include "scoring/rules.h"

namespace ktr {
namespace {

constexpr std::string_view kPeriodHeadings[kPeriodCount] = {"基準決算", "基準決算の前期",
                                                            "基準決算の前々期"};
constexpr std::string_view kRowTitles[2] = {"完成工事高（単位：千円）",
                                            "元請完成工事高（単位：千円）"};
constexpr double kAmountChars = 8;

// Upper-cases the first character and prefixes "sub", so a hypothetical "kanko" becomes
// "subKanko". This gives the sub row's boxes names distinct from the main row's.
QString SubName(std::string_view name) {
  QString n = Utf8ToQString(name);
  n[0] = n[0].toUpper();
  return QStringLiteral("sub") + n;
}

}  // namespace

CItemDlg::CItemDlg(const CInputData& working, const WorkTypeDialog& design, const Rules& rules,
                   QWidget* parent)
    : EntryDialog(Utf8ToQString(design.caption), EnterOnButtons::Press, parent),
      design_(design),
      entry_(TakeWorkTypeEntry(working, design, rules.staff.assistant > 0)) {
  // A negative subSlot means one work type, with one amount row per block.
  const bool twoTypes = design.subSlot >= 0;

  // Created in tab order: 許可区分, the amount rows, then the staff column.
  auto* permitFrame = new QGroupBox(Utf8ToQString("許可区分"), this);
  auto* general = new QRadioButton(Utf8ToQString("一般"), permitFrame);
  general->setObjectName(QStringLiteral("permitGeneral"));
  auto* specific = new QRadioButton(Utf8ToQString("特定"), permitFrame);
  specific->setObjectName(QStringLiteral("permitSpecific"));
  permitKind_ = new QButtonGroup(this);
  // Ids 0 and 1 are the values of entry_.permitKind. For any other value, button() returns null
  // and neither radio is checked.
  permitKind_->addButton(general, 0);
  permitKind_->addButton(specific, 1);
  if (QAbstractButton* b = permitKind_->button(entry_.permitKind)) b->setChecked(true);
  if (design.specificConfirmsOnEnter) setEnterConfirms(specific);
  auto* permitRow = new QHBoxLayout(permitFrame);
  permitRow->addWidget(general);
  permitRow->addSpacing(24);
  permitRow->addWidget(specific);
  permitRow->addStretch(1);

  auto* amountFrame = new QWidget(this);
  auto* amountGrid = new QGridLayout(amountFrame);
  amountGrid->setContentsMargins(0, 0, 0, 0);
  amountGrid->setHorizontalSpacing(8);
  amountGrid->setVerticalSpacing(6);
  int row = 0;
  // Block 0 is 完成工事高 and block 1 is 元請完成工事高. Each block has a heading row followed by one or two
  // amount rows.
  for (int prime = 0; prime < 2; ++prime) {
    auto* title = new QLabel(Utf8ToQString(kRowTitles[prime]), amountFrame);
    amountGrid->addWidget(title, row, 0, Qt::AlignBottom);
    for (int p = 0; p < kPeriodCount; ++p) {
      auto* heading = new QLabel(Utf8ToQString(kPeriodHeadings[p]), amountFrame);
      heading->setAlignment(Qt::AlignCenter | Qt::AlignBottom);
      amountGrid->addWidget(heading, row, p + 1);
    }
    // Extra height above the second block's headings keeps the two blocks apart.
    if (prime == 1) amountGrid->setRowMinimumHeight(row, 36);
    ++row;
    for (int sub = 0; sub < (twoTypes ? 2 : 1); ++sub) {
      const std::string_view rowLabel = sub ? design.subRowLabel : design.rowLabel;
      amountGrid->addWidget(new QLabel(Utf8ToQString(rowLabel), amountFrame), row, 0);
      // Block prime covers kWorkTypeAmounts[prime*kPeriodCount] up to the next block, and a.period
      // picks the column. With three periods, block 1 covers indices 3 to 5.
      for (int i = prime * kPeriodCount; i < (prime + 1) * kPeriodCount; ++i) {
        const WorkTypeAmount& a = kWorkTypeAmounts[i];
        // The caption joins the row title up to its "（", the row label and the period heading, for
        // example "完成工事高 <label>（基準決算）".
        const QString caption =
            QStringLiteral("%1 %2（%3）")
                .arg(Utf8ToQString(kRowTitles[prime]).section(QString::fromUtf8("（"), 0, 0),
                     Utf8ToQString(rowLabel), Utf8ToQString(kPeriodHeadings[a.period]));
        auto* edit = new EntryEdit(sub ? SubName(a.name) : Utf8ToQString(a.name), caption,
                                   EntryChars::Digits, true, amountFrame);
        edit->setRecordText(sub ? entry_.subAmounts[i] : entry_.amounts[i]);
        SetWidthInChars(edit, kAmountChars);
        amountGrid->addWidget(edit, row, a.period + 1);
        (sub ? subAmounts_ : amounts_)[i] = edit;
      }
      ++row;
    }
  }

  auto* staffFrame = new QGroupBox(Utf8ToQString("技術職員数（単位：人）"), this);
  auto* staffGrid = new QGridLayout(staffFrame);
  staffGrid->setHorizontalSpacing(8);
  staffGrid->setVerticalSpacing(6);
  auto* dateHeading = new QLabel(Utf8ToQString("審査基準日"), staffFrame);
  dateHeading->setAlignment(Qt::AlignCenter);
  staffGrid->addWidget(dateHeading, 0, 1);
  int staffRow = 1;
  // Each call adds a label and a box on the next staff row and advances staffRow.
  auto addStaff = [&](const WorkTypeStaff& s, const std::string& text) {
    staffGrid->addWidget(new QLabel(Utf8ToQString(s.label), staffFrame), staffRow, 0);
    auto* edit = new EntryEdit(Utf8ToQString(s.name),
                               QString::fromUtf8("技術職員数 %1").arg(Utf8ToQString(s.label)),
                               EntryChars::Digits, true, staffFrame);
    edit->setRecordText(text);
    SetWidthInChars(edit, 5);
    staffGrid->addWidget(edit, staffRow++, 1);
    return edit;
  };
  for (int i = 0; i < kWorkTypeStaffCount; ++i) {
    staff_[i] = addStaff(kWorkTypeStaff[i], entry_.staff[i]);
    // The assistant box goes right after the staff row at kAssistantStaffAfter, and only when the
    // entry has an assistant value.
    if (i == kAssistantStaffAfter && entry_.assistant) {
      assistant_ = addStaff(kAssistantStaff, *entry_.assistant);
    }
  }

  auto* left = new QVBoxLayout;
  left->addWidget(permitFrame, 0, Qt::AlignLeft);
  left->addSpacing(6);
  left->addWidget(amountFrame);
  left->addStretch(1);
  auto* columns = new QHBoxLayout;
  columns->setSpacing(20);
  columns->addLayout(left);
  columns->addWidget(staffFrame, 0, Qt::AlignTop);

  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(16, 14, 16, 12);
  top->addLayout(columns);
  top->addSpacing(8);
  top->addLayout(makeButtonRow());
  top->setSizeConstraint(QLayout::SetFixedSize);
  finishInputs();
  // The focus starts on the first completed-amount box, not on the permit radios.
  amounts_[0]->setFocus(Qt::OtherFocusReason);
}

void CItemDlg::storeEntry() {
  // checkedId is -1 when neither radio is checked.
  entry_.permitKind = permitKind_->checkedId();
  for (int i = 0; i < kWorkTypeAmountCount; ++i) {
    entry_.amounts[i] = TextOf(amounts_[i]);
    if (subAmounts_[i]) entry_.subAmounts[i] = TextOf(subAmounts_[i]);
  }
  for (int i = 0; i < kWorkTypeStaffCount; ++i) entry_.staff[i] = TextOf(staff_[i]);
  // The assistant value is written only when its box was created.
  if (assistant_) entry_.assistant = TextOf(assistant_);
}

}  // namespace ktr
