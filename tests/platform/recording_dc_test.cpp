#include "platform/recording_dc.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "platform/cp932.h"

namespace ktr {
namespace {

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
  EXPECT_EQ(FixedMetricsExtent(std::string("1\x8c"), 100).width, 200);
}

TEST(RecordingDc, RecordsPrimitivesWithTheStateTheyWereDrawnIn) {
  RecordingDc dc(true);
  EXPECT_TRUE(dc.IsPrinting());
  dc.SelectFont({FaceMincho, 80});
  dc.SetTextColour(kRed);
  dc.TextOut(10, -20, Sjis("建"));
  const Pen old = dc.SelectPen({15, kBlue});
  EXPECT_EQ(old, Pen{});
  dc.Line(0, 0, 100, -100);
  dc.Rectangle(0, 0, 10, -10);

  ASSERT_EQ(dc.items().size(), 3u);
  const Drawn& text = dc.items()[0];
  EXPECT_EQ(text.kind, Drawn::Kind::Text);
  EXPECT_EQ(text.at(), (Point{10, -20}));
  EXPECT_EQ(text.font, (Font{FaceMincho, 80}));
  EXPECT_EQ(text.textColour, kRed);
  EXPECT_EQ(dc.items()[1].points, (std::vector<Point>{{0, 0}, {100, -100}}));
  EXPECT_EQ(dc.items()[1].pen, (Pen{15, kBlue}));
  EXPECT_EQ(dc.items()[2].brush, kStockWhiteBrush);
  EXPECT_NE(dc.FindText(Sjis("建")), nullptr);
  EXPECT_EQ(dc.FindText(Sjis("設")), nullptr);
}

TEST(MeasuringDc, KeepsTheLowestReachOfWhatItDoesNotDraw) {
  MeasuringDc dc(true);
  EXPECT_TRUE(dc.IsPrinting());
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
  EXPECT_EQ(Rgb(255, 0, 0), 0x0000FFu);
  EXPECT_EQ(Rgb(0, 0, 255), 0xFF0000u);
  EXPECT_EQ(RedOf(Rgb(1, 2, 3)), 1);
  EXPECT_EQ(GreenOf(Rgb(1, 2, 3)), 2);
  EXPECT_EQ(BlueOf(Rgb(1, 2, 3)), 3);
}

}  // namespace
}  // namespace ktr
