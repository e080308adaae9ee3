// Page 4-k.2: how many more technical staff of each grade would lift the
// work type's Z to its next row.
#include <string>

#include "advice/advice_frame.h"
#include "advice/advice_pages.h"
#include "advice/what_if_rows.h"
#include "advice/work_type_names.h"
#include "advice/work_type_what_if.h"
#include "platform/cp932.h"

namespace ktr {
namespace {

// Draws one grade's block from proposals[g]: the lead sentence, a line with the new count, the
// added count and the new Z against the current one, a line with the increase of P, then a
// three-row comparison table. g must be below kStaffGrades.size().
void PutStaffGradeAdvice(Dc& dc, PageState& state, const StaffAdvice& a, std::size_t g) {
  const StaffProposal& p = a.proposals[g];
  const std::string grade = Sjis(kStaffGrades[g].nameUtf8);
  PutLeadSentence(dc, state, Sjis("技術職員数で、技術職員数評点Ｚを１ランクあげるために"), "", "");
  NewAdviceLine(state);
  PutAdviceText(dc, state, Sjis("もし") + grade + Sjis("技術職員数が"));
  Figure(dc, state, AmountText(p.newCount), kProposalColour, "人になれば（");
  Figure(dc, state, AmountText(p.extra), kProposalColour, "人増加 )、  技術職員数の評点Ｚは");
  Figure(dc, state, ScoreText(p.newZ), kAfterColour, "点になります（現在は");
  Figure(dc, state, ScoreText(a.z.score), kCurrentColour, "点 )。");
  NewAdviceLine(state);
  Say(dc, state, "総合評点Ｐは");
  Figure(dc, state, DeltaPText(p.deltaP), kAfterColour, "点増えます！");
  // The staff row fixes its upward arrow after the added count, while the Z row takes the arrow of
  // its sign.
  const ComparisonRow rows[] = {
      {Sjis("技術職員数"), StaffCell(p.newCount), StaffCell(p.currentCount),
       AmountText(p.extra) + Sjis("人　　↑")},
      ScoreRow(Sjis("技術職員数評点Ｚ"), p.newZ, a.z.score),
      PRow(p.deltaP),
  };
  PutBlockTable(dc, state, rows);
}

}  // namespace

void DrawStaffAdvice(Dc& dc, PageState& state, std::string_view heading, int workType) {
  // An unknown work type draws nothing, not even the frame.
  if (workType < 0 || workType >= kScoredWorkTypeCount) return;
  DrawAdvicePageFrame(
      dc, state,
      WorkTypeAdviceTitle(heading, "－２．", workType, "の技術職員数に関するアドバイス"));
  StartAdviceText(dc, state);
  const StaffAdvice a = SimulateStaff(state.inputs, state.scores, workType);
  // Nothing leaves the page with its frame and title but no text. Appropriate prints a single
  // message, and only Proposals goes on to the grade blocks.
  switch (a.outcome) {
    case StaffAdvice::Outcome::Nothing:
      return;
    case StaffAdvice::Outcome::Appropriate:
      PutAppropriateMessage(dc, state, Sjis("技術職員数"));
      return;
    case StaffAdvice::Outcome::Proposals:
      break;
  }
  // Each grade is proposed on its own, one block per entry of kStaffGrades, in that order.
  for (std::size_t g = 0; g < kStaffGrades.size(); ++g) PutStaffGradeAdvice(dc, state, a, g);
  // The dotted rule is placed at the paragraph position less two advice line steps.
  PutDotLine(dc, state, state.textFrame.paragraphY - 2 * state.layout.adviceLineStep);
  PutAdviceText(dc, state,
                Sjis("技術職員数を増加する方が他の数値を多くするより点数は大幅にあがります！"),
                kLeadColour);
}

}  // namespace ktr
