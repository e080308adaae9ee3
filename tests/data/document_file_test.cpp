/*
 * Tests the byte stream of a document record and the files that hold it. WriteRecord turns a
 * CInputData into bytes, and ReadRecord reads them back under a FileLayout. These tests pin the
 * empty record's size, the order and length-prefix forms of texts, the wide text form, the shorter
 * previous layout, and the field, slot and offset with which a damaged stream is reported. The
 * on-disk fixture then drives SaveDocument and LoadDocument through a temporary folder: a failed
 * save keeps the old file and leaves no temporary one, and a failed load is phrased for the user
 * with the technical part kept apart.
 */
#include "data/document_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/record_test_support.h"
#include "platform/cp932.h"

namespace ktr {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Four bytes, least significant first, which is how ints appear in the stream.
Bytes LittleEndian(std::int32_t v) {
  auto u = static_cast<std::uint32_t>(v);
  return {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
          static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
}

// Where the social-items block starts in a record with every text empty:
// 45 texts, 2 ints, 1 + 3 texts, 1 int, 4 + 2 + 1 + 4 texts.
constexpr std::size_t kEmptySocialBlockOffset = 45 + 8 + 4 + 4 + 11;

TEST(DocumentFile, EmptyRecordHasTheKnownSizeAndDefaults) {
  // Every text of an empty record is a single zero length byte, which is what the 739-byte size
  // and the block offset above rest on.
  Bytes bytes = WriteRecord(CInputData{});
  ASSERT_EQ(bytes.size(), 739u);
  // Six social choices 有 (0), five 無 (1).
  for (int i = 0; i < 11; ++i) {
    Bytes expected = LittleEndian(i < 6 ? 0 : 1);
    // Choice i is the 4-byte int at offset 72 + 4i.
    Bytes actual(bytes.begin() + kEmptySocialBlockOffset + 4 * i,
                 bytes.begin() + kEmptySocialBlockOffset + 4 * i + 4);
    EXPECT_EQ(actual, expected) << "choice " << i;
  }
  auto back = ReadRecord(bytes.data(), bytes.size(), FileLayout::Current);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, CInputData{});
}

TEST(DocumentFile, DistinctRecordRoundTripsByteForByte) {
  const CInputData original = test::DistinctRecord();
  Bytes bytes = WriteRecord(original);
  auto back = ReadRecord(bytes.data(), bytes.size(), FileLayout::Current);
  ASSERT_TRUE(back) << back.error().Describe();
  EXPECT_EQ(*back, original);
  // Writing the read record again must give the same bytes, so nothing is normalized on the way
  // in.
  EXPECT_EQ(WriteRecord(*back), bytes);
}

TEST(DocumentFile, StreamOrderOfTheFirstFields) {
  CInputData r;
  r.currentAssets = "12";
  r.fixedAssets = Sjis("日本");
  r.financeEntered = 1;
  Bytes bytes = WriteRecord(r);
  Bytes head(bytes.begin(), bytes.begin() + 8);
  // Each text is a one-byte length followed by its bytes: 2 bytes for "12", then 4 for the Sjis
  // form of 日本.
  Bytes expected = {0x02, '1', '2', 0x04, 0x93, 0xFA, 0x96, 0x7B};
  EXPECT_EQ(head, expected);
  // financeEntered follows the 45 texts (43 of them empty here).
  Bytes flag(bytes.begin() + 8 + 43, bytes.begin() + 8 + 43 + 4);
  EXPECT_EQ(flag, LittleEndian(1));
}

TEST(DocumentFile, LengthPrefixForms) {
  struct Case {
    std::size_t length;
    Bytes prefix;
  };
  // As the cases show, a length up to 254 takes one byte. From 255 the prefix is 0xFF followed by
  // two little-endian bytes. From 65534 it is three 0xFF bytes followed by four little-endian
  // bytes, so 70,000 (0x11170) is written 70 11 01 00.
  const Case cases[] = {
      {0, {0x00}},
      {254, {0xFE}},
      {255, {0xFF, 0xFF, 0x00}},
      {65533, {0xFF, 0xFD, 0xFF}},
      {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
      {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
  };
  for (const auto& c : cases) {
    CInputData r;
    r.currentAssets = std::string(c.length, 'x');
    Bytes bytes = WriteRecord(r);
    Bytes prefix(bytes.begin(), bytes.begin() + static_cast<long>(c.prefix.size()));
    EXPECT_EQ(prefix, c.prefix) << c.length;
    // The empty record already spends one prefix byte on this text, so the size is 739 − 1 +
    // prefix + text.
    EXPECT_EQ(bytes.size(), 739 + c.length + c.prefix.size() - 1) << c.length;
    auto back = ReadRecord(bytes.data(), bytes.size(), FileLayout::Current);
    ASSERT_TRUE(back) << c.length;
    EXPECT_EQ(back->currentAssets, r.currentAssets) << c.length;
  }
}

TEST(DocumentFile, ReadsTheWideTextForm) {
  Bytes bytes = WriteRecord(CInputData{});
  // currentAssets as a wide text of two UTF-16 units: 建設
  Bytes wide = {0xFF, 0xFE, 0xFF, 0x02, 0xFA, 0x5E, 0x2D, 0x8A};
  // Replaces the empty text's single zero byte with the wide form: a marker, a count of UTF-16
  // units, then the units themselves.
  bytes.erase(bytes.begin());
  bytes.insert(bytes.begin(), wide.begin(), wide.end());
  auto back = ReadRecord(bytes.data(), bytes.size(), FileLayout::Current);
  ASSERT_TRUE(back) << back.error().Describe();
  // The wide text is stored in the record as Sjis bytes.
  EXPECT_EQ(back->currentAssets, Sjis("建設"));
}

TEST(DocumentFile, PreviousLayoutLoadsWithDefaultsAndSavesSixteenBytesLonger) {
  CInputData original = test::DistinctRecord();
  Bytes current = WriteRecord(original);
  // Cut the four later social choices out: that is the previous layout.
  const std::size_t socialAt = [&] {
    CInputData probe = original;
    Bytes b = WriteRecord(probe);
    // Locate the block by the first choice's distinct value.
    Bytes needle = LittleEndian(original.employmentInsurance);
    auto it = std::search(b.begin(), b.end(), needle.begin(), needle.end());
    return static_cast<std::size_t>(it - b.begin());
  }();
  Bytes previous = current;
  // Bytes 28 to 44 of the block are choices 7 to 10, 16 bytes in all.
  previous.erase(previous.begin() + static_cast<long>(socialAt + 28),
                 previous.begin() + static_cast<long>(socialAt + 44));
  ASSERT_EQ(previous.size() + 16, current.size());

  auto loaded = ReadRecord(previous.data(), previous.size(), FileLayout::Previous);
  ASSERT_TRUE(loaded) << loaded.error().Describe();
  CInputData expected = original;
  // The four choices the previous layout lacks load as kChoiceNo.
  expected.instructionOrder = expected.internalAudit = kChoiceNo;
  expected.accountingAdvisor = expected.accountingAuditor = kChoiceNo;
  EXPECT_EQ(*loaded, expected);
  // Saving writes the current layout, so the loaded record comes out 16 bytes longer than the file
  // it came from.
  EXPECT_EQ(WriteRecord(*loaded).size(), previous.size() + 16);

  Bytes emptyPrevious = WriteRecord(CInputData{});
  emptyPrevious.erase(emptyPrevious.begin() + kEmptySocialBlockOffset + 28,
                      emptyPrevious.begin() + kEmptySocialBlockOffset + 44);
  // 739 − 16 = 723.
  EXPECT_EQ(emptyPrevious.size(), 723u);
  EXPECT_TRUE(ReadRecord(emptyPrevious.data(), emptyPrevious.size(), FileLayout::Previous));
}

TEST(DocumentFile, BytesAfterTheLastBlockAreIgnored) {
  Bytes bytes = WriteRecord(test::DistinctRecord());
  // Extra bytes after a complete record are accepted.
  bytes.insert(bytes.end(), {1, 2, 3, 4, 5});
  EXPECT_TRUE(ReadRecord(bytes.data(), bytes.size(), FileLayout::Current));
}

TEST(DocumentFile, DamagedStreamsFailNamingFieldAndOffset) {
  const Bytes whole = WriteRecord(CInputData{});
  struct Case {
    const char* what;
    Bytes bytes;
    FileError::Kind kind;
    const char* field;
    int slot;
    std::size_t offset;
  };
  // The first n bytes of the empty record.
  auto truncated = [&](std::size_t n) {
    return Bytes(whole.begin(), whole.begin() + static_cast<long>(n));
  };
  // The first 100 bytes with currentAssets' prefix replaced.
  auto withPrefix = [&](Bytes prefix) {
    Bytes b = truncated(100);
    b.erase(b.begin());
    b.insert(b.begin(), prefix.begin(), prefix.end());
    return b;
  };
  // Ten empty texts fill bytes 0 to 9, so a cut at 10 fails on the 11th text. financeEntered
  // starts at 45 after the 45 one-byte texts, and a cut at 47 leaves only 2 of its 4 bytes. The
  // social block starts at 72, so its eighth choice starts at 100. The last field is slot 31's
  // one-byte text at offset 738. A slot of −1 marks fields that are not per work type. A 0xFE
  // prefix claims 254 bytes where only 99 follow. Two 0xFF bytes alone stop inside the long
  // prefix, which is reported as Truncated rather than LengthTooLong.
  const Case cases[] = {
      {"empty file", {}, FileError::Kind::Truncated, "currentAssets", -1, 0},
      {"inside the texts", truncated(10), FileError::Kind::Truncated, "grossProfit", -1, 10},
      {"inside an int", truncated(47), FileError::Kind::Truncated, "financeEntered", -1, 45},
      {"inside the social block", truncated(kEmptySocialBlockOffset + 30),
       FileError::Kind::Truncated, "instructionOrder", -1, kEmptySocialBlockOffset + 28},
      {"inside the last block", truncated(738), FileError::Kind::Truncated, "staffCoreSkilled", 31,
       738},
      {"one-byte length past the end", withPrefix({0xFE}), FileError::Kind::LengthTooLong,
       "currentAssets", -1, 0},
      {"three-byte length past the end", withPrefix({0xFF, 0xFD, 0xFF}),
       FileError::Kind::LengthTooLong, "currentAssets", -1, 0},
      {"seven-byte length of 4 GiB", withPrefix({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
       FileError::Kind::LengthTooLong, "currentAssets", -1, 0},
      {"wide length past the end",
       withPrefix({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}),
       FileError::Kind::LengthTooLong, "currentAssets", -1, 0},
      {"prefix cut short", Bytes{0xFF, 0xFF}, FileError::Kind::Truncated, "currentAssets", -1, 0},
  };
  for (const auto& c : cases) {
    auto r = ReadRecord(c.bytes.data(), c.bytes.size(), FileLayout::Current);
    ASSERT_FALSE(r) << c.what;
    EXPECT_EQ(r.error().kind, c.kind) << c.what;
    EXPECT_EQ(r.error().field, c.field) << c.what;
    EXPECT_EQ(r.error().slot, c.slot) << c.what;
    EXPECT_EQ(r.error().offset, c.offset) << c.what;
    // The one-line description must name the field.
    EXPECT_NE(r.error().Describe().find(c.field), std::string::npos) << c.what;
  }
}

TEST(DocumentFile, EveryTruncationFailsCleanly) {
  const Bytes whole = WriteRecord(test::DistinctRecord());
  // Every cut, n = 0 included, must be refused, so no tail of the record is optional, unlike bytes
  // beyond its end.
  for (std::size_t n = 0; n < whole.size(); ++n) {
    auto r = ReadRecord(whole.data(), n, FileLayout::Current);
    ASSERT_FALSE(r) << "accepted a stream cut at " << n;
  }
}

// Same shape as TempDirTest, but its TearDown first restores the folder's permissions.
class DocumentFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("ktr-doc-test-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    // A test may leave the folder read-only, and remove_all could not delete its contents without
    // owner_all.
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(dir_);
  }
  std::string Path(const char* name) const { return (dir_ / name).string(); }
  std::size_t FilesInDir() const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir_), {}));
  }
  std::filesystem::path dir_;
};

