// The what-ifs of the social-item advice (page ２) under the Reiwa rule
// sets: every step of a social item the company can still take, each tried
// alone on a copy of its figures and scored with the rule set's own W
// operations. W is the one the two-year completed-work averages give.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "scoring/p_increase.h"
#include "scoring/score_inputs.h"
#include "scoring/score_sheet.h"

namespace ktr {

// What a proposal changes, which decides how the page words it.
enum class ReiwaProposalKind {
  Take,             // an item becomes 有: a scheme, an agreement, an audit, a certificate
  YoungStaff,       // ⑦ more technical staff under 35
  NewYoungStaff,    // ⑦ more of them new in the review year
  WorkLifeBalance,  // ⑨ the next certification
  Ccus,             // ⑩ the next reach of the measure
  Machines,         // W7 one machine more
};

// The parts of W a proposal raises, with the names the page gives their points.
enum class WPart { W1, W3, W5, W7, W8 };

struct ReiwaSocialProposal {
  ReiwaProposalKind kind = ReiwaProposalKind::Take;
  WPart part = WPart::W1;
  std::string_view subject;  // UTF-8: the item, as the lead and the table name it
  // UTF-8: "もし" + before + action (emphasised) + after, then the result.
  std::string_view before;
  std::string action;
  std::string_view after;
  std::int32_t countNow = 0;  // staff or machines
  std::int32_t countAfter = 0;
  std::int32_t itemNow = 0;  // the item's own points (⑨, ⑩)
  std::int32_t itemAfter = 0;
  std::int32_t partNow = 0;
  std::int32_t partAfter = 0;
  std::int32_t wNow = 0;
  std::int32_t wAfter = 0;
  PIncrease deltaP;
};

// UTF-8 name of a part's points, as the sentences and tables give it.
std::string_view PartScoreName(WPart part);

// The proposals that raise P, in the page's order: W1 (④–⑥, ⑦, ⑨, ⑩, the
// self-declaration), W3, the next audit level of W5, W7, W8. More
// accountants (W5) are ProposeAccountants'.
std::vector<ReiwaSocialProposal> ProposeReiwaSocialItems(const ScoreInputs& in,
                                                         const ScoreSheet& s);

// The technical staff under 35 to add so that their share reaches percent
// of all technical staff (each one added counts in both); at least one.
std::int32_t YoungStaffToReachShare(std::int32_t young, std::int32_t staff, std::int32_t percent);

}  // namespace ktr
