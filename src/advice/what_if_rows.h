// Small pieces the what-if pages share: running text from UTF-8 literals
// and the comparison-table rows of amounts, ratios and scores.
#pragma once

#include <cstdint>
#include <string>

#include "advice/advice_formats.h"
#include "advice/advice_text.h"
#include "advice/comparison_table.h"
#include "platform/cp932.h"

namespace ktr {

// Black running text.
inline void Say(Dc& dc, PageState& state, const char* utf8) {
  PutAdviceText(dc, state, Sjis(utf8), kPlainColour);
}

// A figure emphasised in colour, followed by a unit in black.
inline void Figure(Dc& dc, PageState& state, const std::string& figure, Colour colour,
                   const char* afterUtf8) {
  PutEmphasis(dc, state, figure, colour);
  Say(dc, state, afterUtf8);
}

// Rows whose difference takes the arrow of its sign.
inline ComparisonRow AmountRow(const std::string& name, std::int64_t after, std::int64_t current) {
  return {name, AmountCell(after), AmountCell(current),
          DeltaCell(after, current, TableUnit::Amount)};
}
inline ComparisonRow ScoreRow(const std::string& name, std::int64_t after, std::int64_t current) {
  return {name, ScoreCell(after), ScoreCell(current), DeltaCell(after, current, TableUnit::Score)};
}
inline ComparisonRow RatioRow(const std::string& name, double after, double current) {
  return {name, RatioCell(after), RatioCell(current), RatioDeltaCell(after, current)};
}
// Rows whose arrow the page fixes: the difference and deltaUnitUtf8.
inline ComparisonRow AmountRowWith(const std::string& name, std::int64_t after,
                                   std::int64_t current, const char* deltaUnitUtf8) {
  return {name, AmountCell(after), AmountCell(current),
          AmountText(after - current) + Sjis(deltaUnitUtf8)};
}
inline ComparisonRow RatioRowWith(const std::string& name, double after, double current,
                                  const char* deltaUnitUtf8) {
  return {name, RatioCell(after), RatioCell(current),
          RatioText(after - current) + Sjis(deltaUnitUtf8)};
}
inline ComparisonRow YRow(std::int32_t after, std::int32_t current) {
  return ScoreRow(Sjis("経営状況評点Ｙ"), after, current);
}
inline ComparisonRow PRow(PIncrease deltaP) {
  return {Sjis("総合評点Ｐ"), "", "", DeltaPCell(deltaP)};
}

}  // namespace ktr
