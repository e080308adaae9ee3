#include "report/table_pages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "data/number_text.h"
#include "data/work_types.h"
#include "platform/cp932.h"
#include "report/draw_toolkit.h"
#include "report/number_drawing.h"
#include "report/page_ids.h"
#include "report/rule_forms.h"
#include "report/table_cells.h"

namespace ktr {
namespace {

// The table's grid in its own units: pitch, half pitch, row step and text
// drop (the layout values, which never change; only L and T move).
constexpr int p = 165;
constexpr int hp = 82;
constexpr int r = -180;
constexpr int d = -37;

// ---- Company header -------------------------------------------------------

enum class HeaderValue { Permit, BaseDate, Company, Phone, None, Capital, Ratio };

struct HeaderItem {
  const char* label;  // UTF-8; empty for the company name
  int dx;             // from L
  int dy;             // from T
  int boxPitches;
  HeaderValue value;
};

// L + W − 23p and L + W − 32p.
constexpr int kRightColumn = kTableWidth - 23 * p;
constexpr int kMiddleColumn = kTableWidth - 32 * p;

constexpr std::array<HeaderItem, 7> kHeaderItems{{
    {"許可番号", kRightColumn, -9 * r, 5, HeaderValue::Permit},
    {"審査基準日", kRightColumn, -8 * r, 5, HeaderValue::BaseDate},
    {"", 0, -6 * r, 5, HeaderValue::Company},
    {"電話番号", kMiddleColumn, -6 * r, 12, HeaderValue::Phone},
    {"市区町村コード", kMiddleColumn, -5 * r, 12, HeaderValue::None},
    {"資本金額", kMiddleColumn, -4 * r, 12, HeaderValue::Capital},
    {"完成工事高／売上高（％）", kMiddleColumn, -3 * r, 12, HeaderValue::Ratio},
}};
constexpr int kHeaderValueDy = 90;
constexpr int kWideValueDx = 9 * (hp + p);

// trunc(100 × S ÷ sales), kept inside the int range for absurd figures.
int CompletedWorkRatio(std::int64_t completedWork, std::int32_t sales) {
  const double ratio = std::trunc(100.0 * static_cast<double>(completedWork) / sales);
  constexpr double kMax = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(ratio, -kMax, kMax));
}

void DrawCompanyHeader(Dc& dc, const PageState& state) {
  const LayoutValues& v = state.layout;
  const CInputData& rec = *state.record;
  MeasureCell(dc, state.sizes.table, FaceMincho);
  const int narrowValueDx = 4 * (p + dc.charCellWidth);
  for (const HeaderItem& item : kHeaderItems) {
    const int x = v.tableLeft + item.dx;
    const int y = v.tableTop + item.dy;
    if (*item.label) {
      PutSpacedText(dc, Sjis(item.label), x, y, item.boxPitches * p, 0, v.spacedPitch,
                    v.spacedCellHeight, state.sizes.table);
    }
    const int narrowX = x + narrowValueDx;
    const int wideX = x + kWideValueDx;
    const int valueY = y + kHeaderValueDy;
    switch (item.value) {
      case HeaderValue::Permit:
        PutTableText(dc, state,
                     Format("%02d ", ParseIntText(rec.permitPrefix)) + Sjis("第") +
                         Format(" %06d ", ParseIntText(rec.permitNumber)) + Sjis("号"),
                     narrowX, valueY);
        break;
      case HeaderValue::BaseDate:
        if (!rec.reviewBaseDate.empty())
          PutTableText(dc, state, rec.reviewBaseDate, narrowX, valueY);
        break;
      case HeaderValue::Company:
        if (!rec.companyName.empty()) {
          PutTableText(dc, state, rec.companyName + Sjis("　　　"), narrowX, valueY);
        }
        break;
      case HeaderValue::Phone:
        if (!rec.phoneNumber.empty()) PutTableText(dc, state, rec.phoneNumber, wideX, valueY);
        break;
      case HeaderValue::None:
        break;
      case HeaderValue::Capital:
        PutInteger(dc, ParseIntText(rec.capital), x + 12 * p + 9 * hp, valueY, 9 * hp,
                   v.spacedCellHeight, state.sizes.table);
        break;
      case HeaderValue::Ratio:
        if (state.inputs.sales != 0) {
          const int ratio =
              CompletedWorkRatio(state.scores.totals.completedWorkBase, state.inputs.sales);
          PutTableText(dc, state, Format("%d%%", ratio), wideX, valueY);
        }
        break;
    }
  }
}

// ---- Column headings ------------------------------------------------------

struct Heading {
  const char* text;              // UTF-8
  int dx;                        // from L
  int dy;                        // from T
  int step;                      // 0: one text; else each character this far right of the last
  int sizeDelta;                 // from the table size, for this text only
  const char* second = nullptr;  // a second line at (x + secondDx, y + secondDy)
  int secondDx = 0;
  int secondDy = 0;
};

// trunc(1.7d) below one another, twice: the vertical 許可区分.
constexpr int kVerticalStep = 2 * -62;

constexpr std::array<Heading, 18> kHeadings{{
    {"総合評点", 9 * p, -r, 0, 0},  // followed by the rules' formula line
    {"（金額単位：千円）", kTableWidth - 15 * p, -r, 0, 0},
    {"建設工事の種類", -3 * p + hp, -234, 2 * p / 5 + p, 0},
    {"総合評定値", 9 * p + hp / 2, -135, 0, 0, "（Ｐ）", 3 * p / 2, r},
    {"完成工事高", 16 * p - hp / 2, d, (hp + 2 * p) / 2 + p, 0},
    {"年平均", 2855, 2 * r - d, 0, 0},
    {"評点", 24 * p - hp, 2 * d + r, 0, 0, "（X1）", 0, -162},
    {"元請完成工事高及び技術職員数", 29 * p - hp, d, (hp + 2 * p) / 2 + p, 0},
    {"元請完成工事高", 2 * (14 * p - hp), 2 * d + r, 0, 0},
    {"年平均", 2 * (15 * p - hp), 2 * d + 2 * r, 0, 0},
    {"技術職員数", 39 * p - 2 * hp, 2 * d + r, 3 * p, 0},
    {"一級", 36 * p - hp, 2 * d + 2 * r, 0, 0},
    {"（講習受講）", 6402, 2 * d + 2 * r, 0, -20},
    {"基幹", 44 * p - hp, 2 * d + 2 * r, 0, 0},
    {"二級", 48 * p - hp, 2 * d + 2 * r, 0, 0},
    {"その他", 2 * (26 * p - hp), 2 * d + 2 * r, 0, 0},
    {"評点", 57 * p - hp, 2 * d + r, 0, 0, "（Z）", 0, -162},
    {"合計", hp, 35 * r + 2 * d, 7 * p + hp, 0},
}};
// The grade headings are kHeadings[kFirstGrade, kFirstGrade + 5); 合計 is the last.
constexpr std::size_t kFirstGrade = 11;
constexpr std::size_t kGradeCount2008 = 5;
constexpr std::size_t kTotalsHeading = kHeadings.size() - 1;

// The six grades of today in cells of kReiwaStaffCell from the 元請 | 一級
// rule; the long ones in the small size, each centred in its cell.
constexpr int kFirstStaffDx = 5693;
constexpr int kReiwaStaffCell = 550;
constexpr int ReiwaGradeDx(int cell, int characters, int size) {
  return kFirstStaffDx + cell * kReiwaStaffCell + (kReiwaStaffCell - characters * 2 * size) / 2;
}
constexpr std::array<Heading, 6> kReiwaGradeHeadings{{
    {"一級", ReiwaGradeDx(0, 2, 80), 2 * d + 2 * r, 0, 0},
    {"講習受講", ReiwaGradeDx(1, 4, 60), 2 * d + 2 * r - 20, 0, -20},
    {"監理補佐", ReiwaGradeDx(2, 4, 60), 2 * d + 2 * r - 20, 0, -20},
    {"基幹", ReiwaGradeDx(3, 2, 80), 2 * d + 2 * r, 0, 0},
    {"二級", ReiwaGradeDx(4, 2, 80), 2 * d + 2 * r, 0, 0},
    {"その他", ReiwaGradeDx(5, 3, 80), 2 * d + 2 * r, 0, 0},
}};

// ---- Work-type rows -------------------------------------------------------

enum class RowValue {
  P,
  Average,
  X1,
  PrimeAverage,
  Grade1,
  Grade1Lecture,
  Assistant,
  Core,
  Grade2,
  Other,
  Z,
};

struct ValueColumn {
  RowValue value;
  int rightDx;  // from L
  int maxWidth;
};

constexpr std::array<ValueColumn, 10> kValueColumns{{
    {RowValue::P, 13 * p - hp, 4 * p},
    {RowValue::Average, 22 * p - hp, 6 * p},
    {RowValue::X1, 26 * p - hp, 3 * p},
    {RowValue::PrimeAverage, 34 * p - hp, 6 * p},
    {RowValue::Grade1, 38 * p - hp, 6 * p},
    {RowValue::Grade1Lecture, 42 * p - hp, 6 * p},
    {RowValue::Core, 46 * p - hp, 6 * p},
    {RowValue::Grade2, 50 * p - hp, 6 * p},
    {RowValue::Other, 54 * p - hp, 6 * p},
    {RowValue::Z, 59 * p - hp, 6 * p},
}};

// In the Reiwa form every figure keeps inside its cell, the room a
// number's commas move it left included (up to half a cell).
constexpr int kCommaRoom = 100;
constexpr int FitsFrom(int right, int cellLeft) { return right - cellLeft - kCommaRoom; }
// A count ends this far inside its narrower cell.
constexpr int kReiwaStaffInset = 60;
constexpr int ReiwaStaffRight(int cell) {
  return kFirstStaffDx + (cell + 1) * kReiwaStaffCell - kReiwaStaffInset;
}
constexpr int kReiwaStaffWidth = FitsFrom(ReiwaStaffRight(0), kFirstStaffDx);
constexpr int kZRight = 59 * p - hp;

constexpr std::array<ValueColumn, 11> kReiwaValueColumns{{
    {RowValue::P, 13 * p - hp, FitsFrom(13 * p - hp, 1403)},
    {RowValue::Average, 22 * p - hp, FitsFrom(22 * p - hp, 2474)},
    {RowValue::X1, 26 * p - hp, FitsFrom(26 * p - hp, 3713)},
    {RowValue::PrimeAverage, 34 * p - hp, 6 * p},
    {RowValue::Grade1, ReiwaStaffRight(0), kReiwaStaffWidth},
    {RowValue::Grade1Lecture, ReiwaStaffRight(1), kReiwaStaffWidth},
    {RowValue::Assistant, ReiwaStaffRight(2), kReiwaStaffWidth},
    {RowValue::Core, ReiwaStaffRight(3), kReiwaStaffWidth},
    {RowValue::Grade2, ReiwaStaffRight(4), kReiwaStaffWidth},
    {RowValue::Other, ReiwaStaffRight(5), kReiwaStaffWidth},
    {RowValue::Z, kZRight, FitsFrom(kZRight, 8993)},
}};

// The 2008 slots in their order, and the rows of the Reiwa forms with 解体.
constexpr std::array<int, kWorkTypeCount> kSlots2008 = [] {
  std::array<int, kWorkTypeCount> slots{};
  for (int i = 0; i < kWorkTypeCount; ++i) slots[static_cast<std::size_t>(i)] = i;
  return slots;
}();

// What tells the work-type table of one form from the other's.
struct TableForm {
  std::span<const int> slots;  // the rows, top to bottom
  std::span<const ValueColumn> columns;
  std::span<const Heading> gradeHeadings;
  std::array<int, 5> staffRules;  // dx from L of the rules between the grades; 0: none
  // The "―" of a sub-type's staff cells: the first one's dx from L, and
  // the distance to the next.
  int firstDashDx;
  int dashStep;

