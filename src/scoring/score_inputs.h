// The numeric snapshot of an assessment record that every score is computed
// from: the record's texts parsed as the entry boxes show them, plus the
// values derived from them (averages, period increases, cash flows).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/input_data.h"
#include "scoring/staff_social_scores.h"

namespace ktr {

// A balance item of the base period and the two before it.
struct ThreePeriods {
  std::int32_t base = 0;
  std::int32_t prior1 = 0;
  std::int32_t prior2 = 0;
};

// Changes over one period and the operating cash flow they give. Differences
// and sums of 32-bit amounts, so they are held 64 bits wide.
struct PeriodFlows {
  std::int64_t receivablesIncrease = 0;  // 受取手形 + 完成工事未収入金
  std::int64_t inventoriesIncrease = 0;  // 未成工事支出金 + 材料貯蔵品
  std::int64_t payablesIncrease = 0;     // 支払手形 + 工事未払金
  std::int64_t advancesIncrease = 0;     // 未成工事受入金
  std::int64_t allowanceIncrease = 0;    // 貸倒引当金
  std::int64_t operatingCashFlow = 0;
};

inline constexpr int kCurrentPeriod = 0;
inline constexpr int kPreviousPeriod = 1;

struct WorkTypeInputs {
  bool entered = false;
  std::int32_t completedWorkBase = 0;
  std::int32_t completedWorkPrior1 = 0;
  std::int32_t completedWorkPrior2 = 0;
  std::int32_t primeWorkBase = 0;
  std::int32_t primeWorkPrior1 = 0;
  std::int32_t primeWorkPrior2 = 0;
  StaffCounts staff;  // a sub-type's own counts are empty; the parent's are used
};

struct ScoreInputs {
  std::int32_t currentAssets = 0;
  std::int32_t fixedAssets = 0;
  std::int32_t currentLiabilities = 0;
  std::int32_t fixedLiabilities = 0;
  std::int32_t retainedEarnings = 0;
  std::int32_t equityBase = 0;
  std::int32_t equityPrior1 = 0;
  std::int32_t averageEquity = 0;  // (base + prior1) / 2, truncated
  std::int32_t totalCapitalBase = 0;
  std::int32_t totalCapitalPrior1 = 0;
  std::int32_t averageTotalCapital = 0;  // (base + prior1) / 2, truncated
  std::int32_t sales = 0;
  std::int32_t grossProfit = 0;
  std::int32_t operatingProfitBase = 0;
  std::int32_t operatingProfitPrior1 = 0;
  std::int32_t ordinaryProfitBase = 0;
  std::int32_t ordinaryProfitPrior1 = 0;
  std::int32_t depreciationBase = 0;
  std::int32_t depreciationPrior1 = 0;
  std::int32_t interestPaid = 0;
  std::int32_t interestDividendsReceived = 0;
  std::int32_t corporateTaxBase = 0;
  std::int32_t corporateTaxPrior1 = 0;
  ThreePeriods notesReceivable;
  ThreePeriods workReceivables;
  ThreePeriods workInProgress;
  ThreePeriods materials;
  ThreePeriods notesPayable;
  ThreePeriods workPayables;
  ThreePeriods advancesReceived;
  ThreePeriods doubtfulAllowance;

  // [kCurrentPeriod]: base over prior1; [kPreviousPeriod]: prior1 over prior2.
  std::array<PeriodFlows, 2> flows;

  SocialItems social;
  std::int32_t yearsInBusiness = 0;
  std::int32_t accountantCount = 0;
  std::int32_t bookkeeperCount = 0;
  std::int32_t researchCost = 0;
  std::array<double, 4> reservedValues{};

  // 資本性借入金: each loan's balance (thousand yen) and months left.
  struct CapitalLoanTerms {
    std::int32_t amount = 0;
    std::int32_t remainingMonths = 0;
  };
  std::vector<CapitalLoanTerms> capitalLoans;
  std::int32_t baseDate = 0;  // YYYYMMDD, 0 when not given
  // The part of the loans the rules counted into equityBase and
  // averageEquity and took off fixedLiabilities (ApplyCapitalLoans).
  std::int64_t capitalLoansCounted = 0;

  // The 2008 slots and 解体 (kDemolitionSlot).
  PerScoredWorkType<WorkTypeInputs> workTypes{};
};

// Parses every numeric text of the record (digit grouping and blanks allowed,
// beyond 32 bits saturating) and derives the values above.
ScoreInputs TakeScoreInputs(const CInputData& record);

// The period increases and operating cash flows from the parsed items.
void DeriveFlows(ScoreInputs& in);

struct Rules;
// Counts the capital-type loans the rules recognise as equity: added to the
// base-date equity (and so to the two-period average), taken off the fixed
// liabilities; total capital stays as entered. Nothing under rules without
// the rule, or for a base date before it.
void ApplyCapitalLoans(ScoreInputs& in, const Rules& rules);

}  // namespace ktr
