/*
 * Lays out the period comparison over one or more sheets. The first sheet carries the company
 * part: a heading with warnings, then the Y, X2 and W sections, followed by as many work-type
 * blocks as fit. Later sheets carry the sheet head and work-type blocks only. SheetStarts
 * paginates by drawing the company part on a NullDc to learn where it ends; both
 * ComparisonSheetCount and DrawComparisonSheet recompute it, so they agree for the same page. Each
 * section takes the y to start at and returns the y for the next one, with y falling down the
 * sheet.
 */
#include "report/comparison_page.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/cp932.h"
#include "platform/recording_dc.h"
#include "report/draw_toolkit.h"
#include "report/period_page.h"
#include "scoring/score_trend.h"

namespace ktr {
namespace {

constexpr int r = kPeriodRowStep;

// The tables of the whole company: label, 前期, 今期, 増減, Ｙへの影響.
constexpr int kLabelX = kPeriodLeft + 100;
// These are the right edges of the four figure columns shared by the company-level tables.
constexpr int kBeforeRight = 5400;
constexpr int kAfterRight = 6900;
constexpr int kChangeRight = 8400;
constexpr int kEffectRight = 9900;

// The work-type table: name, 前期/今期/増減, then the figures.
constexpr int kWorkRowStep = 200;
constexpr int kKindX = 2450;
// These are the right edges of the eleven work-type columns: ten figures, then the best P, which
// stops 60 short of the period page's right edge.
constexpr std::array<int, 11> kWorkRights{
    3950, 4900, 5550, 6200, 6850, 7500, 8150, 8800, 9450, 10100, kPeriodRight - 60};
// A block is three rows plus 40, which is 640. The head is two rows plus 60, which is 460.
// Pagination divides the free room by these heights.
constexpr int kWorkBlockHeight = 3 * kWorkRowStep + 40;
constexpr int kWorkHeadHeight = 2 * kWorkRowStep + 60;
constexpr int kFirstSheet = 1;

const std::string& J(std::string_view utf8) { return Sjis(utf8); }

void PutRow(Dc& dc, int y, std::string_view label, const ScorePair& pair) {
  PutPeriodText(dc, label, kLabelX, y);
  PutPeriodTextRight(dc, std::to_string(pair.before), kBeforeRight, y);
  PutPeriodTextRight(dc, std::to_string(pair.after), kAfterRight, y);
  PutPeriodTextRight(dc, ChangeText(pair.Change()), kChangeRight, y);
}

// Draws the title, drops one row plus 40 to the column titles, and rules beneath them. It returns
// the y of the first data row, one step lower.
int PutSectionHead(Dc& dc, int y, std::string_view title, bool withEffect) {
  PutText(dc, title, 100, kPeriodLeft, y, FaceHeavyGothic, TextMode::Draw);
  y -= r + 40;
  PutPeriodTextRight(dc, J("前期"), kBeforeRight, y);
  PutPeriodTextRight(dc, J("今期"), kAfterRight, y);
  PutPeriodTextRight(dc, J("増減"), kChangeRight, y);
  if (withEffect) PutPeriodTextRight(dc, J("Ｙへの影響"), kEffectRight, y);
  DrawHLine(dc, kPeriodLeft, y - r + 20, kPeriodRight - kPeriodLeft, 0);
  return y - r;
}

// Zero gets no sign. For example, −3 becomes "-3" followed by the points unit.
std::string SignedPoints(std::int32_t points) {
  return (points > 0 ? "+" : points < 0 ? "-" : "") + std::to_string(std::abs(points)) + J("点");
}

int DrawHeading(Dc& dc, const ComparisonPage& page, int y) {
  PutPeriodText(dc, J("前期：") + page.companyBefore + J("　審査基準日 ") + page.baseDateBefore,
                kPeriodLeft, y);
  y -= r;
  PutPeriodText(dc, J("今期：") + page.companyAfter + J("　審査基準日 ") + page.baseDateAfter,
                kPeriodLeft, y);
  y -= r;
  const std::string rules = Sjis(page.figures.rules->label);
  PutPeriodText(dc, J("審査基準：") + rules + J("（両期とも同じ基準で計算しています）"),
                kPeriodLeft, y);
  y -= r;
  // Each warning is drawn in red, the previous text colour is restored afterwards, and each
  // warning pushes the later sections down one row.
  for (const std::string& warning : ComparisonWarnings(page)) {
    const Colour previous = dc.SetTextColour(kRed);
    PutPeriodText(dc, warning, kPeriodLeft, y);
    dc.SetTextColour(previous);
    y -= r;
  }
  return y - r / 2;
}

int DrawBusinessSection(Dc& dc, const PeriodComparison& c, int y) {
  y = PutSectionHead(dc, y, J("経営状況（Ｙ）"), true);
  for (std::size_t i = 0; i < kIndicatorCount; ++i) {
    const IndicatorChange& x = c.indicators[i];
    const std::string label = "x" + std::to_string(i + 1) + " " + Sjis(kIndicatorLabels[i]);
    PutPeriodText(dc, label, kLabelX, y);
    PutPeriodTextRight(dc, IndicatorText(x.before), kBeforeRight, y);
    PutPeriodTextRight(dc, IndicatorText(x.after), kAfterRight, y);
    PutPeriodTextRight(dc, ChangeText(x.before, x.after), kChangeRight, y);
    PutPeriodTextRight(dc, SignedPoints(x.yPoints), kEffectRight, y);
    y -= r;
  }
  PutRow(dc, y, J("Ｙ　経営状況点数"), c.y);
  y -= r;
  std::string movers = J("Ｙを最も動かした指標：");
  int listed = 0;
  // byYEffect is walked in its own order. The walk stops at the first indicator with no Y effect
  // or after three entries, and a fixed text is appended when none was listed.
  for (int i : c.byYEffect) {
    const IndicatorChange& x = c.indicators[static_cast<std::size_t>(i)];
    if (x.yPoints == 0 || listed == 3) break;
    if (listed++ > 0) movers += J("、");
    movers += "x" + std::to_string(i + 1) + " " +
              Sjis(kIndicatorLabels[static_cast<std::size_t>(i)]) + J("（") +
              SignedPoints(x.yPoints) + J("）");
  }
  if (listed == 0) movers += J("なし");
  PutPeriodText(dc, movers, kLabelX, y);
  return y - r - r / 2;
}

int DrawScaleSection(Dc& dc, const PeriodComparison& c, int y) {
  y = PutSectionHead(dc, y, J("自己資本額及び利益額（Ｘ２）"), false);
  const std::pair<const char*, const ScorePair*> rows[] = {
      {"Ｘ２１　自己資本額（基準決算）", &c.x21BaseDate},
      {"Ｘ２１　自己資本額（２年平均）", &c.x21Average},
      {"Ｘ２２　利払前税引前償却前利益", &c.x22},
      {"Ｘ２　（自己資本額：基準決算）", &c.x2BaseDate},
      {"Ｘ２　（自己資本額：２年平均）", &c.x2Average},
  };
  for (const auto& [label, pair] : rows) {
    PutRow(dc, y, J(label), *pair);
    y -= r;
  }
  return y - r / 2;
}

int DrawSocialSection(Dc& dc, const PeriodComparison& c, int y) {
  y = PutSectionHead(dc, y, J("社会性等（Ｗ）"), false);
  // Heisei20 rules have six W items and the others eight. W5 (k = 4) carries the two-year-average
  // note.
  const int items = c.rules->id == RuleSetId::Heisei20 ? 6 : 8;
  for (int k = 0; k < items; ++k) {
    std::string label = J("Ｗ") + std::to_string(k + 1);
    if (k == 4) label += J("（２年平均の合計）");
    PutRow(dc, y, label, c.wItems[static_cast<std::size_t>(k)]);
    y -= r;
  }
  PutRow(dc, y, J("Ｗ５（３年平均の合計）"), c.w5ThreeYear);
  y -= r;
  PutRow(dc, y, J("Ｗ（平均完成工事高：２年）"), c.wTwoYear);
  y -= r;
  PutRow(dc, y, J("Ｗ（平均完成工事高：３年）"), c.wThreeYear);
  return y - r - r / 2;
}

int DrawWorkTypeHead(Dc& dc, int y) {
  const int sub = y - kWorkRowStep;
  PutPeriodText(dc, J("工事種類"), kPeriodLeft, sub);
  // over centres a group title between the left edge of its first column and the right edge of its
  // last one. For column 0 that left edge is kKindX + 450; otherwise it is the right edge of the
  // column before.
  const auto over = [&](std::string_view text, int first, int last) {
    const int left = (first == 0 ? kKindX + 450 : kWorkRights[first - 1]);
    const int width = MeasurePeriodText(dc, text);
    PutPeriodText(dc, text, (left + kWorkRights[last] - width) / 2, y);
  };
  over(J("平均完成工事高"), 0, 1);
  over(J("Ｘ１"), 2, 3);
  over(J("Ｚ"), 4, 5);
  over(J("Ｐ"), 6, 9);
  const char* const subs[] = {"２年", "３年", "２年", "３年", "２年",  "３年",
                              "表１", "表２", "表３", "表４", "最高Ｐ"};
  for (std::size_t k = 0; k < kWorkRights.size(); ++k) {
    PutPeriodTextRight(dc, J(subs[k]), kWorkRights[k], sub);
  }
  DrawHLine(dc, kPeriodLeft, sub - kWorkRowStep + 20, kPeriodRight - kPeriodLeft, 0);
  return y - kWorkHeadHeight;
}

// The table number is shown 1-based, so combination 2 prints as table 3.
std::string BestText(std::int32_t p, int combination) {
  return std::to_string(p) + " " + J("表") + std::to_string(combination + 1);
}

// Where column k of a work-type row may begin: clear of the row's kind
// (前期, 今期, 増減) or of the column before it.
int ColumnLeft(Dc& dc, std::size_t k) {
  constexpr int kGap = 60;
  // Column 0 starts after the measured width of the change label plus a gap.
  if (k == 0) return kKindX + MeasurePeriodText(dc, J("増減")) + kGap;
  return kWorkRights[k - 1] + kGap;
}

// Right-aligned at `right`, in a smaller size where the figure would
// otherwise reach into the column on its left.
void PutFittedRight(Dc& dc, const std::string& text, int left, int right, int y) {
  // The size shrinks one step at a time until the text fits between left and right. It stops at
  // size 1 even if the text is still too wide.
  int size = kPeriodTextSize;
  while (size > 1 && MeasurePeriodText(dc, text, size) > right - left) --size;
  PutPeriodTextRight(dc, text, right, y, size);
}

void DrawWorkTypeBlock(Dc& dc, const WorkTypeComparison& w, int y) {
  PutPeriodText(dc, Sjis(ScoredWorkType(w.slot).tableLabel), kPeriodLeft, y);
  const std::array<const ScorePair*, 10> figures{&w.twoYearAverage, &w.threeYearAverage,
                                                 &w.x1TwoYear,      &w.x1ThreeYear,
                                                 &w.zTwoYear,       &w.zThreeYear,
                                                 &w.p[0],           &w.p[1],
                                                 &w.p[2],           &w.p[3]};
  const char* const kinds[] = {"前期", "今期", "増減"};
  for (int row = 0; row < 3; ++row) {
    const int rowY = y - row * kWorkRowStep;
    PutPeriodText(dc, J(kinds[row]), kKindX, rowY);
    // A period without an entry for this work type shows a dash in every column, while the change
    // row is always filled.
    const bool entered = row == 0 ? w.enteredBefore : row == 1 ? w.enteredAfter : true;
    for (std::size_t k = 0; k < figures.size(); ++k) {
      const ScorePair& f = *figures[k];
      const bool amount = k < 2;  // the averages of completed work, in thousands of yen
      const auto figure = [amount](std::int32_t v) {
        return amount ? GroupedAmount(v) : std::to_string(v);
      };
      // The two average columns are grouped amounts, and their change is formatted as an amount
      // too. The other columns are plain integers.
      const std::string text = !entered   ? J("－")
                               : row == 0 ? figure(f.before)
                               : row == 1 ? figure(f.after)
                                          : ChangeText(f.Change(), amount);
      PutFittedRight(dc, text, ColumnLeft(dc, k), kWorkRights[k], rowY);
    }
    const std::string best = !entered   ? J("－")
                             : row == 0 ? BestText(w.bestP.before, w.bestCombinationBefore)
                             : row == 1 ? BestText(w.bestP.after, w.bestCombinationAfter)
                                        : ChangeText(w.bestP.Change());
    PutFittedRight(dc, best, ColumnLeft(dc, figures.size()), kWorkRights.back(), rowY);
  }
  DrawHLine(dc, kPeriodLeft, y - 3 * kWorkRowStep + 10, kPeriodRight - kPeriodLeft, 0);
}

int DrawCompanyPart(Dc& dc, const ComparisonPage& page, int y) {
  y = DrawHeading(dc, page, y);
  y = DrawBusinessSection(dc, page.figures, y);
  y = DrawScaleSection(dc, page.figures, y);
  y = DrawSocialSection(dc, page.figures, y);
  PutText(dc, J("工事種類別（完成工事高は千円）"), 100, kPeriodLeft, y, FaceHeavyGothic,
          TextMode::Draw);
  return y - r - 40;
}

// The first work type of every sheet; the last entry is the count.
std::vector<std::size_t> SheetStarts(const ComparisonPage& page) {
  // Drawing on a NullDc yields the y values that the real sheet head and company part reach,
  // without drawing anything.
  NullDc measure;
  const int sheetTop = DrawPeriodSheetHead(measure, J("前期比較表"), 1, 2);
  const int firstTop = DrawCompanyPart(measure, page, sheetTop);
  // With no work types the result is {0, 0}: a single sheet holding only the company part.
  std::vector<std::size_t> starts{0};
  const std::size_t count = page.figures.workTypes.size();
  // The first sheet's room is what is left below the company part and the work-type head, and
  // later sheets get everything below the sheet head. Each sheet takes at least one block even
  // when none fits, so the loop always ends. For example, a room of 3000 fits 3000 / 640 = 4
  // blocks.
  int room = firstTop - kWorkHeadHeight - kPeriodBottom;
  std::size_t next = 0;
  while (true) {
    const auto fits = static_cast<std::size_t>(std::max(1, room / kWorkBlockHeight));
    next = std::min(count, next + fits);
    starts.push_back(next);
    if (next >= count) break;
    room = sheetTop - kWorkHeadHeight - kPeriodBottom;
  }
  return starts;
}

}  // namespace

ComparisonPage MakeComparisonPage(const CInputData& before, const CInputData& after,
                                  const Rules& rules) {
  ComparisonPage page;
  page.figures = ComparePeriods(before, after, rules);
  page.companyBefore = before.companyName;
  page.companyAfter = after.companyName;
  page.baseDateBefore = before.reviewBaseDate;
  page.baseDateAfter = after.reviewBaseDate;
  // A record without a review base date gets 0, which ComparisonWarnings treats as unknown and
  // leaves out of the order check.
  const auto dateOf = [](const CInputData& record) {
    const auto date = ReviewBaseDateOf(record);
    return date ? *date : 0;
  };
  page.dateBefore = dateOf(before);
  page.dateAfter = dateOf(after);
  return page;
}

std::vector<std::string> ComparisonWarnings(const ComparisonPage& page) {
  std::vector<std::string> warnings;
  if (page.companyBefore != page.companyAfter) {
    warnings.push_back(J("※ 商号が異なります。同じ会社の文書か確かめてください。"));
  }
  // This warns only when both dates are known and the earlier period's date is not strictly before
  // the later period's date.
  if (page.dateBefore != 0 && page.dateAfter != 0 && page.dateBefore >= page.dateAfter) {
    warnings.push_back(J("※ 前期の審査基準日が今期と同じか後です。文書の順序を確かめてください。"));
  }
  return warnings;
}

int ComparisonSheetCount(const ComparisonPage& page) {
  // The last entry in the starts list is the work-type count rather than a sheet, hence the minus
  // one.
  return static_cast<int>(SheetStarts(page).size()) - 1;
}

void DrawComparisonSheet(Dc& dc, const ComparisonPage& page, int sheet) {
  const std::vector<std::size_t> starts = SheetStarts(page);
  const int count = static_cast<int>(starts.size()) - 1;
  // Sheets are numbered from 1, and a sheet number out of range draws nothing.
  if (sheet < 1 || sheet > count) return;
  int y = DrawPeriodSheetHead(dc, J("前期比較表"), sheet, count);
  if (sheet == kFirstSheet) y = DrawCompanyPart(dc, page, y);
  const std::size_t first = starts[static_cast<std::size_t>(sheet - 1)];
  const std::size_t last = starts[static_cast<std::size_t>(sheet)];
  // An empty range, which happens only on the first sheet when there are no work types, ends the
  // sheet without a work-type head.
  if (first == last) return;
  y = DrawWorkTypeHead(dc, y);
  for (std::size_t k = first; k < last; ++k) {
    DrawWorkTypeBlock(dc, page.figures.workTypes[k], y);
    y -= kWorkBlockHeight;
  }
}

}  // namespace ktr
