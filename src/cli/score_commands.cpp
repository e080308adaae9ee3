// scores: every score of a record as one JSON object.
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/cli.h"
#include "scoring/score_sheet.h"

namespace ktr::cli {
namespace {

using Json = nlohmann::ordered_json;

// An empty NextStep becomes JSON null rather than a missing key, so every nextSteps object always
// has the same four keys.
Json NextStepJson(const NextStep& n) { return n ? Json(*n) : Json(nullptr); }

// Reads the slot's entry from the sheet's workTypes array. The x1 and z results contribute only
// their score here; their next steps are gathered under "nextSteps".
Json WorkTypeJson(int slot, const ScoreSheet& s) {
  const WorkTypeScores& w = s.workTypes[static_cast<std::size_t>(slot)];
  Json j = Json::object();
  j["slot"] = slot;
  j["code"] = std::string(WorkTypeCode(slot));
  j["twoYearAverage"] = w.twoYearAverage;
  j["olderAverage"] = w.olderAverage;
  j["threeYearAverage"] = w.threeYearAverage;
  j["primeTwoYearAverage"] = w.primeTwoYearAverage;
  j["primeThreeYearAverage"] = w.primeThreeYearAverage;
  j["staffValue"] = w.staffValue;
  j["x1TwoYear"] = w.x1TwoYear.score;
  j["x1ThreeYear"] = w.x1ThreeYear.score;
  j["zTwoYear"] = w.zTwoYear.score;
  j["zThreeYear"] = w.zThreeYear.score;
  j["p"] = w.p;
  j["bestP"] = w.bestP;
  j["bestCombination"] = w.bestCombination;
  j["nextSteps"] = {{"x1TwoYear", NextStepJson(w.x1TwoYear.nextStep)},
                    {"x1ThreeYear", NextStepJson(w.x1ThreeYear.nextStep)},
                    {"zTwoYear", NextStepJson(w.zTwoYear.nextStep)},
                    {"zThreeYear", NextStepJson(w.zThreeYear.nextStep)}};
  return j;
}

// ordered_json keeps insertion order, so the object's keys are printed in the order they are
// assigned below.
Json SheetJson(const ScoreInputs& in, const ScoreSheet& s) {
  const Rules& rules = *s.rules;
  Json j = Json::object();
  j["rules"] = {{"key", rules.key}, {"label", rules.label}};
  j["indicators"] = s.indicators;
  j["Y"] = s.y;
  j["equityScoreBaseDate"] = s.equityScoreBaseDate.score;
  j["equityScoreAverage"] = s.equityScoreAverage.score;
  j["profitScore"] = s.profitScore;
  j["x2BaseDate"] = s.x2BaseDate;
  j["x2Average"] = s.x2Average;
  j["W1"] = s.w1;
  j["W2"] = s.w2;
  j["W3"] = s.w3;
  j["W4"] = s.w4;
  j["W5"] = s.w5TwoYear.score;
  j["W5ThreeYear"] = s.w5ThreeYear.score;
  j["W6"] = s.w6;
  // Under Heisei20 rules, W7, W8 and capitalLoansCounted are absent from the output, not zero.
  if (rules.id != RuleSetId::Heisei20) {
    j["W7"] = s.w7;
    j["W8"] = s.w8;
    j["capitalLoansCounted"] = in.capitalLoansCounted;
  }
  j["wTwoYear"] = s.wTwoYear;
  j["wThreeYear"] = s.wThreeYear;
  // A two-element array: the current period's value first, then the previous period's.
  j["operatingCashFlow"] = {in.flows[kCurrentPeriod].operatingCashFlow,
                            in.flows[kPreviousPeriod].operatingCashFlow};
  j["averageEquity"] = in.averageEquity;
  j["averageTotalCapital"] = in.averageTotalCapital;
  j["totals"] = {{"completedWorkBase", s.totals.completedWorkBase},
                 {"twoYearAverage", s.totals.twoYearAverage},
                 {"threeYearAverage", s.totals.threeYearAverage},
                 {"primeTwoYearAverage", s.totals.primeTwoYearAverage},
                 {"primeThreeYearAverage", s.totals.primeThreeYearAverage}};
  j["nextSteps"] = {{"equityBaseDate", NextStepJson(s.equityScoreBaseDate.nextStep)},
                    {"equityAverage", NextStepJson(s.equityScoreAverage.nextStep)},
                    {"w5TwoYear", NextStepJson(s.w5TwoYear.nextStep)},
                    {"w5ThreeYear", NextStepJson(s.w5ThreeYear.nextStep)}};
  // Only the first adviceWorkTypeCount entries are copied; any later entries in adviceWorkTypes
  // are ignored.
  Json advice = Json::array();
  for (int k = 0; k < s.adviceWorkTypeCount; ++k) {
    advice.push_back(s.adviceWorkTypes[static_cast<std::size_t>(k)]);
  }
  j["adviceWorkTypes"] = advice;
  Json types = Json::array();
  // Only slots returned by EnteredScoredSlots for these inputs and rules appear, in the order it
  // returns them.
  for (int slot : EnteredScoredSlots(in, rules)) types.push_back(WorkTypeJson(slot, s));
  j["workTypes"] = types;
  return j;
}

}  // namespace

// Resolves --rules with the same message that ChosenRules uses, before loading. It then recomputes
// every score into fresh inputs and sheet, and prints one JSON object.
int ScoresCommand(Args& args) {
  const bool oldLayout = args.TakeFlag("--old-layout");
  const std::optional<std::string> rulesKey = args.TakeOption("--rules");
  if (auto problem = args.Problem()) return Fail(*problem);
  if (args.Rest().size() != 1) {
    return Fail("使い方: ktr-report scores FILE [--old-layout] [--rules 2008|R5.8|R8.7]");
  }
  const Rules* chosen = nullptr;
  if (rulesKey) {
    chosen = RulesByKey(*rulesKey);
    if (!chosen)
      return Fail("不明な審査基準です: " + *rulesKey + "（2008、R5.8、R8.7 のいずれか）");
  }
  auto record = LoadForCommand(args.Rest()[0], oldLayout);
  if (!record) return kExitError;
  ScoreInputs in;
  ScoreSheet sheet;
  // The --rules choice replaces the document's own rules only when it is given; otherwise
  // DocumentRules decides.
  RecomputeScores(*record, chosen ? *chosen : DocumentRules(*record), in, sheet);
  // Printed with two-space indentation; std::endl also flushes the stream.
  std::cout << SheetJson(in, sheet).dump(2) << std::endl;
  return kExitOk;
}

}  // namespace ktr::cli
