/*
 * Draws the breakdown page from constant tables. A Row holds a label and up to three value getters
 * over ScoreInputs, and a Block holds a heading, its column titles, a gap and its rows.
 * DrawBreakdownPage places the title and unit, then draws the blocks top to bottom, placing each
 * one from the last row of the block before. It switches the table text size to 110 for the page
 * and restores the previous size at the end.
 */
#include "report/breakdown_page.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "platform/cp932.h"
#include "report/draw_toolkit.h"
#include "report/table_cells.h"

namespace ktr {
namespace {

// p is the pitch that the widths and right edges below are built from. For example, the third
// value column ends at 44 × 165 = 7260.
constexpr int p = 165;
constexpr int kBreakdownSize = 110;
constexpr int kPageWidth = 45 * p;
constexpr int kTitleWidth = 16 * p;
constexpr int kTitleSize = 130;
constexpr int kValueWidth = 10 * p;
constexpr std::array<int, 3> kValueRights{22 * p, 33 * p, 44 * p};
// The row distance: three text drops and one row step, downward.
constexpr int kRow = 291;
// A row's text sits in the middle of its 291 twips rather than under its top.
constexpr int kTextInset = 35;

using Value = std::int64_t (*)(const ScoreInputs&);

// A Row that lists fewer than three values gets nullptr for the rest, so those cells stay empty.
struct Row {
  const char* label;            // UTF-8
  std::array<Value, 3> values;  // nullptr: an empty cell
  bool subtotal = false;
  bool capitalLoansOnly = false;  // shown only for a document with counted capital-type loans
};

struct Block {
  const char* heading;
  std::array<const char*, 3> columns;  // nullptr: no such column
  int gapAbove;                        // from the last row of the block before, in pitches
  std::span<const Row> rows;
};

// Each getter is a template instance for one member pointer, so it is a plain function pointer
// that fits the constexpr tables. Period picks base, prior1 or prior2 by Back, and Sum adds the
// same period of two members; for example, Back 1 gives A.prior1 + B.prior1.
template <std::int32_t ScoreInputs::*M>
std::int64_t Get(const ScoreInputs& in) {
  return in.*M;
}

template <ThreePeriods ScoreInputs::*M, int Back>
std::int64_t Period(const ScoreInputs& in) {
  const ThreePeriods& t = in.*M;
  return Back == 0 ? t.base : Back == 1 ? t.prior1 : t.prior2;
}

template <ThreePeriods ScoreInputs::*A, ThreePeriods ScoreInputs::*B, int Back>
std::int64_t Sum(const ScoreInputs& in) {
  return Period<A, Back>(in) + Period<B, Back>(in);
}

template <ThreePeriods ScoreInputs::*M>
constexpr std::array<Value, 3> Periods() {
  return {Period<M, 0>, Period<M, 1>, Period<M, 2>};
}

template <ThreePeriods ScoreInputs::*A, ThreePeriods ScoreInputs::*B>
constexpr std::array<Value, 3> Sums() {
  return {Sum<A, B, 0>, Sum<A, B, 1>, Sum<A, B, 2>};
}

using S = ScoreInputs;

// The capital-type loans the rules count are part of 自己資本 (and were taken
// off 固定負債): the rows of a document with such loans say how much.
std::int64_t CountedCapitalLoans(const ScoreInputs& in) { return in.capitalLoansCounted; }

constexpr Row kBalanceRows[] = {
    {"流動資産", {Get<&S::currentAssets>}},
    {"固定資産", {Get<&S::fixedAssets>}},
    {"流動負債", {Get<&S::currentLiabilities>}},
    {"固定負債", {Get<&S::fixedLiabilities>}},
    {"利益余剰金", {Get<&S::retainedEarnings>}},
    {"自己資本", {Get<&S::equityBase>, Get<&S::equityPrior1>, Get<&S::averageEquity>}},
    {"　うち資本性借入金", {CountedCapitalLoans}, false, true},
    {"総資本",
     {Get<&S::totalCapitalBase>, Get<&S::totalCapitalPrior1>, Get<&S::averageTotalCapital>}},
};

constexpr Row kIncomeRows[] = {
    {"売上高", {Get<&S::sales>}},
    {"売上総利益", {Get<&S::grossProfit>}},
    {"営業利益", {Get<&S::operatingProfitBase>, Get<&S::operatingProfitPrior1>}},
    {"経常利益", {Get<&S::ordinaryProfitBase>, Get<&S::ordinaryProfitPrior1>}},
    {"減価償却費", {Get<&S::depreciationBase>, Get<&S::depreciationPrior1>}},
    {"支払利息", {Get<&S::interestPaid>}},
    {"受取利息配当金", {Get<&S::interestDividendsReceived>}},
    {"法人税等", {Get<&S::corporateTaxBase>, Get<&S::corporateTaxPrior1>}},
};

constexpr Row kCashFlowRows[] = {
    {"受取手形", Periods<&S::notesReceivable>()},
    {"完成工事未収入金", Periods<&S::workReceivables>()},
    {"売掛債権計", Sums<&S::notesReceivable, &S::workReceivables>(), true},
    {"未成工事支出金", Periods<&S::workInProgress>()},
    {"材料貯蔵品", Periods<&S::materials>()},
    {"棚卸資産計", Sums<&S::workInProgress, &S::materials>(), true},
    {"支払手形", Periods<&S::notesPayable>()},
    {"工事未払金", Periods<&S::workPayables>()},
    {"仕入債務計", Sums<&S::notesPayable, &S::workPayables>(), true},
    {"未成工事受入金", Periods<&S::advancesReceived>()},
    {"　 受入金計", Periods<&S::advancesReceived>(), true},
    {"貸倒引当金", Periods<&S::doubtfulAllowance>()},
    {"　 引当金計", Periods<&S::doubtfulAllowance>(), true},
};

// The first block's rows start one pitch below the page's top; the others
// leave the gap given after the block before.
const std::array<Block, 3> kBlocks{{
    {"貸借対照表について", {"当期", "前期", "２期平均"}, 0, kBalanceRows},
    {"損益計算書について", {"当期", "前期", nullptr}, 6, kIncomeRows},
    {"営業キャッシュフローについて", {"当期", "前期", "前々期"}, 5, kCashFlowRows},
}};

// Rows are addressed by their top, and text is put kTextInset below that top.
void PutAt(Dc& dc, const PageState& state, const std::string& text, int x, int rowTop) {
  PutTableText(dc, state, text, x, rowTop - kTextInset);
}

// Returns the top of the block's last row.
int DrawBlock(Dc& dc, PageState& state, const Block& block, bool loans, int x0, int firstRow) {
  // The heading sits two rows above the first data row and the column titles one row above it. The
  // medium rule at columnRow − kRow therefore falls on firstRow, between the titles and the data.
  const int headingRow = firstRow + 2 * kRow;
  const int columnRow = firstRow + kRow;
  PutText(dc, Sjis(block.heading), state.sizes.table, x0, headingRow - kTextInset, FaceGothic,
          TextMode::Draw);
  for (std::size_t c = 0; c < block.columns.size(); ++c) {
    if (!block.columns[c]) continue;
    const std::string& text = Sjis(block.columns[c]);
    MeasureCell(dc, state.sizes.table, FaceMincho);
    // The title's width counts half a cell per byte. The title is centred in its value box, which
    // ends at kValueRights[c] and is kValueWidth wide: it starts at right − kValueWidth/2 −
    // width/2.
    const int width = static_cast<int>(text.size()) * dc.charCellWidth / 2;
    PutAt(dc, state, text, x0 + kValueRights[c] - (kValueWidth + width) / 2, columnRow);
  }
  DrawHLine(dc, x0, columnRow - kRow, kPageWidth, state.layout.mediumPen);
  int rowTop = firstRow;
  for (const Row& row : block.rows) {
    // rowTop only steps for rows that are drawn, so a skipped loans row leaves no gap.
    if (row.capitalLoansOnly && !loans) continue;
    if (row.subtotal) {
      // The yellow fill, with a 1-wide outline across the full width, is drawn before the row's
      // text so that the text lies on top of it.
      FillRectOutlined(dc, x0, rowTop, x0 + kPageWidth, rowTop - kRow, 1, kYellow);
    }
    PutAt(dc, state, Sjis(row.label), x0 + p, rowTop);
    for (std::size_t c = 0; c < row.values.size(); ++c) {
      if (!row.values[c]) continue;
      PutRowInteger(dc, state, row.values[c](state.inputs), x0 + kValueRights[c],
                    rowTop - kTextInset + kRowTextInset, kValueWidth);
    }
    rowTop -= kRow;
  }
  // After the loop rowTop is the bottom of the last row. The closing rule goes there, and the
  // return value steps back up to that row's top.
  DrawHLine(dc, x0, rowTop, kPageWidth, 1);
  return rowTop + kRow;
}

}  // namespace

void DrawBreakdownPage(Dc& dc, PageState& state) {
  const LayoutValues& v = state.layout;
  const int x0 = v.breakdownLeft;
  const int y0 = v.breakdownTop;
  const int savedSize = state.sizes.table;
  state.sizes.table = kBreakdownSize;

  PutSpacedText(dc, Sjis("経営状況科目の内訳"), x0 + (kPageWidth - kTitleWidth) / 2, y0 + 5 * p,
                kTitleWidth, v.tableTextDrop, v.spacedPitch, v.spacedCellHeight, kTitleSize);
  const std::string& unit = Sjis("（単位：千円）");
  MeasureCell(dc, state.sizes.table, FaceMincho);
  PutAt(dc, state, unit,
        x0 + kValueRights.back() - static_cast<int>(unit.size()) * dc.charCellWidth / 2,
        y0 - p + 2 * kRow);

  const Rules& rules = *state.scores.rules;
  // The loans row appears only when the rules define capital loan shares and the document lists
  // capital loans.
  const bool loans = !rules.capitalLoanShares.empty() && !state.inputs.capitalLoans.empty();
  int lastRow = 0;
  for (const Block& block : kBlocks) {
    // The first block starts one pitch below y0. Each later block starts gapAbove pitches plus two
    // rows (its heading and titles) below the last row of the block before. For the second block
    // that is lastRow − 990 − 582 = lastRow − 1572.
    const int firstRow = block.gapAbove == 0 ? y0 - p : lastRow - block.gapAbove * p - 2 * kRow;
    lastRow = DrawBlock(dc, state, block, loans, x0, firstRow);
  }
  // Restoring the saved size means later pages draw tables at their own size.
  state.sizes.table = savedSize;
}

}  // namespace ktr
