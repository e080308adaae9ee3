/*
 * Builds the social-items dialog in one of two layouts, chosen once in the constructor by whether
 * the rules have today's items. The 2008 layout is built here, and today's is built by
 * buildTodaysLayout in soci_dlg_today.cpp. Each layout sets only the pointers of the inputs it
 * shows, and checkEntry and storeEntry test each pointer before using it. An input that is not
 * shown therefore leaves its SocialEntry value as TakeSocialEntry gave it. checkEntry compares the
 * staff counts and asks for a declaration date, and storeEntry copies checked ids, box texts and
 * flags back into entry_.
 */
#include "entry/soci_dlg.h"

#include <QButtonGroup>
#include <QComboBox>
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

// One frame per SocialFrame, in the enum's order; the disaster agreement's has no title.
constexpr std::string_view kFrameTitles[] = {"労働福祉の状況", "", "法令遵守状況", "経理状況"};
// Indexes frames, grids and rows, and must equal the number of titles; each choice picks its frame
// by casting its SocialFrame to int.
constexpr int kFrameCount = 4;

// Positions in kSocialTexts and entry_.texts; today's layout passes the same numbers 0 to 3.
enum TextIndex { kYears = 0, kAccountants = 1, kBookkeepers = 2, kResearch = 3 };

// The rules of 2008 have none of the items W1 gained since, nor W7 and W8.
bool HasTodaysItems(const Rules& rules) {
  // A positive knowledge maximum or any machine points selects today's layout; rules with neither
  // get the 2008 layout.
  return rules.social.knowledgeMaximum > 0 || !rules.social.machinePoints.empty();
}

// A yes/no item of today's rules is stored as 1 or 0; a stored value other
// than 0 stays as it was while the answer is yes.
std::int32_t FlagOf(const QButtonGroup* group, std::int32_t before) {
  // Examples: nothing checked keeps before, the no button (id 0) gives 0, and yes gives before if
  // it is nonzero (say 3) or 1 if before was 0.
  if (group->checkedId() < 0) return before;
  if (group->checkedId() == 0) return 0;
  return before != 0 ? before : 1;
}

}  // namespace

CSociDlg::CSociDlg(const CInputData& working, const Rules& rules, QWidget* parent)
    : EntryDialog(Utf8ToQString("その他の審査項目（社会性等）"), EnterOnButtons::MoveOn, parent),
      entry_(TakeSocialEntry(working)) {
  // The choice is made once here, so the dialog never switches layout later.
  if (HasTodaysItems(rules)) {
    buildTodaysLayout(rules);
  } else {
    buildClassicLayout();
  }
  finishInputs();
}

