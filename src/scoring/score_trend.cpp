/*
 * Builds one company's score trend. Each document's review base date is read first, and a document
 * without a usable date goes to leftOut with a reason. The rest are stable-sorted oldest first and
 * trimmed to the latest kTrendPeriodLimit. Every kept document is then rescored under one shared
 * rule set, with its Y, X2, W and the best P of its entered work types copied into a TrendPeriod.
 * The union of the work types entered in any period becomes the trend's list of rows.
 */
#include "scoring/score_trend.h"

#include <algorithm>

#include "platform/cp932.h"

namespace ktr {

// The text wins when it parses to a nonzero date, and a parse error is passed back as is. The
// extension's date is used only when the text parses to 0.
Expected<std::int32_t, DateTextError> ReviewBaseDateOf(const CInputData& record) {
  auto parsed = ParseDateText(Cp932ToUtf8Lossy(record.reviewBaseDate));
  if (!parsed) return parsed;
  if (*parsed != 0) return *parsed;
  if (record.extension.baseDate != 0) return record.extension.baseDate;
  return MakeUnexpected(DateTextError::Malformed);
}

ScoreTrend MakeScoreTrend(std::span<const TrendDocument> documents, const Rules* rules) {
  ScoreTrend trend;
  struct Dated {
    const TrendDocument* document;
    std::int32_t date;
  };
  std::vector<Dated> dated;
  for (const TrendDocument& d : documents) {
    const auto date = ReviewBaseDateOf(d.record);
    if (date) {
      dated.push_back({&d, *date});
      continue;
    }
    // An empty text gets the missing-date reason; any other text is quoted in the unreadable-date
    // reason.
    const std::string text = Cp932ToUtf8Lossy(d.record.reviewBaseDate);
    trend.leftOut.push_back(
        {d.name, text.empty() ? "審査基準日がありません" : "審査基準日を読めません: " + text});
  }
  // Stable sort, so documents with equal dates keep the order they were given in.
  std::stable_sort(dated.begin(), dated.end(),
                   [](const Dated& l, const Dated& r) { return l.date < r.date; });
  // Example: with 8 dated documents, the 2 oldest are reported as left out and erased, leaving 6.
  if (dated.size() > static_cast<std::size_t>(kTrendPeriodLimit)) {
    const auto dropped = dated.size() - kTrendPeriodLimit;
    for (std::size_t i = 0; i < dropped; ++i) {
      trend.leftOut.push_back({dated[i].document->name, "７期以上前のため表示しません"});
    }
    dated.erase(dated.begin(), dated.begin() + static_cast<std::ptrdiff_t>(dropped));
  }
  if (dated.empty()) return trend;
  // Chosen after trimming, so with null rules every period is scored under the rules of the latest
  // kept document.
  trend.rules = rules ? rules : &DocumentRules(dated.back().document->record);

  PerScoredWorkType<bool> anyEntered{};
  for (const Dated& d : dated) {
    ScoreInputs in;
    ScoreSheet sheet;
    RecomputeScores(d.document->record, *trend.rules, in, sheet);
    TrendPeriod p;
    p.name = d.document->name;
    p.baseDate = d.date;
    p.companyName = d.document->record.companyName;
    p.y = sheet.y;
    p.x2BaseDate = sheet.x2BaseDate;
    p.x2Average = sheet.x2Average;
    p.wTwoYear = sheet.wTwoYear;
    p.wThreeYear = sheet.wThreeYear;
    for (int slot : EnteredScoredSlots(in, *trend.rules)) {
      const auto s = static_cast<std::size_t>(slot);
      // anyEntered gathers the slots over all periods; a slot a period did not enter keeps entered
      // false and bestP 0 there.
      p.entered[s] = anyEntered[s] = true;
      p.bestP[s] = sheet.workTypes[s].bestP;
    }
    trend.periods.push_back(std::move(p));
  }
  // Walking kScoredSlotsInCodeOrder puts the rows in code order whichever period first entered
  // them.
  for (int slot : kScoredSlotsInCodeOrder) {
    if (anyEntered[static_cast<std::size_t>(slot)]) trend.workTypes.push_back(slot);
  }
  return trend;
}

}  // namespace ktr
