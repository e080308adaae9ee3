#include "report/breakdown_page.h"

#include "platform/cp932.h"

namespace ktr {

void DrawBreakdownPage(Dc& dc, PageState& state) {
  const LayoutValues& v = state.layout;
  constexpr int kTitleSize = 130;
  constexpr int kPageWidthPitches = 45;
  constexpr int kTitleWidthPitches = 16;
  // The title is centred over the page's 45 pitches, above the first block.
  const int x = v.breakdownLeft + (kPageWidthPitches - kTitleWidthPitches) * v.tablePitch / 2;
  const int y = v.breakdownTop + 4 * v.tablePitch;
  PutSpacedText(dc, Sjis("経営状況科目の内訳"), x, y, kTitleWidthPitches * v.tablePitch,
                v.tableTextDrop, v.spacedPitch, v.spacedCellHeight, kTitleSize);
  // The balance-sheet, income-statement and cash-flow blocks follow here.
}

}  // namespace ktr
