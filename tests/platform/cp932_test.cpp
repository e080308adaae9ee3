#include "platform/cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace ktr {
namespace {

TEST(Cp932, RoundTripsTheCharactersTheFormsUse) {
  const char* texts[] = {"株式会社　山吹建設", "㈱①～－", "ｱｲｳ", "abc 123", ""};
  for (const char* t : texts) {
    auto sjis = Utf8ToCp932(t);
    ASSERT_TRUE(sjis) << t;
    auto back = Cp932ToUtf8(*sjis);
    ASSERT_TRUE(back) << t;
    EXPECT_EQ(*back, t);
  }
  EXPECT_EQ(*Utf8ToCp932("建"), "\x8C\x9A");
  EXPECT_EQ(Sjis("表１").size(), 4u);
}

TEST(Cp932, ReportsWhatCannotBeConverted) {
  auto emoji = Utf8ToCp932("山吹😀建設");
  ASSERT_FALSE(emoji);
  EXPECT_EQ(emoji.error().kind, Cp932Error::Kind::Unrepresentable);
  EXPECT_EQ(emoji.error().offset, 6u);
  EXPECT_EQ(emoji.error().character, "😀");
  EXPECT_NE(emoji.error().Describe().find("😀"), std::string::npos);

  auto notUtf8 = Utf8ToCp932("a\xFF");
  ASSERT_FALSE(notUtf8);
  EXPECT_EQ(notUtf8.error().kind, Cp932Error::Kind::InvalidUtf8);

  auto invalid = Cp932ToUtf8("ab\x81\x20");
  ASSERT_FALSE(invalid);
  EXPECT_EQ(invalid.error().kind, Cp932Error::Kind::InvalidByte);
  EXPECT_EQ(invalid.error().offset, 2u);

  auto cut = Cp932ToUtf8("ab\x8C");
  ASSERT_FALSE(cut);
  EXPECT_EQ(cut.error().kind, Cp932Error::Kind::Truncated);
}

TEST(Cp932, LossyDecodingMarksInvalidBytes) {
  EXPECT_EQ(Cp932ToUtf8Lossy("a\xA0"
                             "b\x8C\x9A"),
            "a\xEF\xBF\xBD"
            "b建");
  EXPECT_EQ(Cp932ToUtf8Lossy("\x8C"), "\xEF\xBF\xBD");
}

TEST(Cp932, SjisConvertsTheViewAndKeepsItsOwnCopy) {
  // Only the viewed bytes count, not what follows them up to a NUL.
  const std::string_view phrase = "建設工事";
  EXPECT_EQ(Sjis(phrase.substr(0, 6)), "\x8C\x9A\x90\xDD");

  // The cache must not keep the caller's buffer: once it holds other text,
  // the first text still finds its own conversion, and the new one its own.
  std::string buffer = "工事";
  const std::string& first = Sjis(buffer);
  buffer = "建設";
  EXPECT_EQ(Sjis("工事"), "\x8D\x48\x8E\x96");
  EXPECT_EQ(Sjis(buffer), "\x8C\x9A\x90\xDD");
  EXPECT_EQ(&Sjis("工事"), &first);  // converted once, kept
}

TEST(Cp932, WideTextsFromOlderFiles) {
  EXPECT_EQ(*Utf16LeToCp932(std::string("\xFA\x5E\x2D\x8A", 4)), Sjis("建設"));
  auto emoji = Utf16LeToCp932(std::string("\x3D\xD8\x00\xDE", 4));
  ASSERT_FALSE(emoji);
  EXPECT_EQ(emoji.error().character, "😀");
}

}  // namespace
}  // namespace ktr