  // Rows beyond the 32 of 2008: the body, the totals and the long rules move down.
  int ExtraRows() const { return static_cast<int>(slots.size()) - kWorkTypeCount; }
};

// The "―" of 2008 stand 110 twips into their cells (x 6958, 7618, … with L
// at 1155), not right-aligned like the counts; in the narrower cells of
// today they are centred.
constexpr TableForm kForm2008{kSlots2008,
                              kValueColumns,
                              std::span(kHeadings).subspan(kFirstGrade, kGradeCount2008),
                              {6353, 7013, 7673, 8333, 0},
                              6958 - 1155,
                              4 * p};
constexpr TableForm kReiwaForm{kScoredSlotsInCodeOrder,
                               kReiwaValueColumns,
                               kReiwaGradeHeadings,
                               {6243, 6793, 7343, 7893, 8443},
                               kFirstStaffDx + (kReiwaStaffCell - 2 * 80) / 2,
                               kReiwaStaffCell};

const TableForm& FormOf(const PageState& state) {
  const Rules& rules = *state.scores.rules;
  return DrawsReiwaForms(rules) && rules.demolitionWorkType ? kReiwaForm : kForm2008;
}

bool IsStaffColumn(RowValue v) { return v >= RowValue::Grade1 && v <= RowValue::Other; }

void PutHeading(Dc& dc, const char* utf8, int x, int y, int step, int size) {
  const std::string& text = Sjis(utf8);
  if (step == 0) {
    PutText(dc, text, size, x, y, FaceMincho, TextMode::Draw);
    return;
  }
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = Cp932CharLength(text, i);
    PutText(dc, std::string_view(text).substr(i, n), size, x, y, FaceMincho, TextMode::Draw);
    x += step;
    i += n;
  }
}

