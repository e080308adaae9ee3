// The business-condition advice pages 3-1 (profitability), 3-2 (collection
// of receivables) and 3-3 (interest paid).
#include <string>

#include "advice/advice_frame.h"
#include "advice/advice_pages.h"
#include "advice/business_page_texts.h"
#include "advice/business_what_if.h"
#include "advice/what_if_rows.h"
#include "platform/cp932.h"

namespace ktr {
namespace {

// Indexes kBusinessPageTexts by the enum's value, so the array order must follow BusinessPage's
// order.
const BusinessPageTexts& TextsOf(BusinessPage page) {
  return kBusinessPageTexts[static_cast<std::size_t>(page)];
}

// Indicator i of the current score sheet; the overload below reads the same index from the what-if
// result.
double X(const ScoreSheet& sheet, int i) { return sheet.indicators[static_cast<std::size_t>(i)]; }
double X(const WhatIf& w, int i) { return w.whatIfIndicators[static_cast<std::size_t>(i)]; }

// Drops the fraction: 37.8 prints as 37.
std::string IntegerPercent(double p) { return AmountText(static_cast<std::int64_t>(p)); }

void PutProfitabilityBlock(Dc& dc, PageState& state, const ProfitabilityAdvice& r) {
  const ScoreInputs& in = state.inputs;
  const ScoreSheet& sheet = state.scores;
  const WhatIf& w = r.raise.whatIf;
  // Block order: the lead sentence with ΔP, the explanation lines, the Y and P sentence, then the
  // comparison table, whose rows repeat the figures just written.
  PutLeadSentence(dc, state,
                  Sjis("営業利益を売上高の") + DecimalText(r.raise.percent, 1) +
                      Sjis("％あげると、総合評点Ｐは"),
                  PointsOrMore(w.deltaP), Sjis("あがる"));
  NewAdviceLine(state);
  Say(dc, state, "現在の営業利益は");
  Figure(dc, state, AmountText(in.operatingProfitBase), kCurrentColour,
         "千円です。これを更に売上高の");
  // Percent and amount are two separate emphases, so each may move to the next line on its own.
  PutEmphasis(dc, state, DecimalText(r.raise.percent, 1) + Sjis("％( "), kProposalColour);
  PutEmphasis(dc, state, AmountText(w.whatIfAmount) + Sjis("千円 )"), kProposalColour);
  Say(dc, state, "上げて");
  Figure(dc, state, AmountText(w.whatIfValue), kProposalColour, "千円にします。すると経常利益も");
  Figure(dc, state, AmountText(r.newOrdinaryProfit), kAfterColour, "千円になります（現在は");
  Figure(dc, state, AmountText(in.ordinaryProfitBase), kCurrentColour, "千円 )。");
  NewAdviceLine(state);
  Say(dc, state, "売上高経常利益率は");
  Figure(dc, state, RatioText(X(w, kOrdinaryProfitToSales)), kAfterColour, "％（現在は");
  Figure(dc, state, RatioText(X(sheet, kOrdinaryProfitToSales)), kCurrentColour,
         "％ )、営業キャッシュフローは");
  Figure(dc, state, RatioText(X(w, kOperatingCashFlow)), kAfterColour, "％になります（現在は");
  Figure(dc, state, RatioText(X(sheet, kOperatingCashFlow)), kCurrentColour, "％ )。");
  PutYAndPSentence(dc, state, w.whatIfY, sheet.y, w.deltaP);
  // Rows follow the sentence order: operating profit, ordinary profit, the two ratios, Y and P.
  const ComparisonRow rows[] = {
      AmountRow(Sjis("営業利益"), w.whatIfValue, in.operatingProfitBase),
      AmountRow(Sjis("経常利益"), r.newOrdinaryProfit, in.ordinaryProfitBase),
      RatioRow(Sjis("売上高経常利益率"), X(w, kOrdinaryProfitToSales),
               X(sheet, kOrdinaryProfitToSales)),
      RatioRow(Sjis("営業キャッシュフロー"), X(w, kOperatingCashFlow),
               X(sheet, kOperatingCashFlow)),
      YRow(w.whatIfY, sheet.y),
      PRow(w.deltaP),
  };
  PutBlockTable(dc, state, rows);
}

// The cash flow the collected amount brings, its indicator, then Y and P.
void PutCollectionEffects(Dc& dc, PageState& state, const ReceivablesAdvice& r, const WhatIf& w) {
  const ScoreSheet& sheet = state.scores;
  Say(dc, state, "営業キャッシュフロー（当期）は");
  // The after-collection cash flow is the current one plus the collected amount: 5000 and 2000
  // give 7000.
  PutEmphasis(dc, state, AmountText(r.cashFlow + w.whatIfAmount) + Sjis("千円"), kAfterColour);
  Say(dc, state, "になり（現在は");
  PutEmphasis(dc, state, AmountText(r.cashFlow) + Sjis("千円"), kCurrentColour);
  Say(dc, state, "）、営業キャッシュフロー評点は");
  // The cash-flow indicator is printed with 点 rather than ％, in the same after and current
  // colours.
  PutEmphasis(dc, state, RatioText(X(w, kOperatingCashFlow)) + Sjis("点　"), kAfterColour);
  Say(dc, state, "になります（現在は");
  PutEmphasis(dc, state, RatioText(X(sheet, kOperatingCashFlow)) + Sjis("点　"), kCurrentColour);
  Say(dc, state, "）。");
  PutYAndPSentence(dc, state, w.whatIfY, sheet.y, w.deltaP);
  // The arrow follows the sign of the collected amount; zero counts as up.
  const bool up = w.whatIfAmount >= 0;
  // The cash-flow rows are built field by field because their figures are derived here rather than
  // held in the inputs; the indicator row always shows the up arrow.
  const ComparisonRow rows[] = {
      AmountRow(Sjis("売掛債権"), w.whatIfValue, r.receivables),
      {Sjis("営業ｷｬｯｼｭﾌﾛｰ（当期）"), AmountCell(r.cashFlow + w.whatIfAmount),
       AmountCell(r.cashFlow), AmountText(w.whatIfAmount) + Sjis(up ? "千円　↑" : "千円↓　")},
      {Sjis("営業ｷｬｯｼｭﾌﾛｰの点数"), RatioText(X(w, kOperatingCashFlow)) + Sjis("点　"),
       RatioText(X(sheet, kOperatingCashFlow)) + Sjis("点　"),
       RatioText(X(w, kOperatingCashFlow) - X(sheet, kOperatingCashFlow)) + Sjis("点　　↑")},
      YRow(w.whatIfY, sheet.y),
      PRow(w.deltaP),
  };
  PutBlockTable(dc, state, rows);
}

void PutFullCollectionBlock(Dc& dc, PageState& state, const ReceivablesAdvice& r) {
  // The full case holds its ΔP directly on r.full; a gain of 0.4 keeps its decimal in the lead
  // sentence.
  const PIncrease deltaP = r.full.deltaP;
  // Less than a point is shown with its decimal rather than as "0点以上".
  const std::string points =
      deltaP < PIncrease::Points(1) ? DeltaPText(deltaP) + Sjis("点") : PointsOrMore(deltaP);
  PutLeadSentence(dc, state, Sjis("売掛債権を全て回収すると、総合評点Ｐは"), points,
                  Sjis("あがる"));
  NewAdviceLine(state);
  Say(dc, state, "受取手形、完成工事未収入金を");
  PutEmphasis(dc, state, Sjis("全て回収"), kProposalColour);
  Say(dc, state, "すると仮定したら、売掛債権の合計は");
  PutEmphasis(dc, state, Sjis("ゼロ（０）"), kProposalColour);
  Say(dc, state, "円になりますので、");
  // The full case passes r.full as the what-if and the partial case passes r.partial.whatIf; both
  // share the effects sentences and the table.
  PutCollectionEffects(dc, state, r, r.full);
}

void PutPartialCollectionBlock(Dc& dc, PageState& state, const ReceivablesAdvice& r) {
  const WhatIf& w = r.partial.whatIf;
  PutLeadSentence(
      dc, state,
      Sjis("売掛債権を") + IntegerPercent(r.partial.percent) + Sjis("％回収すると、総合評点Ｐは"),
      PointsOrMore(w.deltaP), Sjis("あがる"));
  NewAdviceLine(state);
  Say(dc, state, "受取手形、完成工事未収入金をあと");
  // Percent and collected amount go in one emphasis, so they stay together on one line.
  PutEmphasis(dc, state,
              IntegerPercent(r.partial.percent) + Sjis("％( ") + AmountText(w.whatIfAmount) +
                  Sjis("千円 )"),
              kProposalColour);
  Say(dc, state, "集金すると、即ち売掛債権の合計は");
  Figure(dc, state, AmountText(w.whatIfValue), kProposalColour, "千円になりますので、");
  PutCollectionEffects(dc, state, r, w);
}

void PutInterestBlock(Dc& dc, PageState& state, const InterestAdvice& r) {
  const ScoreInputs& in = state.inputs;
  const ScoreSheet& sheet = state.scores;
  const WhatIf& w = r.cut.whatIf;
  // Ordinary profit and retained earnings each move by whatIfAmount, widened to 64 bits before the
  // addition; 10000 and 500 give 10500.
  const std::int64_t ordinary = std::int64_t{in.ordinaryProfitBase} + w.whatIfAmount;
  const std::int64_t retained = std::int64_t{in.retainedEarnings} + w.whatIfAmount;
  PutLeadSentence(
      dc, state,
      Sjis("支払利息を") + DecimalText(r.cut.percent, 1) + Sjis("％減らすと、総合評点Ｐは"),
      PointsOrMore(w.deltaP), Sjis("あがる"));
  NewAdviceLine(state);
  Say(dc, state, "支払利息");
  Figure(dc, state, DecimalText(r.cut.percent, 1), kProposalColour,
         "％減らすことができれば、支払利息が");
  Figure(dc, state, AmountText(w.whatIfAmount), kProposalColour, "千円低くなり、即ち支払利息が");
  Figure(dc, state, AmountText(w.whatIfValue), kProposalColour, "千円になります。すると経常利益は");
  Figure(dc, state, AmountText(ordinary), kAfterColour, "千円になり（現在は");
  Figure(dc, state, AmountText(in.ordinaryProfitBase), kCurrentColour, "千円 )、利益剰余金も");
  Figure(dc, state, AmountText(retained), kAfterColour, "千円になります（現在は");
  Figure(dc, state, AmountText(in.retainedEarnings), kCurrentColour, "千円 )。");
  // Each indicator sentence starts on its own indented line.
  NewAdviceLine(state);
  Say(dc, state, "純支払利息比率は");
  Figure(dc, state, RatioText(X(w, kNetInterestRatio)), kAfterColour, "％になります（現在は");
  Figure(dc, state, RatioText(X(sheet, kNetInterestRatio)), kCurrentColour, "％ )。");
  NewAdviceLine(state);
  Say(dc, state, "売上高経常利益率は");
  Figure(dc, state, RatioText(X(w, kOrdinaryProfitToSales)), kAfterColour, "％（現在は");
  Figure(dc, state, RatioText(X(sheet, kOrdinaryProfitToSales)), kCurrentColour,
         "％ )、営業キャッシュフローは");
  Figure(dc, state, RatioText(X(w, kOperatingCashFlow)), kAfterColour, "％にあがり（現在は");
  Figure(dc, state, RatioText(X(sheet, kOperatingCashFlow)), kCurrentColour, "％ )、利益剰余金は");
  Figure(dc, state, RatioText(X(w, kRetainedEarnings)), kAfterColour, "％になります（現在は");
  Figure(dc, state, RatioText(X(sheet, kRetainedEarnings)), kCurrentColour, "％ )。");
  PutYAndPSentence(dc, state, w.whatIfY, sheet.y, w.deltaP);
  // Arrows are fixed per row instead of taken from the sign: interest and its ratio point down,
  // the rest point up.
  const ComparisonRow rows[] = {
      AmountRowWith(Sjis("支払利息"), w.whatIfValue, in.interestPaid, "千円↓　"),
      RatioRowWith(Sjis("純支払利息比率"), X(w, kNetInterestRatio), X(sheet, kNetInterestRatio),
                   "％　↓　"),
      AmountRowWith(Sjis("経常利益"), ordinary, in.ordinaryProfitBase, "千円　↑"),
      RatioRowWith(Sjis("売上高経常利益率"), X(w, kOrdinaryProfitToSales),
                   X(sheet, kOrdinaryProfitToSales), "％　　↑"),
      RatioRowWith(Sjis("営業キャッシュフロー"), X(w, kOperatingCashFlow),
                   X(sheet, kOperatingCashFlow), "％　　↑"),
      AmountRowWith(Sjis("利益剰余金"), retained, in.retainedEarnings, "千円　↑"),
      RatioRowWith(Sjis("利益剰余金"), X(w, kRetainedEarnings), X(sheet, kRetainedEarnings),
                   "％　　↑"),
      YRow(w.whatIfY, sheet.y),
      PRow(w.deltaP),
  };
  PutBlockTable(dc, state, rows);
}

}  // namespace

// Each page opens with its label and frame, then puts the cursor at the top of the text area for
// the blocks that follow.
void OpenBusinessPage(Dc& dc, PageState& state, BusinessPage page) {
  PutSheetLabel(dc, state);
  DrawAdvicePageFrame(dc, state, Sjis(TextsOf(page).title));
  StartAdviceText(dc, state);
}

void PutBusinessSectionHeading(Dc& dc, PageState& state, BusinessPage page) {
  PutSectionHeading(dc, state, Sjis(TextsOf(page).sectionHeading));
}

void CloseBusinessPage(Dc& dc, PageState& state, BusinessPage page, AdviceClosing closing) {
  const BusinessPageTexts& t = TextsOf(page);
  // A closing value outside the three cases draws no closing.
  switch (closing) {
    case AdviceClosing::Notes:
      PutAdviceNotes(dc, state);
      break;
    case AdviceClosing::Appropriate:
      PutAppropriateMessage(dc, state, Sjis(t.subject));
      break;
    case AdviceClosing::Lowest:
      PutLowestMessage(dc, state, Sjis(t.subject), Sjis(t.lowestItems));
      break;
  }
}

void DrawProfitabilityAdvice(Dc& dc, PageState& state) {
  OpenBusinessPage(dc, state, kProfitabilityPage);
  // The simulation runs on every draw; the heading and block appear only when shown is set, while
  // the closing is always drawn.
  const ProfitabilityAdvice r = SimulateProfitability(state.inputs, state.scores);
  if (r.shown) {
    PutBusinessSectionHeading(dc, state, kProfitabilityPage);
    PutProfitabilityBlock(dc, state, r);
  }
  CloseBusinessPage(dc, state, kProfitabilityPage, r.closing);
}

void DrawReceivablesAdvice(Dc& dc, PageState& state) {
  OpenBusinessPage(dc, state, kReceivablesPage);
  const ReceivablesAdvice r = SimulateReceivables(state.inputs, state.scores);
  // One heading covers both blocks; the full-collection block comes first and the partial one
  // follows below it.
  if (r.fullShown || r.partialShown) PutBusinessSectionHeading(dc, state, kReceivablesPage);
  if (r.fullShown) PutFullCollectionBlock(dc, state, r);
  if (r.partialShown) PutPartialCollectionBlock(dc, state, r);
  CloseBusinessPage(dc, state, kReceivablesPage, r.closing);
}

void DrawInterestAdvice(Dc& dc, PageState& state) {
  OpenBusinessPage(dc, state, kInterestPage);
  const InterestAdvice r = SimulateInterest(state.inputs, state.scores);
  if (r.shown) {
    PutBusinessSectionHeading(dc, state, kInterestPage);
    PutInterestBlock(dc, state, r);
  }
  CloseBusinessPage(dc, state, kInterestPage, r.closing);
}

}  // namespace ktr
