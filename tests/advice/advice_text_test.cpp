// The sentence primitives on the recording device.
#include "advice/advice_text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "advice_test_support.h"

namespace ktr {
namespace {

using advice_test::DrawnText;
using advice_test::Items;
using advice_test::S;
using advice_test::Shows;
using advice_test::ShowsIn;

// Puts advice text on a recording device, starting at y = kTop on a default record's page state.
class AdviceTextTest : public ::testing::Test {
 protected:
  AdviceTextTest() {
    state.record = &record;
    state.layout = MakeLayoutValues(0, 0);
    // Every test starts at kTop, so expected positions are kTop minus multiples of the line step.
    MoveCursorTo(state, kTop);
  }
  std::string Repeat(const char* utf8, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += S(utf8);
    return out;
  }
  // The right edge of a line: the advice margin plus 42 character cells.
  int Right() const { return AdviceMargin(state) + 42 * state.layout.adviceCharWidth; }

  static constexpr int kTop = -2000;
  CInputData record;
  PageState state;
  RecordingDc dc;
};

TEST_F(AdviceTextTest, EmphasisThatDoesNotFitMovesWholeToTheNextLine) {
  const int pitch = state.layout.adviceCharWidth;
  PutAdviceText(dc, state, Repeat("あ", 39));
  // After 39 full-width characters the figure's ten single-byte characters would overrun the line.
  PutEmphasis(dc, state, " 1,234,567", kRed);  // 5 cells, 3 left on the line
  const int step = state.layout.adviceLineStep;
  const auto waves = Items(dc, Drawn::Kind::Polyline);
  ASSERT_EQ(waves.size(), 1u);
  const Drawn& wave = waves[0];
  EXPECT_EQ(wave.pen.colour, kRed);
  // Under the figure at the start of the next line, inside its five cells.
  const auto [lo, hi] = std::minmax_element(wave.points.begin(), wave.points.end(),
                                            [](Point a, Point b) { return a.x < b.x; });
  EXPECT_GT(lo->x, AdviceMargin(state));
  EXPECT_LT(hi->x, AdviceMargin(state) + 5 * pitch);
  for (const Point& p : wave.points) {
    // The figure's baseline on the next line is kTop − step; the wave must lie below its cell yet
    // above the following line.
    EXPECT_LT(p.y, kTop - step + 1 - pitch);  // below the figure's cell
    EXPECT_GT(p.y, kTop - 2 * step);          // above the next line
  }
  for (const Drawn& t : dc.Texts()) {
    if (t.textColour == kRed) {
      EXPECT_EQ(t.at().y, kTop - step);
    }
  }
  // The cursor ends just after the figure's five cells on the new line, so the figure moved whole
  // rather than splitting.
  EXPECT_EQ(state.textFrame.paragraphX, AdviceMargin(state) + 5 * pitch);
}

TEST_F(AdviceTextTest, WavyLineNeverPassesTheRightMargin) {
  PutAdviceText(dc, state, Repeat("あ", 10));
  // Fifty full-width characters exceed a 42-cell line even from its start, so the wave must be cut
  // at the margin.
  PutEmphasis(dc, state, Repeat("い", 50), kBlue);  // longer than any line
  for (const Drawn& wave : Items(dc, Drawn::Kind::Polyline)) {
    for (const Point& p : wave.points) EXPECT_LE(p.x, Right());
  }
}

TEST_F(AdviceTextTest, NewLineIndentsByOneCellAndAFullLineIsNotSkippedTwice) {
  const int pitch = state.layout.adviceCharWidth;
  const int step = state.layout.adviceLineStep;
  PutAdviceText(dc, state, S("あ"));
  NewAdviceLine(state);
  EXPECT_EQ(state.textFrame.paragraphY, kTop - step);
  // The new line begins one cell in, leaving 41 cells, which the next text fills exactly.
  EXPECT_EQ(state.textFrame.paragraphX, AdviceMargin(state) + pitch);
  PutAdviceText(dc, state, Repeat("う", 41));  // fills the indented line exactly
  // The filled line has already carried the cursor to its end; NewAdviceLine must advance one step
  // only, not wrap and then step again.
  NewAdviceLine(state);
  EXPECT_EQ(state.textFrame.paragraphY, kTop - 2 * step);
}

TEST_F(AdviceTextTest, LeadSentenceHasADotABlueSentenceAndARedPlainScore) {
  PutLeadSentence(dc, state, S("売上を増やすと、総合評点Ｐは"), PointsOrMore(PIncrease{196}),
                  S("あがる"));
  ASSERT_EQ(Items(dc, Drawn::Kind::Ellipse).size(), 1u);
  EXPECT_EQ(Items(dc, Drawn::Kind::Ellipse)[0].brush.colour, kYellow);
  // The red points score is drawn without the wavy underline other figures get.
  EXPECT_TRUE(Items(dc, Drawn::Kind::Polyline).empty());  // the score is not underlined
  EXPECT_TRUE(ShowsIn(dc, kBlue, S("売上を増やすと、総合評点Ｐはあがる")));
  EXPECT_TRUE(ShowsIn(dc, kRed, S("1点以上")));
}

TEST_F(AdviceTextTest, StandardSentencesPutTheirFiguresInTheirColours) {
  PutYAndPSentence(dc, state, 812, 800, PIncrease{240});
  PutEquityRatioSentence(dc, state, 40.5, 38.25);
  PutEquityRatioSentence(dc, state, 41.5, 38.25, SentenceStart::SameLine);
  PutFixedAssetRatioSentence(dc, state, 120.0, 101.205);
  EXPECT_TRUE(
      Shows(dc, "経営状況評点Ｙは812点になります（現在は800点 )。総合評点Ｐは2.4点増えます！"));
  EXPECT_TRUE(Shows(dc,
                    "自己資本比率は40.500％にあがります（現在は38.250％ )。"
                    "自己資本比率は41.500％にあがります（現在は38.250％ )。"));
  EXPECT_TRUE(Shows(dc, "自己資本対固定資産比率は120.000％になります（現在は101.205％ )。"));
  // Red holds each new figure and the P increase (240 hundredths shown as 2.4), blue each current
  // figure, joined in drawing order without blanks.
  EXPECT_EQ(DrawnText(dc, &kRed), "8122.440.50041.500120.000");
  const Colour blue = kBlue;
  EXPECT_EQ(DrawnText(dc, &blue), "80038.25038.250101.205");
  // One wavy underline per figure.
  EXPECT_EQ(Items(dc, Drawn::Kind::Polyline).size(), 9u);
}

TEST_F(AdviceTextTest, ClosingMessagesSayTheirTexts) {
  struct Case {
    void (*put)(Dc&, PageState&);
    const char* blue;
    const char* black;
  } cases[] = {
      {[](Dc& dc, PageState& s) { PutAdviceNotes(dc, s); }, "注釈：",
       "アドバイスについては、税法等との関連がございますので、税理士等と相談の上行って下さい。"},
      {[](Dc& dc, PageState& s) { PutAppropriateMessage(dc, s, S("売上高経常利益率")); },
       "現在、我社は売上高経常利益率に関して、適正ですので、現状を維持できるよう頑張りましょう。",
       ""},
      {[](Dc& dc, PageState& s) {
         PutLowestMessage(dc, s, S("支払利息"), S("支払利息、受取利息配当金等"));
       },
       "現在のデータは、残念ながら支払利息で最低の点数になっています！支払利息、受取利息配当金等。",
       "各科目の全体的な見直しをする必要があります。特に、以下の科目、及びそれに関連する科目等につ"
       "いて"
       "、再度見直しを行いましょう。"},
  };
  for (const Case& c : cases) {
    // A fresh device and cursor per case, so each message's texts and its single dot are counted
    // alone.
    dc = RecordingDc();
    MoveCursorTo(state, kTop);
    c.put(dc, state);
    const Colour blue = kBlue;
    const Colour black = kBlack;
    EXPECT_EQ(DrawnText(dc, &blue), advice_test::WithoutBlanks(S(c.blue)));
    EXPECT_EQ(DrawnText(dc, &black), advice_test::WithoutBlanks(S(c.black)));
    // Every closing message opens with exactly one dot.
    ASSERT_EQ(Items(dc, Drawn::Kind::Ellipse).size(), 1u);
  }
}

TEST_F(AdviceTextTest, NotesFollowTheCursorOtherMessagesStandAtTheTopOfTheText) {
  const int step = state.layout.adviceLineStep;
  PutAdviceNotes(dc, state);
  const int notesDot = Items(dc, Drawn::Kind::Ellipse)[0].at().y;
  dc = RecordingDc();
  MoveCursorTo(state, kTop);
  PutAppropriateMessage(dc, state, S("自己資本"));
  const int messageDot = Items(dc, Drawn::Kind::Ellipse)[0].at().y;
  // The notes go about two line steps below the cursor, while the appropriate message is placed
  // from AdviceTextTop, wherever the cursor stood.
  EXPECT_NEAR(notesDot, kTop - 2 * step, step / 4);
  EXPECT_NEAR(messageDot, AdviceTextTop(dc, state) - 2 * step, step / 4);
  EXPECT_NE(notesDot, messageDot);
}

TEST_F(AdviceTextTest, SectionHeadingIsAGreenSquareAndHeavyGothicTitle) {
  PutSectionHeading(dc, state, S("支払利息について"));
  const auto squares = Items(dc, Drawn::Kind::Rectangle);
  ASSERT_EQ(squares.size(), 1u);
  EXPECT_EQ(squares[0].brush.colour, Rgb(0, 255, 0));
  EXPECT_EQ(squares[0].points[1].x - squares[0].points[0].x, 250);
  const Drawn* title = dc.FindText(S("支払利息について"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->font, (Font{FaceHeavyGothic, 140}));
  // The square stands to the left of the title.
  EXPECT_LT(squares[0].points[1].x, title->at().x);
  // The heading moves the cursor down from kTop.
  EXPECT_LT(state.textFrame.paragraphY, kTop);
}

}  // namespace
}  // namespace ktr
