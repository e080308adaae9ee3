#include "view/page_model.h"

#include <algorithm>

#include "platform/cp932.h"

namespace ktr {
namespace {

constexpr std::array<std::string_view, 4> kTableHeadings{
    "経営事項審査試算表一", "経営事項審査試算表二", "経営事項審査試算表三", "経営事項審査試算表四"};

constexpr std::array<std::string_view, kMaxWorkTypeAdvicePages> kWorkTypeHeadings{
    "４－１", "４－２", "４－３", "４－４", "４－５"};

// The sequence without the work-type pages, which follow it up to the last page.
constexpr std::array<int, 12> kFixedSequence{0, 1, 2, 3, 4, 9, 11, 12, 13, 14, 15, 17};

// Labels of the advice pages' sheets, by page and sheet.
struct SheetLabels {
  int pageId;
  std::string_view sheet1;
  std::string_view sheet2;
};
constexpr std::array<SheetLabels, 6> kSheetLabels{{
    {kPageSocialAdvice, "2.1.", "2.2."},
    {kPageProfitabilityAdvice, "3-1.", ""},
    {kPageReceivablesAdvice, "3-2.", ""},
    {kPageInterestAdvice, "3-3.", ""},
    {kPageEquityAdvice, "3-4.1.", "3-4.2."},
    {kPageIndicatorExplanations, "3-5.1.", "3-5.2."},
}};

}  // namespace

bool HasPage(int pageId) {
  if (pageId >= kPageFirstWorkTypeAdvice && pageId <= kPageLastWorkTypeAdvice) return true;
  return std::find(kFixedSequence.begin(), kFixedSequence.end(), pageId) != kFixedSequence.end();
}

bool IsTablePage(int pageId) { return pageId >= kPageTable1 && pageId <= kPageTable4; }

int WorkTypeAdviceRank(int pageId) {
  if (pageId < kPageFirstWorkTypeAdvice || pageId > kPageLastWorkTypeAdvice) return 0;
  return (pageId - kPageFirstWorkTypeAdvice) / 2 + 1;
}

bool IsStaffAdvicePage(int pageId) {
  return WorkTypeAdviceRank(pageId) != 0 && (pageId - kPageFirstWorkTypeAdvice) % 2 == 1;
}

std::string_view TableHeadingUtf8(int table) {
  if (table < 1 || table > 4) return {};
  return kTableHeadings[static_cast<std::size_t>(table - 1)];
}

std::string_view WorkTypeAdviceHeadingUtf8(int k) {
  if (k < 1 || k > kMaxWorkTypeAdvicePages) return {};
  return kWorkTypeHeadings[static_cast<std::size_t>(k - 1)];
}

int DefaultSheetCount(int pageId) {
  return pageId == kPageEquityAdvice || pageId == kPageIndicatorExplanations ? 2 : 1;
}

std::string SheetLabel(int pageId, int sheet) {
  if (const int k = WorkTypeAdviceRank(pageId); k != 0) {
    const char* suffix = IsStaffAdvicePage(pageId) ? "-2." : sheet == 2 ? "-1.2." : "-1.1.";
    return Sjis(std::string(WorkTypeAdviceHeadingUtf8(k)).c_str()) + suffix;
  }
  for (const SheetLabels& l : kSheetLabels) {
    if (l.pageId != pageId) continue;
    return std::string(sheet == 2 && !l.sheet2.empty() ? l.sheet2 : l.sheet1);
  }
  return {};
}

const PageCommand* FindPageCommand(std::int32_t commandId) {
  for (const PageCommand& c : kPageCommands) {
    if (c.commandId == commandId) return &c;
  }
  return nullptr;
}

bool DataComplete(const CInputData& record, int adviceWorkTypeCount) {
  return record.nameEntered != 0 && record.socialEntered != 0 && record.financeEntered != 0 &&
         adviceWorkTypeCount > 0;
}

int LastPageId(int adviceWorkTypeCount) {
  return kPageIndicatorExplanations +
         2 * std::clamp(adviceWorkTypeCount, 0, kMaxWorkTypeAdvicePages);
}

std::vector<int> PageSequence(int adviceWorkTypeCount) {
  std::vector<int> ids(kFixedSequence.begin(), kFixedSequence.end());
  for (int id = kPageFirstWorkTypeAdvice; id <= LastPageId(adviceWorkTypeCount); ++id) {
    ids.push_back(id);
  }
  return ids;
}

std::optional<int> PreviousPageId(int pageId, int adviceWorkTypeCount) {
  const std::vector<int> ids = PageSequence(adviceWorkTypeCount);
  auto it = std::lower_bound(ids.begin(), ids.end(), pageId);
  if (it == ids.begin()) return std::nullopt;
  return *std::prev(it);
}

std::optional<int> NextPageId(int pageId, int adviceWorkTypeCount) {
  const std::vector<int> ids = PageSequence(adviceWorkTypeCount);
  auto it = std::upper_bound(ids.begin(), ids.end(), pageId);
  if (it == ids.end()) return std::nullopt;
  return *it;
}

bool PageCommandEnabled(const PageCommand& command, bool complete, int adviceWorkTypeCount) {
  if (IsTablePage(command.pageId)) return complete;
  if (IsStaffAdvicePage(command.pageId)) {
    return complete && adviceWorkTypeCount >= WorkTypeAdviceRank(command.pageId);
  }
  return true;
}

}  // namespace ktr