TEST_F(DocumentFileOnDisk, SaveThenLoad) {
  const CInputData original = test::DistinctRecord();
  ASSERT_TRUE(SaveDocument(Path("a.ktr"), original));
  auto back = LoadDocument(Path("a.ktr"), FileLayout::Current);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, original);
  // The save must not leave its temporary file behind.
  EXPECT_EQ(FilesInDir(), 1u) << "no temporary file may stay behind";
}

TEST_F(DocumentFileOnDisk, FailedSaveKeepsThePreviousFile) {
  CInputData first;
  first.companyName = "first";
  ASSERT_TRUE(SaveDocument(Path("a.ktr"), first));
  // root ignores the folder's permission bits, so the failing save could not be provoked.
  if (::geteuid() == 0) GTEST_SKIP() << "root may write to a read-only folder";
  std::filesystem::permissions(
      dir_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  CInputData second;
  second.companyName = "second";
  auto saved = SaveDocument(Path("a.ktr"), second);
  EXPECT_FALSE(saved);
  std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
  auto back = LoadDocument(Path("a.ktr"), FileLayout::Current);
  ASSERT_TRUE(back);
  // The first save's contents survive the refused second save.
  EXPECT_EQ(back->companyName, "first");
}

TEST_F(DocumentFileOnDisk, SaveIntoMissingFolderReportsAndLeavesNothing) {
  auto saved = SaveDocument(Path("no-such-folder/a.ktr"), CInputData{});
  ASSERT_FALSE(saved);
  EXPECT_EQ(saved.error().kind, FileError::Kind::CannotWrite);
  EXPECT_NE(saved.error().Describe().find("no-such-folder"), std::string::npos);
}

TEST_F(DocumentFileOnDisk, SaveOverADirectoryFailsAndKeepsIt) {
  std::filesystem::create_directories(dir_ / "target" / "inside");
  auto saved = SaveDocument(Path("target"), CInputData{});
  EXPECT_FALSE(saved);
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "target" / "inside"));
  // Only the directory remains; nothing was written beside it.
  EXPECT_EQ(FilesInDir(), 1u);
}

