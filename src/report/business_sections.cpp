// The two sections at the foot of a table page that are the same for all
// four tables: Y with its eight indicators (経営状況), and the financial
// items behind it.
#include <array>
#include <cstdint>
#include <string>

#include "platform/cp932.h"
#include "report/draw_toolkit.h"
#include "report/rule_forms.h"
#include "report/table_cells.h"
#include "report/table_pages.h"
#include "scoring/indicators.h"

namespace ktr {
namespace {

constexpr int p = 165;
constexpr int hp = 82;
constexpr int kRow = 180;  // one row, downward

// ---- Y --------------------------------------------------------------------

// Label boxes from the section's left edge: the left pair, and the right
// pair eighteen pitches further on.
constexpr int kYLabelLeft = hp;
constexpr int kYLabelBox = 11 * p + hp;
constexpr int kYValueOffset = 12 * p;  // the 決算 box, from its label box
constexpr int kYValueBox = 5 * p + hp;
constexpr int kYPairStep = 18 * p;
constexpr int kYValueRight = 17 * p;  // right edge of a value, from its label box
constexpr int kYRight = kYLabelLeft + kYPairStep + kYValueOffset + kYValueBox + hp / 2;
constexpr int kYRows = 6;

}  // namespace

void DrawYSection(Dc& dc, PageState& state) {
  const LayoutValues& v = state.layout;
  const int x0 = v.detailLeft;
  const int y0 = v.detailTop;
  const auto& x = state.scores.indicators;
  for (int pair = 0; pair < 2; ++pair) {
    const int label = x0 + kYLabelLeft + pair * kYPairStep;
    // The header words are spread over their whole cells.
    PutRowLabel(dc, state, Sjis("経営状況"), label, y0, kYLabelBox);
    PutRowLabel(dc, state, Sjis("決算"), label + kYValueOffset, y0, kYValueBox);
    for (int row = 0; row < 4; ++row) {
      const int i = pair * 4 + row;
      const int rowTop = y0 - (row + 1) * kRow;
      PutRowLabel(dc, state, Sjis(kIndicatorLabels[static_cast<std::size_t>(i)]), label, rowTop,
                  kYLabelBox);
      PutRowDecimal(dc, state, x[static_cast<std::size_t>(i)], label + kYValueRight, rowTop, 5 * p);
    }
    const int lineX = label - hp / 2;
    DrawVLine(dc, lineX + kYValueOffset, y0, -kYRows * kRow, 1);
    if (pair == 1) DrawVLine(dc, lineX, y0, -kYRows * kRow, v.mediumPen);
  }
  const int rightLabel = x0 + kYLabelLeft + kYPairStep;
  PutRowLabel(dc, state, Sjis("評点（Ｙ）"), rightLabel, y0 - 5 * kRow, 5 * p);
  PutRowInteger(dc, state, state.scores.y, rightLabel + kYValueRight, y0 - 5 * kRow, 5 * p);

  DrawBox(dc, x0, y0, kYRight, -kYRows * kRow, v.heavyPen, kBlack);
  for (int row = 1; row <= 5; ++row) {
    DrawHLine(dc, x0, y0 - row * kRow, kYRight, v.mediumPen);
  }
}

namespace {

// ---- Business condition ---------------------------------------------------

enum class Item {
  FixedAssets,
  CurrentLiabilities,
  FixedLiabilities,
  RetainedEarnings,
  Equity,
  TotalCapitalBase,
  TotalCapitalPrior1,
  Sales,
  GrossProfit,
  InterestReceived,
  InterestPaid,
  OrdinaryProfit,
  CashFlowCurrent,
  CashFlowPrevious,
};

struct BusinessRow {
  const char* label;
  Item item;
};

constexpr std::array<BusinessRow, 14> kBusinessRows{{
    {"固定資産", Item::FixedAssets},
    {"流動負債", Item::CurrentLiabilities},
    {"固定負債", Item::FixedLiabilities},
    {"利益剰余金", Item::RetainedEarnings},
    {"自己資本", Item::Equity},
    {"総資本（当期）", Item::TotalCapitalBase},
    {"総資本（前期）", Item::TotalCapitalPrior1},
    {"売上高", Item::Sales},
    {"売上総利益", Item::GrossProfit},
    {"受取利息配当金", Item::InterestReceived},
    {"支払利息", Item::InterestPaid},
    {"経常利益", Item::OrdinaryProfit},
    {"営業ｷｬｯｼｭﾌﾛｰ（当期）", Item::CashFlowCurrent},
    {"営業ｷｬｯｼｭﾌﾛｰ（前期）", Item::CashFlowPrevious},
}};
constexpr int kRowsPerGroup = 7;
constexpr int kReiwaBusinessRowsDown = 14;  // from the top of the X2 section
constexpr int kGroupWidth = 14 * p;
constexpr int kLabelWidth = 8 * p;

std::int64_t ItemValue(const ScoreInputs& in, Item item) {
  switch (item) {
    case Item::FixedAssets:
      return in.fixedAssets;
    case Item::CurrentLiabilities:
      return in.currentLiabilities;
    case Item::FixedLiabilities:
      return in.fixedLiabilities;
    case Item::RetainedEarnings:
      return in.retainedEarnings;
    case Item::Equity:
      return in.equityBase;
    case Item::TotalCapitalBase:
      return in.totalCapitalBase;
    case Item::TotalCapitalPrior1:
      return in.totalCapitalPrior1;
    case Item::Sales:
      return in.sales;
    case Item::GrossProfit:
      return in.grossProfit;
    case Item::InterestReceived:
      return in.interestDividendsReceived;
    case Item::InterestPaid:
      return in.interestPaid;
    case Item::OrdinaryProfit:
      return in.ordinaryProfitBase;
    case Item::CashFlowCurrent:
      return in.flows[kCurrentPeriod].operatingCashFlow;
    case Item::CashFlowPrevious:
      return in.flows[kPreviousPeriod].operatingCashFlow;
  }
  return 0;
}

}  // namespace

void DrawBusinessSection(Dc& dc, PageState& state) {
  const LayoutValues& v = state.layout;
  // The longer W section of today takes the whole right column: this
  // section moves to the left, between the output conditions and Y.
  const bool reiwa = DrawsReiwaForms(*state.scores.rules);
  const int x0 = reiwa ? v.detailLeft : v.detailRightLeft;
  const int y0 = reiwa ? v.detailTop2 - kReiwaBusinessRowsDown * kRow : v.detailTop;
  const int width = 2 * v.sectionColumnGap;
  // Today's form keeps a 10-digit amount with its commas inside the cell.
  const int valueWidth = kGroupWidth - kLabelWidth - (reiwa ? 2 * hp : hp);
  for (int group = 0; group < 2; ++group) {
    const int gx = x0 + group * v.sectionColumnGap;
    PutRowLabel(dc, state, Sjis("科目"), gx + (kLabelWidth - 3 * p) / 2, y0, 3 * p);
    PutRowLabel(dc, state, Sjis("決算"), gx + kLabelWidth + (kGroupWidth - kLabelWidth - 3 * p) / 2,
                y0, 3 * p);
    DrawVLine(dc, gx + kLabelWidth, y0, -(kRowsPerGroup + 1) * kRow, 1);
  }
  for (std::size_t i = 0; i < kBusinessRows.size(); ++i) {
    const int group = static_cast<int>(i) / kRowsPerGroup;
    const int row = static_cast<int>(i) % kRowsPerGroup;
    const int gx = x0 + group * v.sectionColumnGap;
    const int rowTop = y0 - (row + 1) * kRow;
    PutRowLabel(dc, state, Sjis(kBusinessRows[i].label), gx + hp / 2, rowTop, kLabelWidth - hp);
    PutRowInteger(dc, state, ItemValue(state.inputs, kBusinessRows[i].item),
                  gx + kGroupWidth - hp / 2, rowTop, valueWidth);
  }
  DrawHLine(dc, x0, y0 - kRow, width, v.mediumPen);
  for (int row = 2; row <= kRowsPerGroup; ++row) DrawHLine(dc, x0, y0 - row * kRow, width, 1);
  DrawVLine(dc, x0 + v.sectionColumnGap, y0, -(kRowsPerGroup + 1) * kRow, v.mediumPen);
  DrawBox(dc, x0, y0, width, -(kRowsPerGroup + 1) * kRow, v.heavyPen, kBlack);
}

}  // namespace ktr
