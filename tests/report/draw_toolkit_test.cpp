/*
 * Tests the report's drawing helpers on the recording device. PutText draws or only measures a
 * text, and either way sets the device's character cell (twice the size in both directions) before
 * selecting the previous font back. ShrinkToFit finds a size at which a byte length fits a width.
 * PutSpacedText spreads the characters of a text over a box. The shape helpers record outlines and
 * fills and then put back the pens and brushes they selected.
 */
#include "report/draw_toolkit.h"

#include <gtest/gtest.h>

#include "platform/cp932.h"
#include "platform/recording_dc.h"

namespace ktr {
namespace {

// Turns a UTF-8 literal into the CP932 bytes the helpers take.
std::string S(const char* utf8) { return Sjis(utf8); }

TEST(PutText, MeasureModeDrawsNothingButSetsTheCharacterCell) {
  RecordingDc dc;
  PutText(dc, S("経営"), 120, 10, -10, FaceGothic, TextMode::Measure);
  EXPECT_TRUE(dc.items().empty());
  EXPECT_EQ(dc.charCellWidth, 240);
  // "経営" at 120 sets a cell of 2 × 120 = 240 in both directions, although nothing is drawn.
  EXPECT_EQ(dc.charCellHeight, 240);

  PutText(dc, S("経営"), 80, 10, -10, FaceMincho, TextMode::Draw);
  ASSERT_EQ(dc.items().size(), 1u);
  EXPECT_EQ(dc.items()[0].at(), (Point{10, -10}));
  EXPECT_EQ(dc.items()[0].font, (Font{FaceMincho, 80}));
  EXPECT_EQ(dc.charCellWidth, 160);
  EXPECT_EQ(dc.font(), Font{}) << "the previous font is selected back";
}

// Face 7 is not one of the known faces, so the selected font stays. The cell follows that font's
// size 100 (200 wide), not the 80 that was passed.
TEST(PutText, AnUnknownFaceDrawsInTheFontAlreadySelected) {
  RecordingDc dc;
  dc.SelectFont({FaceHeavyGothic, 100});
  PutText(dc, S("建"), 80, 0, 0, 7, TextMode::Draw);
  EXPECT_EQ(dc.items()[0].font, (Font{FaceHeavyGothic, 100}));
  EXPECT_EQ(dc.charCellWidth, 200);
}

// The size drops by one at least once and keeps dropping until length × size ≤ boxWidth, but never
// below 1. A size already at 1 or below gives 1.
TEST(ShrinkToFit, LowersAtLeastOnceAndStopsAtOne) {
  struct Case {
    int boxWidth, length, size, expected;
  } cases[] = {
      {1000, 10, 120, 100},                      // 10 bytes at size s need 10 × s twips
      {1000, 10, 101, 100}, {10000, 2, 80, 79},  // fits already: still one size lower
      {0, 10, 120, 1},  // never fits: the smallest size, not an endless loop
      {-50, 10, 120, 1},    {1000, 10, 1, 1},   {1000, 10, 0, 1}, {1000, 10, -40, 1},
  };
  for (const Case& c : cases) {
    RecordingDc dc;
    EXPECT_EQ(ShrinkToFit(dc, c.boxWidth, c.length, c.size), c.expected)
        << c.boxWidth << " " << c.length << " " << c.size;
    EXPECT_TRUE(dc.items().empty());
  }
}

struct Placed {
  const char* utf8;  // drawn text without its trailing blank
  int x;
  int y;
  int size;
};

void ExpectPlaced(const RecordingDc& dc, const std::vector<Placed>& expected) {
  // Texts come in drawing order, and each carries a trailing blank after its character.
  const std::vector<Drawn> texts = dc.Texts();
  ASSERT_EQ(texts.size(), expected.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(texts[i].text, S(expected[i].utf8) + " ");
    EXPECT_EQ(texts[i].at(), (Point{expected[i].x, expected[i].y}));
    EXPECT_EQ(texts[i].font, (Font{FaceMincho, expected[i].size}));
  }
}

TEST(PutSpacedText, SpreadsTheCharactersOverTheBox) {
  RecordingDc dc;
  // need 4 × 165 = 660, spare 340, step 340 ÷ 3 + 165 = 278; the last ends at the box's edge.
  PutSpacedText(dc, S("経営事項"), 1000, -500, 1000, 400, 165, 200, 80);
  ExpectPlaced(dc, {{"経", 1000, -600, 80},
                    {"営", 1278, -600, 80},
                    {"事", 1556, -600, 80},
                    {"項", 1835, -600, 80}});
}

TEST(PutSpacedText, CentresOneCharacter) {
  RecordingDc dc;
  PutSpacedText(dc, S("表"), 1000, -500, 1000, 0, 165, 0, 80);
  // One character stands in the middle: 1000 + (1000 − 165) ÷ 2 = 1417.
  ExpectPlaced(dc, {{"表", 1000 + (1000 - 165) / 2, -500, 80}});
}

TEST(PutSpacedText, WithoutABoxWidthDrawsTheTextUnspaced) {
  RecordingDc dc;
  // With a box width of 0 the text is drawn once at the given point, and y is not moved either.
  PutSpacedText(dc, S("経営事項"), 100, -100, 0, 400, 165, 200, 80);
  ExpectPlaced(dc, {{"経営事項", 100, -100, 80}});
}

TEST(PutSpacedText, ShrinksATextLongerThanTheBoxAndStillSpansIt) {
  RecordingDc dc;
  // 8 bytes in 200 twips: ShrinkToFit reaches 25 (4 × 50 = 200); the cell is
  // then 50 high, so the text drops (−37 − 50) ÷ 2 = −43.
  PutSpacedText(dc, S("経営事項"), 0, 0, 200, -37, 165, 165, 80);
  // The last character still stands one given pitch before the edge, 200 − 165 = 35, although the
  // glyphs shrank to size 25.
  ExpectPlaced(dc, {{"経", 0, 43, 25}, {"営", 12, 43, 25}, {"事", 24, 43, 25}, {"項", 35, 43, 25}});
}

TEST(PutSpacedText, NeverCutsADoubleByteCharacter) {
  RecordingDc dc;
  // "1建2" pairs as "1", "建", "2" rather than cutting 建 in two.
  PutSpacedText(dc, S("1建2"), 0, 0, 1000, 0, 100, 0, 80);
  const std::vector<Drawn> texts = dc.Texts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "1 ");
  EXPECT_EQ(texts[1].text, S("建") + " ");
  EXPECT_EQ(texts[2].text, "2 ");
  // Three characters at pitch 100 put the last one at 1000 − 100 = 900.
  EXPECT_EQ(texts[2].at().x, 900);
}

TEST(Shapes, DrawTheOutlinesAndPointsTheyPromise) {
  RecordingDc dc;
  // The box spans 300 right and 200 down from (100, −100) and is drawn as a closed five-point
  // outline.
  DrawBox(dc, 100, -100, 300, -200, 20, kRed);
  DrawHLine(dc, 0, -50, 500, 10);
  DrawVLine(dc, 10, 0, -300, 1);
  DrawWaveLine(dc, 0, 100, -10, kBlue);
  FillCircle(dc, 50, -50, 200, kYellow);
  FillSquare(dc, 0, 0, 250, Rgb(0, 255, 0));
  FillRectOutlined(dc, 0, 0, 100, -100, 3, kBlue);

  const auto& items = dc.items();
  // Seven calls give eight items, because FillRectOutlined records a filled rectangle and then its
  // outline.
  ASSERT_EQ(items.size(), 8u);
  EXPECT_EQ(items[0].points,
            (std::vector<Point>{{100, -100}, {100, -300}, {400, -300}, {400, -100}, {100, -100}}));
  EXPECT_EQ(items[0].pen, (Pen{20, kRed}));
  EXPECT_EQ(items[1].points, (std::vector<Point>{{0, -50}, {500, -50}}));
  // With no colour given, DrawHLine uses a black pen.
  EXPECT_EQ(items[1].pen, (Pen{10, kBlack}));
  EXPECT_EQ(items[2].points, (std::vector<Point>{{10, 0}, {10, -300}}));
  // Teeth at x = 0 and 60 (120 is past the end).
  EXPECT_EQ(items[3].points,
            (std::vector<Point>{{0, -10}, {30, 20}, {60, -10}, {90, 20}, {120, -10}}));
  EXPECT_EQ(items[3].pen, (Pen{5, kBlue}));
  EXPECT_EQ(items[4].kind, Drawn::Kind::Ellipse);
  // The circle of diameter 200 is recorded by its bounding corners, from (50, −50) to (250, −250).
  EXPECT_EQ(items[4].points, (std::vector<Point>{{50, -50}, {250, -250}}));
  EXPECT_EQ(items[4].brush.colour, kYellow);
  EXPECT_EQ(items[4].bkMode, BkMode::Transparent);
  EXPECT_EQ(items[5].points, (std::vector<Point>{{0, 0}, {250, -250}}));
  EXPECT_EQ(items[6].kind, Drawn::Kind::Rectangle);
  EXPECT_EQ(items[6].brush.colour, kBlue);
  EXPECT_EQ(items[7].pen, (Pen{3, kBlue}));
  EXPECT_EQ(items[7].points,
            (std::vector<Point>{{0, 0}, {0, -100}, {100, -100}, {100, 0}, {0, 0}}));

  // Checked after every helper has run, so each one must have put back what it selected.
  EXPECT_EQ(dc.pen(), Pen{}) << "pens are put back";
  EXPECT_EQ(dc.brush(), kStockWhiteBrush) << "brushes are put back";
}

}  // namespace
}  // namespace ktr
