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

// Fonts of a real device stand a little taller than the fixed metrics the
// sheets are laid out with (the heavy gothic of the title and headings by
// about a third of a line): a block ends this far above the printable bottom.
inline constexpr int kFontLeeway = 360;

// The sheet (1-based) each block falls on, from the cursor in state (on
// sheet 1); state is left as it was. Laid out with the fixed metrics, so
// that every device, the probe that counts the sheets included, breaks the
// sheets alike.
std::vector<int> SheetsOfBlocks(PageState& state, std::span<const AdviceBlock> blocks);

// Draws the blocks of the sheet being printed, that sheet's first from the
// top of the text area unless it is sheet 1; on screen every block.
void DrawSheetOfBlocks(Dc& dc, PageState& state, std::span<const AdviceBlock> blocks,
                       std::span<const int> sheets);

}  // namespace ktr
