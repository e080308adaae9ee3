// A rule set of the review: every table, weight, coefficient, bound, point
// value, advice ceiling and printed formula of one year's rules, as one
// value. Scoring, the what-ifs and the pages read the rules only from here,
// so a later year is one more rule-set file (rules_<year>.cpp) beside the
// others.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "data/record_extension.h"
#include "data/work_types.h"
#include "scoring/indicators.h"
#include "scoring/score_tables.h"

namespace ktr {

// Weights of P in hundredths: P = (Σ weight × score + 50) / 100.
struct PWeights {
  std::int32_t x1, x2, y, z, w;
};

// Y = round(scale × round(Σ coefficient × x + constant, 2 decimals) + offset),
// within [floor, ceiling].
struct YFormula {
  std::array<double, kIndicatorCount> coefficients;
  double constant;
  double scale;
  double offset;
  std::int32_t floor;
  std::int32_t ceiling;
};

// How the averages of completed and prime-contract work are formed.
enum class AverageForm {
  // Three years as (2 × the rounded mean of the two older years + current) / 3.
  RoundedOlderMean,
  // Three years as (a + b + c) / 3 and two as (a + b) / 2, each rounded half
  // up to a whole thousand yen.
  ExactMean,
};

// The staff value: points per person of each grade.
struct StaffWeights {
  std::int32_t grade1Lecture;  // 1級監理受講者
  std::int32_t grade1;         // 1級
  std::int32_t assistant;      // 監理技術者補佐
  std::int32_t coreSkilled;    // 基幹技能者等
  std::int32_t grade2;         // 2級
  std::int32_t other;          // その他
};

// Points of the social items (W). An item a rule set does not have scores 0.
struct SocialPoints {
  std::int32_t insuranceUnenrolled;  // per 未加入 insurance (negative)
  // Whether 健康保険 and 厚生年金保険 count as two items; otherwise the one
  // combined choice counts once.
  bool healthAndPensionApart;
  std::int32_t retirementMutualAid;
  std::int32_t retirementPlan;
  std::int32_t extraAccidentInsurance;
  std::int32_t youngStaffShare;  // ⑦ 35歳未満 ≥ youngSharePercent % of the staff
  std::int32_t youngSharePercent;
  std::int32_t newYoungStaffShare;  // ⑦ new 35歳未満 ≥ newYoungSharePercent %
  std::int32_t newYoungSharePercent;
  std::int32_t knowledgeMaximum;                // ⑧ entered as points 0…maximum
  std::array<std::int32_t, 9> workLifeBalance;  // ⑨ by WorkLifeBalance
  std::array<std::int32_t, 3> ccus;             // ⑩ by CcusMeasure
  std::int32_t selfDeclaration;                 // 自主宣言
  // W2: years in business
  std::int32_t yearsFull;  // at and above: yearsFullPoints
  std::int32_t yearsFullPoints;
  std::int32_t yearsNone;           // at and below: 0; between: 2n − 10
  std::int32_t rehabilitation;      // 民事再生・会社更生 (negative)
  std::int32_t disasterAgreement;   // W3
  std::int32_t businessSuspension;  // W4 (negative)
  std::int32_t instructionOrder;    // W4 (negative)
  // W5 audit
  std::int32_t accountingAuditor;
  std::int32_t accountingAdvisor;
  std::int32_t internalAudit;
  std::int32_t accountantWeight;  // accountant value = weight × 公認会計士等
  std::int32_t bookkeeperWeight;  //   + weight × 二級
  std::span<const AccountantRow> accountantTable;
  std::span<const Band> researchBands;          // W6, only with 会計監査人
  std::span<const std::int32_t> machinePoints;  // W7 by machine count; the last holds beyond
  std::int32_t iso9001;                         // W8
  std::int32_t iso14001;
  std::int32_t ecoAction21;  // instead of ISO14001
};

// W = (sum of the parts × numerator) / denominator, truncated toward zero;
// never below floor.
struct WFormula {
  std::int64_t numerator;
  std::int64_t denominator;
  std::int32_t floor;
};

// The share of a capital-type loan counted as equity by its remaining term:
// the first row whose months the term reaches.
struct LoanShare {
  std::int32_t monthsFrom;
  std::int32_t percent;
};

// When the rule-set dialog proposes a rule set: for an application made on or
// after applicationsFrom and a review base date on or after baseDatesFrom
// (YYYYMMDD; 0: any date). Rules never proposed are chosen only by hand.
struct Applicability {
  bool proposable;
  std::int32_t applicationsFrom;
  std::int32_t baseDatesFrom;
};

// Scores at and above which the advice pages stop proposing changes.
struct AdviceCeilings {
  std::int32_t x1, x2, z, w;
};

struct Rules {
  RuleSetId id;
  std::string_view key;           // how ktr-report names it: 2008, R5.8, R8.7
  std::string_view label;         // UTF-8, how the window and reports name it
  std::string_view editionLabel;  // UTF-8, the introduction page's edition
  Applicability applies;

  const AmountTable* x1Table;
  const AmountTable* x21Table;
  const AmountTable* x22Table;
  const StaffTable* z1Table;
  const AmountTable* z2Table;
  AverageForm averages;
  bool negativeAmountsCountAsZero;  // equity for X21, profit for X22
  std::int32_t x2Floor;
  std::int32_t x2Ceiling;
  double z1Weight;  // Z = trunc(z1Weight × Z1 + z2Weight × Z2)
  double z2Weight;

  std::array<double, kIndicatorCount> indicatorUpper;
  std::array<double, kIndicatorCount> indicatorLower;
  double minimumAverageCapital;  // thousand yen, the floor of x3's divisor
  YFormula y;

  StaffWeights staff;
  SocialPoints social;
  WFormula w;

  PWeights p;
  bool demolitionWorkType;  // 解体工事 is scored
  // 資本性借入金 counted as equity (empty: not at all) from a base date on
  // (YYYYMMDD; a document without a base date counts them).
  std::span<const LoanShare> capitalLoanShares;
  std::int32_t capitalLoansFromBaseDate;

  AdviceCeilings ceilings;
  std::int32_t whatIfProfitRate;  // percent of extra sales taken as extra profit
};

// Whether the rules score the work type of a slot at all: 解体 has a slot of
// its own that only some rules score.
constexpr bool ScoresWorkType(const Rules& rules, int slot) {
  return slot != kDemolitionSlot || rules.demolitionWorkType;
}

// "P = 0.25X1 + 0.15X2 + 0.20Y + 0.25Z + 0.15W" for the rules' weights (UTF-8).
std::string FormulaLine(const Rules& rules);

const Rules& Rules2008();
const Rules& RulesReiwa5();  // 審査基準日 from 2023-08-14
const Rules& RulesReiwa8();  // applications from 2026-07-01
// The newest rules that apply to an application made on applicationDate for a
// review base date baseDate (YYYYMMDD, 0 when not known), or nullptr when the
// dates do not decide it: no application date, or an older base date.
const Rules* ProposedRules(std::int32_t applicationDate, std::int32_t baseDate);

// The percent of a capital-type loan counted as equity for its months left.
std::int32_t CapitalLoanPercent(const Rules& rules, std::int32_t remainingMonths);

// The rules of a rule-set id; an unknown id gives the 2008 rules.
const Rules& RulesFor(RuleSetId id);
// The rules named by their key, or nullptr.
const Rules* RulesByKey(std::string_view key);
// Every rule set, oldest first.
std::span<const Rules* const> AllRules();

}  // namespace ktr
