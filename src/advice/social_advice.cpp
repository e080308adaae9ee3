// Page 2: the social items and accountant counts that would raise W.
#include <string>
#include <vector>

#include "advice/advice_formats.h"
#include "advice/advice_pages.h"
#include "advice/advice_text.h"
#include "advice/comparison_table.h"
#include "advice/social_blocks.h"
#include "advice/social_proposals.h"
#include "advice/what_if_rows.h"
#include "platform/cp932.h"
#include "report/rule_forms.h"

namespace ktr {
namespace {

// Converts UTF-8 to Shift JIS before putting it as plain advice text.
void Put(Dc& dc, PageState& state, const char* utf8) { PutAdviceText(dc, state, Sjis(utf8)); }

// Puts one social item's advice. A lead sentence gives P's increase, then the item turns 有 and the
// group score and W change. A four-row table repeats this: the item, its group score, W and P.
void PutSocialItemAdvice(Dc& dc, PageState& state, const SocialItemProposal& p) {
  const SocialItemEntry& entry = kProposableItems[p.item];
  const SocialGroupForms& forms = FormsOf(entry.group);
  const std::string name = Sjis(entry.name);
  const std::string scoreName = Sjis(forms.scoreName);
  PutLeadSentence(dc, state, name + Sjis("について、総合評点Ｐを"), PointsOrMore(p.deltaP),
                  Sjis("あげるためには"));
  NewAdviceLine(state);
  PutAdviceText(
      dc, state,
      Sjis("もし") + std::string(SocialItemStem(name, entry.group)) + Sjis(forms.particle));
  PutEmphasis(dc, state, Sjis(forms.verb), kProposalColour);
  PutAdviceText(dc, state, Sjis("すれば、") + name + Sjis("が"));
  PutEmphasis(dc, state, Sjis("有"), kProposalColour);
  PutAdviceText(dc, state, Sjis("になり、") + scoreName + Sjis("は"));
  PutEmphasis(dc, state, ScoreText(p.groupAfter), kAfterColour);
  Put(dc, state, "点になります（現在は");
  PutEmphasis(dc, state, ScoreText(p.groupNow), kCurrentColour);
  Put(dc, state, "点 )。");
  PutWAndPSentence(dc, state, p.wAfter, p.wNow, p.deltaP);
  const ComparisonRow rows[] = {
      {name, Sjis("有"), Sjis("無  "), ""},
      {scoreName, ScoreCell(p.groupAfter), ScoreCell(p.groupNow),
       DeltaCell(p.groupAfter, p.groupNow, TableUnit::Score)},
      WRow(p.wAfter, p.wNow, "点  　↑"),
      PRow(p.deltaP),
  };
  PutBlockTable(dc, state, rows);
}

}  // namespace

void DrawSocialAdvice(Dc& dc, PageState& state) {
  // Reiwa rules draw their own page and nothing below runs.
  if (DrawsReiwaForms(*state.scores.rules)) {
    DrawReiwaSocialAdvice(dc, state);
    return;
  }
  const std::vector<SocialItemProposal> items = ProposeSocialItems(state.inputs, state.scores);
  const std::vector<AccountantProposal> accountants =
      ProposeAccountants(state.inputs, state.scores);
  std::vector<AdviceBlock> blocks;
  for (const SocialItemProposal& p : items) {
    // Blocks hold references into items and accountants, which must outlive them; both vectors
    // live until DrawSocialAdviceSheets returns.
    blocks.push_back([&p](Dc& d, PageState& s) { PutSocialItemAdvice(d, s, p); });
  }
  // Accountant blocks follow all social item blocks, so they flow after them over the sheets.
  for (const AccountantProposal& a : accountants) {
    blocks.push_back([&a](Dc& d, PageState& s) { PutAccountantAdvice(d, s, a); });
  }
  DrawSocialAdviceSheets(dc, state, std::move(blocks));
}

}  // namespace ktr
