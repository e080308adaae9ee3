#include "scoring/rules.h"

#include <cstdio>
#include <cstdlib>

namespace ktr {
namespace {

// 25 → "0.25", 20 → "0.20", 125 → "1.25": the weights print in hundredths.
std::string Weight(std::int32_t hundredths) {
  char text[32];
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
    case RuleSetId::Reiwa8:
      break;  // until today's rule sets are in place
  }
  return Rules2008();
}

}  // namespace ktr