TEST_F(DocumentFileOnDisk, LoadingAMissingFileReports) {
  auto r = LoadDocument(Path("missing.ktr"), FileLayout::Current);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().kind, FileError::Kind::CannotOpen);
  EXPECT_NE(r.error().Describe().find("missing.ktr"), std::string::npos);
}

// What the user is told when a file does not open: the file as the user
// knows it (empty, cut off, another program's, the other layout), the item
// by its dialog label, and the record's own names only in the technical part.
TEST_F(DocumentFileOnDisk, LoadingTellsWhatIsWrongInTheUsersWords) {
  const Bytes current = WriteRecord(test::DistinctRecord());
  Bytes previous = current;
  // The same social-block search as in the layout test above, used to build a previous-layout
  // stream.
  const std::size_t socialAt = [&] {
    Bytes needle = LittleEndian(test::DistinctRecord().employmentInsurance);
    return static_cast<std::size_t>(
        std::search(current.begin(), current.end(), needle.begin(), needle.end()) -
        current.begin());
  }();
  previous.erase(previous.begin() + static_cast<long>(socialAt + 28),
                 previous.begin() + static_cast<long>(socialAt + 44));
  std::string text;
  while (text.size() < 40000) text += "経営事項審査の試算表です。\nA line of a text file.\n";
  Bytes picture{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // A PNG-style header followed by varying filler bytes.
  for (int i = 0; i < 50000; ++i) picture.push_back(static_cast<std::uint8_t>(i * 7919 % 251));

  struct Case {
    const char* what;
    Bytes bytes;
    FileLayout layout;
    FileError::Kind kind;
    const char* problem;
  };
  // The kind need not match the user's words: a cut file can be reported as LengthTooLong, while
  // the sentence still says the file is cut off and names the item by its dialog label.
  const Case cases[] = {
      {"empty", {}, FileLayout::Current, FileError::Kind::Empty, "ファイルが空で"},
      {"cut in the third text", Bytes(current.begin(), current.begin() + 40), FileLayout::Current,
       FileError::Kind::LengthTooLong,
       "ファイルが途中で切れています（「経営状況の流動負債（基準決算）」"},
      {"cut in an int", Bytes(current.begin(), current.begin() + socialAt + 2), FileLayout::Current,
       FileError::Kind::Truncated, "（「社会性の雇用保険加入の有無」から先"},
      {"cut in the work types", Bytes(current.begin(), current.end() - 3), FileLayout::Current,
       FileError::Kind::LengthTooLong, "ファイルが途中で切れています（「工事種類 その他の"},
      {"text file", Bytes(text.begin(), text.end()), FileLayout::Current,
       FileError::Kind::NotADocument, "経営事項審査のデータファイルではありません。"},
      {"picture", picture, FileLayout::Previous, FileError::Kind::NotADocument,
       "経営事項審査のデータファイルではありません。"},
      {"previous layout opened as current", previous, FileLayout::Current,
       FileError::Kind::PreviousLayoutFile, "「旧バージョンデータを開く」で開いてください"},
      {"current layout opened as previous", current, FileLayout::Previous,
       FileError::Kind::CurrentLayoutFile, "「開く」で開いてください"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case overwrites the same file, truncating the previous case's bytes.
    std::ofstream(Path("f"), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(c.bytes.data()),
               static_cast<std::streamsize>(c.bytes.size()));
    auto r = LoadDocument(Path("f"), c.layout);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().kind, c.kind);
    const std::string problem = r.error().Problem();
    EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    // Record field names and the byte-offset wording must stay out of Problem().
    for (const char* internal : {"currentAssets", "staff", "Work", "バイト目"}) {
      EXPECT_EQ(problem.find(internal), std::string::npos) << problem;
    }
    // One line for ktr-report: the sentence, then the technical part.
    const std::string line = r.error().Describe();
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    EXPECT_NE(line.find(problem), std::string::npos) << line;
    // When the error carries a field, the field goes into Technical() and the offset into the
    // one-line description.
    if (!r.error().field.empty()) {
      EXPECT_NE(r.error().Technical().find(r.error().field), std::string::npos);
      EXPECT_NE(line.find("バイト目"), std::string::npos) << line;
    }
  }
  // Both layouts still open what they were made for.
  std::ofstream(Path("f"), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(previous.data()),
             static_cast<std::streamsize>(previous.size()));
  // The previous-layout stream opens when the previous layout is asked for.
  EXPECT_TRUE(LoadDocument(Path("f"), FileLayout::Previous));
}

// A line break in a text is no entry box's, but a document written with one
// (through ktr-report load, say) or with an old edit box's 0x7F must still
// open: nothing is lost.
TEST_F(DocumentFileOnDisk, ATextWithALineBreakStillOpens) {
  CInputData record = test::DistinctRecord();
  // A line break and a 0x7F byte, neither of which an entry box would produce.
  record.companyName = "山吹\n建設";
  record.companyKana = "ﾔﾏﾌﾞｷ\x7f";
  const Bytes bytes = WriteRecord(record);
  std::ofstream(Path("f"), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  auto r = LoadDocument(Path("f"), FileLayout::Current);
  ASSERT_TRUE(r) << r.error().Describe();
  // Both texts come back byte for byte.
  EXPECT_EQ(r->companyName, record.companyName);
  EXPECT_EQ(r->companyKana, record.companyKana);
}

}  // namespace
}  // namespace ktr
