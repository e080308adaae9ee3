// The sentence primitives of the advice pages. They write through the
// paragraph cursor state.textFrame in the body text size, one line pitch
// (adviceLineStep) apart, 42 character cells (adviceCharWidth) to a line
// from the text margin. Texts are CP932.
//
// A what-if block is written as:
//   PutSectionHeading (once per page) → PutLeadSentence → NewAdviceLine and
//   PutAdviceText / PutEmphasis … → PutYAndPSentence → PutBlockTable
// and a page closes with PutAdviceNotes, PutAppropriateMessage or
// PutLowestMessage.
#pragma once

#include <cstdint>
#include <string_view>

#include "advice/advice_formats.h"
#include "platform/dc.h"
#include "report/page_state.h"

namespace ktr {

// x of the text margin: yellow dots stand here, wrapped lines start here.
int AdviceMargin(const PageState& state);
// x of the section marker squares (and of the indicator bar graph).
int SectionMarkerX(const PageState& state);
// y of the first line below the title's double rule.
int AdviceTextTop(Dc& dc, const PageState& state);

// Puts the cursor at the start of the first line of the text area.
void StartAdviceText(Dc& dc, PageState& state);
// Puts the cursor at the start of the line at y.
void MoveCursorTo(PageState& state, int y);
// y of the line the last text went to: a text that filled its line
// exactly has left the cursor on the line below.
int LastTextLineY(const PageState& state);

// Running text in colour from the cursor, wrapping at the right margin.
void PutAdviceText(Dc& dc, PageState& state, std::string_view text, Colour colour = kPlainColour);

// An emphasised figure: moved whole to the next line when it does not fit
// on this one, underlined by a wavy line in its colour (never past the
// right margin) and drawn in that colour.
void PutEmphasis(Dc& dc, PageState& state, std::string_view text, Colour colour);

// The next line of a block, indented by one character cell.
void NewAdviceLine(PageState& state);

// A green square and the title in the heavy gothic face; the cursor goes
// to the line below.
void PutSectionHeading(Dc& dc, PageState& state, std::string_view title);

// A yellow dot at the margin on the line at y; the cursor follows it one
// cell on.
void PutDotLine(Dc& dc, PageState& state, int y);

// Leaves a half line after what stands above, then a yellow dot and, in
// blue, before + (in red, not underlined) red + after; red is usually
// PointsOrMore(deltaP).
void PutLeadSentence(Dc& dc, PageState& state, std::string_view before, std::string_view red,
                     std::string_view after);

// On a new line: lead (e.g. "社会性評点Ｗは"), after (red) "点になります（現在は" now
// (blue) + pSeparator (ending in "総合評点Ｐは"), deltaP (red) "点増えます！". All CP932.
void PutScoreAndPSentence(Dc& dc, PageState& state, std::string_view lead, std::int32_t after,
                          std::int32_t now, std::string_view pSeparator, PIncrease deltaP);

// "経営状況評点Ｙは" whatIfY "点になります（現在は" y "点 )。  総合評点Ｐは" deltaP
// "点増えます！", on a new line.
void PutYAndPSentence(Dc& dc, PageState& state, std::int32_t whatIfY, std::int32_t y,
                      PIncrease deltaP);

enum class SentenceStart { NewLine, SameLine };

// "自己資本比率は" x6' "％にあがります（現在は" x6 "％ )。"
void PutEquityRatioSentence(Dc& dc, PageState& state, double x6After, double x6Now,
                            SentenceStart start = SentenceStart::NewLine);
// "自己資本対固定資産比率は" x5' "％になります（現在は" x5 "％ )。", on a new line.
void PutFixedAssetRatioSentence(Dc& dc, PageState& state, double x5After, double x5Now);

// The closing messages. The notes follow two line pitches below the
// cursor; the other two stand alone, two line pitches below the top of
// the text area. subject and items are CP932.
void PutAdviceNotes(Dc& dc, PageState& state);
void PutAppropriateMessage(Dc& dc, PageState& state, std::string_view subject);
void PutLowestMessage(Dc& dc, PageState& state, std::string_view subject, std::string_view items);

}  // namespace ktr
