// The business-condition score Y and its eight indicators x1..x8. Each
// indicator is clamped to its range and rounded to three decimals; a zero
// divisor gives the indicator's worst value instead of an error.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace ktr {

inline constexpr int kIndicatorCount = 8;

// Ranges of x1..x8 (the advice pages compare against them too).
inline constexpr std::array<double, kIndicatorCount> kIndicatorUpper{5.1,   18.0, 63.6, 5.1,
                                                                     350.0, 68.5, 15.0, 100.0};
inline constexpr std::array<double, kIndicatorCount> kIndicatorLower{-0.3,  0.9,   6.5,   -8.5,
                                                                     -76.5, -68.6, -10.0, -3.0};

// Labels (UTF-8), in the order x1..x8.
inline constexpr std::array<std::string_view, kIndicatorCount> kIndicatorLabels{
    "純支払利息比率",         "負債回転期間", "総資本売上総利益率",   "売上高経常利益率",
    "自己資本対固定資産比率", "自己資本比率", "営業キャッシュフロー", "利益剰余金"};

// Amounts are thousand yen. They are taken 64 bits wide because the what-if
// pages pass sums (sales plus an increase, a cash flow) that need not fit 32.

// x1 純支払利息比率: (interest paid − interest and dividends received) / sales × 100.
double CalcNetInterestRatio(std::int64_t interestPaid, std::int64_t interestReceived,
                            std::int64_t sales);
// x2 負債回転期間: (current + fixed liabilities) / (sales / 12), in months.
double CalcDebtTurnoverPeriod(std::int64_t currentLiabilities, std::int64_t fixedLiabilities,
                              std::int64_t sales);
// x3 総資本売上総利益率: gross profit / max(average total capital, 30,000) × 100.
double CalcGrossProfitToCapital(std::int64_t grossProfit, std::int64_t averageTotalCapital);
// x4 売上高経常利益率: ordinary profit / sales × 100.
double CalcOrdinaryProfitToSales(std::int64_t ordinaryProfit, std::int64_t sales);
// x5 自己資本対固定資産比率: equity / fixed assets × 100.
double CalcEquityToFixedAssets(std::int64_t equity, std::int64_t fixedAssets);
// x6 自己資本比率: equity / total capital × 100.
double CalcEquityRatio(std::int64_t equity, std::int64_t totalCapital);
// x7 営業キャッシュフロー: the mean of two periods' operating cash flow, in 100 million yen.
double CalcOperatingCashFlowIndicator(std::int64_t cashFlowCurrent, std::int64_t cashFlowPrevious);
// x8 利益剰余金: retained earnings in 100 million yen.
double CalcRetainedEarningsIndicator(std::int64_t retainedEarnings);

// Clamps raw value v of indicator i (0-based) and rounds it to three decimals.
double FinishIndicator(int i, double v);

std::int32_t CalcY(double x1, double x2, double x3, double x4, double x5, double x6, double x7,
                   double x8);
inline std::int32_t CalcY(const std::array<double, kIndicatorCount>& x) {
  return CalcY(x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7]);
}

}  // namespace ktr
