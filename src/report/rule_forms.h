// Which forms the pages draw for the rules a sheet was scored under: the
// forms of 2008, or those of the Reiwa rule sets, with 解体, the sixth staff
// grade, the social items of today and the rules named in the heading.
#pragma once

#include "scoring/rules.h"

namespace ktr {

inline bool DrawsReiwaForms(const Rules& rules) { return rules.id != RuleSetId::Heisei20; }

}  // namespace ktr
