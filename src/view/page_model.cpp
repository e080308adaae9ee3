/*
 * Maps page commands to page ids and lays out the page order: the fixed pages before the work-type
 * advice, then the advice pages, whose last id grows by two per advice work type up to
 * kMaxWorkTypeAdvicePages. Navigation and enabling of commands depend on that count and on whether
 * the name, social and finance data are entered.
 */
#include "view/page_model.h"

#include <algorithm>

namespace ktr {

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
  // Example: 3 advice work types end at kPageIndicatorExplanations + 6; a count of 0 or less ends
  // at kPageIndicatorExplanations.
  return kPageIndicatorExplanations +
         2 * std::clamp(adviceWorkTypeCount, 0, kMaxWorkTypeAdvicePages);
}

std::vector<int> PageSequence(int adviceWorkTypeCount) {
  std::vector<int> ids(kPagesBeforeWorkTypeAdvice.begin(), kPagesBeforeWorkTypeAdvice.end());
  for (int id = kPageFirstWorkTypeAdvice; id <= LastPageId(adviceWorkTypeCount); ++id) {
    ids.push_back(id);
  }
  return ids;
}

std::optional<int> PreviousPageId(int pageId, int adviceWorkTypeCount) {
  const std::vector<int> ids = PageSequence(adviceWorkTypeCount);
  // Binary search relies on the ids ascending. An id missing from the sequence still finds the
  // nearest lower page.
  auto it = std::lower_bound(ids.begin(), ids.end(), pageId);
  if (it == ids.begin()) return std::nullopt;
  return *std::prev(it);
}

std::optional<int> NextPageId(int pageId, int adviceWorkTypeCount) {
  const std::vector<int> ids = PageSequence(adviceWorkTypeCount);
  // upper_bound skips the current id, so the next page is strictly greater.
  auto it = std::upper_bound(ids.begin(), ids.end(), pageId);
  if (it == ids.end()) return std::nullopt;
  return *it;
}

bool PageCommandEnabled(const PageCommand& command, bool complete, int adviceWorkTypeCount) {
  if (IsTablePage(command.pageId)) return complete;
  if (IsStaffAdvicePage(command.pageId)) {
    // The advice page of rank n is enabled only when at least n advice work types exist.
    return complete && adviceWorkTypeCount >= WorkTypeAdviceRank(command.pageId);
  }
  return true;
}

}  // namespace ktr
