// The rules for a review base date from 2023-08-14 (令和5年8月14日以降の審査基準日),
// with capital-type loans counted as equity for a base date from 2025-03-31.
#include <limits>

#include "scoring/rules.h"
#include "scoring/score_tables_2011.h"

namespace ktr {
namespace {

// Accountant points of W5: the accountant value in tenths (10 × 公認会計士等 +
// 4 × 2級) by the company's size in units of 100 million yen.
// clang-format off
constexpr std::array<AccountantRow, 6> kAccountantTableReiwa{{
    {600,           {{{136, 10}, {108, 8}, {72, 6}, {52, 4}, {28, 2}}}, 5},
    {150,           {{{88, 10},  {68, 8},  {48, 6}, {28, 4}, {16, 2}}}, 5},
    {40,            {{{44, 10},  {32, 8},  {24, 6}, {12, 4}, {8, 2}}},  5},
    {10,            {{{24, 10},  {16, 8},  {12, 6}, {8, 4},  {4, 2}}},  5},
    {1,             {{{12, 10},  {8, 8},   {4, 6},  {0, 0},  {0, 0}}},  3},
    {kSmallestSize, {{{4, 10},   {0, 0},   {0, 0},  {0, 0},  {0, 0}}},  1},
}};
// clang-format on

// W7 by the number of machines; 14 and more give the last.
constexpr std::array<std::int32_t, 15> kMachinePoints{0,  5,  6,  7,  8,  9,  10, 11,
                                                      12, 12, 13, 13, 14, 14, 15};

// Rows run from the longest term down, because CapitalLoanPercent takes the first row the term
// reaches. A 50-month loan fails 60, reaches 48 and gets 80 %, and a 70-month loan gets 100 %. In
// ascending order the 12-month row would be reached first by every term from 12 months up, giving
// 20 %.
constexpr std::array<LoanShare, 5> kLoanShares{{
    {60, 100},
    {48, 80},
    {36, 60},
    {24, 40},
    {12, 20},
}};

// Only the W floor uses it: −kNoBound − 1, the int32 minimum, leaves W with no lower limit beyond
// its type.
constexpr std::int32_t kNoBound = std::numeric_limits<std::int32_t>::max();

// Proposed for any application date once the base date is 20230814 or later. Averages use
// ExactMean, and negative equity and profit count as zero. Y is clamped to [0, 1595]. W is the sum
// of the parts × 1750 / 200, truncated toward zero with no floor. Parts summing to 40 give 70000 /
// 200 = 350, and −3 gives −5250 / 200 = −26.25, so −26. With healthAndPensionApart, 健康保険 and
// 厚生年金保険 each count as an item. RulesReiwa8 copies this object, so any field it does not overwrite
// also changes there.
constexpr Rules kRulesReiwa5{
    .id = RuleSetId::Reiwa5,
    .key = "R5.8",
    .label = "令和5年8月14日以降の審査基準日",
    .editionLabel = "令和5年8月改正審査対応版",
    .applies = {.proposable = true, .applicationsFrom = 0, .baseDatesFrom = 20230814},

    .x1Table = &kX1Table2011,
    .x21Table = &kX21Table,
    .x22Table = &kX22Table,
    .z1Table = &kZ1Table,
    .z2Table = &kZ2Table2011,
    .averages = AverageForm::ExactMean,
    .negativeAmountsCountAsZero = true,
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
          .floor = 0,
          .ceiling = 1595},

    .staff = {.grade1Lecture = 6,
              .grade1 = 5,
              .assistant = 4,
              .coreSkilled = 3,
              .grade2 = 2,
              .other = 1},
    .social = {.insuranceUnenrolled = -40,
               .healthAndPensionApart = true,
               .retirementMutualAid = 15,
               .retirementPlan = 15,
               .extraAccidentInsurance = 15,
               .youngStaffShare = 1,
               .youngSharePercent = 15,
               .newYoungStaffShare = 1,
               .newYoungSharePercent = 1,
               .knowledgeMaximum = 10,
               // None, えるぼし 1–3, プラチナえるぼし, くるみん, トライくるみん,
               // プラチナくるみん, ユースエール
               .workLifeBalance = {0, 2, 3, 4, 5, 3, 3, 5, 4},
               .ccus = {0, 10, 15},
               .selfDeclaration = 0,
               .yearsFull = 35,
               .yearsFullPoints = 60,
               .yearsNone = 5,
               .rehabilitation = -60,
               .disasterAgreement = 20,
               .businessSuspension = -30,
               .instructionOrder = -15,
               .accountingAuditor = 20,
               .accountingAdvisor = 10,
               .internalAudit = 2,
               .accountantWeight = 10,
               .bookkeeperWeight = 4,
               .accountantTable = kAccountantTableReiwa,
               .researchBands = kResearchBands,
               .machinePoints = kMachinePoints,
               .iso9001 = 5,
               .iso14001 = 5,
               .ecoAction21 = 3},
    .w = {.numerator = 1750, .denominator = 200, .floor = -kNoBound - 1},

    .p = {.x1 = 25, .x2 = 15, .y = 20, .z = 25, .w = 15},
    .demolitionWorkType = true,
    .capitalLoanShares = kLoanShares,
    .capitalLoansFromBaseDate = 20250331,

    .ceilings = {.x1 = 2309, .x2 = 954, .z = 2441, .w = 2073},
    .whatIfProfitRate = 3,
};

}  // namespace

// Returns the constant; RulesReiwa8 copies it on its own first call.
const Rules& RulesReiwa5() { return kRulesReiwa5; }

}  // namespace ktr
