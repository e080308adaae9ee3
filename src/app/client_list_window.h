// 顧客一覧: the documents of a folder, sortable by every column and
// filtered by company name; a double click opens a document, and the list
// can be refreshed and written out as CSV.
#pragma once

#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QSortFilterProxyModel;
class QTableView;

namespace ktr {

class ClientListModel;
class Prompts;

class ClientListWindow : public QWidget {
  Q_OBJECT

 public:
  using Opener = std::function<void(const QString& path)>;

  ClientListWindow(Prompts* prompts, Opener open, QWidget* parent = nullptr);

  void SetFolder(const QString& folder);
  void SetFilter(const QString& companyText);
  void RefreshList();
  // Opens the document of a row as the view shows it.
  void OpenRow(int viewRow);
  // False, after a message, when the file cannot be written.
  bool ExportCsv(const QString& path);

  ClientListModel& model() { return *model_; }
  QSortFilterProxyModel& shown() { return *proxy_; }
  QTableView& table() { return *table_; }
  QCheckBox& showOtherFiles() { return *showOthers_; }
  QString status() const;

 private:
  void ChooseFolder();
  void ChooseCsv();
  void ShowCount(const QString& note = {});

  Prompts* prompts_;
  Opener open_;
  ClientListModel* model_;
  QSortFilterProxyModel* proxy_;
  QTableView* table_;
  QLineEdit* filter_;
  QLabel* folderLabel_;
  QLabel* status_;
  QCheckBox* showOthers_;
};

}  // namespace ktr
