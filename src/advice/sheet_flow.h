// Blocks of an advice page flowed over printed sheets. On screen the blocks
// follow one another; on paper a block that would reach below the printable
// bottom of its sheet starts the next sheet, at the top of the text area.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/dc.h"
#include "report/page_state.h"

namespace ktr {

// Draws one block from the paragraph cursor and leaves the cursor after it.
// A block moves nothing of the state but the cursor.
using AdviceBlock = std::function<void(Dc&, PageState&)>;

// The sheet (1-based) each block falls on, measured with dc's metrics from
// the cursor in state (on sheet 1); state is left as it was.
std::vector<int> SheetsOfBlocks(Dc& dc, PageState& state, std::span<const AdviceBlock> blocks);

// Draws the blocks of the sheet being printed, that sheet's first from the
// top of the text area unless it is sheet 1; on screen every block.
void DrawSheetOfBlocks(Dc& dc, PageState& state, std::span<const AdviceBlock> blocks,
                       std::span<const int> sheets);

}  // namespace ktr
