// The business-condition score Y and its eight indicators x1..x8. Each
// indicator is clamped to its range and rounded to three decimals; a zero
// divisor gives the indicator's worst value instead of an error.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace ktr {

inline constexpr int kIndicatorCount = 8;

// The eight indicators; the value indexes every indicator array.
enum Indicator : int {
  kNetInterestRatio = 0,       // x1 純支払利息比率
  kDebtTurnoverPeriod = 1,     // x2 負債回転期間
  kGrossProfitToCapital = 2,   // x3 総資本売上総利益率
  kOrdinaryProfitToSales = 3,  // x4 売上高経常利益率
  kEquityToFixedAssets = 4,    // x5 自己資本対固定資産比率
  kEquityRatio = 5,            // x6 自己資本比率
  kOperatingCashFlow = 6,      // x7 営業キャッシュフロー
  kRetainedEarnings = 7,       // x8 利益剰余金
};

// Labels (UTF-8), in the order x1..x8.
inline constexpr std::array<std::string_view, kIndicatorCount> kIndicatorLabels{
    "純支払利息比率",         "負債回転期間", "総資本売上総利益率",   "売上高経常利益率",
    "自己資本対固定資産比率", "自己資本比率", "営業キャッシュフロー", "利益剰余金"};

struct Rules;

// For x1 (net interest) and x2 (debt turnover) a smaller value is better, so
// their upper limit is their worst value; for the others it is the best.
inline constexpr std::array<bool, kIndicatorCount> kSmallerIsBetter{true,  true,  false, false,
                                                                    false, false, false, false};
double WorstIndicatorValue(const Rules& rules, Indicator i);
double BestIndicatorValue(const Rules& rules, Indicator i);

// Amounts are thousand yen. They are taken 64 bits wide because the what-if
// pages pass sums (sales plus an increase, a cash flow) that need not fit 32.
// A zero divisor gives the indicator's value of the rules for that case.

// x1 純支払利息比率: (interest paid − interest and dividends received) / sales × 100.
double CalcNetInterestRatio(const Rules& rules, std::int64_t interestPaid,
                            std::int64_t interestReceived, std::int64_t sales);
// x2 負債回転期間: (current + fixed liabilities) / (sales / 12), in months.
double CalcDebtTurnoverPeriod(const Rules& rules, std::int64_t currentLiabilities,
                              std::int64_t fixedLiabilities, std::int64_t sales);
// x3 総資本売上総利益率: gross profit / max(average total capital, the rules' floor) × 100.
double CalcGrossProfitToCapital(const Rules& rules, std::int64_t grossProfit,
                                std::int64_t averageTotalCapital);
// x4 売上高経常利益率: ordinary profit / sales × 100.
double CalcOrdinaryProfitToSales(const Rules& rules, std::int64_t ordinaryProfit,
                                 std::int64_t sales);
// x5 自己資本対固定資産比率: equity / fixed assets × 100.
double CalcEquityToFixedAssets(const Rules& rules, std::int64_t equity, std::int64_t fixedAssets);
// x6 自己資本比率: equity / total capital × 100.
double CalcEquityRatio(const Rules& rules, std::int64_t equity, std::int64_t totalCapital);
// x7 営業キャッシュフロー: the mean of two periods' operating cash flow, in 100 million yen.
double CalcOperatingCashFlowIndicator(const Rules& rules, std::int64_t cashFlowCurrent,
                                      std::int64_t cashFlowPrevious);
// x8 利益剰余金: retained earnings in 100 million yen.
double CalcRetainedEarningsIndicator(const Rules& rules, std::int64_t retainedEarnings);

// Clamps raw value v of indicator i to the rules' range and rounds it to
// three decimals.
double FinishIndicator(const Rules& rules, Indicator i, double v);

// Y of the eight indicators, within the rules' bounds.
std::int32_t CalcY(const Rules& rules, const std::array<double, kIndicatorCount>& x);

}  // namespace ktr
