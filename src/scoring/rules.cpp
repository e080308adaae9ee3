/*
 * Looks up rule sets and prints P's formula from a rule set's weights. AllRules lists the three
 * sets from oldest to newest. ProposedRules and RulesByKey search that list.
 */
#include "scoring/rules.h"

#include <cstdio>
#include <cstdlib>

namespace ktr {
namespace {

// 25 → "0.25", 20 → "0.20", 125 → "1.25": the weights print in hundredths.
std::string Weight(std::int32_t hundredths) {
  char text[32];
  // The sign is printed apart because the whole part of −25 is 0 and would lose it: −25 prints as
  // "-0.25".
  std::snprintf(text, sizeof text, "%s%d.%02d", hundredths < 0 ? "-" : "",
                std::abs(hundredths / 100), std::abs(hundredths % 100));
  return text;
}

}  // namespace

std::string FormulaLine(const Rules& rules) {
  const PWeights& p = rules.p;
  return "P = " + Weight(p.x1) + "X1 + " + Weight(p.x2) + "X2 + " + Weight(p.y) + "Y + " +
         Weight(p.z) + "Z + " + Weight(p.w) + "W";
}

const Rules& RulesFor(RuleSetId id) {
  switch (id) {
    case RuleSetId::Heisei20:
      break;
    case RuleSetId::Reiwa5:
      return RulesReiwa5();
    case RuleSetId::Reiwa8:
      return RulesReiwa8();
  }
  // Heisei20 and any value outside the enum fall through to the 2008 rules.
  return Rules2008();
}

std::span<const Rules* const> AllRules() {
  static const std::array<const Rules*, 3> all{&Rules2008(), &RulesReiwa5(), &RulesReiwa8()};
  return all;
}

const Rules* ProposedRules(std::int32_t applicationDate, std::int32_t baseDate) {
  if (applicationDate == 0) return nullptr;
  const auto all = AllRules();
  // The search goes newest first and takes the first proposable set whose applications have
  // started. Its base-date start must be 0, or be reached by a nonzero base date.
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    const Applicability& a = (*it)->applies;
    if (!a.proposable || applicationDate < a.applicationsFrom) continue;
    if (a.baseDatesFrom == 0 || (baseDate != 0 && baseDate >= a.baseDatesFrom)) return *it;
  }
  return nullptr;
}

std::int32_t CapitalLoanPercent(const Rules& rules, std::int32_t remainingMonths) {
  for (const LoanShare& share : rules.capitalLoanShares) {
    // The first share whose monthsFrom is reached wins, so the shares must run from the longest
    // term down; a shorter term matches none and gives 0.
    if (remainingMonths >= share.monthsFrom) return share.percent;
  }
  return 0;
}

const Rules* RulesByKey(std::string_view key) {
  for (const Rules* r : AllRules()) {
    if (r->key == key) return r;
  }
  return nullptr;
}

}  // namespace ktr
