// Page 4-k.1: the best averaging combination of a work type, the completed
// work that lifts X1 a row, and (on the second sheet) the equity that lifts
// the equity score a row.
#include <array>
#include <string>
#include <vector>

#include "advice/advice_frame.h"
#include "advice/advice_pages.h"
#include "advice/what_if_rows.h"
#include "advice/work_type_names.h"
#include "advice/work_type_what_if.h"
#include "platform/cp932.h"
#include "scoring/indicators.h"

namespace ktr {

namespace {

// Bytes of "表１" at the start of a combination's title.
constexpr std::size_t kTableNameBytes = 4;

// Indicators the completed-work what-if moves, in table order.
constexpr int kCompletedWorkIndicators[] = {kNetInterestRatio,     kDebtTurnoverPeriod,
                                            kGrossProfitToCapital, kOrdinaryProfitToSales,
                                            kOperatingCashFlow,    kRetainedEarnings};

// Three overloads read indicator i from a score sheet, a what-if or a bare array, so rows can pair
// any of them alike; i is used as given.
double X(const ScoreSheet& sheet, int i) { return sheet.indicators[static_cast<std::size_t>(i)]; }
double X(const WhatIf& w, int i) { return w.whatIfIndicators[static_cast<std::size_t>(i)]; }
double X(const std::array<double, kIndicatorCount>& x, int i) {
  return x[static_cast<std::size_t>(i)];
}

// c must lie in 0 to kCombinationCount - 1; DrawScaleAdvice checks this before any call.
const Combination& CombinationOf(int c) { return kCombinations[static_cast<std::size_t>(c)]; }

// Heading, lead and two sentences: the combination's title is split into its table name,
// emphasised, and the rest, plain; then the work type's best P.
void PutBestCombinationAdvice(Dc& dc, PageState& state, int workType, int c) {
  const std::string name = WorkTypeShortName(workType);
  const std::string title = Sjis(CombinationOf(c).label);
  // In CP932 "表" and the full-width "１" take two bytes each, hence four bytes for the table name.
  const std::string table = title.substr(0, kTableNameBytes);
  PutSectionHeading(dc, state, name + Sjis("について"));
  PutLeadSentence(dc, state, table + Sjis("が一番有利"), "", "");
  NewAdviceLine(state);
  PutAdviceText(dc, state, name + Sjis("に対して、"));
  PutEmphasis(dc, state, table, kAfterColour);
  PutAdviceText(dc, state, title.substr(kTableNameBytes), kPlainColour);
  Say(dc, state, "の組み合わせが");
  Figure(dc, state, Sjis("一番有利"), kAfterColour, "です。");
  NewAdviceLine(state);
  Say(dc, state, "総合評点Ｐは");
  Figure(dc, state, ScoreText(state.scores.workTypes[static_cast<std::size_t>(workType)].bestP),
         kAfterColour, "点で、　４通りの中で");
  Figure(dc, state, Sjis("一番高い"), kAfterColour, "です！");
}

// Writes the completed-work what-if as sentences, then as a comparison table. Current values come
// from the inputs and score sheet; proposed ones come from the what-if.
void PutSalesIncreaseAdvice(Dc& dc, PageState& state, int workType, const CompletedWorkAdvice& a) {
  const ScoreInputs& in = state.inputs;
  const ScoreSheet& sheet = state.scores;
  const CompletedWorkWhatIf& r = a.whatIf;
  const Combination& c = CombinationOf(a.combination);
  const WorkTypeScores& ws = sheet.workTypes[static_cast<std::size_t>(workType)];
  const std::int32_t base = in.workTypes[static_cast<std::size_t>(workType)].completedWorkBase;
  const std::string name = WorkTypeShortName(workType);
  // The averaging years follow the combination: two-year or three-year.
  const std::string years = Sjis(c.years == AveragingYears::Two ? "２年平均" : "３年平均");
  // Current X2 for this combination and current W for its averaging years, compared against the
  // what-if.
  const std::int32_t x2 = sheet.X2(a.combination);
  const std::int32_t w = sheet.W(c.years);
  // The same profit increase is added to both operating and ordinary profit.
  const std::int64_t operating = in.operatingProfitBase + r.profitIncrease;
  const std::int64_t ordinary = in.ordinaryProfitBase + r.profitIncrease;

  PutLeadSentence(dc, state, Sjis("経営規模評点Ｘ１について、評点をあげるために"), "", "");
  NewAdviceLine(state);
  PutAdviceText(dc, state, Sjis("今年度") + name + Sjis("の完成工事高が"));
  Figure(dc, state, AmountText(r.requiredAmount), kProposalColour, "千円になれば（現在は");
  PutEmphasis(dc, state, AmountText(base), kCurrentColour);
  PutAdviceText(dc, state, Sjis("千円 )、") + years);
  Say(dc, state, "完成工事高が");
  Figure(dc, state, AmountText(r.newAverage), kProposalColour,
         "千円になりますので、経営規模評点Ｘ１の点数は");
  Figure(dc, state, ScoreText(r.newX1), kAfterColour, "点になります（現在は");
  Figure(dc, state, ScoreText(r.currentX1), kCurrentColour, "点 )。");
  NewAdviceLine(state);
  PutAdviceText(dc, state, Sjis("全工事合計の") + years + Sjis("完成工事高が"));
  Figure(dc, state, AmountText(r.newTotalAverage), kProposalColour,
         "千円になりますので、経営規模評点Ｘ２の点数は");
  Figure(dc, state, ScoreText(r.newX2), kAfterColour, "点になります（現在は");
  Figure(dc, state, ScoreText(x2), kCurrentColour, "点 )。");
  NewAdviceLine(state);
  Say(dc, state,
      "売上高だけにとらわれると、収益性等の評点が下がり、総合評点が逆に下がる"
      "ことになります。  そこで更に、売上高に伴う収益性も合せて上げる事が大切です。");
  NewAdviceLine(state);
  Say(dc, state, "今年度の総売上高が");
  Figure(dc, state, AmountText(r.newSales), kProposalColour, "千円に増加すると共に( ");
  // The sales increase is the what-if sales less current sales.
  Figure(dc, state, AmountText(r.newSales - in.sales), kProposalColour,
         "千円増加 )、利益は増加した売上高の");
  PutEmphasis(
      dc, state,
      AmountText(r.profitRate) + Sjis("％（") + AmountText(r.profitIncrease) + Sjis("千円 )"),
      kProposalColour);
  Say(dc, state, "を加算すると、営業利益は");
  Figure(dc, state, AmountText(operating), kProposalColour, "千円、経常利益は");
  Figure(dc, state, AmountText(ordinary), kProposalColour, "千円になります。");
  NewAdviceLine(state);
  Say(dc, state, "経営状況評点Ｙは");
  Figure(dc, state, ScoreText(r.newY), kAfterColour, "点になります（現在は");
  Figure(dc, state, ScoreText(sheet.y), kCurrentColour, "点 )。");
  NewAdviceLine(state);
  Say(dc, state, "総合評点Ｐは");
  Figure(dc, state, DeltaPText(r.deltaP), kAfterColour, "点増えます！");

  // Rows follow the order of the sentences above; a W row is added only when W changes.
  std::vector<ComparisonRow> rows{
      AmountRow(name + Sjis("の完成工事高"), r.requiredAmount, base),
      AmountRow(years + Sjis("完成工事高"), r.newAverage, ws.Average(c.years)),
      ScoreRow(Sjis("経営規模評点X1"), r.newX1, r.currentX1),
      AmountRow(Sjis("全工事合計の") + years + Sjis("完成工事高"), r.newTotalAverage,
                sheet.totals.Average(c.years)),
      ScoreRow(Sjis("経営規模評点X2"), r.newX2, x2),
  };
  if (r.newW != w) rows.push_back(ScoreRow(Sjis("社会性評点Ｗ"), r.newW, w));
  rows.push_back(AmountRow(Sjis("売上高"), r.newSales, in.sales));
  rows.push_back(AmountRow(Sjis("営業利益"), operating, in.operatingProfitBase));
  rows.push_back(AmountRow(Sjis("経常利益"), ordinary, in.ordinaryProfitBase));
  // One ratio row per indicator the completed-work what-if moves: what-if value against current.
  for (int i : kCompletedWorkIndicators) {
    rows.push_back(RatioRow(Sjis(kIndicatorLabels[static_cast<std::size_t>(i)]), X(r.indicators, i),
                            X(sheet, i)));
  }
  rows.push_back(YRow(r.newY, sheet.y));
  rows.push_back(PRow(r.deltaP));
  PutBlockTable(dc, state, rows, 110);
}

// Writes the equity what-if: capital increase, new equity, optionally its two-year average, total
// capital, equity score and X2, then Y and P. The table follows the same order.
void PutEquityScaleAdvice(Dc& dc, PageState& state, const EquityScaleAdvice& e) {
  const ScoreInputs& in = state.inputs;
  const ScoreSheet& sheet = state.scores;
  const WhatIf& w = e.whatIf;
  PutLeadSentence(dc, state, Sjis("自己資本額で、経営規模評点Ｘ２を１ランクあげるために"), "", "");
  NewAdviceLine(state);
  Say(dc, state, "決算期末までに、");
  Figure(dc, state, AmountText(e.increase), kProposalColour, "千円を増資すると、自己資本額が");
  Figure(dc, state, AmountText(e.requiredEquity), kProposalColour, "千円になり（現在は");
  Figure(dc, state, AmountText(in.equityBase), kCurrentColour, "千円 )、");
  // The two-year average sentence and row appear only for an averaged equity score.
  if (e.averaged) {
    Say(dc, state, "２年平均自己資本額が");
    Figure(dc, state, AmountText(e.newAverageEquity), kProposalColour, "千円になり（現在は");
    Figure(dc, state, AmountText(e.currentAverageEquity), kCurrentColour, "千円 )、");
  }
  Say(dc, state, "総資本額が");
  Figure(dc, state, AmountText(e.newTotalCapital), kProposalColour, "千円になります（現在は");
  Figure(dc, state, AmountText(in.totalCapitalBase), kCurrentColour, "千円 )。");
  NewAdviceLine(state);
  Say(dc, state, "自己資本額の点数は");
  Figure(dc, state, ScoreText(e.newEquityScore), kAfterColour, "点にあがり（現在は");
  Figure(dc, state, ScoreText(e.currentEquityScore.score), kCurrentColour,
         "点 )、経営規模評点Ｘ２の点数は");
  Figure(dc, state, ScoreText(e.newX2), kAfterColour, "点にあがります（現在は");
  Figure(dc, state, ScoreText(e.currentX2), kCurrentColour, "点 )。");
  PutYAndPSentence(dc, state, w.whatIfY, sheet.y, w.deltaP);

  std::vector<ComparisonRow> rows{AmountRow(Sjis("当期自己資本"), e.requiredEquity, in.equityBase)};
  if (e.averaged) {
    rows.push_back(AmountRow(Sjis("２年平均自己資本"), e.newAverageEquity, e.currentAverageEquity));
  }
  rows.push_back(ScoreRow(Sjis("自己資本額の点数"), e.newEquityScore, e.currentEquityScore.score));
  rows.push_back(ScoreRow(Sjis("経営規模評点X2"), e.newX2, e.currentX2));
  rows.push_back(AmountRow(Sjis("総資本"), e.newTotalCapital, in.totalCapitalBase));
  // The three indicators that change with equity and total capital.
  for (int i : {kGrossProfitToCapital, kEquityToFixedAssets, kEquityRatio}) {
    rows.push_back(
        RatioRow(Sjis(kIndicatorLabels[static_cast<std::size_t>(i)]), X(w, i), X(sheet, i)));
  }
  rows.push_back(YRow(w.whatIfY, sheet.y));
  rows.push_back(PRow(w.deltaP));
  PutBlockTable(dc, state, rows, 120);
}

}  // namespace

// Draws nothing for a work type outside the scored range or a best combination outside the table.
// Equity is simulated first because it decides the sheet count. Printing puts sheet 1 and the
// equity block on separate sheets; on screen they follow one another.
void DrawScaleAdvice(Dc& dc, PageState& state, std::string_view heading, int workType) {
  if (workType < 0 || workType >= kScoredWorkTypeCount) return;
  const ScoreSheet& sheet = state.scores;
  const int c = sheet.workTypes[static_cast<std::size_t>(workType)].bestCombination;
  if (c < 0 || c >= kCombinationCount) return;
  // The equity block has a sheet of its own on paper; without it the page
  // prints one sheet.
  const EquityScaleAdvice equity = SimulateEquityScale(state.inputs, sheet, workType);
  // Two sheets only when the equity block is shown.
  state.sheetCount = equity.shown ? 2 : 1;
  const bool printing = dc.IsPrinting();
  // Only printing with two sheets splits the content; printing a one-sheet page draws sheet 1's
  // part whatever state.sheet is.
  const bool twoSheets = printing && state.sheetCount == 2;
  PutSheetLabel(dc, state);
  if (!twoSheets || state.sheet == 1) {
    DrawAdvicePageFrame(
        dc, state,
        WorkTypeAdviceTitle(heading, "－１．", workType, "の経営規模に関するアドバイス"));
    StartAdviceText(dc, state);
    PutBestCombinationAdvice(dc, state, workType, c);
    // The completed-work what-if is simulated only when sheet 1's part is drawn.
    const CompletedWorkAdvice x1 = SimulateScaleIncrease(state.inputs, sheet, workType);
    if (x1.shown) PutSalesIncreaseAdvice(dc, state, workType, x1);
    // Each printed sheet ends with the notes; on screen they close the page.
    if (printing) PutAdviceNotes(dc, state);
  }
  // On screen the equity block follows sheet 1's text; printed, only on sheet 2, from the top of
  // the text area.
  if (state.sheetCount == 2 && (!printing || state.sheet == 2)) {
    if (printing) StartAdviceText(dc, state);
    PutEquityScaleAdvice(dc, state, equity);
    if (printing) PutAdviceNotes(dc, state);
  }
  // On screen the notes come once, after everything.
  if (!printing) PutAdviceNotes(dc, state);
}

}  // namespace ktr