void DrawColumnHeadings(Dc& dc, const PageState& state, const TableForm& form) {
  const LayoutValues& v = state.layout;
  const int L = v.tableLeft;
  const int T = v.tableTop;
  const auto put = [&](const Heading& h, int dy) {
    const int x = L + h.dx;
    const int y = T + h.dy + dy;
    const int size = state.sizes.table + h.sizeDelta;
    PutHeading(dc, h.text, x, y, h.step, size);
    if (h.second) PutHeading(dc, h.second, x + h.secondDx, y + h.secondDy, 0, size);
  };
  for (std::size_t i = 0; i < kHeadings.size(); ++i) {
    if (i == kFirstGrade) {
      for (const Heading& h : form.gradeHeadings) put(h, 0);
    }
    if (i >= kFirstGrade && i < kFirstGrade + kGradeCount2008) continue;
    put(kHeadings[i], i == kTotalsHeading ? form.ExtraRows() * r : 0);
  }
  const std::string formula = FormulaLine(*state.scores.rules);
  PutHeading(dc, formula.c_str(), L + kHeadings[0].dx + 5 * p, T + kHeadings[0].dy, 0,
             state.sizes.table + kHeadings[0].sizeDelta);
  // 許可区分 stands upright in the narrow first column, in the small size.
  const std::string& permit = Sjis("許可区分");
  int y = T + d;
  for (std::size_t i = 0; i + 1 < permit.size(); i += 2) {
    PutText(dc, std::string_view(permit).substr(i, 2), state.sizes.table - 20, L - 842, y,
            FaceMincho, TextMode::Draw);
    y += kVerticalStep;
  }
}