void CSociDlg::buildClassicLayout() {
  // The long labels of 2008 take the width of a 1024 × 768 screen at the
  // other dialogs' size.
  setFont(EntryDialogFont(10));
  // rows counts the grid rows used so far in each frame, so the choices of one frame stack in
  // table order.
  QGroupBox* frames[kFrameCount];
  QGridLayout* grids[kFrameCount];
  int rows[kFrameCount] = {};
  for (int f = 0; f < kFrameCount; ++f) {
    frames[f] = new QGroupBox(Utf8ToQString(kFrameTitles[f]), this);
    grids[f] = new QGridLayout(frames[f]);
    grids[f]->setHorizontalSpacing(10);
    grids[f]->setVerticalSpacing(8);
    grids[f]->setColumnStretch(0, 1);
  }

  // The groups are built in tab order; 無 is drawn left of 有 but is still value 1.
  for (int i = 0; i < kSocialChoiceCount; ++i) {
    const SocialChoice& c = kSocialChoices[i];
    const int f = static_cast<int>(c.frame);
    auto* no = new QRadioButton(Utf8ToQString(c.noText), frames[f]);
    no->setObjectName(Utf8ToQString(c.name) + QStringLiteral("No"));
    auto* yes = new QRadioButton(Utf8ToQString(c.yesText), frames[f]);
    yes->setObjectName(Utf8ToQString(c.name) + QStringLiteral("Yes"));
    // Each item gets its own group so that only its two answers exclude each other; the ids are
    // the stored choice values.
    auto* group = new QButtonGroup(this);
    group->addButton(yes, kChoiceYes);
    group->addButton(no, kChoiceNo);
    // A stored value matching neither id leaves both buttons unchecked, and storeEntry then stores
    // -1.
    if (QAbstractButton* b = group->button(entry_.choices[i])) b->setChecked(true);
    choices_[i] = group;
    grids[f]->addWidget(new QLabel(Utf8ToQString(c.label), frames[f]), rows[f], 0);
    grids[f]->addWidget(no, rows[f], 1);
    grids[f]->addWidget(yes, rows[f], 2);
    ++rows[f];
  }

  // The caption is the label without its full-width colon; storing the edit in edits_ is what lets
  // storeEntry read it back.
  auto makeEdit = [&](int t, QWidget* parentWidget) {
    const SocialText& s = kSocialTexts[t];
    auto* edit =
        new EntryEdit(Utf8ToQString(s.name), Utf8ToQString(s.label).remove(QString::fromUtf8("：")),
                      EntryChars::DigitsPoint, true, parentWidget);
    edit->setRecordText(entry_.texts[t]);
    SetWidthInChars(edit, 6);
    edits_[t] = edit;
    return edit;
  };
  auto labelled = [&](int t, QWidget* parentWidget, QGridLayout* grid, int row) {
    grid->addWidget(new QLabel(Utf8ToQString(kSocialTexts[t].label), parentWidget), row, 0);
    grid->addWidget(makeEdit(t, parentWidget), row, 1, 1, 2, Qt::AlignLeft);
  };

  // The accountant counts sit in their own box inside the accounting frame, below its choices and
  // spanning all three grid columns.
  const int accounting = static_cast<int>(SocialFrame::Accounting);
  auto* staffFrame = new QGroupBox(Utf8ToQString("公認会計士等数（単位：人）"), frames[accounting]);
  auto* staffGrid = new QGridLayout(staffFrame);
  staffGrid->setVerticalSpacing(8);
  staffGrid->setColumnStretch(0, 1);
  labelled(kAccountants, staffFrame, staffGrid, 0);
  labelled(kBookkeepers, staffFrame, staffGrid, 1);
  grids[accounting]->addWidget(staffFrame, rows[accounting]++, 0, 1, 3);

  auto* yearsFrame = new QGroupBox(Utf8ToQString("営業年数"), this);
  auto* yearsGrid = new QGridLayout(yearsFrame);
  yearsGrid->setColumnStretch(0, 1);
  labelled(kYears, yearsFrame, yearsGrid, 0);

  auto* researchFrame = new QGroupBox(Utf8ToQString("研究開発の状況"), this);
  auto* researchGrid = new QGridLayout(researchFrame);
  researchGrid->setColumnStretch(0, 1);
  labelled(kResearch, researchFrame, researchGrid, 0);

  // The left column holds the welfare, disaster and compliance frames; the right column holds
  // accounting, years and research. The trailing stretches keep both columns top-aligned.
  auto* left = new QVBoxLayout;
  left->addWidget(frames[static_cast<int>(SocialFrame::LabourWelfare)]);
  left->addWidget(frames[static_cast<int>(SocialFrame::DisasterAgreement)]);
  left->addWidget(frames[static_cast<int>(SocialFrame::Compliance)]);
  left->addStretch(1);
  auto* right = new QVBoxLayout;
  right->addWidget(frames[accounting]);
  right->addWidget(yearsFrame);
  right->addWidget(researchFrame);
  right->addStretch(1);
  auto* columns = new QHBoxLayout;
  columns->setSpacing(10);
  columns->addLayout(left);
  columns->addLayout(right);

  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(16, 14, 16, 12);
  top->addLayout(columns);
  top->addSpacing(6);
  top->addLayout(makeButtonRow());
  top->setSizeConstraint(QLayout::SetFixedSize);
}

