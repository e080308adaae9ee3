/*
 * Tests the recording device context, which keeps each drawn primitive together with the font,
 * pen, brush and colours selected at the time, and its measuring variant, which keeps only the
 * lowest y reached. FixedMetricsExtent gives text size from bytes alone: width is bytes × size and
 * height is 2 × size. ShownPart cuts an over-long text to a prefix a line can show, on character
 * boundaries, and both measuring and drawing use that prefix. Rgb packs a colour into one integer.
 */
#include "platform/recording_dc.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "platform/cp932.h"

namespace ktr {
namespace {

// "建設" is 4 bytes: 4 × 120 = 480 wide and 2 × 120 = 240 high. "ｱ1建" is 1 + 1 + 2 = 4 bytes, so 400
// at size 100. An empty text still has height 160 at size 80. A size of zero or less gives {0, 0}.
TEST(FixedMetrics, FullWidthIsTwiceSizeAndHalfWidthHalfOfIt) {
  struct Case {
    const char* utf8;
    int size;
    Extent expected;
  } cases[] = {
      {"建", 80, {160, 160}},    {"建設", 120, {480, 240}}, {"12", 80, {160, 160}},
      {"ｱ1建", 100, {400, 200}},  // half-width katakana is one byte, half as wide
      {"", 80, {0, 160}},        {"建", 0, {0, 0}},         {"建", -5, {0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FixedMetricsExtent(Sjis(c.utf8), c.size), c.expected) << c.utf8 << " " << c.size;
  }
}

TEST(FixedMetrics, ALeadByteAtTheEndCountsAsOneByte) {
  // "1" and a lone lead byte count as 2 bytes, so 2 × 100 = 200.
  EXPECT_EQ(FixedMetricsExtent(std::string("1\x8c"), 100).width, 200);
}

TEST(RecordingDc, RecordsPrimitivesWithTheStateTheyWereDrawnIn) {
  // true marks the device as printing.
  RecordingDc dc(true);
  EXPECT_TRUE(dc.IsPrinting());
  dc.SelectFont({FaceMincho, 80});
  dc.SetTextColour(kRed);
  dc.TextOut(10, -20, Sjis("建"));
  const Pen old = dc.SelectPen({15, kBlue});
  // SelectPen returns the pen it replaces; a fresh device starts with Pen{}.
  EXPECT_EQ(old, Pen{});
  dc.Line(0, 0, 100, -100);
  dc.Rectangle(0, 0, 10, -10);

  // Selecting a font, colour or pen records nothing; only the text, line and rectangle are items.
  ASSERT_EQ(dc.items().size(), 3u);
  const Drawn& text = dc.items()[0];
  EXPECT_EQ(text.kind, Drawn::Kind::Text);
  EXPECT_EQ(text.at(), (Point{10, -20}));
  EXPECT_EQ(text.font, (Font{FaceMincho, 80}));
  EXPECT_EQ(text.textColour, kRed);
  EXPECT_EQ(dc.items()[1].points, (std::vector<Point>{{0, 0}, {100, -100}}));
  EXPECT_EQ(dc.items()[1].pen, (Pen{15, kBlue}));
  // With no brush selected, the rectangle records the stock white brush.
  EXPECT_EQ(dc.items()[2].brush, kStockWhiteBrush);
  // FindText matches the exact bytes of a drawn text.
  EXPECT_NE(dc.FindText(Sjis("建")), nullptr);
  EXPECT_EQ(dc.FindText(Sjis("設")), nullptr);
}

// A text longer than a line costs no more than a line: only its start, as
// far as any line can reach, is measured or drawn, and never half a character.
TEST(ShownPart, AnyTextIsCutToWhatALineCanShow) {
  const std::string kanji = Sjis("建");
  struct Case {
    const char* what;
    std::string unit;
    std::size_t repeat;
  };
  const Case cases[] = {
      {"digits", "1", 200000},
      {"kanji", kanji, 100000},
      {"digit then kanji", "1" + kanji, 70000},
      {"kanji then digit", kanji + "1", 70000},
      {"a lead byte at the end", "\x8c", 200000},
  };
  for (const Case& c : cases) {
    std::string text;
    for (std::size_t i = 0; i < c.repeat; ++i) text += c.unit;
    for (int size : {1, 60, 80, 120, 140, 1000}) {
      SCOPED_TRACE(::testing::Message() << c.what << " at size " << size);
      RecordingDc dc;
      dc.SelectFont({FaceGothic, size});
      const std::string_view shown = dc.ShownPart(text);
      ASSERT_TRUE(text.starts_with(shown));
      ASSERT_LT(shown.size(), text.size());
      // Even glyphs a quarter as wide as the fixed metrics' would fill the widest line.
      EXPECT_GE(FixedMetricsExtent(shown, size).width / 4, kWidestLineTwips);
      std::size_t end = 0;
      while (end < shown.size()) end += Cp932CharLength(text, end);
      EXPECT_EQ(end, shown.size()) << "a character was cut";
      EXPECT_EQ(dc.MeasureText(text), dc.MeasureText(shown));
      dc.TextOut(0, 0, text);
      EXPECT_EQ(dc.items().back().text, shown);
    }
  }
}

TEST(ShownPart, ATextThatFitsIsWhole) {
  RecordingDc dc;
  for (int size : {60, 80, 140}) {
    dc.SelectFont({FaceMincho, size});
    // kWidestLineTwips / size digits of one byte each have a fixed width of at most
    // kWidestLineTwips, so they must come back whole.
    const std::string line(static_cast<std::size_t>(kWidestLineTwips / size), '1');
    EXPECT_EQ(dc.ShownPart(line), line) << size;
  }
}

TEST(MeasuringDc, KeepsTheLowestReachOfWhatItDoesNotDraw) {
  MeasuringDc dc(true);
  EXPECT_TRUE(dc.IsPrinting());
  // INT_MAX marks that nothing has been drawn yet.
  EXPECT_EQ(dc.Lowest(), std::numeric_limits<int>::max());
  dc.SelectFont({FaceMincho, 80});
  struct Step {
    const char* what;
    std::function<void()> draw;
    int lowest;
  } steps[] = {
      {"a text reaches its cell's foot", [&] { dc.TextOut(0, -100, Sjis("建")); }, -260},
      {"a higher line changes nothing", [&] { dc.Line(0, 0, 50, -200); }, -260},
      {"a lower line", [&] { dc.Line(0, -600, 50, -700); }, -700},
      {"a rectangle's lower edge", [&] { dc.Rectangle(0, -800, 10, -900); }, -900},
      {"an ellipse drawn upward", [&] { dc.Ellipse(0, -1000, 10, -950); }, -1000},
  };
  for (const Step& s : steps) {
    s.draw();
    EXPECT_EQ(dc.Lowest(), s.lowest) << s.what;
  }
}

TEST(Colour, IsStoredBlueGreenRed) {
  // Red is in the low byte and blue in bits 16 to 23.
  EXPECT_EQ(Rgb(255, 0, 0), 0x0000FFu);
  EXPECT_EQ(Rgb(0, 0, 255), 0xFF0000u);
  EXPECT_EQ(RedOf(Rgb(1, 2, 3)), 1);
  EXPECT_EQ(GreenOf(Rgb(1, 2, 3)), 2);
  EXPECT_EQ(BlueOf(Rgb(1, 2, 3)), 3);
}

}  // namespace
}  // namespace ktr
