// The rules of the revision in force from 2026-07-01 (令和8年7月改正): the
// rules of 令和5年8月 less the social-insurance items ①–③, CCUS at 10 / 5,
// the self-declaration (自主宣言) at 5, and two more machine types counted
// (the points by count are unchanged). No published source gives a new W
// coefficient, so 1750/200 stays.
#include "scoring/rules.h"

namespace ktr {

const Rules& RulesReiwa8() {
  static const Rules rules = [] {
    Rules r = RulesReiwa5();
    r.id = RuleSetId::Reiwa8;
    r.key = "R8.7";
    r.label = "令和8年7月改正";
    r.editionLabel = "令和8年7月改正審査対応版";
    r.applies = {.proposable = true, .applicationsFrom = 20260701, .baseDatesFrom = 0};
    r.social.insuranceUnenrolled = 0;
    r.social.ccus = {0, 5, 10};
    r.social.selfDeclaration = 5;
    return r;
  }();
  return rules;
}

}  // namespace ktr
