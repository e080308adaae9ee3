/*
 * Lists the files of a folder through ClientListModel and shows them via a ClientFilter proxy. The
 * proxy hides rows that are not documents unless the check box is ticked, and filters the company
 * column by fixed text, ignoring case. The constructor connects the buttons, the filter box and
 * table activation to the member functions, then reopens the folder saved in QSettings. SetFolder,
 * SetFilter, RefreshList and the check box each end in ShowCount, which rebuilds the status text.
 * OpenRow maps a view row through the proxy to a path for the Opener, and ExportCsv writes the
 * model's CSV, reporting failure through Prompts.
 */
#include "app/client_list_window.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

#include "app/client_list_model.h"
#include "app/prompts.h"
#include "platform/file_replace.h"
#include "platform/qt/qt_text.h"

namespace ktr {
namespace {

// QSettings key for the last folder: every SetFolder writes it and the constructor reads it back.
constexpr const char* kFolderKey = "Client List/folder";

// The button is parented to the window, so Qt deletes it with the window; the object name lets
// findChild locate it.
QPushButton* Button(const QString& text, const QString& name, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  return b;
}

// Files that are no document at all (PDFs beside the documents, notes) stay
// out of sight unless asked for; damaged documents always show.
class ClientFilter : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

  // invalidateFilter reruns filterAcceptsRow over every source row; without it the toggle would
  // only take effect at the next model change.
  void SetShowOtherFiles(bool show) {
    showOthers_ = show;
    invalidateFilter();
  }

 protected:
  // A row must pass two tests: the document test on column 0's kDocumentRole while others are
  // hidden, then the base class's fixed-string company filter set by SetFilter.
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    if (!showOthers_ &&
        !sourceModel()->index(row, 0, parent).data(ClientListModel::kDocumentRole).toBool()) {
      return false;
    }
    return QSortFilterProxyModel::filterAcceptsRow(row, parent);
  }

 private:
  // Starts false, matching the check box, which starts unchecked.
  bool showOthers_ = false;
};

}  // namespace

ClientListWindow::ClientListWindow(Prompts* prompts, Opener open, QWidget* parent)
    : QWidget(parent, Qt::Window),
      prompts_(prompts),
      open_(std::move(open)),
      model_(new ClientListModel(this)),
      proxy_(new ClientFilter(this)),
      table_(new QTableView(this)),
      filter_(new QLineEdit(this)),
      folderLabel_(new QLabel(this)),
      status_(new QLabel(this)),
      showOthers_(new QCheckBox(QStringLiteral("データファイル以外も表示"), this)) {
  setObjectName(QStringLiteral("clientList"));
  setWindowTitle(QStringLiteral("顧客一覧"));
  proxy_->setSourceModel(model_);
  // Sorting compares the model's kSortRole values, not the displayed text.
  proxy_->setSortRole(ClientListModel::kSortRole);
  proxy_->setFilterKeyColumn(ClientListModel::Company);
  proxy_->setFilterCaseSensitivity(Qt::CaseInsensitive);
  table_->setObjectName(QStringLiteral("clientTable"));
  table_->setModel(proxy_);
  table_->setSortingEnabled(true);
  // Initial order is company ascending; header clicks then re-sort through the proxy.
  table_->sortByColumn(ClientListModel::Company, Qt::AscendingOrder);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->verticalHeader()->hide();
  // Row height is the font height plus 8 pixels, e.g. a 16-pixel font gives 24-pixel rows.
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
  filter_->setObjectName(QStringLiteral("companyFilter"));
  filter_->setPlaceholderText(QStringLiteral("商号で絞り込み"));
  folderLabel_->setObjectName(QStringLiteral("folderLabel"));
  status_->setObjectName(QStringLiteral("listStatus"));

  auto* folder = Button(QStringLiteral("ﾌｫﾙﾀﾞ..."), QStringLiteral("folderButton"), this);
  auto* refresh = Button(QStringLiteral("最新の情報に更新"), QStringLiteral("refreshButton"), this);
  auto* csv = Button(QStringLiteral("CSV出力..."), QStringLiteral("csvButton"), this);
  auto* close = Button(QStringLiteral("閉じる"), QStringLiteral("closeButton"), this);
  connect(folder, &QPushButton::clicked, this, &ClientListWindow::ChooseFolder);
  connect(refresh, &QPushButton::clicked, this, &ClientListWindow::RefreshList);
  connect(csv, &QPushButton::clicked, this, &ClientListWindow::ChooseCsv);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  // textChanged fires on each keystroke, so the list narrows as the user types.
  connect(filter_, &QLineEdit::textChanged, this, &ClientListWindow::SetFilter);
  // A double click, or Enter on the chosen row.
  connect(table_, &QTableView::activated, this,
          [this](const QModelIndex& index) { OpenRow(index.row()); });
  showOthers_->setObjectName(QStringLiteral("showOtherFiles"));
  connect(showOthers_, &QCheckBox::toggled, this, [this](bool show) {
    // The cast holds because proxy_ is built as a ClientFilter in the initializer list; ShowCount
    // follows so the hidden-file note is updated.
    static_cast<ClientFilter*>(proxy_)->SetShowOtherFiles(show);
    ShowCount();
  });

  auto* top = new QHBoxLayout;
  top->addWidget(folder);
  top->addWidget(folderLabel_, 1);
  top->addWidget(refresh);
  top->addWidget(csv);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(new QLabel(QStringLiteral("商号："), this));
  bottom->addWidget(filter_, 1);
  bottom->addWidget(showOthers_);
  bottom->addWidget(status_, 1);
  bottom->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(table_);
  layout->addLayout(bottom);
  resize(960, 560);

  // An empty value leaves a prompt to choose a folder; otherwise SetFolder loads it and writes the
  // same value back.
  const QString last = QSettings().value(QString::fromUtf8(kFolderKey)).toString();
  if (last.isEmpty()) {
    status_->setText(QStringLiteral("ﾌｫﾙﾀﾞ... で文書のあるフォルダを選んでください"));
  } else {
    SetFolder(last);
  }
}