std::int32_t RowNumber(const PageState& state, int slot, int table, RowValue value) {
  const auto s = static_cast<std::size_t>(slot);
  const Combination& c = kCombinations[static_cast<std::size_t>(table - 1)];
  const bool two = c.years == AveragingYears::Two;
  const WorkTypeScores& ws = state.scores.workTypes[s];
  const StaffCounts& staff = state.inputs.workTypes[s].staff;
  switch (value) {
    case RowValue::P:
      return ws.p[static_cast<std::size_t>(table - 1)];
    case RowValue::Average:
      return ws.Average(c.years);
    case RowValue::X1:
      return ws.X1(c.years).score;
    case RowValue::PrimeAverage:
      return two ? ws.primeTwoYearAverage : ws.primeThreeYearAverage;
    case RowValue::Grade1:
      return staff.grade1;
    case RowValue::Grade1Lecture:
      return staff.grade1Lecture;
    case RowValue::Assistant:
      return staff.assistant;
    case RowValue::Core:
      return staff.coreSkilled;
    case RowValue::Grade2:
      return staff.grade2;
    case RowValue::Other:
      return staff.other;
    case RowValue::Z:
      return (two ? ws.zTwoYear : ws.zThreeYear).score;
  }
  return 0;
}

void DrawWorkTypeName(Dc& dc, const PageState& state, int slot, int y) {
  const LayoutValues& v = state.layout;
  const bool sub = IsSubType(slot);
  const int x = v.tableLeft + (sub ? -2 * p : -4 * p) - hp / 4;
  const int box = (sub ? 8 : 10) * p;
  const int labelY = y + v.tableRowStep2 / 2;
  const auto label = [&](std::string_view text, int at, int width) {
    PutSpacedText(dc, text, at, labelY, width, 0, v.spacedPitch, v.spacedCellHeight,
                  state.sizes.table);
  };
  const WorkTypeSlot& w = ScoredWorkType(slot);
  if (slot == kOtherWorkTypeSlot) {
    label(Sjis(w.tableLabel), x + p, box);
    return;
  }
  label(w.code, x, 3 * p);
  label(Sjis(w.tableLabel), x + 2 * p + hp, box);
}

