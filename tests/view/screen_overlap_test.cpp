// On screen a page with several sheets shows them one after another: no text
// of one sheet may stand on a text of another, nor any two texts of a page on
// each other, for every page of the sample companies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/document_file.h"
#include "platform/cp932.h"
#include "platform/recording_dc.h"
#include "view/page_model.h"
#include "view/report_view.h"

namespace ktr {
namespace {

constexpr const char* kSamples[] = {"aoba-kougyou", "matsukaze-koumuten", "wakakusa-kaitai",
                                    "yamabuki-kensetsu"};

// The inked part of a text cell, y upward: blanks at either end (half- and
// full-width) print nothing and may lie under a neighbour.
struct Cell {
  int left, top, right, bottom;
  std::string text;
};

std::optional<Cell> InkedCell(const Drawn& t) {
  const std::string_view text = t.text;
  std::vector<std::string_view> chars;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = Cp932CharLength(text, i);
    chars.push_back(text.substr(i, n));
    i += n;
  }
  const auto blank = [](std::string_view c) { return c == " " || c == "\x81\x40"; };
  std::size_t first = 0;
  int left = t.at().x;
  while (first < chars.size() && blank(chars[first])) {
    left += FixedMetricsExtent(chars[first++], t.font.size).width;
  }
  std::size_t last = chars.size();
  while (last > first && blank(chars[last - 1])) --last;
  if (first == last) return std::nullopt;
  const std::string_view inked(
      chars[first].data(), static_cast<std::size_t>(chars[last - 1].data() +
                                                    chars[last - 1].size() - chars[first].data()));
  const Extent e = FixedMetricsExtent(inked, t.font.size);
  return Cell{left, t.at().y, left + e.width, t.at().y - e.height, std::string(inked)};
}

// Spaced and fitted texts set their characters a few twips closer than the
// fixed metrics' full cell, so neighbours may touch; a text standing on
// another covers a good part of it on both axes.
bool Overlap(const Cell& a, const Cell& b) {
  const int across = std::min(a.right, b.right) - std::max(a.left, b.left);
  const int down = std::min(a.top, b.top) - std::max(a.bottom, b.bottom);
  const int narrower = std::min(a.right - a.left, b.right - b.left);
  const int lower = std::min(a.top - a.bottom, b.top - b.bottom);
  return across * 4 > narrower && down * 4 > lower;
}

std::string Describe(const Cell& c) {
  return "\"" + Cp932ToUtf8Lossy(c.text) + "\" size " + std::to_string(c.top - c.bottom) + " at (" +
         std::to_string(c.left) + ", " + std::to_string(c.top) + ")";
}

TEST(ScreenOverlapTest, NoTwoTextsOfAPageStandOnEachOther) {
  for (const char* name : kSamples) {
    auto record =
        LoadDocument(std::string(KTR_SOURCE_DIR "/examples/") + name + ".ktr", FileLayout::Current);
    ASSERT_TRUE(record) << name;
    ReportView view;
    view.SetRecord(&*record);
    RecordingDc probe;
    view.OnDraw(probe);  // finds the work types that have advice pages
    for (int page : PageSequence(view.AdviceWorkTypeCount())) {
      view.SelectPage(page);
      RecordingDc dc(/*printing=*/false);
      view.OnDraw(dc);
      std::vector<Cell> cells;
      for (const Drawn& t : dc.Texts()) {
        if (auto cell = InkedCell(t)) cells.push_back(*cell);
      }
      for (std::size_t i = 0; i < cells.size(); ++i) {
        for (std::size_t j = i + 1; j < cells.size(); ++j) {
          EXPECT_FALSE(Overlap(cells[i], cells[j]))
              << name << " page " << page << ": " << Describe(cells[i]) << " / "
              << Describe(cells[j]);
        }
      }
    }
  }
}

}  // namespace
}  // namespace ktr
