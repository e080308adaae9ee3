// The scale, business-condition and staff scores under today's rules
// (審査基準日 from 2023-08-14 on), and P. The X21, X22 and Z1 tables and the
// Y formula are those of 2008; what differs is gathered here.
#pragma once

#include <cstdint>
#include <span>

#include "scoring/table_lookup.h"

namespace ktr {

// The averages of today, in thousand yen: the raw sum over the periods,
// rounded half up to a whole thousand yen (a half goes toward +∞, for
// negative sums too). The three-year form averages the three periods
// directly; the 2008 form built on the rounded older two-year average stays
// with the 2008 rules. Prime-contract amounts are averaged by the same two
// functions, as under the 2008 rules: how the official Z2 average rounds is
// not published.
std::int32_t CurrentTwoYearAverage(std::int32_t current, std::int32_t previous);
std::int32_t CurrentThreeYearAverage(std::int32_t current, std::int32_t previous,
                                     std::int32_t beforePrevious);

// X1 of an average completed-work amount by the 2011 table. NextStep: the
// amount where the next higher row starts.
TableScore CalcCurrentX1(std::int32_t averageCompletedWork);

// X21 of an equity amount (thousand yen; with the recognised capital-type
// loans added it may pass 32 bits). A negative equity counts as 0.
TableScore CalcCurrentX21(std::int64_t equity);

// The mean of two periods' operating profit plus depreciation, truncated
// toward zero as under the 2008 rules (today's rounding of it is not
// published).
std::int64_t AverageProfit(std::int64_t operatingProfitCurrent,
                           std::int64_t operatingProfitPrevious, std::int64_t depreciationCurrent,
                           std::int64_t depreciationPrevious);

// X22 of an average profit (thousand yen); a negative average counts as 0.
std::int32_t CalcCurrentX22(std::int64_t averageProfit);

// Y within 0..1595; unclampedY comes from the 2008 formula (CalcY).
std::int32_t ClampCurrentY(std::int32_t unclampedY);

// A capital-type loan (資本性借入金) as the review sees it at the base date.
struct CapitalLoanTerms {
  std::int32_t amount = 0;  // balance, thousand yen
  std::int32_t remainingMonths = 0;
};

// The share of a loan counted as equity, in percent, by the months left:
// 100 from five years, 20 less for each year short of it, 0 under one year.
std::int32_t RecognisedLoanPercent(std::int32_t remainingMonths);

// The recognised amount of one loan, truncated to a whole thousand yen. A
// balance of 0 or less recognises nothing.
std::int64_t RecognisedCapitalLoan(const CapitalLoanTerms& loan);

// The sum over the company's loans.
std::int64_t RecognisedCapitalLoans(std::span<const CapitalLoanTerms> loans);

// A work type's technical staff in the six grades of today.
struct CurrentStaffCounts {
  std::int32_t grade1Lecture = 0;  // 1級監理受講者
  std::int32_t grade1 = 0;         // 1級技術者
  std::int32_t assistant = 0;      // 監理技術者補佐
  std::int32_t coreSkilled = 0;    // 基幹技能者等 (CCUS レベル4 included)
  std::int32_t grade2 = 0;         // 2級技術者 (CCUS レベル3 included)
  std::int32_t other = 0;          // その他技術者

  bool operator==(const CurrentStaffCounts&) const = default;
};

// 6 × 1級監理受講者 + 5 × 1級 + 4 × 補佐 + 3 × 基幹 + 2 × 2級 + その他,
// saturated to 32 bits.
std::int32_t CurrentStaffValue(const CurrentStaffCounts& staff);

// Z = trunc((4 × Z1 + Z2) / 5) with Z1 from the unchanged staff table and Z2
// from the 2011 table. NextStep: the staff value still missing for the next
// Z1 row.
TableScore CalcCurrentZ(std::int32_t staffValue, std::int32_t primeAverage);

// The weights of P in hundredths.
struct PWeights {
  std::int32_t x1;
  std::int32_t x2;
  std::int32_t y;
  std::int32_t z;
  std::int32_t w;
};
inline constexpr PWeights kCurrentPWeights{25, 15, 20, 25, 15};

// P = the weighted sum in hundredths, plus one half, truncated toward zero:
// exactly the 2008 rounding, without floating point.
std::int32_t CalcCurrentP(std::int32_t x1, std::int32_t x2, std::int32_t y, std::int32_t z,
                          std::int32_t w, const PWeights& weights = kCurrentPWeights);

}  // namespace ktr
