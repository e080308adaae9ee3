// 審査基準: which rule set the document is scored by, the review base date and
// the application date, with the rule set those dates call for offered as a
// proposal the user takes with one button.
#pragma once

#include "data/entry_transfer.h"
#include "entry/entry_dialog.h"

class QButtonGroup;
class QLabel;

namespace ktr {

struct Rules;

class CRulesDlg : public EntryDialog {
  Q_OBJECT

 public:
  CRulesDlg(const CInputData& working, QWidget* parent = nullptr);

  const RuleSetEntry& entry() const { return entry_; }
  // The rule set the dates call for, or nullptr; what the proposal line says.
  const Rules* proposed() const { return proposed_; }
  QString proposalText() const;

 protected:
  std::optional<Refusal> checkEntry() const override;
  void storeEntry() override;

 private:
  void updateProposal();

  RuleSetEntry entry_;
  QButtonGroup* ruleSet_ = nullptr;
  EntryEdit* baseDate_ = nullptr;
  EntryEdit* applicationDate_ = nullptr;
  QLabel* proposal_ = nullptr;
  QPushButton* takeProposal_ = nullptr;
  const Rules* proposed_ = nullptr;
};

}  // namespace ktr