// nextSlot: the row below, or −1 under the last.
void DrawRowSeparator(Dc& dc, const PageState& state, int nextSlot, int y) {
  const LayoutValues& v = state.layout;
  const int lineY = y + v.tableRowStep - v.tableTextDrop / 3;
  if (nextSlot >= 0 && IsSubType(nextSlot)) {
    // The sub-type row below is set in: its line starts at the indent.
    const int x = v.tableLeft - 2 * p + hp - hp / 3;
    DrawHLine(dc, x, lineY, v.tableWidth - v.tableDoubleRow - 2 * p, 1);
    DrawVLine(dc, x, lineY, v.tableRowStep, 1);
  } else {
    DrawHLine(dc, v.tableLeft - 4 * p - v.tableDoubleRow + hp, lineY, v.tableWidth, 1);
  }
}

// 解体 is entered in the record's extension, the 2008 work types in its slots.
bool RowEntered(const PageState& state, int slot) {
  if (slot == kDemolitionSlot) return state.record->extension.demolition.entered == 1;
  return state.record->workTypeEntered[static_cast<std::size_t>(slot)] == 1;
}

std::int32_t PermitKind(const PageState& state, int slot) {
  if (slot == kDemolitionSlot) return state.record->extension.demolition.permitKind;
  return state.record->permitKind[static_cast<std::size_t>(slot)];
}

