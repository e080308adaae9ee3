// Page ２ under the Reiwa rule sets: every social item the company can still
// gain, each block with its W and P gain, over as many sheets as they need.
#include <string>
#include <vector>

#include "advice/advice_formats.h"
#include "advice/advice_pages.h"
#include "advice/advice_text.h"
#include "advice/comparison_table.h"
#include "advice/social_blocks.h"
#include "advice/social_proposals.h"
#include "advice/social_proposals_reiwa.h"
#include "advice/what_if_rows.h"
#include "platform/cp932.h"

namespace ktr {
namespace {

// Joins the amount text with its unit, converted from UTF-8 by Sjis, so both table cells and
// differences read as a number followed by a unit.
std::string Count(std::int64_t n, const char* unitUtf8) { return AmountText(n) + Sjis(unitUtf8); }

// The "もし…" part of a block, up to the point where the part's points follow.
void PutChange(Dc& dc, PageState& state, const ReiwaSocialProposal& p) {
  // The difference is taken in 64 bits so countAfter − countNow cannot overflow; only the staff
  // and machine kinds use it.
  const std::int64_t extra = std::int64_t{p.countAfter} - p.countNow;
  // Take, the staff kinds and Machines finish their own wording and return. WorkLifeBalance and
  // Ccus break so that their item's own points follow below. Every path ends the sentence open, so
  // PutProposal can continue it with the part's name.
  switch (p.kind) {
    case ReiwaProposalKind::Take:
      PutAdviceText(dc, state, Sjis("もし") + Sjis(p.before));
      PutEmphasis(dc, state, Sjis(p.action), kProposalColour);
      PutAdviceText(dc, state, Sjis(p.after) + Sjis(p.subject) + Sjis("が"));
      Figure(dc, state, Sjis("有"), kProposalColour, "になり、");
      return;
    case ReiwaProposalKind::YoungStaff:
    case ReiwaProposalKind::NewYoungStaff:
      Say(dc, state,
          p.kind == ReiwaProposalKind::YoungStaff
              ? "もし35歳未満の技術職員が"
              : "もし審査対象年に新たに技術職員となった35歳未満の者が");
      Figure(dc, state, AmountText(p.countAfter), kProposalColour, "人になれば（");
      Figure(dc, state, AmountText(extra), kProposalColour, "人増加 )、");
      return;
    case ReiwaProposalKind::WorkLifeBalance:
      Say(dc, state, "もし");
      Figure(dc, state, Sjis(p.action), kProposalColour,
             "の認定を受ければ、ワーク・ライフ・バランスに関する取組の点数は");
      break;
    case ReiwaProposalKind::Ccus:
      Say(dc, state, "もし");
      Figure(dc, state, Sjis(p.action), kProposalColour,
             "で就業履歴を蓄積するために必要な措置を実施すれば、その点数は");
      break;
    case ReiwaProposalKind::Machines:
      Say(dc, state, "もし建設機械の保有台数が");
      Figure(dc, state, AmountText(p.countAfter), kProposalColour, "台になれば（");
      Figure(dc, state, AmountText(extra), kProposalColour, "台増加 )、");
      return;
  }
  // ⑨ and ⑩ first say what the item itself gives.
  Figure(dc, state, ScoreText(p.itemAfter), kAfterColour, "点になり（現在は");
  Figure(dc, state, ScoreText(p.itemNow), kCurrentColour, "点 )、");
}

// The table's first row: what the company changes.
ComparisonRow ChangeRow(const ReiwaSocialProposal& p) {
  const std::int64_t extra = std::int64_t{p.countAfter} - p.countNow;
  switch (p.kind) {
    case ReiwaProposalKind::Take:
      // A taken item has no count, so it falls through to the generic 有/無 row below.
      break;
    case ReiwaProposalKind::YoungStaff:
    case ReiwaProposalKind::NewYoungStaff:
      // For example, countNow 2 and countAfter 5 give the cells 5 and 2 with a difference of 3
      // people.
      return {Sjis(p.kind == ReiwaProposalKind::YoungStaff ? "35歳未満の技術職員数"
                                                           : "新規若年技術職員数"),
              StaffCell(p.countAfter), StaffCell(p.countNow), Count(extra, "人　　↑")};
    case ReiwaProposalKind::WorkLifeBalance:
      return ScoreRow(Sjis("ワーク・ライフ・バランスの点数"), p.itemAfter, p.itemNow);
    case ReiwaProposalKind::Ccus:
      return ScoreRow(Sjis("就業履歴蓄積の措置の点数"), p.itemAfter, p.itemNow);
    case ReiwaProposalKind::Machines:
      return {Sjis(p.subject), Count(p.countAfter, "台"), Count(p.countNow, "台"),
              Count(extra, "台　　↑")};
  }
  // Take row: the item is 有 after and 無 now, and the difference cell is left empty.
  return {Sjis(p.subject), Sjis("有"), Sjis("無  "), ""};
}

// The order of the calls is the order of the text. The lead sentence carries deltaP, PutChange
// opens the "もし…" clause, the part's points close it, and the W and P sentence follows. A four-row
// table comes last: the change, the part, W, then P.
void PutProposal(Dc& dc, PageState& state, const ReiwaSocialProposal& p) {
  const std::string partName = Sjis(PartScoreName(p.part));
  PutLeadSentence(dc, state, Sjis(p.subject) + Sjis("について、総合評点Ｐを"),
                  PointsOrMore(p.deltaP), Sjis("あげるためには"));
  NewAdviceLine(state);
  PutChange(dc, state, p);
  PutAdviceText(dc, state, partName + Sjis("は"));
  Figure(dc, state, ScoreText(p.partAfter), kAfterColour, "点になります（現在は");
  Figure(dc, state, ScoreText(p.partNow), kCurrentColour, "点 )。");
  PutWAndPSentence(dc, state, p.wAfter, p.wNow, p.deltaP);
  const ComparisonRow rows[] = {
      ChangeRow(p),
      ScoreRow(partName, p.partAfter, p.partNow),
      WRow(p.wAfter, p.wNow, "点　　↑"),
      PRow(p.deltaP),
  };
  PutBlockTable(dc, state, rows);
}

}  // namespace

void DrawReiwaSocialAdvice(Dc& dc, PageState& state) {
  // The block lambdas below capture references into items and accountants, so both vectors must
  // outlive every call of a block. They do, because the sheets are drawn before this function
  // returns.
  const std::vector<ReiwaSocialProposal> items =
      ProposeReiwaSocialItems(state.inputs, state.scores);
  const std::vector<AccountantProposal> accountants =
      ProposeAccountants(state.inputs, state.scores);
  std::vector<AdviceBlock> blocks;
  for (const ReiwaSocialProposal& p : items) {
    blocks.push_back([&p](Dc& d, PageState& s) { PutProposal(d, s, p); });
  }
  // More accountants are W5 too: after the audit, before W7 and W8.
  std::size_t at = 0;
  while (at < items.size() && items[at].part != WPart::W7 && items[at].part != WPart::W8) ++at;
  std::vector<AdviceBlock> accountantBlocks;
  for (const AccountantProposal& a : accountants) {
    accountantBlocks.push_back([&a](Dc& d, PageState& s) { PutAccountantAdvice(d, s, a); });
  }
  // at is the index of the first W7 or W8 proposal, or items.size() when there is none.
  // ProposeReiwaSocialItems emits W1, W3 and the audit step before W7 and W8, so the accountant
  // blocks land right after the audit. For example, items W1, W1, W5, W7 give at = 3.
  blocks.insert(blocks.begin() + static_cast<std::ptrdiff_t>(at), accountantBlocks.begin(),
                accountantBlocks.end());
  // The blocks are moved in, and the closing remark is appended after them there.
  DrawSocialAdviceSheets(dc, state, std::move(blocks));
}

}  // namespace ktr
