// 経営状況: the 45 financial-statement amounts, laid out as a balance sheet beside
// an income statement above the operating-cash-flow items.
#pragma once

#include <array>

#include "data/entry_transfer.h"
#include "entry/entry_dialog.h"

namespace ktr {

class CYLoanDlg : public EntryDialog {
  Q_OBJECT

 public:
  CYLoanDlg(const CInputData& working, QWidget* parent = nullptr);

  const FinanceEntry& entry() const { return entry_; }

 protected:
  void storeEntry() override;

 private:
  FinanceEntry entry_;
  std::array<EntryEdit*, kFinanceItemCount> edits_{};
};

}  // namespace ktr
