#include "report/paragraph.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "platform/cp932.h"
#include "report/draw_toolkit.h"

namespace ktr {
namespace {

// The most bytes, up to maxBytes, from the start of text that end on a
// character boundary.
std::size_t WholeCharacters(std::string_view text, std::size_t maxBytes) {
  std::size_t used = 0;
  while (used < text.size()) {
    const std::size_t n = Cp932CharLength(text, used);
    if (used + n > maxBytes) break;
    used += n;
  }
  return used;
}

// Bytes at the start of a line that must hang onto the line above. The
// four-byte forms are looked for first: " )" alone would otherwise always
// match, leave the "。" or "、" at the start of the line, and the four-byte
// rule could never apply.
std::size_t HangingBytes(std::string_view line) {
  static const std::array<std::string, 2> kHangingPairs = {Sjis(" )。"), Sjis(" )、")};
  for (const std::string& s : kHangingPairs) {
    if (line.starts_with(s)) return 4;
  }
  static const std::array<std::string, 6> kLineStart = {Sjis("、"), Sjis("。"), Sjis("？"),
                                                        Sjis("！"), Sjis(" )"), Sjis("）")};
  for (const std::string& s : kLineStart) {
    if (line.starts_with(s)) return 2;
  }
  return 0;
}

int HalfCellsWidth(std::size_t bytes, int pitch) {
  const std::int64_t w = static_cast<std::int64_t>(bytes / 2) * pitch;
  return static_cast<int>(std::clamp<std::int64_t>(w, INT32_MIN, INT32_MAX));
}

struct LineGeometry {
  int x0;
  int fullWidth;
  int pitch;
  int cellHeight;
  int lineStep;
  int size;
};

// Draws the hanging start of a line onto the end of the line above; returns
// the width it took and the bytes left for the line itself.
std::pair<int, std::string_view> Hang(Dc& dc, const LineGeometry& g, std::string_view line, int y) {
  const std::size_t hang = HangingBytes(line);
  if (hang == 0) return {0, line};
  const int width = hang == 2 ? g.pitch : 2 * g.pitch;
  PutSpacedText(dc, line.substr(0, hang), g.x0 + g.fullWidth, y + g.lineStep, width, g.cellHeight,
                g.pitch, g.cellHeight, g.size);
  return {width, line.substr(hang)};
}

}  // namespace

void FlowLines(Dc& dc, TextFrame& frame, std::string_view text, int pitch, int cellHeight,
               int lineStep, int size) {
  const auto lineBytes = static_cast<std::size_t>(std::max(frame.paragraphLineBytes, 2));
  const LineGeometry g{frame.paragraphLineStartX,
                       HalfCellsWidth(lineBytes, pitch),
                       pitch,
                       cellHeight,
                       lineStep,
                       size};
  int y = frame.paragraphY;
  while (text.size() >= lineBytes) {
    const std::size_t taken = std::max<std::size_t>(WholeCharacters(text, lineBytes), 1);
    const auto [hangWidth, rest] = Hang(dc, g, text.substr(0, taken), y);
    if (!rest.empty()) {
      PutSpacedText(dc, rest, g.x0, y, g.fullWidth, cellHeight, pitch, cellHeight, size);
    }
    y -= lineStep;
    text.remove_prefix(taken);
  }
  frame.paragraphColumn = 0;
  frame.paragraphX = g.x0;
  if (!text.empty()) {
    const auto [hangWidth, rest] = Hang(dc, g, text, y);
    const int width = HalfCellsWidth(text.size(), pitch) - hangWidth;
    if (!rest.empty()) {
      PutSpacedText(dc, rest, g.x0, y, width, cellHeight, pitch, cellHeight, size);
    }
    frame.paragraphColumn = static_cast<int>(rest.size());
    frame.paragraphX = g.x0 + width;
  }
  frame.paragraphY = y;
  frame.paragraphLineStartX = g.x0;
}

void PutParagraph(Dc& dc, TextFrame& frame, std::string_view text, int pitch, int cellHeight,
                  int lineStep, int size) {
  const std::int64_t lineBytes = frame.paragraphLineBytes;
  const std::int64_t column = frame.paragraphColumn;
  const std::int64_t end = column + static_cast<std::int64_t>(text.size());
  if (end <= lineBytes) {
    const int width = HalfCellsWidth(text.size(), pitch);
    if (!text.empty()) {
      PutSpacedText(dc, text, frame.paragraphX, frame.paragraphY, width, cellHeight, pitch,
                    cellHeight, size);
    }
    if (end == lineBytes) {
      frame.paragraphY -= lineStep;
      frame.paragraphX = frame.paragraphLineStartX;
      frame.paragraphColumn = 0;
    } else {
      frame.paragraphX += width;
      frame.paragraphColumn = static_cast<int>(end);
    }
    return;
  }
  const auto room = static_cast<std::size_t>(std::max<std::int64_t>(lineBytes - column, 0));
  const std::size_t fits = WholeCharacters(text, room);
  if (fits > 0) {
    PutSpacedText(dc, text.substr(0, fits), frame.paragraphX, frame.paragraphY,
                  HalfCellsWidth(fits, pitch), cellHeight, pitch, cellHeight, size);
  }
  frame.paragraphY -= lineStep;
  FlowLines(dc, frame, text.substr(fits), pitch, cellHeight, lineStep, size);
}

}  // namespace ktr
