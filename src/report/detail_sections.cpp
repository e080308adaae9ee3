// The sections under the work-type table that depend on the table's
// combination: X2 (自己資本額及び利益額), the output conditions and W
// (その他の審査項目（社会性等）).
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "platform/cp932.h"
#include "report/draw_toolkit.h"
#include "report/rule_forms.h"
#include "report/table_cells.h"
#include "report/table_pages.h"
#include "report/w_section.h"
#include "scoring/scale_scores.h"

namespace ktr {
namespace {

// p is the pitch that every column position and width below is a multiple of; hp is half of it,
// rounded down (165 / 2 = 82), and insets text from a cell border.
constexpr int p = 165;
constexpr int hp = 82;
constexpr int kRow = 180;  // one row, downward

// Maps a 1-based table number to kCombinations, so table 1 reads element 0. Precondition is
// IsTable(table), which each public drawer below checks before calling this.
const Combination& CombinationOf(int table) {
  return kCombinations[static_cast<std::size_t>(table - 1)];
}

bool IsTable(int table) { return table >= 1 && table <= kCombinationCount; }

// ---- X2 -------------------------------------------------------------------

// Columns from the left edge: label, 数値, 点数, 評点 (two-row header).
constexpr int kX2Value = 13 * p;
// Column widths follow from the differences: label 13p, 数値 9p, 点数 5p and 評点 8p, in a box 35p wide.
constexpr int kX2Points = 22 * p;
constexpr int kX2Score = 27 * p;
constexpr int kX2Width = 35 * p;
constexpr int kX2Rows = 4;

// The fifth cell shares the 評点 column with the fourth, so that column has two header lines; the
// two cells differ only in text, in the fourth field and in the last field.
constexpr std::array<HeaderCell, 5> kX2Header{{
    {"自己資本額及び利益額", 0, kX2Value, 11 * p, 0},
    {"数値", kX2Value, kX2Points - kX2Value, 4 * p, 0},
    {"点数", kX2Points, kX2Score - kX2Points, 3 * p, 0},
    {"評点", kX2Score, kX2Width - kX2Score, 3 * p, 1},
    {"（Ｘ２）", kX2Score, kX2Width - kX2Score, 4 * p, 2},
}};

}  // namespace

// The table number picks both the equity figure and the X2 variant. The box is four rows: two
// header rows and two data rows.
void DrawX2Section(Dc& dc, PageState& state, int table) {
  if (!IsTable(table)) return;
  const LayoutValues& v = state.layout;
  const ScoreInputs& in = state.inputs;
  const ScoreSheet& s = state.scores;
  const int x0 = v.detailLeft;
  const int y0 = v.detailTop2;
  // Only the equity basis of the combination matters here. Base-date equity uses in.equityBase and
  // its score; otherwise the average equity and its score are used.
  const bool baseDate = CombinationOf(table).equity == EquityBasis::BaseDate;

  DrawHeaderCells(dc, state, x0, y0, kX2Header);
  // Averages operating profit plus depreciation over the base year and the prior year. The sum is
  // formed in 64 bits so that four large 32-bit inputs cannot overflow. For example, (100 + 80 +
  // 20 + 10) / 2 = 105, and an odd sum truncates toward zero.
  const std::int64_t profit = (std::int64_t{in.operatingProfitBase} + in.operatingProfitPrior1 +
                               in.depreciationBase + in.depreciationPrior1) /
                              2;
  struct Row {
    const char* label;
    std::int64_t value;
    std::int32_t points;
  };
  const Row rows[] = {
      {"自己資本額", baseDate ? in.equityBase : in.averageEquity,
       (baseDate ? s.equityScoreBaseDate : s.equityScoreAverage).score},
      {"利益額", profit, s.profitScore},
  };
  // Data rows start below the two header rows, at y0 - 2 kRow, and each pass moves one row down.
  int rowTop = y0 - 2 * kRow;
  for (const Row& row : rows) {
    PutRowLabel(dc, state, Sjis(row.label), x0 + hp, rowTop, kX2Value - 2 * hp);
    // The value ends five pitches left of where the points end.
    PutRowInteger(dc, state, row.value, x0 + kX2Points - hp / 2, rowTop, 8 * p);
    // kX2Points + 5p equals kX2Score, so the points end half a pitch inside the right border of
    // the 点数 column.
    PutRowInteger(dc, state, row.points, x0 + kX2Points + 5 * p - hp / 2, rowTop, 4 * p);
    rowTop -= kRow;
  }
  // After the loop rowTop is y0 - 4 kRow, so rowTop + kRow is the top of the second data row.
  // table - 1 turns the 1-based table number into the index that X2 takes.
  PutRowInteger(dc, state, s.X2(table - 1), x0 + kX2Width - hp, rowTop + kRow, 6 * p);

  DrawBox(dc, x0, y0, kX2Width, -kX2Rows * kRow, v.heavyPen, kBlack);
  DrawHLine(dc, x0, y0 - 2 * kRow, kX2Width, v.mediumPen);
  DrawHLine(dc, x0, y0 - 3 * kRow, kX2Score, 1);  // 評点 spans both rows
  for (int x : {kX2Value, kX2Points, kX2Score}) {
    DrawVLine(dc, x0 + x, y0, -kX2Rows * kRow, v.mediumPen);
  }
}

// Draws the note box naming the combination's two choices. Each choice has two cases: Two gives
// ２年, otherwise ３年; BaseDate gives 基準日, otherwise ２年平均.
void DrawOutputConditions(Dc& dc, PageState& state, int table) {
  if (!IsTable(table)) return;
  const LayoutValues& v = state.layout;
  const Combination& c = CombinationOf(table);
  const int x0 = v.detailLeft;
  const int y0 = v.detailTop2 + v.sectionDistances[0];  // eight rows below the X2 section
  constexpr int kWidth = 16 * p;
  constexpr int kRows = 4;
  DrawBox(dc, x0, y0, kWidth, -kRows * kRow, v.mediumPen, kBlack);
  const int top = y0 - kRow / 2;
  PutRowText(dc, state, Sjis("（注）"), x0 + hp, top);
  PutRowText(dc, state, Sjis("出力条件"), x0 + hp + 4 * p, top);
  PutRowText(dc, state, Sjis("工事高："), x0 + hp + 2 * p, top - kRow);
  PutRowText(dc, state, Sjis(c.years == AveragingYears::Two ? "２年" : "３年"), x0 + hp + 8 * p,
             top - kRow);
  PutRowText(dc, state, Sjis("自己資本："), x0 + hp + 2 * p, top - 2 * kRow);
  PutRowText(dc, state, Sjis(c.equity == EquityBasis::BaseDate ? "基準日" : "２年平均"),
             x0 + hp + 8 * p, top - 2 * kRow);
}

namespace {

// ---- W --------------------------------------------------------------------

enum class WValue {
  EmploymentInsurance,
  HealthPensionInsurance,
  RetirementMutualAid,
  RetirementPlan,
  ExtraAccidentInsurance,
  YearsInBusiness,
  DisasterAgreement,
  BusinessSuspension,
  InstructionOrder,
  AuditPoints,
  Accountants,
  Bookkeepers,
  ResearchCost,
};

enum class WPoints { W1, W2, W3, W4, W5, W6 };

// A group row takes its points from GroupPoints. firstItem and itemCount name a contiguous run of
// kWItems drawn under the group.
struct WGroup {
  const char* label;
  WPoints points;
  const char* pointsFormat;
  int firstItem;
  int itemCount;
};

struct WItem {
  const char* label;
  WValue value;
};

// The runs must tile kWItems in order: 0+5, 5+1, 6+1, 7+2, 9+3 and 12+1 end at 13, the size of
// kWItems. So each item is drawn once and no index runs past the end.
constexpr std::array<WGroup, 6> kWGroups{{
    {"労働福祉の状況", WPoints::W1, "% 4d", 0, 5},
    {"建設業の営業年数", WPoints::W2, "% 4d", 5, 1},
    {"防災活動への貢献の状況", WPoints::W3, "% 4d", 6, 1},
    {"法令遵守の状況", WPoints::W4, "% 4d", 7, 2},
    {"建設業の経理の状況", WPoints::W5, "%4d", 9, 3},
    {"研究開発の状況", WPoints::W6, "% 4d", 12, 1},
}};

constexpr std::array<WItem, 13> kWItems{{
    {"雇用保険加入の有無", WValue::EmploymentInsurance},
    {"健康保険及び厚生年金保険加入の有無", WValue::HealthPensionInsurance},
    {"建設業退職金共済制度加入の有無", WValue::RetirementMutualAid},
    {"退職一時金制度若しくは企業年金制度導入の有無", WValue::RetirementPlan},
    {"法定外労働災害補償制度加入の有無", WValue::ExtraAccidentInsurance},
    {"営業年数", WValue::YearsInBusiness},
    {"防災協定の締結の有無", WValue::DisasterAgreement},
    {"営業停止処分の有無", WValue::BusinessSuspension},
    {"指示処分の有無", WValue::InstructionOrder},
    {"監査の受審状況", WValue::AuditPoints},
    {"公認会計士等の数", WValue::Accountants},
    {"二級登録経理試験合格者の数", WValue::Bookkeepers},
    {"研究開発費", WValue::ResearchCost},
}};

// Two header rows, plus one row per group and one per item: 2 + 6 + 13 = 21.
constexpr int kWRows = 2 + static_cast<int>(kWGroups.size() + kWItems.size());

// 20 with an accounting auditor, 10 with an accounting advisor, 2 with an
// internal audit, else 0: the audit part of W5.
std::int32_t AuditPoints(const SocialItems& s) {
  if (s.accountingAuditor == 0) return 20;
  if (s.accountingAdvisor == 0) return 10;
  if (s.internalAudit == 0) return 2;
  return 0;
}

// Only W5 depends on the averaging years, which pick its two-year or three-year score.
std::int32_t GroupPoints(const ScoreSheet& s, WPoints points, AveragingYears years) {
  switch (points) {
    case WPoints::W1:
      return s.w1;
    case WPoints::W2:
      return s.w2;
    case WPoints::W3:
      return s.w3;
    case WPoints::W4:
      return s.w4;
    case WPoints::W5:
      return (years == AveragingYears::Two ? s.w5TwoYear : s.w5ThreeYear).score;
    case WPoints::W6:
      return s.w6;
  }
  return 0;
}

// Draws one item's figure right-aligned at right. Yes/no choices are padded to four characters and
// counts are formatted as numbers. The research cost goes through PutRowInteger with the width of
// the value column less half a pitch.
void DrawWItemValue(Dc& dc, const PageState& state, WValue value, int right, int rowTop) {
  const ScoreInputs& in = state.inputs;
  const SocialItems& s = in.social;
  const auto yesNo = [&](std::int32_t choice) {
    PutRowTextRight(dc, state, Format("%4s", YesNoText(choice).c_str()), right, rowTop);
  };
  const auto number = [&](const char* format, std::int32_t n) {
    PutRowTextRight(dc, state, Format(format, n), right, rowTop);
  };
  switch (value) {
    case WValue::EmploymentInsurance:
      return yesNo(s.employmentInsurance);
    case WValue::HealthPensionInsurance:
      return yesNo(s.healthPensionInsurance);
    case WValue::RetirementMutualAid:
      return yesNo(s.retirementMutualAid);
    case WValue::RetirementPlan:
      return yesNo(s.retirementPlan);
    case WValue::ExtraAccidentInsurance:
      return yesNo(s.extraAccidentInsurance);
    case WValue::YearsInBusiness:
      return number("%8d", in.yearsInBusiness);
    case WValue::DisasterAgreement:
      return yesNo(s.disasterAgreement);
    case WValue::BusinessSuspension:
      return yesNo(s.businessSuspension);
    case WValue::InstructionOrder:
      return yesNo(s.instructionOrder);
    case WValue::AuditPoints:
      return number("%4d", AuditPoints(s));
    case WValue::Accountants:
      return number("%4d", in.accountantCount);
    case WValue::Bookkeepers:
      return number("%4d", in.bookkeeperCount);
    case WValue::ResearchCost:
      return PutRowInteger(dc, state, in.researchCost, right, rowTop, kWPoints - kWValue - hp);
  }
}

}  // namespace

// With Reiwa forms the whole section is delegated and nothing below runs. Otherwise groups and
// their items are drawn row by row, then the single W total, then the grid.
void DrawWSection(Dc& dc, PageState& state, int table) {
  if (!IsTable(table)) return;
  if (DrawsReiwaForms(*state.scores.rules)) {
    DrawReiwaWSection(dc, state, CombinationOf(table).years);
    return;
  }
  const LayoutValues& v = state.layout;
  const AveragingYears years = CombinationOf(table).years;
  const int x0 = v.detailRightLeft;
  const int y0 = v.detailTop2;

  DrawHeaderCells(dc, state, x0, y0, kWHeader);
  int rowTop = y0 - 2 * kRow;
  // Each group takes one row with its points ending half a pitch before kWScore, followed by its
  // items indented one pitch. Thin lines run along the top of each row.
  for (const WGroup& g : kWGroups) {
    PutRowLabel(dc, state, Sjis(g.label), x0 + hp, rowTop, 11 * p);
    PutRowTextRight(dc, state, Format(g.pointsFormat, GroupPoints(state.scores, g.points, years)),
                    x0 + kWScore - hp / 2, rowTop);
    DrawHLine(dc, x0, rowTop, kWScore, 1);
    rowTop -= kRow;
    for (int i = g.firstItem; i < g.firstItem + g.itemCount; ++i) {
      const WItem& item = kWItems[static_cast<std::size_t>(i)];
      PutRowLabel(dc, state, Sjis(item.label), x0 + p + hp, rowTop, kWValue - p - 2 * hp);
      DrawWItemValue(dc, state, item.value, x0 + kWPoints - hp / 2, rowTop);
      DrawHLine(dc, x0 + p, rowTop, kWPoints - p, 1);
      rowTop -= kRow;
    }
  }
  // W stands once, in the middle of the 評点 column.
  PutRowInteger(dc, state, state.scores.W(years), x0 + kWWidth - hp,
                y0 - 2 * kRow - (kWRows - 2) / 2 * kRow, 4 * p - hp);

  // The W figure above sits at y0 - 2 kRow - 9 kRow, because (21 - 2) / 2 = 9 by integer division.
  // That places it on the tenth of the nineteen body rows.
  DrawBox(dc, x0, y0, kWWidth, -kWRows * kRow, v.heavyPen, kBlack);
  DrawHLine(dc, x0, y0 - 2 * kRow, kWWidth, v.mediumPen);
  for (int x : {kWValue, kWPoints, kWScore}) {
    // Only the border before the 評点 column is medium; the value and points dividers are thin.
    DrawVLine(dc, x0 + x, y0, -kWRows * kRow, x == kWScore ? v.mediumPen : 1);
  }
}

}  // namespace ktr
