// The rules of 2008 (平成20年改正).
#include <limits>

#include "scoring/rules.h"

namespace ktr {
namespace {

// The int32 maximum; −kNoBound − 1 is the int32 minimum. Used as the Y floor and ceiling, these
// bound nothing beyond the type itself.
constexpr std::int32_t kNoBound = std::numeric_limits<std::int32_t>::max();

// Built at compile time. proposable is false, so ProposedRules never offers this set and it is
// only chosen by hand. Items that later rules introduced are zero here: the assistant weight, the
// young-staff, knowledge, work-life, CCUS and machine points. capitalLoanShares is empty, so
// ApplyCapitalLoans counts no loans. W is the sum of the parts × 10 / 1 with floor 0, so parts
// summing to 50 give 500, and a negative sum gives 0. 解体 is not scored.
constexpr Rules kRules2008{
    .id = RuleSetId::Heisei20,
    .key = "2008",
    .label = "平成20年改正",
    .editionLabel = "平成20年改正審査対応版",
    .applies = {.proposable = false, .applicationsFrom = 0, .baseDatesFrom = 0},

    .x1Table = &kX1Table,
    .x21Table = &kX21Table,
    .x22Table = &kX22Table,
    .z1Table = &kZ1Table,
    .z2Table = &kZ2Table,
    .averages = AverageForm::RoundedOlderMean,
    .negativeAmountsCountAsZero = false,
    .x2Floor = 454,
    .x2Ceiling = 2280,
    .z1Weight = 0.8,
    .z2Weight = 0.2,

    .indicatorUpper = {5.1, 18.0, 63.6, 5.1, 350.0, 68.5, 15.0, 100.0},
    .indicatorLower = {-0.3, 0.9, 6.5, -8.5, -76.5, -68.6, -10.0, -3.0},
    .minimumAverageCapital = 30'000,
    .y = {.coefficients = {-0.465, -0.0508, 0.0264, 0.0277, 0.0011, 0.0089, 0.0818, 0.0172},
          .constant = 0.1906,
          .scale = 167.3,
          .offset = 583,
          .floor = -kNoBound - 1,
          .ceiling = kNoBound},

    .staff = {.grade1Lecture = 6,
              .grade1 = 5,
              .assistant = 0,
              .coreSkilled = 3,
              .grade2 = 2,
              .other = 1},
    .social = {.insuranceUnenrolled = -30,
               .healthAndPensionApart = false,
               .retirementMutualAid = 15,
               .retirementPlan = 15,
               .extraAccidentInsurance = 15,
               .youngStaffShare = 0,
               .youngSharePercent = 0,
               .newYoungStaffShare = 0,
               .newYoungSharePercent = 0,
               .knowledgeMaximum = 0,
               .workLifeBalance = {},
               .ccus = {},
               .selfDeclaration = 0,
               .yearsFull = 35,
               .yearsFullPoints = 60,
               .yearsNone = 5,
               .rehabilitation = 0,
               .disasterAgreement = 15,
               .businessSuspension = -30,
               .instructionOrder = -15,
               .accountingAuditor = 20,
               .accountingAdvisor = 10,
               .internalAudit = 2,
               .accountantWeight = 10,
               .bookkeeperWeight = 4,
               .accountantTable = kAccountantTable,
               .researchBands = kResearchBands,
               .machinePoints = {},
               .iso9001 = 0,
               .iso14001 = 0,
               .ecoAction21 = 0},
    .w = {.numerator = 10, .denominator = 1, .floor = 0},

    .p = {.x1 = 25, .x2 = 15, .y = 20, .z = 25, .w = 15},
    .demolitionWorkType = false,
    .capitalLoanShares = {},
    .capitalLoansFromBaseDate = 0,

    .ceilings = {.x1 = 2565, .x2 = 954, .z = 2402, .w = 1750},
    .whatIfProfitRate = 3,
};

}  // namespace

// Returns the namespace-scope constant, which lives for the whole program.
const Rules& Rules2008() { return kRules2008; }

}  // namespace ktr
