// Page 3-5: what each indicator of Y measures, the company's own values,
// and a bar graph of them against the limits.
#include <cstdint>
#include <string>

#include "advice/advice_formats.h"
#include "advice/advice_frame.h"
#include "advice/advice_pages.h"
#include "advice/advice_text.h"
#include "advice/indicator_bar_graph.h"
#include "advice/indicator_texts.h"
#include "platform/cp932.h"
#include "report/draw_toolkit.h"

namespace ktr {
namespace {

// Thousand yen of the absolute-strength blocks.
std::int64_t ThousandYen(const ScoreInputs& in, CompanyAmount amount) {
  // Returns thousand yen; the average truncates toward zero, e.g. 1001 and 1000 give 1000, and
  // None gives 0.
  const std::int64_t base = in.flows[kCurrentPeriod].operatingCashFlow;
  const std::int64_t previous = in.flows[kPreviousPeriod].operatingCashFlow;
  switch (amount) {
    case CompanyAmount::CashFlowBase:
      return base;
    case CompanyAmount::CashFlowPrevious:
      return previous;
    case CompanyAmount::CashFlowAverage:
      return (base + previous) / 2;
    case CompanyAmount::Retained:
      return in.retainedEarnings;
    case CompanyAmount::None:
      break;
  }
  return 0;
}

// In 億円: the average is taken halved as a real, not truncated first.
double HundredMillionYen(const ScoreInputs& in, CompanyAmount amount) {
  if (amount == CompanyAmount::CashFlowAverage) {
    const std::int64_t sum =
        in.flows[kCurrentPeriod].operatingCashFlow + in.flows[kPreviousPeriod].operatingCashFlow;
    return static_cast<double>(sum) * 0.5 / 100000.0;
  }
  return static_cast<double>(ThousandYen(in, amount)) / 100000.0;
}

// Starts its own line. Unit form puts the value with one decimal and its unit; the other form puts
// the value in 万円, then the same value through RatioText in parentheses.
void PutCompanyValue(Dc& dc, PageState& state, const IndicatorExplanation& e, double value) {
  NewAdviceLine(state);
  PutAdviceText(dc, state, Sjis("我社は約"));
  if (e.form == ValueForm::Unit) {
    PutEmphasis(dc, state, DecimalText(value, 1) + Sjis(e.unit), kAfterColour);
  } else {
    PutEmphasis(dc, state, DecimalText(value, 1) + Sjis("万円"), kAfterColour);
    PutEmphasis(dc, state, Sjis(" (") + RatioText(value) + Sjis("％ )"), kPlainColour);
  }
  PutAdviceText(dc, state, Sjis("です。"));
}

// Pieces are drawn in table order; k indexes kIndicatorExplanations as given, so it must be 0 to
// 7.
void PutIndicatorBlock(Dc& dc, PageState& state, int k, bool withValues) {
  const IndicatorExplanation& e = kIndicatorExplanations[static_cast<std::size_t>(k)];
  PutLeadSentence(dc, state, Sjis(e.heading), "", "");
  for (const ExplanationPiece& piece : e.pieces) {
    switch (piece.kind) {
      case PieceKind::Text:
        PutAdviceText(dc, state, Sjis(piece.text));
        break;
      case PieceKind::Figure:
        PutEmphasis(dc, state, Sjis(piece.text), kCurrentColour);
        break;
      case PieceKind::Break:
        NewAdviceLine(state);
        break;
      case PieceKind::CompanyValue:
        // Without entered statements only the company-value sentence is dropped; Amount and
        // HundredMillion pieces still draw from the inputs.
        if (withValues) {
          PutCompanyValue(dc, state, e, state.scores.indicators[static_cast<std::size_t>(k)]);
        }
        break;
      case PieceKind::Amount:
        // Thousand yen over ten gives 万円, truncated: 12,345 thousand yen gives 1,234.
        PutEmphasis(dc, state,
                    AmountText(ThousandYen(state.inputs, piece.amount) / 10) + Sjis("万円"),
                    kAfterColour);
        break;
      case PieceKind::HundredMillion:
        PutEmphasis(dc, state,
                    RatioText(HundredMillionYen(state.inputs, piece.amount)) + Sjis("億円"),
                    kPlainColour);
        break;
    }
  }
}

// Draws the sections of the given sheet in table order, the first from wherever the cursor already
// is.
void PutSheet(Dc& dc, PageState& state, int sheet, bool withValues) {
  bool first = true;
  for (const IndicatorSection& section : kIndicatorSections) {
    if (section.sheet != sheet) continue;
    // A later section keeps a line and a half from the text above.
    if (!first) {
      // One and a half line steps, in integer arithmetic: a step of 25 gives 37.
      MoveCursorTo(state, state.textFrame.paragraphY - 3 * state.layout.adviceLineStep / 2);
    }
    first = false;
    PutSectionHeading(dc, state, Sjis(section.title));
    for (int k = section.first; k <= section.last; ++k) PutIndicatorBlock(dc, state, k, withValues);
  }
}

// Leaves two line steps of space, writes one line of introduction, then hangs the graph two steps
// below that line at the section-marker x with small labels. The cursor ends one step below the
// legend.
void PutGraph(Dc& dc, PageState& state) {
  const LayoutValues& v = state.layout;
  MoveCursorTo(state, state.textFrame.paragraphY - 2 * v.adviceLineStep);
  NewAdviceLine(state);
  PutAdviceText(dc, state, Sjis("下のグラフは我社の経営状況指標と上下限値の比較です。"));
  const int top = state.textFrame.paragraphY - 2 * v.adviceLineStep;
  const int foot = PutIndicatorBarGraph(dc, v, SectionMarkerX(state), top, *state.scores.rules,
                                        state.scores.indicators, state.sizes.small);
  MoveCursorTo(state, foot - v.adviceLineStep);
}

}  // namespace

// The page always counts two sheets. Printing draws only the part of the current sheet; on screen
// both parts follow one another. withValues is true for any nonzero financeEntered.
void DrawIndicatorExplanations(Dc& dc, PageState& state) {
  const bool printing = dc.IsPrinting();
  const bool withValues = state.record->financeEntered != 0;
  // Set before the sheet label is put.
  state.sheetCount = 2;
  PutSheetLabel(dc, state);
  if (!printing || state.sheet == 1) {
    DrawAdvicePageFrame(dc, state, Sjis("３－５．経営状況の各分析指標について"));
    StartAdviceText(dc, state);
    PutSheet(dc, state, 1, withValues);
  }
  if (!printing || state.sheet == 2) {
    if (printing) {
      // A printed sheet 2 begins its text from the top of the text area.
      StartAdviceText(dc, state);
    } else {
      // On screen sheet 2 follows sheet 1 as a further section would.
      MoveCursorTo(state, state.textFrame.paragraphY - 3 * state.layout.adviceLineStep / 2);
    }
    PutSheet(dc, state, 2, withValues);
    // The graph follows sheet 2's sections, and only when statements are entered.
    if (withValues) PutGraph(dc, state);
  }
}

}  // namespace ktr
