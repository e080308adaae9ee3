// 商号・職員数等: the company particulars.
#pragma once

#include "data/entry_transfer.h"
#include "entry/entry_dialog.h"

class QButtonGroup;

namespace ktr {

class CNameDlg : public EntryDialog {
  Q_OBJECT

 public:
  CNameDlg(const CInputData& working, QWidget* parent = nullptr);

  // What the dialog holds: the working copy's values until 登録, then the boxes'.
  const CompanyEntry& entry() const { return entry_; }

 protected:
  void storeEntry() override;

 private:
  CompanyEntry entry_;
  EntryEdit* permitPrefix_;
  EntryEdit* permitNumber_;
  EntryEdit* reviewBaseDate_;
  QButtonGroup* corporationKind_;
  EntryEdit* companyKana_;
  EntryEdit* companyName_;
  EntryEdit* phoneNumber_;
  EntryEdit* capital_;
};

}  // namespace ktr