void ClientListWindow::SetFolder(const QString& folder) {
  // The model loads first, because resizeColumnsToContents needs the rows present to measure them.
  model_->SetFolder(folder);
  folderLabel_->setText(folder);
  QSettings().setValue(QString::fromUtf8(kFolderKey), folder);
  table_->resizeColumnsToContents();
  ShowCount();
}

void ClientListWindow::SetFilter(const QString& companyText) {
  // When called from code, this puts the text into the box. That setText emits textChanged and
  // calls back here with equal text, where this check ends the round trip.
  if (filter_->text() != companyText) filter_->setText(companyText);
  // Fixed string, so characters have no pattern meaning; it matches anywhere within the company
  // column.
  proxy_->setFilterFixedString(companyText);
  ShowCount();
}

void ClientListWindow::RefreshList() {
  // E.g. 2 added, 1 changed, 0 removed appends "（追加 2、更新 1、削除 0）" to the count.
  const ClientListModel::Changes c = model_->Refresh();
  ShowCount(
      QStringLiteral("（追加 %1、更新 %2、削除 %3）").arg(c.added).arg(c.changed).arg(c.removed));
}

void ClientListWindow::OpenRow(int viewRow) {
  // viewRow counts in the proxy's sorted and filtered order, so the index comes from the proxy; an
  // out-of-range row gives an invalid index and nothing opens.
  const QModelIndex index = proxy_->index(viewRow, 0);
  if (!index.isValid()) return;
  open_(proxy_->data(index, ClientListModel::kPathRole).toString());
}

bool ClientListWindow::ExportCsv(const QString& path) {
  // Taken from the model, so the proxy's filter and sort are not applied by this call.
  const QByteArray csv = model_->Csv();
  const auto written = ReplaceFile(PathFromQString(path),
                                   std::span(reinterpret_cast<const std::uint8_t*>(csv.constData()),
                                             static_cast<std::size_t>(csv.size())));
  if (!written) {
    prompts_->Message(this, Prompts::Icon::Exclamation,
                      path + QStringLiteral(": CSVを書き込めません — ") +
                          Utf8ToQString(written.error().Describe()));
    return false;
  }
  return true;
}

QString ClientListWindow::status() const { return status_->text(); }

void ClientListWindow::ChooseFolder() {
  // The dialog starts in the model's current folder; a cancel returns an empty string and changes
  // nothing.
  const QString folder = QFileDialog::getExistingDirectory(
      this, QStringLiteral("顧客一覧のフォルダ"), model_->folder());
  if (!folder.isEmpty()) SetFolder(folder);
}

void ClientListWindow::ChooseCsv() {
  const QString path =
      prompts_->SaveFileName(this, QStringLiteral("CSV出力"), QStringLiteral("顧客一覧.csv"),
                             QStringLiteral("CSV (*.csv)"));
  // The result is not needed here, since ExportCsv has already shown any failure.
  if (!path.isEmpty()) ExportCsv(path);
}

void ClientListWindow::ShowCount(const QString& note) {
  // Counts the rows that are not documents over the whole model, ignoring the company filter. E.g.
  // 10 rows, 3 others hidden, 7 shown gives "7 件（全 10 件）、データファイル以外の 3 件は非表示".
  int others = 0;
  for (int row = 0; row < model_->rowCountTotal(); ++row) {
    if (!model_->entry(row).document) ++others;
  }
  QString text =
      QStringLiteral("%1 件（全 %2 件）").arg(proxy_->rowCount()).arg(model_->rowCountTotal());
  // The note appears only when such files exist and are hidden.
  if (others > 0 && !showOthers_->isChecked()) {
    text += QStringLiteral("、データファイル以外の %1 件は非表示").arg(others);
  }
  status_->setText(text + note);
}

}  // namespace ktr
