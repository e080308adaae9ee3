// 決算書の取り込み: what a statements CSV would change in the financial entry,
// item by item beside what the entry holds, with the rows of the file that
// matched nothing, the items it did not give and the rows it could not read.
// The unit (円 / 千円) and, for one period's statement, the column it goes into
// are chosen here and the preview follows at once. 取り込み hands the entry back
// like 経営状況's 登録; ｷｬﾝｾﾙ changes nothing.
#pragma once

#include <string>

#include "data/entry_transfer.h"
#include "data/statement_import.h"
#include "entry/entry_dialog.h"

class QButtonGroup;
class QLabel;
class QListWidget;
class QTableWidget;

namespace ktr {

class CStatementImportDlg : public EntryDialog {
  Q_OBJECT

 public:
  // fileName is shown only; bytes are the file's content.
  CStatementImportDlg(const CInputData& working, const QString& fileName, std::string bytes,
                      QWidget* parent = nullptr);

  const FinanceEntry& entry() const { return entry_; }
  const StatementImport& import() const { return import_; }

 protected:
  void storeEntry() override;

 private:
  void reread();

  FinanceEntry current_;
  FinanceEntry entry_;
  std::string bytes_;
  StatementImport import_;
  QLabel* form_ = nullptr;
  QButtonGroup* units_ = nullptr;
  QButtonGroup* periods_ = nullptr;
  QTableWidget* preview_ = nullptr;
  QListWidget* problems_ = nullptr;
  QListWidget* unmatched_ = nullptr;
  QListWidget* missing_ = nullptr;
  QLabel* summary_ = nullptr;
};

}  // namespace ktr
