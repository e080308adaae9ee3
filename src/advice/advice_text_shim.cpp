// STAND-IN, TO BE REPLACED with advice_text.cpp, advice_formats.cpp and
// comparison_table.cpp: only enough to lay the what-if pages out.
#include "advice/advice_text_shim.h"

#include <cmath>

#include "data/number_text.h"
#include "platform/cp932.h"
#include "report/draw_toolkit.h"
#include "report/paragraph.h"
#include "scoring/arithmetic.h"

namespace ktr::text_shim {
namespace {

void PutUtf8(Dc& dc, PageState& state, const char* utf8, Colour colour = kPlainColour) {
  PutAdviceText(dc, state, Sjis(utf8), colour);
}

int Margin(const PageState& state) {
  // Same text margin as the sentence primitives: four cells in from adviceLeft.
  return state.layout.adviceLeft + 4 * state.layout.adviceCharWidth;
}

// Picks the table suffix for a unit and direction; Staff always gets the up arrow, whatever up
// says.
std::string Unit(TableUnit unit, bool up) {
  switch (unit) {
    case TableUnit::Amount:
      return Sjis(up ? "千円　↑" : "千円↓　");
    case TableUnit::Ratio:
      return Sjis(up ? "％　　↑" : "％　↓　");
    case TableUnit::Score:
      return Sjis(up ? "点　　↑" : "点　↓　");
    case TableUnit::Staff:
      return Sjis("人　　↑");
  }
  // Reached only for an enum value outside the four cases, giving an empty suffix.
  return {};
}

}  // namespace

std::string AmountText(std::int64_t value) { return EvenLength(GroupDigits(SaturateInt32(value))); }
std::string DecimalText(double value, int decimals) {
  return EvenLength(FixedPoint(value, decimals));
}
std::string PointsOrMore(double deltaP) {
  // Truncates toward zero, so 3.9 shows as 3点以上 and −0.5 as 0点以上.
  return AmountText(static_cast<std::int64_t>(std::trunc(deltaP))) + Sjis("点以上");
}
std::string AmountCell(std::int64_t value) { return AmountText(value) + Sjis("千円"); }
std::string RatioCell(double value) { return RatioText(value) + Sjis("％　"); }
std::string ScoreCell(std::int64_t value) { return AmountText(value) + Sjis("点　"); }
std::string StaffCell(std::int64_t value) { return AmountText(value) + Sjis("人"); }
std::string DeltaCell(std::int64_t after, std::int64_t current, TableUnit unit) {
  // Equal values count as up; after 120 and current 150 give a −30 amount with the down suffix.
  return AmountText(after - current) + Unit(unit, after >= current);
}
std::string RatioDeltaCell(double after, double current) {
  // Same rule for ratios, testing the sign of the difference.
  return RatioText(after - current) + Unit(TableUnit::Ratio, after - current >= 0);
}
std::string DeltaPCell(double deltaP) { return DeltaPText(deltaP) + Sjis("点　　↑"); }

// The text area starts a fixed 900 below adviceTop rather than under the measured title rules; the
// closing messages use the same 900.
void StartAdviceText(Dc&, PageState& state) { MoveCursorTo(state, state.layout.adviceTop - 900); }

void MoveCursorTo(PageState& state, int y) {
  TextFrame& f = state.textFrame;
  f.paragraphLineStartX = Margin(state);
  f.paragraphX = f.paragraphLineStartX;
  f.paragraphY = y;
  f.paragraphColumn = 0;
}

void PutAdviceText(Dc& dc, PageState& state, std::string_view text, Colour colour) {
  dc.SetTextColour(colour);
  const LayoutValues& v = state.layout;
  // The line height is passed as the character width, so cells are square.
  PutParagraph(dc, state.textFrame, text, v.adviceCharWidth, v.adviceCharWidth, v.adviceLineStep,
               state.sizes.text);
}

// Emphasis here only changes the colour: there is no underline and no moving to the next line.
void PutEmphasis(Dc& dc, PageState& state, std::string_view text, Colour colour) {
  PutAdviceText(dc, state, text, colour);
}

void NewAdviceLine(PageState& state) {
  // Always steps down one pitch, even when the cursor already sits on a fresh line after text that
  // filled its line exactly.
  MoveCursorTo(state, state.textFrame.paragraphY - state.layout.adviceLineStep);
  state.textFrame.paragraphX += state.layout.adviceCharWidth;
  state.textFrame.paragraphColumn = 2;
}

void PutSectionHeading(Dc& dc, PageState& state, std::string_view title) {
  PutText(dc, title, state.sizes.title, Margin(state), state.textFrame.paragraphY, FaceHeavyGothic,
          TextMode::Draw);
  MoveCursorTo(state, state.textFrame.paragraphY - state.layout.adviceLineStep);
}

void PutDotLine(Dc& dc, PageState& state, int y) {
  MoveCursorTo(state, y);
  // The dot is drawn at y itself, not centred on the cell.
  DrawYellowDot(dc, Margin(state), y);
  state.textFrame.paragraphX += state.layout.adviceCharWidth;
  state.textFrame.paragraphColumn = 2;
}

void PutLeadSentence(Dc& dc, PageState& state, std::string_view before, std::string_view red,
                     std::string_view after) {
  // The lead dot stands one and a half pitches below the cursor, leaving a half-line gap.
  PutDotLine(dc, state, state.textFrame.paragraphY - state.layout.adviceLineStep * 3 / 2);
  PutAdviceText(dc, state, before, kLeadColour);
  PutAdviceText(dc, state, red, kAfterColour);
  PutAdviceText(dc, state, after, kLeadColour);
}

void PutYAndPSentence(Dc& dc, PageState& state, std::int32_t whatIfY, std::int32_t y,
                      double deltaP) {
  NewAdviceLine(state);
  PutUtf8(dc, state, "経営状況評点Ｙは");
  PutEmphasis(dc, state, ScoreText(whatIfY), kAfterColour);
  PutUtf8(dc, state, "点になります（現在は");
  PutEmphasis(dc, state, ScoreText(y), kCurrentColour);
  PutUtf8(dc, state, "点 )。  総合評点Ｐは");
  PutEmphasis(dc, state, DeltaPText(deltaP), kAfterColour);
  PutUtf8(dc, state, "点増えます！");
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
  // The notes sit two pitches below wherever the cursor is.
  PutDotLine(dc, state, state.textFrame.paragraphY - 2 * state.layout.adviceLineStep);
  PutUtf8(dc, state, "注釈：", kLeadColour);
  PutUtf8(dc, state,
          "アドバイスについては、税法等との関連がございますので、税理士等と相談の上行って下さい。");
}

void PutAppropriateMessage(Dc& dc, PageState& state, std::string_view subject) {
  // Ignores the cursor: placed two pitches below the fixed text top.
  PutDotLine(dc, state, state.layout.adviceTop - 900 - 2 * state.layout.adviceLineStep);
  PutAdviceText(dc, state,
                Sjis("現在、我社は") + std::string(subject) +
                    Sjis("に関して、適正ですので、現状を維持できるよう頑張りましょう。"),
                kLeadColour);
}

void PutLowestMessage(Dc& dc, PageState& state, std::string_view subject, std::string_view items) {
  PutDotLine(dc, state, state.layout.adviceTop - 900 - 2 * state.layout.adviceLineStep);
  PutAdviceText(dc, state,
                Sjis("現在のデータは、残念ながら") + std::string(subject) +
                    Sjis("で最低の点数になっています！"),
                kLeadColour);
  NewAdviceLine(state);
  PutUtf8(dc, state,
          "各科目の全体的な見直しをする必要があります。特に、以下の科目、及びそれに関連する科目等に"
          "ついて、再度見直しを行いましょう。");
  NewAdviceLine(state);
  PutAdviceText(dc, state, std::string(items) + Sjis("。"), kLeadColour);
}

void PutBlockTable(Dc& dc, PageState& state, std::span<const ComparisonRow> rows, int fontSize) {
  const LayoutValues& v = state.layout;
  // Table columns start three cells right of the margin; name, after, current and delta sit at
  // fixed offsets 0, 4000, 6000 and 8000.
  const int left = Margin(state) + 3 * v.adviceCharWidth;
  // The first row lands two and a half pitches below the cursor. With cursor 5000 and pitch 400,
  // rows go at 4000, 3600 and so on, and the cursor ends one pitch below the last row. With no
  // rows it ends at 4000.
  int y = state.textFrame.paragraphY - v.adviceLineStep * 3 / 2;
  dc.SetTextColour(kPlainColour);
  for (const ComparisonRow& row : rows) {
    y -= v.adviceLineStep;
    PutText(dc, row.name, fontSize, left, y, FaceMincho, TextMode::Draw);
    PutText(dc, row.after, fontSize, left + 4000, y, FaceMincho, TextMode::Draw);
    PutText(dc, row.current, fontSize, left + 6000, y, FaceMincho, TextMode::Draw);
    PutText(dc, row.delta, fontSize, left + 8000, y, FaceMincho, TextMode::Draw);
  }
  MoveCursorTo(state, y - v.adviceLineStep);
}

}  // namespace ktr::text_shim
