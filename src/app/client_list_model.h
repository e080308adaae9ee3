// The documents of one folder as a table: company, 審査基準日, rules, the
// entered work types with their best P, and the file's date. A file that
// cannot be read is listed with its problem rather than left out, and a
// refresh rereads only what was added or changed.
#pragma once

#include <QAbstractTableModel>
#include <QDateTime>
#include <QString>
#include <QVector>
#include <cstdint>

namespace ktr {

struct ClientEntry {
  QString path;
  QString company;
  QString baseDateText;       // as entered
  std::int32_t baseDate = 0;  // YYYYMMDD, 0 when it cannot be read; for sorting
  QString rules;
  QString workTypes;  // "010 土木一式 P=1010、020 建築一式 P=993"
  QDateTime modified;
  qint64 size = 0;
  QString problem;       // empty for a document that was read
  bool document = true;  // false for a file that is no document at all (a PDF, a note)
};

// Reads one file the way the list shows it.
ClientEntry ReadClientEntry(const QString& path);

class ClientListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // The best P comes before the file's particulars, so that it shows without
  // scrolling.
  enum Column { Company, BaseDate, Rules, WorkTypes, File, Modified, Problem, ColumnCount };
  // The value columns sort by (dates as numbers, times as times).
  static constexpr int kSortRole = Qt::UserRole;
  static constexpr int kPathRole = Qt::UserRole + 1;
  static constexpr int kDocumentRole = Qt::UserRole + 2;

  struct Changes {
    int added = 0;
    int changed = 0;
    int removed = 0;
    bool operator==(const Changes&) const = default;
  };

  explicit ClientListModel(QObject* parent = nullptr);

  // Lists the folder's files afresh: documents carry no particular extension.
  void SetFolder(const QString& folder);
  const QString& folder() const { return folder_; }
  // Rereads the folder: new files are added, files whose date or size
  // changed are read again, and files gone are removed.
  Changes Refresh();

  const ClientEntry& entry(int row) const { return entries_[row]; }
  int rowCountTotal() const { return static_cast<int>(entries_.size()); }

  // Every row as CSV (UTF-8 with a byte order mark, the headings first).
  QByteArray Csv() const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  QVector<ClientEntry> entries_;
  QString folder_;
};

}  // namespace ktr
