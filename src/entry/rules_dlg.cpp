/*
 * Builds the 審査基準 dialog, which offers one radio button per rule set from AllRules, the base date
 * and the application date. A proposal line names the rule set ProposedRules picks for the typed
 * dates, and a button next to it checks that rule set's radio button. Both date boxes' textChanged
 * signals drive updateProposal, which keeps proposed_, the proposal text and the button's enabled
 * state in step. updateProposal is called once at the end of construction, so the dialog opens
 * with a proposal for the loaded dates. checkEntry refuses a base date later than the application
 * date, and storeEntry writes the chosen rule set and both dates into the RuleSetEntry.
 */
#include "entry/rules_dlg.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "data/date_text.h"
#include "entry/entry_edit.h"
#include "platform/qt/qt_text.h"
#include "scoring/rules.h"

namespace ktr {
namespace {

QString DateText(std::int32_t date) { return QString::fromStdString(FormatDateText(date)); }

// "ruleSetR87" for R8.7: a name tests and users can find the button by.
QString ButtonName(const Rules& rules) {
  return QStringLiteral("ruleSet") + Utf8ToQString(rules.key).remove(QLatin1Char('.'));
}

// The date from which the next newer rule set applies to applications, or 0.
std::int32_t NewerApplicationsFrom(const Rules& rules) {
  bool newer = false;
  for (const Rules* r : AllRules()) {
    if (newer && r->applies.proposable && r->applies.applicationsFrom > 0) {
      return r->applies.applicationsFrom;
    }
    // The flag is set only after the test, so the given rule set is never its own answer.
    newer = newer || r == &rules;
  }
  return 0;
}

// The earliest base date any proposed rule set asks for.
std::int32_t EarliestBaseDate() {
  // Zero means none found yet, which is why the first positive date is always taken; the result
  // stays 0 when no proposable rule set has a baseDatesFrom.
  std::int32_t earliest = 0;
  for (const Rules* r : AllRules()) {
    const std::int32_t from = r->applies.baseDatesFrom;
    if (r->applies.proposable && from > 0 && (earliest == 0 || from < earliest)) earliest = from;
  }
  return earliest;
}

}  // namespace

CRulesDlg::CRulesDlg(const CInputData& working, QWidget* parent)
    : EntryDialog(Utf8ToQString("審査基準"), EnterOnButtons::Press, parent),
      entry_(TakeRuleSetEntry(working)) {
  // A base date typed into 商号・職員数等 as text is offered when none was chosen here.
  if (entry_.baseDate == 0) {
    // The base date typed as CP932 text in the company dialog is converted and parsed; if it does
    // not parse, the base date stays 0.
    const auto typed = ParseDateText(Cp932ToUtf8Lossy(working.reviewBaseDate));
    if (typed) entry_.baseDate = *typed;
  }

  // Created in tab order: the rule sets, the dates, the proposal, 登録, ｷｬﾝｾﾙ.
  auto* choiceFrame = new QGroupBox(Utf8ToQString("適用する審査基準"), this);
  auto* choices = new QVBoxLayout(choiceFrame);
  ruleSet_ = new QButtonGroup(this);
  for (const Rules* rules : AllRules()) {
    auto* button = new QRadioButton(Utf8ToQString(rules->label), choiceFrame);
    button->setObjectName(ButtonName(*rules));
    // Each button's id is the rule set's id, so checkedId() converts straight back to a RuleSetId
    // in storeEntry.
    ruleSet_->addButton(button, static_cast<int>(rules->id));
    choices->addWidget(button, 0, Qt::AlignLeft);
  }
  // A stored rule set with no button leaves every button unchecked.
  if (QAbstractButton* b = ruleSet_->button(static_cast<int>(entry_.ruleSet))) b->setChecked(true);

  baseDate_ = new EntryEdit(QStringLiteral("baseDate"), Utf8ToQString("審査基準日"),
                            EntryChars::Date, false, this);
  applicationDate_ = new EntryEdit(QStringLiteral("applicationDate"), Utf8ToQString("申請日"),
                                   EntryChars::Date, false, this);
  // The dates are shown as formatted text, and DateOf reads them back as numbers in checkEntry and
  // storeEntry.
  baseDate_->setText(DateText(entry_.baseDate));
  applicationDate_->setText(DateText(entry_.applicationDate));
  SetWidthInChars(baseDate_, 6.5);
  SetWidthInChars(applicationDate_, 6.5);
  auto* dates = new QGridLayout;
  dates->setHorizontalSpacing(10);
  dates->addWidget(new QLabel(Utf8ToQString("審査基準日："), this), 0, 0, Qt::AlignRight);
  dates->addWidget(baseDate_, 0, 1);
  dates->addWidget(new QLabel(Utf8ToQString("（決算日）"), this), 0, 2);
  dates->addWidget(new QLabel(Utf8ToQString("申請日："), this), 1, 0, Qt::AlignRight);
  dates->addWidget(applicationDate_, 1, 1);
  dates->addWidget(new QLabel(Utf8ToQString("（経営規模等評価の申請日）"), this), 1, 2);
  dates->addWidget(new QLabel(Utf8ToQString("2026/07/01 または R8/7/1 のように入力します。"), this),
                   2, 1, 1, 2);
  dates->setColumnStretch(3, 1);

  // One width of 31 characters is shared: the proposal label takes it, and the note below takes it
  // plus the button's width, so the note spans the whole proposal row.
  const int textWidth = WidthInChars(font(), 31);
  proposal_ = new QLabel(this);
  proposal_->setObjectName(QStringLiteral("proposal"));
  proposal_->setWordWrap(true);
  proposal_->setFixedWidth(textWidth);
  takeProposal_ = new QPushButton(Utf8ToQString("この審査基準にする"), this);
  takeProposal_->setObjectName(QStringLiteral("takeProposal"));
  connect(takeProposal_, &QPushButton::clicked, this, [this] {
    // The button is disabled whenever proposed_ is null, and this check covers that case too.
    if (!proposed_) return;
    if (QAbstractButton* b = ruleSet_->button(static_cast<int>(proposed_->id))) b->setChecked(true);
  });
  auto* proposalRow = new QHBoxLayout;
  proposalRow->addWidget(proposal_, 0, Qt::AlignTop);
  proposalRow->addWidget(takeProposal_, 0, Qt::AlignTop);
  proposalRow->addStretch(1);

  // The last entry of AllRules is used for the note, which states its application start date and
  // its W coefficient as numerator over denominator.
  const Rules& newest = *AllRules().back();
  auto* note =
      new QLabel(QString::fromUtf8("※%1（%2以降の申請）のW点は、別の係数を示す公表資料がないため、"
                                   "改正前と同じく W1～W8 の合計 × %3 / %4 として計算します。")
                     .arg(Utf8ToQString(newest.label), DateText(newest.applies.applicationsFrom))
                     .arg(newest.w.numerator)
                     .arg(newest.w.denominator),
                 this);
  note->setObjectName(QStringLiteral("coefficientNote"));
  note->setWordWrap(true);
  note->setFixedWidth(textWidth + takeProposal_->sizeHint().width());

  connect(baseDate_, &QLineEdit::textChanged, this, &CRulesDlg::updateProposal);
  connect(applicationDate_, &QLineEdit::textChanged, this, &CRulesDlg::updateProposal);
  // The signals fire only on later edits, so this call produces the proposal for the dates loaded
  // above.
  updateProposal();

  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(16, 14, 16, 12);
  top->setSpacing(10);
  top->addWidget(choiceFrame);
  top->addLayout(dates);
  top->addLayout(proposalRow);
  top->addWidget(note);
  top->addLayout(makeButtonRow());
  top->setSizeConstraint(QLayout::SetFixedSize);
  finishInputs();
}

QString CRulesDlg::proposalText() const { return proposal_->text(); }

// The branches are tested in order. Unparsable dates come first, then a missing application date,
// then a found proposal, then a missing base date, and finally a base date older than any rule set
// offers.
void CRulesDlg::updateProposal() {
  const auto base = ParseDateText(baseDate_->text().toStdString());
  const auto application = ParseDateText(applicationDate_->text().toStdString());
  // A rule set is proposed only when both dates parse; otherwise proposed_ is cleared so the take
  // button is disabled.
  proposed_ = base && application ? ProposedRules(*application, *base) : nullptr;
  takeProposal_->setEnabled(proposed_ != nullptr);
  if (!base || !application) {
    proposal_->setText(Utf8ToQString("日付を正しく入力すると、適用される審査基準を表示します。"));
  } else if (*application == 0) {
    proposal_->setText(Utf8ToQString("申請日を入力すると、適用される審査基準を表示します。"));
  } else if (proposed_) {
    // The reasons are built from the proposed rule set's own start dates and from the next rule
    // set's start date. They are joined with 、, giving for example 審査基準日がX以降、申請日がY以降、申請日がZより前.
    QStringList why;
    const Applicability& a = proposed_->applies;
    if (a.baseDatesFrom > 0)
      why << QString::fromUtf8("審査基準日が%1以降").arg(DateText(a.baseDatesFrom));
    if (a.applicationsFrom > 0) {
      why << QString::fromUtf8("申請日が%1以降").arg(DateText(a.applicationsFrom));
    }
    if (const std::int32_t until = NewerApplicationsFrom(*proposed_)) {
      why << QString::fromUtf8("申請日が%1より前").arg(DateText(until));
    }
    proposal_->setText(
        QString::fromUtf8("%1のため、「%2」が適用されます。")
            .arg(why.join(QString::fromUtf8("、")), Utf8ToQString(proposed_->label)));
  } else if (*base == 0) {
    proposal_->setText(Utf8ToQString("審査基準日を入力すると、適用される審査基準を表示します。"));
  } else {
    // Reached when both dates are set but no rule set fits. It quotes the earliest base date any
    // proposable rule set accepts, and the user can still pick a rule set by hand.
    proposal_->setText(QString::fromUtf8("審査基準日が%1より前の審査基準は提案できません。"
                                         "平成20年改正で計算するときは、上で選んでください。")
                           .arg(DateText(EarliestBaseDate())));
  }
}

std::optional<EntryDialog::Refusal> CRulesDlg::checkEntry() const {
  const std::int32_t base = DateOf(baseDate_);
  const std::int32_t application = DateOf(applicationDate_);
  // The check runs only when both dates are entered, and equal dates pass; the refusal points
  // focus at the base date box.
  if (base != 0 && application != 0 && base > application) {
    return Refusal{baseDate_,
                   QString::fromUtf8("審査基準日（%1）が申請日（%2）より後になっています。\n"
                                     "日付を確かめてください。")
                       .arg(DateText(base), DateText(application))};
  }
  return std::nullopt;
}

void CRulesDlg::storeEntry() {
  // checkedId() is -1 when nothing is checked, and in that case the rule set taken from the
  // working data is kept.
  if (ruleSet_->checkedId() >= 0) entry_.ruleSet = static_cast<RuleSetId>(ruleSet_->checkedId());
  entry_.baseDate = DateOf(baseDate_);
  entry_.applicationDate = DateOf(applicationDate_);
}

}  // namespace ktr
