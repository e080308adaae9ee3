/*
 * Splits an advice page's blocks over printed sheets and draws each sheet's share. SheetsOfBlocks
 * dry-runs every block on a measuring device, carrying the cursor along, and restores the text
 * frame afterwards. DrawSheetOfBlocks then uses those sheet numbers, so both calls need the same
 * block list.
 */
#include "advice/sheet_flow.h"

#include "advice/advice_text.h"
#include "platform/recording_dc.h"
#include "report/layout_values.h"

namespace ktr {

std::vector<int> SheetsOfBlocks(PageState& state, std::span<const AdviceBlock> blocks) {
  const TextFrame start = state.textFrame;
  std::vector<int> sheets;
  int sheet = 1;
  for (const AdviceBlock& block : blocks) {
    MeasuringDc probe(true);
    block(probe, state);
    // An overflowing block moves to the next sheet and is rerun from the top, so later blocks
    // continue under it there.
    if (probe.Lowest() < kPrintableBottom + kFontLeeway) {
      ++sheet;
      MeasuringDc atTop(true);
      StartAdviceText(atTop, state);
      block(atTop, state);
    }
    sheets.push_back(sheet);
  }
  state.textFrame = start;
  return sheets;
}

void DrawSheetOfBlocks(Dc& dc, PageState& state, std::span<const AdviceBlock> blocks,
                       std::span<const int> sheets) {
  const bool printing = dc.IsPrinting();
  bool first = true;
  for (std::size_t i = 0; i < blocks.size() && i < sheets.size(); ++i) {
    if (printing && sheets[i] != state.sheet) continue;
    if (printing && first && state.sheet > 1) StartAdviceText(dc, state);
    first = false;
    blocks[i](dc, state);
  }
}

}  // namespace ktr
