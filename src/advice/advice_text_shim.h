// STAND-IN, TO BE REPLACED: the advice sentence primitives, number formats
// and comparison table come with advice_text.h, advice_formats.h and
// comparison_table.h. Until those arrive this minimal copy of their
// interface lets the what-if pages build; delete it with the merge and
// include the real headers instead.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/dc.h"
#include "report/page_state.h"

namespace ktr::text_shim {

// Colour roles: red for what-if figures, blue for current figures and lead sentences, magenta for
// proposed changes, and black for plain text.
inline constexpr Colour kAfterColour = kRed;
inline constexpr Colour kCurrentColour = kBlue;
inline constexpr Colour kProposalColour = Rgb(255, 0, 255);
inline constexpr Colour kLeadColour = kBlue;
inline constexpr Colour kPlainColour = kBlack;

std::string AmountText(std::int64_t value);
std::string DecimalText(double value, int decimals);
// Ratios show three decimals; scores use the amount format.
inline std::string RatioText(double value) { return DecimalText(value, 3); }
inline std::string ScoreText(std::int64_t value) { return AmountText(value); }
// ΔP shows one decimal.
inline std::string DeltaPText(double deltaP) { return DecimalText(deltaP, 1); }
// Whole points followed by 点以上, for the red part of lead sentences.
std::string PointsOrMore(double deltaP);

// Chooses the unit word and arrow suffix that DeltaCell appends.
enum class TableUnit { Amount, Ratio, Score, Staff };
std::string AmountCell(std::int64_t value);
std::string RatioCell(double value);
std::string ScoreCell(std::int64_t value);
std::string StaffCell(std::int64_t value);
std::string DeltaCell(std::int64_t after, std::int64_t current, TableUnit unit);
std::string RatioDeltaCell(double after, double current);
std::string DeltaPCell(double deltaP);

void StartAdviceText(Dc& dc, PageState& state);
void MoveCursorTo(PageState& state, int y);
void PutAdviceText(Dc& dc, PageState& state, std::string_view text, Colour colour = kPlainColour);
void PutEmphasis(Dc& dc, PageState& state, std::string_view text, Colour colour);
void NewAdviceLine(PageState& state);
void PutSectionHeading(Dc& dc, PageState& state, std::string_view title);
void PutDotLine(Dc& dc, PageState& state, int y);
void PutLeadSentence(Dc& dc, PageState& state, std::string_view before, std::string_view red,
                     std::string_view after);
void PutYAndPSentence(Dc& dc, PageState& state, std::int32_t whatIfY, std::int32_t y,
                      double deltaP);
// Whether an equity ratio sentence first breaks to a new indented line or continues the current
// one.
enum class SentenceStart { NewLine, SameLine };
void PutEquityRatioSentence(Dc& dc, PageState& state, double x6After, double x6Now,
                            SentenceStart start = SentenceStart::NewLine);
void PutFixedAssetRatioSentence(Dc& dc, PageState& state, double x5After, double x5Now);
void PutAdviceNotes(Dc& dc, PageState& state);
void PutAppropriateMessage(Dc& dc, PageState& state, std::string_view subject);
void PutLowestMessage(Dc& dc, PageState& state, std::string_view subject, std::string_view items);

// One table row of four preformatted strings, drawn in the columns name, after, current and delta.
struct ComparisonRow {
  std::string name;
  std::string after;
  std::string current;
  std::string delta;
};
// fontSize defaults to 120 and applies to every row of the table.
void PutBlockTable(Dc& dc, PageState& state, std::span<const ComparisonRow> rows,
                   int fontSize = 120);

}  // namespace ktr::text_shim
