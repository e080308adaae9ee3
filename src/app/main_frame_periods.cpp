// The main window's commands over several documents: 前期比較 of the active
// document with another period, 推移 of documents chosen together, and the
// 顧客一覧 of a folder.
#include <QStringList>

#include "app/client_list_window.h"
#include "app/command_table.h"
#include "app/ktr_doc.h"
#include "app/main_frame.h"
#include "app/prompts.h"
#include "app/sheet_window.h"
#include "platform/qt/qt_text.h"
#include "report/comparison_page.h"
#include "report/trend_page.h"
#include "scoring/score_trend.h"

namespace ktr {
namespace {

// Narrows the 審査基準日 from ReviewBaseDateOf to an optional int32, empty when the record has none;
// below, only the order of two such values matters.
std::optional<std::int32_t> DateOf(const CInputData& record) {
  const auto date = ReviewBaseDateOf(record);
  return date ? std::optional<std::int32_t>(*date) : std::nullopt;
}

}  // namespace

// The other file is always read with the current layout. A read failure shows only the error's
// message, without its details, and no window opens.
SheetWindow* CMainFrame::ShowComparison(const CInputData& document, const QString& otherPath) {
  auto other = LoadDocument(PathFromQString(otherPath), FileLayout::Current);
  if (!other) {
    prompts_->Message(this, Prompts::Icon::Exclamation, FileErrorMessage(other.error()));
    return nullptr;
  }
  // The chosen document is the earlier period unless its 審査基準日 says
  // it is the later one.
  const auto mine = DateOf(document);
  const auto theirs = DateOf(*other);
  // A missing date on either side, or two equal dates, keeps the chosen file as the earlier
  // period. For example, mine 5 and theirs 7 make theirs later, so the active document becomes
  // before.
  const bool otherIsLater = mine && theirs && *theirs > *mine;
  const CInputData& before = otherIsLater ? document : *other;
  const CInputData& after = otherIsLater ? *other : document;
  // The page is shared with the drawing lambda, so it lives as long as the window keeps that
  // lambda. The rules come from the later period.
  auto page = std::make_shared<const ComparisonPage>(
      MakeComparisonPage(before, after, DocumentRules(after)));
  // The title uses the later period's company name, decoded from CP932. The window is a child of
  // the main frame and prints through the shared printer.
  auto* window = new SheetWindow(
      QStringLiteral("前期比較 - ") + Cp932ToQString(after.companyName),
      ComparisonSheetCount(*page),
      [page](Dc& dc, int sheet) { DrawComparisonSheet(dc, *page, sheet); }, prompts_, &Printer(),
      this);
  window->setObjectName(QStringLiteral("comparisonWindow"));
  window->show();
  return window;
}

// Loading stops at the first unreadable file. It is reported and no window opens, even when
// earlier files loaded.
SheetWindow* CMainFrame::ShowTrend(const QStringList& paths) {
  std::vector<TrendDocument> documents;
  for (const QString& path : paths) {
    auto record = LoadDocument(PathFromQString(path), FileLayout::Current);
    if (!record) {
      prompts_->Message(this, Prompts::Icon::Exclamation, FileErrorMessage(record.error()));
      return nullptr;
    }
    documents.push_back({PathFromQString(path), std::move(*record)});
  }
  auto trend = std::make_shared<const ScoreTrend>(MakeScoreTrend(documents, nullptr));
  // Documents that MakeScoreTrend left out are listed with their reasons in one information
  // message. The window still opens for the rest.
  if (!trend->leftOut.empty()) {
    QStringList lines;
    for (const TrendLeftOut& out : trend->leftOut) {
      lines << PathToQString(out.name) + QStringLiteral(": ") + Utf8ToQString(out.reason);
    }
    prompts_->Message(this, Prompts::Icon::Information,
                      QStringLiteral("次の文書は推移に含めません。\n") + lines.join('\n'));
  }
  // When every document was left out, only the message is shown and nullptr comes back.
  if (trend->periods.empty()) return nullptr;
  // There is one sheet only, and the title takes the company of the last period.
  auto* window = new SheetWindow(
      QStringLiteral("推移 - ") + Cp932ToQString(trend->periods.back().companyName), 1,
      [trend](Dc& dc, int) { DrawTrendSheet(dc, *trend); }, prompts_, &Printer(), this);
  window->setObjectName(QStringLiteral("trendWindow"));
  window->show();
  return window;
}

// There is one client list per main frame. The QPointer turns null once that window is destroyed,
// so the next call builds a new one, and otherwise the existing one is brought forward. A document
// chosen in it opens through OpenDocumentFile, which switches to it when it is already open.
ClientListWindow* CMainFrame::ShowClientList() {
  if (!clientList_) {
    clientList_ = new ClientListWindow(
        prompts_, [this](const QString& path) { OpenDocumentFile(path); }, this);
  }
  clientList_->show();
  clientList_->raise();
  clientList_->activateWindow();
  return clientList_;
}

void CMainFrame::OnPeriodCommand(int commandId, CChildFrame* child) {
  switch (commandId) {
    case cmd::kCompareDocuments: {
      // Only the comparison needs an active document; trend and client list work without one.
      if (!child) return;
      const QString path =
          prompts_->OpenFileName(this, QStringLiteral("前期比較 - 比べる期の文書を選んでください"));
      if (!path.isEmpty()) ShowComparison(child->document().record(), path);
      break;
    }
    case cmd::kTrendDocuments: {
      const QStringList paths =
          prompts_->OpenFileNames(this, QStringLiteral("推移 - 同じ会社の文書を選んでください"));
      if (!paths.isEmpty()) ShowTrend(paths);
      break;
    }
    case cmd::kClientList:
      ShowClientList();
      break;
    default:
      break;
  }
}

}  // namespace ktr
