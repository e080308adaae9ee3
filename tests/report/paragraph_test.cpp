/*
 * Drives PutParagraph and FlowLines on a recording device and checks where each piece of CP932
 * text lands. The fixture keeps one TextFrame across calls, so each Put continues from the column,
 * x and y that the previous call left. Columns count bytes, two for each full-width character, and
 * a line holds 84 of them, in 42 cells of 240 twips. DrawnText and TextAt strip the trailing blank
 * that every drawn piece carries. The cases cover filling a line exactly, punctuation hanging past
 * the right margin, and breaks that never split a double-byte character.
 */
#include "report/paragraph.h"

#include <gtest/gtest.h>

#include "platform/cp932.h"
#include "platform/recording_dc.h"

namespace ktr {
namespace {

constexpr int kPitch = 240;
constexpr int kCell = 240;
constexpr int kLineStep = 360;
constexpr int kSize = 120;
constexpr int kLeft = 1000;
constexpr int kTop = -1000;
// The measure of one line is 42 full-width cells, which is 84 bytes of columns.
constexpr int kFullWidth = 42 * kPitch;

std::string S(const char* utf8) { return Sjis(utf8); }

std::string Repeat(const char* utf8, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += S(utf8);
  return out;
}

class ParagraphTest : public ::testing::Test {
 protected:
  ParagraphTest() {
    frame.paragraphLineStartX = kLeft;
    frame.paragraphX = kLeft;
    frame.paragraphY = kTop;
  }

  void Put(const std::string& text) {
    PutParagraph(dc, frame, text, kPitch, kCell, kLineStep, kSize);
  }

  // Every drawn piece without the blank each one is drawn with, in order.
  std::string DrawnText() const {
    std::string out;
    // substr(0, size - 1) drops each piece's trailing blank, and joining the pieces in draw order
    // rebuilds the text that was put.
    for (const Drawn& d : dc.Texts()) out += d.text.substr(0, d.text.size() - 1);
    return out;
  }

  // Texts drawn at exactly this point.
  std::string TextAt(int x, int y) const {
    for (const Drawn& d : dc.Texts()) {
      if (d.at() == Point{x, y}) return d.text.substr(0, d.text.size() - 1);
    }
    // No expected text equals this sentinel, so a miss fails the comparison with a readable value.
    return "(nothing)";
  }

