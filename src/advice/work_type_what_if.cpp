/*
 * Works out the work-type what-ifs from the score inputs and the current sheet, each under the
 * work type's best combination. Each simulation first checks the combination index and returns its
 * default result when that index is out of range. It then tests whether the partial score is below
 * its ceiling before simulating. The scale and equity results carry attempted and shown flags for
 * the page, and the staff result carries an outcome and one proposal per staff grade.
 */
#include "advice/work_type_what_if.h"

#include "advice/business_what_if.h"
#include "scoring/arithmetic.h"
#include "scoring/scale_scores.h"
#include "scoring/staff_social_scores.h"

namespace ktr {
namespace {

bool IsCombination(int c) { return c >= 0 && c < kCombinationCount; }

const Combination& CombinationOf(int c) { return kCombinations[static_cast<std::size_t>(c)]; }

const WorkTypeScores& ScoresOf(const ScoreSheet& sheet, int workType) {
  return sheet.workTypes[static_cast<std::size_t>(workType)];
}

// The combination decides whether the base-date equity or the two-period average equity is scored.
std::int32_t EquityOf(const ScoreInputs& in, const Combination& c) {
  return c.equity == EquityBasis::BaseDate ? in.equityBase : in.averageEquity;
}

}  // namespace

CompletedWorkAdvice SimulateScaleIncrease(const ScoreInputs& in, const ScoreSheet& sheet,
                                          int workType) {
  CompletedWorkAdvice r;
  const WorkTypeScores& ws = ScoresOf(sheet, workType);
  r.combination = ws.bestCombination;
  if (!IsCombination(r.combination)) return r;
  const Combination& c = CombinationOf(r.combination);
  // X1 is taken for the combination's averaging years. At or above the ceiling nothing is
  // simulated and shown stays false.
  r.attempted = ws.X1(c.years).score < sheet.rules->ceilings.x1;
  if (!r.attempted) return r;
  r.whatIf = SimulateCompletedWork(in, sheet, c.years, EquityOf(in, c), workType);
  // Shown only when some amount is needed and P actually rises.
  r.shown = r.whatIf.requiredAmount > 0 && r.whatIf.deltaP > PIncrease{};
  return r;
}

EquityScaleAdvice SimulateEquityScale(const ScoreInputs& in, const ScoreSheet& sheet,
                                      int workType) {
  EquityScaleAdvice r;
  r.combination = ScoresOf(sheet, workType).bestCombination;
  if (!IsCombination(r.combination)) return r;
  const Combination& c = CombinationOf(r.combination);
  r.averaged = c.equity == EquityBasis::TwoPeriodAverage;
  r.currentAverageEquity = in.averageEquity;
  const Rules& rules = *sheet.rules;
  r.currentEquityScore = CalcX21(rules, EquityOf(in, c));
  r.currentX2 = sheet.X2(r.combination);
  // At the top row there is no next one; below the table the lowest row, at 0, is next.
  const std::int64_t next = r.currentEquityScore.nextStep.value_or(0);
  // nextStep == 0 marks the top row. A missing nextStep compares unequal to 0, so it is still
  // attempted and aims at 0.
  r.attempted = r.currentX2 < rules.ceilings.x2 && r.currentEquityScore.nextStep != 0;
  if (!r.attempted) return r;

  // When averaged, the base-date equity is chosen so that its average with the prior period equals
  // next. For example, next 5000 and equityPrior1 4000 give 6000, which averages to 5000.
  r.requiredEquity = r.averaged ? 2 * next - in.equityPrior1 : next;
  r.increase = r.requiredEquity - in.equityBase;
  // The new base-date equity replaces the old one in the average, which so
  // reaches the next row's start.
  r.newAverageEquity =
      RoundHalfUpInt32(static_cast<double>(r.requiredEquity + in.equityPrior1) * 0.5);
  r.newEquityScore =
      CalcX21(rules, r.averaged ? r.newAverageEquity : SaturateInt32(r.requiredEquity)).score;
  r.newX2 = CalcX2(rules, r.newEquityScore, sheet.profitScore);
  r.newTotalCapital = in.totalCapitalBase + r.increase;

  // Y moves as on the equity page: the raised equity with assets grown by a.
  r.whatIf = EquityIncreaseWhatIf(in, sheet, r.increase);
  // Overwrites whatIf.deltaP with the X2 and Y terms taken together.
  r.whatIf.deltaP = DeltaP(rules, {.x2 = std::int64_t{r.newX2} - r.currentX2,
                                   .y = std::int64_t{r.whatIf.whatIfY} - sheet.y});
  r.shown = r.increase > 0 && r.whatIf.deltaP > PIncrease{};
  return r;
}

StaffAdvice SimulateStaff(const ScoreInputs& in, const ScoreSheet& sheet, int workType) {
  StaffAdvice r;
  const WorkTypeScores& ws = ScoresOf(sheet, workType);
  if (!IsCombination(ws.bestCombination)) return r;
  // The best combination's averaging years choose between the two-year and three-year prime
  // average and Z.
  const bool two = CombinationOf(ws.bestCombination).years == AveragingYears::Two;
  r.staffValue = ws.staffValue;
  r.primeAverage = two ? ws.primeTwoYearAverage : ws.primeThreeYearAverage;
  r.z = two ? ws.zTwoYear : ws.zThreeYear;
  const Rules& rules = *sheet.rules;
  // At Z's ceiling or at the table's top row more staff gains nothing, so the page prints its
  // appropriate message.
  if (r.z.score >= rules.ceilings.z || r.z.nextStep == 0) {
    r.outcome = StaffAdvice::Outcome::Appropriate;
    return r;
  }
  // A negative staff value lies below the table: nothing to aim at.
  if (!r.z.nextStep || *r.z.nextStep < 0) return r;
  r.outcome = StaffAdvice::Outcome::Proposals;
  const std::int64_t shortfall = *r.z.nextStep;
  const StaffCounts& staff = in.workTypes[static_cast<std::size_t>(workType)].staff;
  for (std::size_t g = 0; g < kStaffGrades.size(); ++g) {
    const StaffGrade& grade = kStaffGrades[g];
    StaffProposal& p = r.proposals[g];
    const std::int64_t weight = rules.staff.*grade.weight;
    // Rounds up so that the added value reaches the next row. A shortfall of 7 with weight 5 gives
    // (7+4)/5 = 2 more staff, raising the staff value by 10.
    const std::int64_t extra = (shortfall + weight - 1) / weight;
    p.extra = SaturateInt32(extra);
    p.currentCount = staff.*grade.count;
    p.newCount = SaturateInt32(std::int64_t{p.currentCount} + extra);
    // Z is recomputed from the raised staff value and the unchanged prime average; deltaP takes
    // the Z term alone.
    p.newZ =
        CalcZ(rules, SaturateInt32(std::int64_t{r.staffValue} + extra * weight), r.primeAverage)
            .score;
    p.deltaP = DeltaP(rules, {.z = std::int64_t{p.newZ} - r.z.score});
  }
  return r;
}

}  // namespace ktr
