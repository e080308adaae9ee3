#include "entry/soci_dlg.h"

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

namespace ktr {
namespace {

// One frame per SocialFrame, in the enum's order; the disaster agreement's has no title.
constexpr std::string_view kFrameTitles[] = {"労働福祉の状況", "", "法令遵守状況", "経理状況"};
constexpr int kFrameCount = 4;

enum TextIndex { kYears = 0, kAccountants = 1, kBookkeepers = 2, kResearch = 3 };

}  // namespace

CSociDlg::CSociDlg(const CInputData& working, QWidget* parent)
    : EntryDialog(Utf8ToQString("その他の審査項目（社会性等）"), EnterOnButtons::MoveOn, parent),
      entry_(TakeSocialEntry(working)) {
  QGroupBox* frames[kFrameCount];
  QGridLayout* grids[kFrameCount];
  int rows[kFrameCount] = {};
  for (int f = 0; f < kFrameCount; ++f) {
    frames[f] = new QGroupBox(Utf8ToQString(kFrameTitles[f]), this);
    grids[f] = new QGridLayout(frames[f]);
    grids[f]->setHorizontalSpacing(14);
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
    auto* group = new QButtonGroup(this);
    group->addButton(yes, kChoiceYes);
    group->addButton(no, kChoiceNo);
    if (QAbstractButton* b = group->button(entry_.choices[i])) b->setChecked(true);
    choices_[i] = group;
    grids[f]->addWidget(new QLabel(Utf8ToQString(c.label), frames[f]), rows[f], 0);
    grids[f]->addWidget(no, rows[f], 1);
    grids[f]->addWidget(yes, rows[f], 2);
    ++rows[f];
  }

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
  columns->setSpacing(14);
  columns->addLayout(left);
  columns->addLayout(right);

  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(16, 14, 16, 12);
  top->addLayout(columns);
  top->addSpacing(6);
  top->addLayout(makeButtonRow());
  top->setSizeConstraint(QLayout::SetFixedSize);
  finishInputs();
}

void CSociDlg::storeEntry() {
  for (int i = 0; i < kSocialChoiceCount; ++i) entry_.choices[i] = choices_[i]->checkedId();
  for (int t = 0; t < kSocialTextCount; ++t) entry_.texts[t] = TextOf(edits_[t]);
}

}  // namespace ktr
