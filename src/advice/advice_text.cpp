/*
 * Builds the advice sentences on one shared cursor, state.textFrame. MoveCursorTo resets it to the
 * text margin, PutAdviceText hands text to PutParagraph, which advances it, and the other helpers
 * place dots, headings, wavy underlines and line breaks around those calls. y falls down the page,
 * so each new line subtracts adviceLineStep. Column 0 with x at the line start marks a fresh line.
 * Several helpers test for it so that text which filled its line exactly does not leave a blank
 * line.
 */
#include "advice/advice_text.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "advice/advice_frame.h"
#include "platform/cp932.h"
#include "report/draw_toolkit.h"
#include "report/paragraph.h"

namespace ktr {
namespace {

// The text margin stands four cells in from the page's left edge; the
// section squares two spaced pitches left of it.
constexpr int kMarginCells = 4;
constexpr int kMarkerPitches = 2;
// The wavy underline stays this far inside both ends of its figure and
// hangs this far below the character cell.
constexpr int kWaveInset = 30;
constexpr int kWaveTooth = 60;
constexpr int kWaveDrop = 30;

// Cells are square: the character width also serves as the line height given to PutParagraph and
// as the height used for dots and underlines.
int CellHeight(const PageState& state) { return state.layout.adviceCharWidth; }

int RightMargin(const PageState& state) {
  const TextFrame& f = state.textFrame;
  // Half of paragraphLineBytes is the cell count, since each full-width character takes two bytes;
  // with 84 bytes at width 250 the margin lies 10500 right of the line start.
  return f.paragraphLineStartX + f.paragraphLineBytes / 2 * state.layout.adviceCharWidth;
}

// The dot is centred on the line's character cell.
int DotTop(const PageState& state, int lineY) {
  // With a 250 cell and a 150 dot, the dot top sits 50 below y.
  return lineY - (CellHeight(state) - kDotDiameter) / 2;
}

// Column 0 at the line's start x means nothing is written on this line yet, whether the cursor
// came from MoveCursorTo or from a paragraph that wrapped exactly.
bool OnFreshLine(const TextFrame& f) {
  return f.paragraphColumn == 0 && f.paragraphX == f.paragraphLineStartX;
}

void Put(Dc& dc, PageState& state, std::string_view text, Colour colour) {
  PutAdviceText(dc, state, text, colour);
}

void PutUtf8(Dc& dc, PageState& state, const char* utf8, Colour colour = kPlainColour) {
  PutAdviceText(dc, state, Sjis(utf8), colour);
}

// Ignores the current cursor: these closing messages always start two line pitches below the first
// text line.
void PutMessageAtTextTop(Dc& dc, PageState& state) {
  PutDotLine(dc, state, AdviceTextTop(dc, state) - 2 * state.layout.adviceLineStep);
}

}  // namespace

int AdviceMargin(const PageState& state) {
  return state.layout.adviceLeft + kMarginCells * state.layout.adviceCharWidth;
}

int SectionMarkerX(const PageState& state) {
  return AdviceMargin(state) - kMarkerPitches * state.layout.spacedPitch;
}

int AdviceTextTop(Dc& dc, const PageState& state) {
  const LayoutValues& v = state.layout;
  // Re-measures the title cell because dc may hold another size's cell. The rule offsets here must
  // match those in DrawAdvicePageFrame, or the text will overlap the rules.
  MeasureCell(dc, state.sizes.title, FaceHeavyGothic);
  const int secondRule =
      v.adviceTop - dc.charCellHeight - v.spacedCellHeight / 2 - 2 * kAdviceTitleRulePen;
  return secondRule - 2 * v.spacedCellHeight;
}

void StartAdviceText(Dc& dc, PageState& state) { MoveCursorTo(state, AdviceTextTop(dc, state)); }

void MoveCursorTo(PageState& state, int y) {
  TextFrame& f = state.textFrame;
  f.paragraphLineStartX = AdviceMargin(state);
  f.paragraphX = f.paragraphLineStartX;
  f.paragraphY = y;
  f.paragraphColumn = 0;
}

int LastTextLineY(const PageState& state) {
  const TextFrame& f = state.textFrame;
  // Adds one pitch back when the cursor sits on a fresh line, because the text before it ended
  // exactly at the margin.
  return OnFreshLine(f) ? f.paragraphY + state.layout.adviceLineStep : f.paragraphY;
}

void PutAdviceText(Dc& dc, PageState& state, std::string_view text, Colour colour) {
  dc.SetTextColour(colour);
  const LayoutValues& v = state.layout;
  PutParagraph(dc, state.textFrame, text, v.adviceCharWidth, CellHeight(state), v.adviceLineStep,
               state.sizes.text);
}

void PutEmphasis(Dc& dc, PageState& state, std::string_view text, Colour colour) {
  TextFrame& f = state.textFrame;
  const auto length = static_cast<std::int64_t>(text.size());
  // The figure moves whole to the next line when its bytes overflow. At column 80, an 8-byte
  // figure on an 84-byte line goes down. It does not move when already on a fresh line, which
  // would leave a blank line.
  if (f.paragraphColumn + length > f.paragraphLineBytes && !OnFreshLine(f)) {
    MoveCursorTo(state, f.paragraphY - state.layout.adviceLineStep);
  }
  const int pitch = state.layout.adviceCharWidth;
  // The underline end is clamped to the right margin and computed in 64 bits, since the length
  // comes from the text's size.
  const std::int64_t end =
      std::min<std::int64_t>(f.paragraphX + length / 2 * pitch, RightMargin(state));
  const std::int64_t lastTooth = end - kWaveInset - kWaveTooth;
  // The wave runs from 30 inside the start to one tooth plus 30 before the end, so a figure
  // narrower than 120 units gets none: at width 100, a 2-byte figure is skipped.
  if (lastTooth >= f.paragraphX + kWaveInset) {
    DrawWaveLine(dc, f.paragraphX + kWaveInset, static_cast<int>(lastTooth),
                 f.paragraphY - CellHeight(state) - kWaveDrop, colour);
  }
  PutAdviceText(dc, state, text, colour);
}

void NewAdviceLine(PageState& state) {
  TextFrame& f = state.textFrame;
  // A text that filled its line exactly has already moved the cursor down.
  if (!OnFreshLine(f)) MoveCursorTo(state, f.paragraphY - state.layout.adviceLineStep);
  // The continuation starts one cell in; column 2 keeps the byte count in step with x.
  f.paragraphX += state.layout.adviceCharWidth;
  f.paragraphColumn = 2;
}

void PutSectionHeading(Dc& dc, PageState& state, std::string_view title) {
  const int y = state.textFrame.paragraphY;
  const int size = state.sizes.title;
  MeasureCell(dc, size, FaceHeavyGothic);
  const int cellHeight = dc.charCellHeight;
  FillSquare(dc, SectionMarkerX(state), y - (cellHeight - kSectionMarkerSide) / 2,
             kSectionMarkerSide, kMarkerGreen);
  dc.SetTextColour(kPlainColour);
  PutText(dc, title, size, AdviceMargin(state), y, FaceHeavyGothic, TextMode::Draw);
  // Steps down by the taller of the title cell and the line pitch so the body never overlaps a
  // large title.
  MoveCursorTo(state, y - std::max(cellHeight, state.layout.adviceLineStep));
}

void PutDotLine(Dc& dc, PageState& state, int y) {
  MoveCursorTo(state, y);
  DrawYellowDot(dc, AdviceMargin(state), DotTop(state, y));
  state.textFrame.paragraphX += state.layout.adviceCharWidth;
  state.textFrame.paragraphColumn = 2;
}

void PutLeadSentence(Dc& dc, PageState& state, std::string_view before, std::string_view red,
                     std::string_view after) {
  const TextFrame& f = state.textFrame;
  const int step = state.layout.adviceLineStep;
  // Leaves half a pitch: with pitch 400, a cursor mid-line at 5000 puts the dot at 4400, and one
  // on a fresh line at 4800.
  const int y = f.paragraphY - (OnFreshLine(f) ? 0 : step) - step / 2;
  PutDotLine(dc, state, y);
  Put(dc, state, before, kLeadColour);
  Put(dc, state, red, kAfterColour);
  Put(dc, state, after, kLeadColour);
}

void PutScoreAndPSentence(Dc& dc, PageState& state, std::string_view lead, std::int32_t after,
                          std::int32_t now, std::string_view pSeparator, PIncrease deltaP) {
  NewAdviceLine(state);
  PutAdviceText(dc, state, lead);
  PutEmphasis(dc, state, ScoreText(after), kAfterColour);
  PutUtf8(dc, state, "点になります（現在は");
  PutEmphasis(dc, state, ScoreText(now), kCurrentColour);
  PutAdviceText(dc, state, pSeparator);
  PutEmphasis(dc, state, DeltaPText(deltaP), kAfterColour);
  PutUtf8(dc, state, "点増えます！");
}

void PutYAndPSentence(Dc& dc, PageState& state, std::int32_t whatIfY, std::int32_t y,
                      PIncrease deltaP) {
  PutScoreAndPSentence(dc, state, Sjis("経営状況評点Ｙは"), whatIfY, y,
                       Sjis("点 )。  総合評点Ｐは"), deltaP);
}

void PutEquityRatioSentence(Dc& dc, PageState& state, double x6After, double x6Now,
                            SentenceStart start) {
  if (start == SentenceStart::NewLine) NewAdviceLine(state);
  PutUtf8(dc, state, "自己資本比率は");
  PutEmphasis(dc, state, RatioText(x6After), kAfterColour);
  PutUtf8(dc, state, "％にあがります（現在は");
  PutEmphasis(dc, state, RatioText(x6Now), kCurrentColour);
  PutUtf8(dc, state, "％ )。");
}

void PutFixedAssetRatioSentence(Dc& dc, PageState& state, double x5After, double x5Now) {
  NewAdviceLine(state);
  PutUtf8(dc, state, "自己資本対固定資産比率は");
  PutEmphasis(dc, state, RatioText(x5After), kAfterColour);
  PutUtf8(dc, state, "％になります（現在は");
  PutEmphasis(dc, state, RatioText(x5Now), kCurrentColour);
  PutUtf8(dc, state, "％ )。");
}

void PutAdviceNotes(Dc& dc, PageState& state) {
  PutDotLine(dc, state, state.textFrame.paragraphY - 2 * state.layout.adviceLineStep);
  PutUtf8(dc, state, "注釈：", kLeadColour);
  PutAdviceText(dc, state,
                Sjis("アドバイスについては、税法等との関連がございますので、") +
                    Sjis("税理士等と相談の上行って下さい。"));
}

void PutAppropriateMessage(Dc& dc, PageState& state, std::string_view subject) {
  PutMessageAtTextTop(dc, state);
  PutAdviceText(dc, state,
                Sjis("現在、我社は") + std::string(subject) +
                    Sjis("に関して、適正ですので、現状を維持できるよう頑張りましょう。"),
                kLeadColour);
}

void PutLowestMessage(Dc& dc, PageState& state, std::string_view subject, std::string_view items) {
  PutMessageAtTextTop(dc, state);
  PutAdviceText(dc, state,
                Sjis("現在のデータは、残念ながら") + std::string(subject) +
                    Sjis("で最低の点数になっています！"),
                kLeadColour);
  const int step = state.layout.adviceLineStep;
  NewAdviceLine(state);
  // A quarter pitch of extra space separates the lead message from its explanation.
  state.textFrame.paragraphY -= step / 4;
  PutUtf8(dc, state,
          "各科目の全体的な見直しをする必要があります。特に、以下の科目、及びそれに関連する科目等に"
          "ついて、再度見直しを行いましょう。");
  NewAdviceLine(state);
  PutAdviceText(dc, state, std::string(items) + Sjis("。"), kLeadColour);
}

}  // namespace ktr
