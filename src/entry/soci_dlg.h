// その他の審査項目（社会性等）: the eleven yes/no social items, the years in
// business, the accountants and the research cost.
#pragma once

#include <array>

#include "data/entry_transfer.h"
#include "entry/entry_dialog.h"

class QButtonGroup;

namespace ktr {

class CSociDlg : public EntryDialog {
  Q_OBJECT

 public:
  CSociDlg(const CInputData& working, QWidget* parent = nullptr);

  const SocialEntry& entry() const { return entry_; }

 protected:
  void storeEntry() override;

 private:
  SocialEntry entry_;
  std::array<QButtonGroup*, kSocialChoiceCount> choices_{};
  std::array<EntryEdit*, kSocialTextCount> edits_{};
};

}  // namespace ktr