void DrawWorkTypeRow(Dc& dc, const PageState& state, const TableForm& form, int table, int slot,
                     int nextSlot, int y) {
  const LayoutValues& v = state.layout;
  DrawWorkTypeName(dc, state, slot, y);
  DrawRowSeparator(dc, state, nextSlot, y);
  if (!RowEntered(state, slot)) return;
  const bool sub = IsSubType(slot);
  if (!sub) {
    PutTableText(dc, state, Sjis(PermitKind(state, slot) == 0 ? "般" : "特"),
                 v.tableLeft - 5 * p - hp / 3, y);
  }
  // A sub-type's staff belong to its parent's row when the parent is entered.
  const bool staffWithParent = sub && RowEntered(state, ScoredWorkType(slot).parentSlot);
  int staffCell = 0;
  for (const ValueColumn& c : form.columns) {
    const int right = v.tableLeft + c.rightDx;
    if (staffWithParent && IsStaffColumn(c.value)) {
      PutTableText(dc, state, Sjis("―"),
                   v.tableLeft + form.firstDashDx + form.dashStep * staffCell++,
                   y + v.tableTextDrop);
      continue;
    }
    PutInteger(dc, RowNumber(state, slot, table, c.value), right, y + 2 * v.tableRowStep2,
               c.maxWidth, v.tableRowStep2, state.sizes.table);
  }
}

void DrawTotals(Dc& dc, const PageState& state, const TableForm& form, int table) {
  const LayoutValues& v = state.layout;
  const AveragingYears years = kCombinations[static_cast<std::size_t>(table - 1)].years;
  const WorkTypeTotals& t = state.scores.totals;
  const std::int64_t prime =
      years == AveragingYears::Two ? t.primeTwoYearAverage : t.primeThreeYearAverage;
  const int y = v.tableTop + (37 + form.ExtraRows()) * v.tableRowStep + 2 * v.tableTextDrop;
  for (const auto& [value, rightDx] :
       {std::pair{t.Average(years), 22 * p - hp}, std::pair{prime, 34 * p - hp}}) {
    PutInteger(dc, SaturateToInt32(value), v.tableLeft + rightDx, y, 6 * p, v.tableRowStep2,
               state.sizes.table);
  }
}

// ---- Rules ----------------------------------------------------------------

enum class PenKind { Heavy, Medium, Thin };

struct Rule {
  int dx, dy;  // from (L, T)
  int length;
  bool horizontal;
  PenKind pen;
};

constexpr std::array<Rule, 18> kRules{{
    {-908, 0, kTableWidth, true, PenKind::Heavy},      // top border
    {9983, 0, -6366, false, PenKind::Heavy},           // right border
    {-908, 0, -6366, false, PenKind::Heavy},           // left border
    {-660, 0, -6366, false, PenKind::Medium},          // 許可区分 | name
    {1403, 0, -6366, false, PenKind::Medium},          // name | P
    {2474, 0, -6546, false, PenKind::Medium},          // P | 完成工事高, through the totals
    {3713, -180, -6366, false, PenKind::Thin},         // 完成工事高 | X1
    {4373, 0, -6546, false, PenKind::Medium},          // X1 | 元請
    {2475, -180, 7508, true, PenKind::Medium},         // under the amount headings
    {4373, -415, 4620, true, PenKind::Medium},         // under 元請 and 技術職員数
    {-908, -577, kTableWidth, true, PenKind::Medium},  // header bottom
    {5693, -180, -6366, false, PenKind::Thin},         // 元請 | 一級
    {6353, -434, -6112, false, PenKind::Thin},         // staff columns
    {7013, -434, -6112, false, PenKind::Thin},
    {7673, -434, -6112, false, PenKind::Thin},
    {8333, -434, -6112, false, PenKind::Thin},
    {8993, -180, -6366, false, PenKind::Thin},  // staff | Z
    {9983, 0, -6366, false, PenKind::Thin},     // right inner line
}};

// The two boxes of the totals row: [left, right] from L.
constexpr std::array<std::pair<int, int>, 2> kTotalsBoxes{{{-660, 3713}, {4373, 8993}}};
constexpr int kTotalsTop = -6366;

