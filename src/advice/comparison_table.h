// The comparison table that closes every what-if block: one row per
// figure, with its value after the change (Ａ), its current value (Ｂ) and
// the difference, the last row being 総合評点Ｐ with its increase only.
#pragma once

#include <span>
#include <string>

#include "platform/dc.h"
#include "report/page_state.h"

namespace ktr {

// Prepared CP932 cell texts, units and arrows included (advice_formats.h).
struct ComparisonRow {
  std::string name;
  std::string after;
  std::string current;
  std::string delta;
};

// Header texts, left to right (UTF-8).
inline constexpr std::string_view kComparisonHeaders[4] = {"科　　目", "修正後（Ａ）",
                                                           "現  在（Ｂ）", "増減値(A－B)"};

// Bytes of the longest name that widen the name column; longer names are
// set smaller to fit.
inline constexpr int kNameColumnMaxBytes = 30;

struct ComparisonColumns {
  int name = 0;   // c × (n ÷ 2 + 1), n the longest name in bytes (at most 30)
  int value = 0;  // 7c + c ÷ 2 each
};
// c is the character cell width of the font the table is set in.
ComparisonColumns ComparisonColumnWidths(std::span<const ComparisonRow> rows, int cellWidth);

// Draws the table with its top-left corner at (x, y): a header row and one
// row of rowHeight per entry. Name cells holding "評点" are filled yellow,
// else those holding "の点数" silver. The last row's after and current
// cells are crossed out. Returns the table's width.
int PutComparisonTable(Dc& dc, int x, int y, int rowHeight, std::span<const ComparisonRow> rows,
                       int fontSize);

// The table of a what-if block: three cells right of the margin, one and a
// half line pitches below the line of the last sentence, one line pitch a
// row; the cursor then goes to the line at the table's foot.
void PutBlockTable(Dc& dc, PageState& state, std::span<const ComparisonRow> rows,
                   int fontSize = 120);

}  // namespace ktr
