// その他の審査項目（社会性等）. Under the 2008 rules: the eleven yes/no social
// items, the years in business, the accountants and the research cost, as the
// dialog always was. Under today's rules: W1 to W8 with the items those rules
// have, in two columns (soci_dlg_today.cpp).
#pragma once

#include <array>
#include <optional>

#include "data/entry_transfer.h"
#include "entry/entry_dialog.h"

class QButtonGroup;
class QComboBox;

namespace ktr {

struct Rules;

class CSociDlg : public EntryDialog {
  Q_OBJECT

 public:
  CSociDlg(const CInputData& working, const Rules& rules, QWidget* parent = nullptr);

  const SocialEntry& entry() const { return entry_; }

 protected:
  std::optional<Refusal> checkEntry() const override;
  void storeEntry() override;

 private:
  void buildClassicLayout();
  void buildTodaysLayout(const Rules& rules);

  SocialEntry entry_;
  // The inputs of the items shown; an item not shown keeps its entry as taken.
  std::array<QButtonGroup*, kSocialChoiceCount> choices_{};
  std::array<EntryEdit*, kSocialTextCount> edits_{};
  QButtonGroup* healthInsurance_ = nullptr;
  QButtonGroup* pensionInsurance_ = nullptr;
  EntryEdit* technicalStaff_ = nullptr;
  EntryEdit* youngStaff_ = nullptr;
  EntryEdit* newYoungStaff_ = nullptr;
  EntryEdit* knowledgePoints_ = nullptr;
  QComboBox* workLifeBalance_ = nullptr;
  QButtonGroup* ccus_ = nullptr;
  QButtonGroup* selfDeclaration_ = nullptr;
  EntryEdit* declarationDate_ = nullptr;
  QButtonGroup* rehabilitation_ = nullptr;
  EntryEdit* machineCount_ = nullptr;
  QButtonGroup* iso9001_ = nullptr;
  QButtonGroup* iso14001_ = nullptr;
  QButtonGroup* ecoAction21_ = nullptr;
};

}  // namespace ktr
