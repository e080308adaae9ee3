// The equity advice page 3-4: raise equity (to two points, then to one),
// and on its second sheet use the raised amount to repay debt.
#include <string>
#include <vector>

#include "advice/advice_frame.h"
#include "advice/advice_pages.h"
#include "advice/business_page_texts.h"
#include "advice/business_what_if.h"
#include "advice/what_if_rows.h"
#include "platform/cp932.h"

namespace ktr {
namespace {

// These overloads index the current sheet and a scenario's copy of the indicators with a plain
// int.
double X(const ScoreSheet& sheet, int i) { return sheet.indicators[static_cast<std::size_t>(i)]; }
double X(const WhatIf& w, int i) { return w.whatIfIndicators[static_cast<std::size_t>(i)]; }

void PutIntroduction(Dc& dc, PageState& state) {
  PutBusinessSectionHeading(dc, state, kEquityPage);
  Say(dc, state,
      "自己資本は、経営状況評点Ｙにおきまして、財務健全性の指標に使用されています。又、"
      "評点X2にも使用されます。その為、１つのキーポイントともいえます。");
  NewAdviceLine(state);
  Say(dc, state, "ここでは、経営状況評点Ｙにおいて、自己資本を増資する事を提案致します。");
}

// From "総資本額は" to the Y and P sentence: what the increase does.
void PutIncreaseEffects(Dc& dc, PageState& state, const EquityIncrease& e) {
  const ScoreSheet& sheet = state.scores;
  const WhatIf& w = e.search.whatIf;
  Say(dc, state, "総資本額は");
  Figure(dc, state, AmountText(e.newTotalCapital), kAfterColour, "千円になります（現在は");
  Figure(dc, state, AmountText(state.inputs.totalCapitalBase), kCurrentColour, "千円 )。");
  NewAdviceLine(state);
  Say(dc, state, "総資本売上総利益率は");
  Figure(dc, state, RatioText(X(w, kGrossProfitToCapital)), kAfterColour, "％になります（現在は");
  Figure(dc, state, RatioText(X(sheet, kGrossProfitToCapital)), kCurrentColour, "％ )。");
  PutEquityRatioSentence(dc, state, X(w, kEquityRatio), X(sheet, kEquityRatio));
  PutFixedAssetRatioSentence(dc, state, X(w, kEquityToFixedAssets), X(sheet, kEquityToFixedAssets));
  PutYAndPSentence(dc, state, w.whatIfY, sheet.y, w.deltaP);
}

// The ratios, Y and P rows every equity table ends with.
void AppendRatioRows(std::vector<ComparisonRow>& rows, const ScoreSheet& sheet, const WhatIf& w) {
  rows.push_back(RatioRow(Sjis("総資本売上総利益率"), X(w, kGrossProfitToCapital),
                          X(sheet, kGrossProfitToCapital)));
  rows.push_back(RatioRow(Sjis("自己資本対固定資産比率"), X(w, kEquityToFixedAssets),
                          X(sheet, kEquityToFixedAssets)));
  rows.push_back(RatioRow(Sjis("自己資本比率"), X(w, kEquityRatio), X(sheet, kEquityRatio)));
  rows.push_back(YRow(w.whatIfY, sheet.y));
  rows.push_back(PRow(w.deltaP));
}

void PutIncreaseTable(Dc& dc, PageState& state, const EquityIncrease& e, int fontSize) {
  const ScoreInputs& in = state.inputs;
  const WhatIf& w = e.search.whatIf;
  std::vector<ComparisonRow> rows{
      AmountRowWith(Sjis("自己資本"), w.whatIfValue, in.equityBase, "千円　↑"),
      AmountRowWith(Sjis("総資本"), e.newTotalCapital, in.totalCapitalBase, "千円　↑"),
  };
  AppendRatioRows(rows, state.scores, w);
  PutBlockTable(dc, state, rows, fontSize);
}

void PutTargetBlock(Dc& dc, PageState& state, const EquityIncrease& e) {
  const WhatIf& w = e.search.whatIf;
  // The Y difference is taken in 64 bits before it is formatted.
  PutLeadSentence(dc, state, Sjis("経営状況評点Ｙを"),
                  ScoreText(std::int64_t{w.whatIfY} - state.scores.y), Sjis("、総合評点Ｐを"));
  PutAdviceText(dc, state, PointsOrMore(w.deltaP), kAfterColour);
  PutAdviceText(dc, state, Sjis("あげるためには"), kLeadColour);
  NewAdviceLine(state);
  Say(dc, state, "自己資本をあと");
  Figure(dc, state, AmountText(w.whatIfAmount), kProposalColour, "千円増やせば、自己資本額が");
  Figure(dc, state, AmountText(w.whatIfValue), kProposalColour, "千円にあがり、");
  PutIncreaseEffects(dc, state, e);
  PutIncreaseTable(dc, state, e, 120);
}

void PutPercentBlock(Dc& dc, PageState& state, const EquityIncrease& e) {
  const WhatIf& w = e.search.whatIf;
  // The cast drops any fraction of the found percentage, so 11.9 prints as 11.
  const std::string percent = AmountText(static_cast<std::int64_t>(e.search.percent));
  PutLeadSentence(dc, state, Sjis("自己資本を") + percent + Sjis("％増資すると、総合評点Ｐは"),
                  PointsOrMore(w.deltaP), Sjis("あがる"));
  NewAdviceLine(state);
  Say(dc, state, "自己資本をあと");
  PutEmphasis(dc, state, percent + Sjis("％( ") + AmountText(w.whatIfAmount) + Sjis("千円 )"),
              kProposalColour);
  Say(dc, state, "増資したら、自己資本額が");
  Figure(dc, state, AmountText(w.whatIfValue), kProposalColour, "千円にあがり、");
  PutIncreaseEffects(dc, state, e);
}

void PutRepaymentBlock(Dc& dc, PageState& state, const EquityAdvice& r) {
  const ScoreInputs& in = state.inputs;
  const ScoreSheet& sheet = state.scores;
  const DebtRepayment& c = r.repayment;
  const WhatIf& w = c.whatIf;
  // The equity row shows the full amount raised, while the liabilities row shows only what was
  // repaid, which is capped at the liabilities.
  const std::int64_t raised = r.percent.search.whatIf.whatIfAmount;
  PutLeadSentence(dc, state, Sjis("増資した金額を借入金の返済に充てると、総合評点Ｐは"),
                  PointsOrMore(w.deltaP), Sjis("あがる"));
  NewAdviceLine(state);
  Say(dc, state, "更に、増資した金額");
  Figure(dc, state, AmountText(c.repaid), kAfterColour, "千円を借入金の返済に充てると、負債は");
  Figure(dc, state, AmountText(w.whatIfValue), kAfterColour, "千円になります（現在は");
  Figure(dc, state, AmountText(c.liabilities), kCurrentColour, "千円 )。");
  // SameLine continues the sentence on the current line instead of starting a new one.
  PutEquityRatioSentence(dc, state, X(w, kEquityRatio), X(sheet, kEquityRatio),
                         SentenceStart::SameLine);
  PutFixedAssetRatioSentence(dc, state, X(w, kEquityToFixedAssets), X(sheet, kEquityToFixedAssets));
  PutYAndPSentence(dc, state, w.whatIfY, sheet.y, w.deltaP);
  std::vector<ComparisonRow> rows{
      AmountRowWith(Sjis("自己資本"), in.equityBase + raised, in.equityBase, "千円　↑"),
      AmountRowWith(Sjis("負債"), w.whatIfValue, c.liabilities, "千円↓　"),
      RatioRow(Sjis("負債回転期間"), X(w, kDebtTurnoverPeriod), X(sheet, kDebtTurnoverPeriod)),
  };
  AppendRatioRows(rows, sheet, w);
  // A smaller size than the increase tables is used, since this table has eight rows.
  PutBlockTable(dc, state, rows, 110);
}

}  // namespace

void DrawEquityAdvice(Dc& dc, PageState& state) {
  // The scenarios are simulated on every draw, and the sheet count is stored in the state for the
  // caller.
  const EquityAdvice r = SimulateEquity(state.inputs, state.scores);
  state.sheetCount = r.sheetCount;
  // On paper the repayment part goes to a second sheet when the first shows
  // a block; on screen everything follows in sequence.
  const bool printing = dc.IsPrinting();
  // On screen, or when there is only one sheet, both parts are drawn one after the other.
  const bool twoSheets = printing && r.sheetCount == 2;
  const bool drawFirst = !twoSheets || state.sheet == 1;
  const bool drawSecond = !twoSheets || state.sheet == 2;
  if (drawFirst) {
    OpenBusinessPage(dc, state, kEquityPage);
    if (r.target.shown || r.percent.shown) PutIntroduction(dc, state);
    if (r.target.shown) PutTargetBlock(dc, state, r.target);
    if (r.percent.shown) PutPercentBlock(dc, state, r.percent);
  }
  if (!drawSecond) return;
  // The second printed sheet gets only its label and the start of the text area, with no title or
  // section heading.
  if (twoSheets) {
    PutSheetLabel(dc, state);
    StartAdviceText(dc, state);
  }
  // Search B's table is drawn only here, at the head of the second part, after its sentences on
  // sheet one.
  if (r.percent.shown) PutIncreaseTable(dc, state, r.percent, 110);
  if (r.repayment.shown) PutRepaymentBlock(dc, state, r);
  // The closing always ends the last part drawn.
  CloseBusinessPage(dc, state, kEquityPage, r.closing);
}

}  // namespace ktr