// The tests run in order and the first failing one is returned, with focus sent to the offending
// box.
std::optional<EntryDialog::Refusal> CSociDlg::checkEntry() const {
  auto exceeds = [](const EntryEdit* part, const EntryEdit* whole) {
    return QString::fromUtf8(
               "「%1」（%2人）が「%3」（%4人）を超えています。\n人数を確かめてください。")
        .arg(part->caption())
        .arg(ValueOf(part))
        .arg(whole->caption())
        .arg(ValueOf(whole));
  };
  // youngStaff_ is created together with technicalStaff_, so both are non-null here; for example
  // 12 under 35 against 10 technical staff is refused.
  if (youngStaff_ && ValueOf(youngStaff_) > ValueOf(technicalStaff_)) {
    return Refusal{youngStaff_, exceeds(youngStaff_, technicalStaff_)};
  }
  if (newYoungStaff_ && ValueOf(newYoungStaff_) > ValueOf(youngStaff_)) {
    return Refusal{newYoungStaff_, exceeds(newYoungStaff_, youngStaff_)};
  }
  // A declaration answer other than None needs a date; a date of 0 counts as missing.
  if (selfDeclaration_ &&
      selfDeclaration_->checkedId() != static_cast<int>(SelfDeclaration::None) &&
      DateOf(declarationDate_) == 0) {
    return Refusal{declarationDate_,
                   QString::fromUtf8("自主宣言をしている場合は、その宣言日を入力してください。")};
  }
  return std::nullopt;
}

void CSociDlg::storeEntry() {
  for (int i = 0; i < kSocialChoiceCount; ++i) {
    if (choices_[i]) entry_.choices[i] = choices_[i]->checkedId();
  }
  for (int t = 0; t < kSocialTextCount; ++t) {
    if (edits_[t]) entry_.texts[t] = TextOf(edits_[t]);
  }
  if (healthInsurance_) {
    // Marks the separate health and pension answers as stored, so the next build shows them
    // instead of the combined 2008 choice.
    entry_.insuranceSplit = 1;
    entry_.healthInsurance = healthInsurance_->checkedId();
    entry_.pensionInsurance = pensionInsurance_->checkedId();
  }
  if (technicalStaff_) {
    entry_.technicalStaffCount = TextOf(technicalStaff_);
    entry_.youngStaffCount = TextOf(youngStaff_);
    entry_.newYoungStaffCount = TextOf(newYoungStaff_);
  }
  if (knowledgePoints_) entry_.knowledgePoints = TextOf(knowledgePoints_);
  if (workLifeBalance_) {
    // The item data is the WorkLifeBalance value, set when the combo box is filled.
    entry_.workLifeBalance = static_cast<WorkLifeBalance>(workLifeBalance_->currentData().toInt());
  }
  if (ccus_ && ccus_->checkedId() >= 0) entry_.ccus = static_cast<CcusMeasure>(ccus_->checkedId());
  // The declaration date is stored only together with a checked declaration answer.
  if (selfDeclaration_ && selfDeclaration_->checkedId() >= 0) {
    entry_.selfDeclaration = static_cast<SelfDeclaration>(selfDeclaration_->checkedId());
    entry_.declarationDate = DateOf(declarationDate_);
  }
  // FlagOf keeps a stored nonzero value while the answer is still yes, so the 1/0 shown on the
  // buttons does not overwrite it.
  if (rehabilitation_) entry_.rehabilitation = FlagOf(rehabilitation_, entry_.rehabilitation);
  if (machineCount_) entry_.machineCount = TextOf(machineCount_);
  if (iso9001_) entry_.iso9001 = FlagOf(iso9001_, entry_.iso9001);
  if (iso14001_) entry_.iso14001 = FlagOf(iso14001_, entry_.iso14001);
  if (ecoAction21_) entry_.ecoAction21 = FlagOf(ecoAction21_, entry_.ecoAction21);
}

}  // namespace ktr
