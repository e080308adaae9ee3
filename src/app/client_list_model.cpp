/*
 * Lists every plain file of a folder as one ClientEntry. ReadClientEntry loads each document and
 * recomputes its scores to name each entered work type with its best P. SetFolder resets the model
 * and reads all files. Refresh matches the folder against the rows by absolute path, modification
 * time and size, and signals removals, changes and insertions one row at a time. data serves
 * display text, plus sort values, the path and the document flag under custom roles, and Csv
 * writes the same entries under the headings.
 */
#include "app/client_list_model.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <algorithm>

#include "app/ktr_doc.h"
#include "data/csv_text.h"
#include "data/document_file.h"
#include "platform/cp932.h"
#include "platform/qt/qt_text.h"
#include "scoring/score_sheet.h"
#include "scoring/score_trend.h"

namespace ktr {
namespace {

// Documents carry no particular extension, so every plain file of the folder
// is read; hidden ones (a save's temporary file among them) are left out.
QFileInfoList FolderFiles(const QString& folder) {
  // An empty folder name lists nothing rather than the current directory.
  if (folder.isEmpty()) return {};
  return QDir(folder).entryInfoList(QDir::Files, QDir::Name);
}

QString WorkTypesWithBestP(const CInputData& record, const Rules& rules) {
  ScoreInputs in;
  ScoreSheet sheet;
  RecomputeScores(record, rules, in, sheet);
  QStringList parts;
  // Only entered scored slots appear, each as code, table label and best P, joined with an
  // ideographic comma.
  for (int slot : EnteredScoredSlots(in, rules)) {
    const auto s = static_cast<std::size_t>(slot);
    parts << Utf8ToQString(std::string(WorkTypeCode(slot)) + " " +
                           std::string(ScoredWorkType(slot).tableLabel)) +
                 QStringLiteral(" P=%1").arg(sheet.workTypes[s].bestP);
  }
  return parts.join(QStringLiteral("、"));
}

}  // namespace

ClientEntry ReadClientEntry(const QString& path) {
  ClientEntry e;
  const QFileInfo info(path);
  e.path = info.absoluteFilePath();
  e.modified = info.lastModified();
  e.size = info.size();
  auto record = LoadDocument(PathFromQString(path), FileLayout::Current);
  // On a failed load the entry still keeps the file's path, date and size.
  if (!record) {
    // The sentence only: the file column names the file.
    e.problem = Utf8ToQString(record.error().Problem());
    const auto kind = record.error().kind;
    // Only files that are no document at all or are too large count as non-documents. Other
    // failures still list as documents with a problem.
    e.document = kind != FileError::Kind::NotADocument && kind != FileError::Kind::TooLarge;
    return e;
  }
  e.company = Cp932ToQString(record->companyName);
  e.baseDateText = Cp932ToQString(record->reviewBaseDate);
  const auto date = ReviewBaseDateOf(*record);
  e.baseDate = date ? *date : 0;
  // An unreadable base date sorts as 0 and the row carries a problem, but the rest of the record
  // is still read.
  if (!date) e.problem = QStringLiteral("審査基準日を読めません");
  const Rules& rules = DocumentRules(*record);
  e.rules = Utf8ToQString(rules.label);
  e.workTypes = WorkTypesWithBestP(*record, rules);
  return e;
}

ClientListModel::ClientListModel(QObject* parent) : QAbstractTableModel(parent) {}

void ClientListModel::SetFolder(const QString& folder) {
  beginResetModel();
  folder_ = folder;
  entries_.clear();
  for (const QFileInfo& info : FolderFiles(folder)) {
    entries_.push_back(ReadClientEntry(info.absoluteFilePath()));
  }
  endResetModel();
}

ClientListModel::Changes ClientListModel::Refresh() {
  Changes changes;
  QHash<QString, QFileInfo> onDisk;
  for (const QFileInfo& info : FolderFiles(folder_)) onDisk.insert(info.absoluteFilePath(), info);
  // Rows are walked from the end so that removing one leaves the indices still to visit unchanged.
  for (int row = static_cast<int>(entries_.size()) - 1; row >= 0; --row) {
    const auto it = onDisk.find(entries_[row].path);
    if (it == onDisk.end()) {
      beginRemoveRows({}, row, row);
      entries_.removeAt(row);
      endRemoveRows();
      ++changes.removed;
      continue;
    }
    // A file whose time or size differs is reread whole, and its full row is signalled as changed.
    if (it->lastModified() != entries_[row].modified || it->size() != entries_[row].size) {
      entries_[row] = ReadClientEntry(it.key());
      emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
      ++changes.changed;
    }
    // Whatever remains in onDisk after the walk is a new file.
    onDisk.erase(it);
  }
  QStringList added = onDisk.keys();
  // New files are appended after the existing rows, in path order among themselves.
  added.sort();
  for (const QString& path : added) {
    const int row = static_cast<int>(entries_.size());
    beginInsertRows({}, row, row);
    entries_.push_back(ReadClientEntry(path));
    endInsertRows();
    ++changes.added;
  }
  return changes;
}

int ClientListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

int ClientListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

QVariant ClientListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const ClientEntry& e = entries_[index.row()];
  if (role == kPathRole) return e.path;
  if (role == kDocumentRole) return e.document;
  // Under the sort role, base dates sort as numbers and file times as date-times; every other
  // column falls through to its display text.
  if (role == kSortRole) {
    switch (index.column()) {
      case BaseDate:
        return e.baseDate;
      case Modified:
        return e.modified;
      default:
        break;
    }
  }
  if (role != Qt::DisplayRole && role != kSortRole) return {};
  switch (index.column()) {
    case Company:
      // A file that could not be read and has no company name shows a placeholder instead of an
      // empty cell.
      return e.company.isEmpty() && !e.problem.isEmpty() ? QStringLiteral("（読めません）")
                                                         : e.company;
    case BaseDate:
      return e.baseDateText;
    case Rules:
      return e.rules;
    case WorkTypes:
      return e.workTypes;
    case Modified:
      return e.modified.toString(QStringLiteral("yyyy/MM/dd HH:mm"));
    case File:
      return QFileInfo(e.path).fileName();
    case Problem:
      return e.problem;
    default:
      return {};
  }
}

QVariant ClientListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  static const char* const kTitles[ColumnCount] = {
      "商号", "審査基準日", "審査基準", "工事種類と最高Ｐ", "ファイル", "ファイル日時", "状態"};
  if (section < 0 || section >= ColumnCount) return {};
  return QString::fromUtf8(kTitles[section]);
}

QByteArray ClientListModel::Csv() const {
  // The headings of the window, and a byte order mark so that a spreadsheet
  // takes the text as UTF-8.
  QStringList heading;
  for (int c : {Company, BaseDate, Rules, WorkTypes, Modified, File, Problem}) {
    heading << headerData(c, Qt::Horizontal).toString();
  }
  QString csv = heading.join(QLatin1Char(',')) + QLatin1Char('\n');
  for (const ClientEntry& e : entries_) {
    const QStringList fields{
        e.company, e.baseDateText, e.rules, e.workTypes, e.modified.toString(Qt::ISODate),
        e.path,    e.problem};
    QStringList quoted;
    // Each field passes through CsvField as UTF-8 bytes and back.
    for (const QString& f : fields) quoted << Utf8ToQString(CsvField(f.toStdString()));
    csv += quoted.join(QLatin1Char(',')) + QLatin1Char('\n');
  }
  return QByteArray("\xEF\xBB\xBF") + csv.toUtf8();
}

}  // namespace ktr
