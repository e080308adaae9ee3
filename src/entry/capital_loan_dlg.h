// 資本性借入金: the capital-type loans, one row each with its balance and the
// months left at the review base date, rows added and removed at will, and
// the share of equity each term counts for under the document's rules.
#pragma once

#include <vector>

#include "data/entry_transfer.h"
#include "entry/entry_dialog.h"

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace ktr {

struct Rules;

class CCapitalLoanDlg : public EntryDialog {
  Q_OBJECT

 public:
  CCapitalLoanDlg(const CInputData& working, const Rules& rules, QWidget* parent = nullptr);

  const CapitalLoanEntry& entry() const { return entry_; }
  int rowCount() const { return static_cast<int>(rows_.size()); }
  QPushButton* addButton() const { return add_; }

 protected:
  std::optional<Refusal> checkEntry() const override;
  void storeEntry() override;

 private:
  struct Row {
    QWidget* line;
    QLabel* number;
    EntryEdit* amount;
    EntryEdit* months;
    QLabel* share;
    QPushButton* remove;
  };
  void addRow(const CapitalLoan& loan, const std::string& monthsText);
  void removeRow(QWidget* line);
  // Numbers, names and the tab order after rows came or went.
  void renumber();

  const Rules& rules_;
  CapitalLoanEntry entry_;
  QWidget* rowArea_ = nullptr;
  QVBoxLayout* rowLayout_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QPushButton* add_ = nullptr;
  std::vector<Row> rows_;
};

}  // namespace ktr
