// The work-type entry dialog (CItem_01Dlg … CItem_29Dlg, and 解体): one class,
// built from a row of kWorkTypeDialogs. 許可区分, the completed-work and
// prime-contract amounts of three periods (for the sub-type too, where there is
// one) and the staff counts, with 監理技術者補佐 where the rules have it.
#pragma once

#include <array>

#include "data/entry_transfer.h"
#include "entry/entry_dialog.h"

class QButtonGroup;

namespace ktr {

struct Rules;

class CItemDlg : public EntryDialog {
  Q_OBJECT

 public:
  CItemDlg(const CInputData& working, const WorkTypeDialog& design, const Rules& rules,
           QWidget* parent = nullptr);

  const WorkTypeDialog& design() const { return design_; }
  const WorkTypeEntry& entry() const { return entry_; }

 protected:
  void storeEntry() override;

 private:
  const WorkTypeDialog& design_;
  WorkTypeEntry entry_;
  QButtonGroup* permitKind_ = nullptr;
  std::array<EntryEdit*, kWorkTypeAmountCount> amounts_{};
  std::array<EntryEdit*, kWorkTypeAmountCount> subAmounts_{};
  std::array<EntryEdit*, kWorkTypeStaffCount> staff_{};
  EntryEdit* assistant_ = nullptr;
};

}  // namespace ktr
