/*
 * Builds the pieces that both forms of page ２ share and flows a list of blocks over the sheets.
 * DrawSocialAdviceSheets first runs the heading on a measuring Dc, so the text frame in state ends
 * where the heading would. SheetsOfBlocks then assigns the blocks to sheets from that point. The
 * frame is restored before the real heading and the current sheet's blocks are drawn. PageState
 * carries the shared cursor, the current sheet and sheetCount between these calls.
 */
#include "advice/social_blocks.h"

#include <string>

#include "advice/advice_formats.h"
#include "advice/advice_frame.h"
#include "advice/advice_text.h"
#include "advice/what_if_rows.h"
#include "platform/cp932.h"
#include "platform/recording_dc.h"

namespace ktr {
namespace {

void Put(Dc& dc, PageState& state, const char* utf8) { PutAdviceText(dc, state, Sjis(utf8)); }

}  // namespace

void PutWAndPSentence(Dc& dc, PageState& state, std::int32_t wAfter, std::int32_t wNow,
                      PIncrease deltaP) {
  // The middle text closes the W clause and opens the P clause in one piece, so W and P stay in a
  // single sentence.
  PutScoreAndPSentence(dc, state, Sjis("社会性評点Ｗは"), wAfter, wNow,
                       Sjis("点 )。　　総合評点Ｐは"), deltaP);
}

ComparisonRow WRow(std::int32_t wAfter, std::int32_t wNow, const char* deltaUnitUtf8) {
  // The W difference is formed in 64 bits before it is printed.
  return {Sjis("社会性評点Ｗ"), ScoreCell(wAfter), ScoreCell(wNow),
          AmountText(std::int64_t{wAfter} - wNow) + Sjis(deltaUnitUtf8)};
}

// Laid out like a Reiwa proposal block: lead sentence, counts, the accountant points, W and P,
// then a four-row table.
void PutAccountantAdvice(Dc& dc, PageState& state, const AccountantProposal& p) {
  // p.kind comes from ProposeAccountants' loop over kAccountantKinds, so it is always a valid
  // index.
  const AccountantKindEntry& kind = kAccountantKinds[p.kind];
  const std::string title = Sjis(kind.title);
  PutLeadSentence(dc, state, title + Sjis("について、総合評点Ｐを"), PointsOrMore(p.deltaP),
                  Sjis("あげるためには"));
  NewAdviceLine(state);
  PutAdviceText(dc, state, Sjis("もし") + title + Sjis("の数が"));
  PutEmphasis(dc, state, AmountText(p.countAfter), kProposalColour);
  Put(dc, state, "人になれば（");
  PutEmphasis(dc, state, AmountText(p.extra), kProposalColour);
  Put(dc, state, "人増加 )、  公認会計士等数の点数は");
  PutEmphasis(dc, state, ScoreText(p.pointsAfter), kAfterColour);
  Put(dc, state, "点になります（現在は");
  PutEmphasis(dc, state, ScoreText(p.pointsNow), kCurrentColour);
  Put(dc, state, "点 )。");
  PutWAndPSentence(dc, state, p.wAfter, p.wNow, p.deltaP);
  const ComparisonRow rows[] = {
      {Sjis(kind.rowName), StaffCell(p.countAfter), StaffCell(p.countNow),
       AmountText(p.extra) + Sjis("人  　↑")},
      {Sjis("公認会計士等数の点数"), ScoreCell(p.pointsAfter), ScoreCell(p.pointsNow),
       AmountText(std::int64_t{p.pointsAfter} - p.pointsNow) + Sjis("点  　↑")},
      WRow(p.wAfter, p.wNow, "点　　↑"),
      PRow(p.deltaP),
  };
  PutBlockTable(dc, state, rows);
}

void PutSocialClosingRemark(Dc& dc, PageState& state) {
  // The dotted line sits two advice line steps from paragraphY, and the remark follows it.
  PutDotLine(dc, state, state.textFrame.paragraphY - 2 * state.layout.adviceLineStep);
  Put(dc, state, "完成工事高を増加する努力より");
  PutAdviceText(dc, state, Sjis("社会性Ｗ"), kAfterColour);
  Put(dc, state, "を考えて、努力する方が点数は大きくあがります。");
}

void DrawSocialAdviceSheets(Dc& dc, PageState& state, std::vector<AdviceBlock> blocks) {
  const bool printing = dc.IsPrinting();
  // At or above the rule set's W ceiling there is nothing to propose, and the page carries only
  // the appropriate message.
  const bool atCeiling = state.scores.wTwoYear >= state.scores.rules->ceilings.w;
  // What sheet 1 starts with: the title, then the section heading or, at the
  // ceiling, the one message the page has.
  const auto heading = [&](Dc& d) {
    // The heading draws on whichever Dc it is given and moves state's text frame. That lets the
    // same steps be measured and then drawn.
    DrawAdvicePageFrame(d, state, Sjis("２．社会性等に関するアドバイス"));
    StartAdviceText(d, state);
    if (atCeiling) {
      PutAppropriateMessage(d, state, Sjis("社会性"));
    } else {
      PutSectionHeading(d, state, Sjis("社会性の評点Ｗについて、  ランクをもう少しあげるために"));
    }
  };
  PutSheetLabel(dc, state);
  if (atCeiling) {
    // At the ceiling the page is a single sheet and the given blocks are dropped.
    state.sheetCount = 1;
    // On screen the heading is drawn on every sheet; when printing, only on sheet 1.
    if (!printing || state.sheet == 1) heading(dc);
    return;
  }
  // The closing remark is appended as the last block, so it flows over the sheets like any
  // proposal.
  blocks.push_back([](Dc& d, PageState& s) { PutSocialClosingRemark(d, s); });

  // The sheets are laid out from where the heading ends in the fixed metrics.
  const TextFrame start = state.textFrame;
  MeasuringDc fixed(true);
  // Measuring the heading puts the text frame where sheet 1's blocks start; SheetsOfBlocks lays
  // the blocks out from there.
  heading(fixed);
  const std::vector<int> sheets = SheetsOfBlocks(state, blocks);
  // sheets.back() requires sheets to be non-empty; the closing remark keeps blocks from being
  // empty.
  state.sheetCount = sheets.back();
  // Restored so that the real heading starts from the same frame the measurement did.
  state.textFrame = start;
  if (!printing || state.sheet == 1) heading(dc);
  DrawSheetOfBlocks(dc, state, blocks, sheets);
}

}  // namespace ktr
