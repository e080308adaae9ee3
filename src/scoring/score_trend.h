// One company's scores over its business periods: the documents ordered by
// their 審査基準日, the latest six kept, all scored under one rule set so
// that the line follows the company and not the rules.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/date_text.h"
#include "data/input_data.h"
#include "platform/expected.h"
#include "scoring/score_sheet.h"

namespace ktr {

inline constexpr int kTrendPeriodLimit = 6;

// The 審査基準日 of a record as YYYYMMDD: its text, in 和暦 or 西暦, or the
// date of the rule-set entry when the text is blank. Malformed when neither
// gives a date.
Expected<std::int32_t, DateTextError> ReviewBaseDateOf(const CInputData& record);

struct TrendDocument {
  std::string name;  // how messages name the document (its file)
  CInputData record;
};

struct TrendPeriod {
  std::string name;
  std::int32_t baseDate = 0;
  std::string companyName;  // CP932
  std::int32_t y = 0;
  std::int32_t x2BaseDate = 0;
  std::int32_t x2Average = 0;
  std::int32_t wTwoYear = 0;
  std::int32_t wThreeYear = 0;
  PerScoredWorkType<bool> entered{};
  PerScoredWorkType<std::int32_t> bestP{};
};

struct TrendLeftOut {
  std::string name;
  std::string reason;  // UTF-8
};

struct ScoreTrend {
  const Rules* rules = &Rules2008();
  std::vector<TrendPeriod> periods;  // oldest first
  std::vector<int> workTypes;        // slots entered in any period, in code order
  std::vector<TrendLeftOut> leftOut;
};

// Orders the documents by 審査基準日 (equal dates keep the order given) and
// keeps the latest kTrendPeriodLimit. rules null: the latest document's.
ScoreTrend MakeScoreTrend(std::span<const TrendDocument> documents, const Rules* rules);

}  // namespace ktr