  RecordingDc dc;
  TextFrame frame;
};

TEST_F(ParagraphTest, TextsContinueOnTheLine) {
  Put(Repeat("あ", 10));
  EXPECT_EQ(frame.paragraphColumn, 20);
  EXPECT_EQ(frame.paragraphX, kLeft + 10 * kPitch);
  Put(Repeat("い", 5));
  EXPECT_EQ(frame.paragraphColumn, 30);
  EXPECT_EQ(frame.paragraphX, kLeft + 15 * kPitch);
  EXPECT_EQ(frame.paragraphY, kTop);
  EXPECT_EQ(TextAt(kLeft + 10 * kPitch, kTop), S("い"));
}

TEST_F(ParagraphTest, ATextThatFillsTheLineEndsIt) {
  Put(Repeat("あ", 30));
  // 30 + 12 characters make 84 bytes, the whole line, so the frame wraps to column 0 one line step
  // down.
  Put(Repeat("い", 12));
  EXPECT_EQ(frame.paragraphColumn, 0);
  EXPECT_EQ(frame.paragraphX, kLeft);
  EXPECT_EQ(frame.paragraphY, kTop - kLineStep);
  Put(S("う"));
  EXPECT_EQ(TextAt(kLeft, kTop - kLineStep), S("う"));
}

TEST_F(ParagraphTest, PunctuationStartingALineHangsPastTheMarginAbove) {
  // These 40 characters leave two cells, which い and う fill; 。 would then start a line, so it
  // hangs instead.
  Put(Repeat("あ", 40));
  Put(S("いう。えお"));
  // "いう" end the first line; "。" hangs after it, past the right margin.
  EXPECT_EQ(TextAt(kLeft + 40 * kPitch, kTop), S("い"));
  EXPECT_EQ(TextAt(kLeft + 41 * kPitch, kTop), S("う"));
  EXPECT_EQ(TextAt(kLeft + kFullWidth, kTop), S("。"));
  // The rest starts the next line, spread over its own width.
  EXPECT_EQ(TextAt(kLeft, kTop - kLineStep), S("え"));
  // えお make 4 bytes on the new line, which gives column 4 and an x two pitches in.
  EXPECT_EQ(frame.paragraphColumn, 4);
  EXPECT_EQ(frame.paragraphX, kLeft + 2 * kPitch);
  EXPECT_EQ(frame.paragraphY, kTop - kLineStep);
  EXPECT_EQ(DrawnText(), Repeat("あ", 40) + S("いう。えお"));
}

TEST_F(ParagraphTest, WholeLinesHangTheirFirstCharacterAndStillSpanTheMeasure) {
  // The frame starts at column 0, so the leading 、 hangs past the margin of the line above (kTop +
  // kLineStep), and き wraps after the 41 か.
  FlowLines(dc, frame, S("、") + Repeat("か", 41) + S("き"), kPitch, kCell, kLineStep, kSize);
  EXPECT_EQ(TextAt(kLeft + kFullWidth, kTop + kLineStep), S("、"));
  // 41 characters spread over 42 cells: the last one ends at the margin.
  const std::vector<Drawn> texts = dc.Texts();
  // The last text is き on the next line, so the one before it is the final か of the first line.
  const Drawn& lastOfLine = texts[texts.size() - 2];
  EXPECT_EQ(lastOfLine.at(), (Point{kLeft + kFullWidth - kPitch, kTop}));
  EXPECT_EQ(TextAt(kLeft, kTop - kLineStep), S("き"));
  EXPECT_EQ(frame.paragraphColumn, 2);
}

TEST_F(ParagraphTest, HalfWidthParenthesisWithFullStopHangsAsFourBytes) {
  Put(Repeat("あ", 40));
  Put(S("いう )。かき"));
  // The half-width blank and parenthesis share one cell (two bytes) and 。 takes the next, so four
  // bytes hang past the margin.
  EXPECT_EQ(TextAt(kLeft + kFullWidth, kTop), S(" )"));
  EXPECT_EQ(TextAt(kLeft + kFullWidth + kPitch, kTop), S("。"));
  EXPECT_EQ(TextAt(kLeft, kTop - kLineStep), S("か"));
  EXPECT_EQ(frame.paragraphColumn, 4);
}

TEST_F(ParagraphTest, ALineBreakNeverSplitsADoubleByteCharacter) {
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"an odd digit first", S("1") + Repeat("あ", 100)},
      {"a half-width run mid-text", Repeat("あ", 20) + "abc" + Repeat("い", 60) + "d"},
      {"half-width katakana", S("ｱ") + Repeat("漢", 90) + S("ｲｳ")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dc.Clear();
    // Each case starts on a fresh frame with a cleared device, and 前 takes the first two bytes
    // before the case's text.
    frame = TextFrame{84, 0, kLeft, kTop, kLeft};
    Put(S("前"));
    Put(c.text);
    for (const Drawn& d : dc.Texts()) {
      // When Cp932ToUtf8 returns no value, the piece starts or ends in the middle of a character.
      EXPECT_TRUE(Cp932ToUtf8(d.text).has_value()) << "a drawn piece holds half a character";
    }
    EXPECT_EQ(DrawnText(), S("前") + c.text);
  }
}

TEST_F(ParagraphTest, ACutCharacterMovesWholeToTheNextLine) {
  Put(S("1") + Repeat("あ", 42));
  // 83 bytes fit the first line; the 42nd あ would need bytes 84 and 85.
  EXPECT_EQ(TextAt(kLeft, kTop - kLineStep), S("あ"));
  // The moved あ stands alone on the new line, which gives column 2, one line step down.
  EXPECT_EQ(frame.paragraphColumn, 2);
  EXPECT_EQ(frame.paragraphY, kTop - kLineStep);
}

}  // namespace
}  // namespace ktr
