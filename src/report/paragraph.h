// Paragraph flow of the advice texts: full-width text set into lines of a
// fixed byte count, every line spread over the full measure, with the
// punctuation that may not begin a line hung past the right margin of the
// line above.
#pragma once

#include <string_view>

#include "platform/dc.h"

namespace ktr {

inline constexpr int kParagraphLineBytes = 84;  // 42 full-width characters

// The paragraph cursor (twips, y upward). A page sets the margin, x and y
// before the first text of a paragraph and the column to 0.
struct TextFrame {
  int paragraphLineBytes = kParagraphLineBytes;
  int paragraphColumn = 0;      // bytes already used on the current line
  int paragraphLineStartX = 0;  // left margin
  int paragraphY = 0;           // y of the current line
  int paragraphX = 0;           // where the next text continues

  // The state every drawing starts from.
  void Reset() { *this = TextFrame{}; }
};

// Appends text to the current paragraph. pitch and cellHeight are the
// character cell handed to PutSpacedText, lineStep the (positive) distance
// between lines.
void PutParagraph(Dc& dc, TextFrame& frame, std::string_view text, int pitch, int cellHeight,
                  int lineStep, int size);

// Sets text in whole lines from the left margin, starting on the line at
// frame.paragraphY, and leaves the cursor after its last character. A line
// never ends inside a double-byte character: one that would be cut moves
// whole to the next line.
void FlowLines(Dc& dc, TextFrame& frame, std::string_view text, int pitch, int cellHeight,
               int lineStep, int size);

}  // namespace ktr