// The rules between the grades stand where kRules has its first one.
constexpr std::size_t kFirstStaffRule = 12;
constexpr int kStaffRuleDy = -434;
constexpr int kStaffRuleLength = -6112;

void DrawRules(Dc& dc, const PageState& state, const TableForm& form) {
  const LayoutValues& v = state.layout;
  const auto width = [&v](PenKind k) {
    return k == PenKind::Heavy ? v.heavyPen : k == PenKind::Medium ? v.mediumPen : 1;
  };
  const int extra = form.ExtraRows() * r;
  for (std::size_t i = 0; i < kRules.size(); ++i) {
    const Rule& rule = kRules[i];
    if (rule.dy == kStaffRuleDy && !rule.horizontal) {
      if (i != kFirstStaffRule) continue;
      for (int dx : form.staffRules) {
        if (dx != 0) {
          DrawVLine(dc, v.tableLeft + dx, v.tableTop + kStaffRuleDy, kStaffRuleLength + extra, 1);
        }
      }
      continue;
    }
    const int x = v.tableLeft + rule.dx;
    const int y = v.tableTop + rule.dy;
    if (rule.horizontal) {
      DrawHLine(dc, x, y, rule.length, width(rule.pen));
    } else {
      DrawVLine(dc, x, y, rule.length + extra, width(rule.pen));
    }
  }
  for (const auto& [left, right] : kTotalsBoxes) {
    DrawBox(dc, v.tableLeft + left, v.tableTop + kTotalsTop + extra, right - left, v.tableRowStep2,
            v.heavyPen, kBlack);
  }
}

}  // namespace

void DrawTableHeading(Dc& dc, const PageState& state, int table) {
  const LayoutValues& v = state.layout;
  const int x = (v.tableWidth - 27 * v.tablePitch + v.tableLeft) / 2 + 4 * v.spacedPitch;
  const int y = v.tableTop - 11 * v.tableRowStep;
  const int width = 20 * v.tablePitch;
  PutSpacedText(dc, Sjis(TableHeadingUtf8(table)), x, y, width, v.tableTextDrop, v.spacedPitch,
                v.spacedCellHeight, 130);
  const Rules& rules = *state.scores.rules;
  if (!DrawsReiwaForms(rules)) return;
  // Which rules the figures follow, centred under the heading.
  const std::string label = Sjis("（") + Sjis(rules.label) + Sjis("）");
  MeasureCell(dc, state.sizes.table, FaceMincho);
  const int labelWidth = static_cast<int>(label.size()) * dc.charCellWidth / 2;
  PutTableText(dc, state, label, x + (width - labelWidth) / 2, y + 2 * v.tableRowStep);
}

void DrawTablePage(Dc& dc, PageState& state) {
  const int table = state.pageId;
  DrawTableHeading(dc, state, table);
  DrawYSection(dc, state);
  DrawBusinessSection(dc, state);
  DrawTrialTable(dc, state, table);
  DrawX2Section(dc, state, table);
  DrawWSection(dc, state, table);
  DrawOutputConditions(dc, state, table);
}

void DrawTrialTable(Dc& dc, PageState& state, int table) {
  if (table < 1 || table > kCombinationCount) return;
  const TableForm& form = FormOf(state);
  DrawCompanyHeader(dc, state);
  DrawColumnHeadings(dc, state, form);
  const LayoutValues& v = state.layout;
  int y = v.tableTop + 3 * v.tableRowStep + 2 * v.tableTextDrop;
  for (std::size_t row = 0; row < form.slots.size(); ++row) {
    const int next = row + 1 < form.slots.size() ? form.slots[row + 1] : -1;
    DrawWorkTypeRow(dc, state, form, table, form.slots[row], next, y);
    y += v.tableRowStep2;
  }
  DrawTotals(dc, state, form, table);
  DrawRules(dc, state, form);
}

}  // namespace ktr
