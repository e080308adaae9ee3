/*
 * Tests the tagged extension block that follows a record's fixed fields in a file. Helpers build
 * raw blocks by hand in little-endian form: a 10-byte header (magic "KTRX", 16-bit version, 32-bit
 * payload length), then items of a 16-bit tag, 32-bit length and value. Tests check that a record
 * with a default extension writes no block, that full and previous-layout records round-trip, that
 * unknown items are kept in order, and that trailers which aren't blocks are ignored. They also
 * check that every damaged or truncated block fails with a kind, field, slot and absolute offset.
 */
#include "data/extension_block.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "data/document_file.h"
#include "data/extension_items.h"
#include "data/record_test_support.h"

namespace ktr {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Low byte first: Word(0x0102) gives {0x02, 0x01}.
Bytes Word(std::uint16_t v) {
  return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)};
}

Bytes DoubleWord(std::uint32_t v) {
  return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
          static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
}

// Concatenates the parts in the order given.
Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// A text inside a composite item: uint32 length, then the bytes.
Bytes Text(const std::string& s) {
  return Join({DoubleWord(static_cast<std::uint32_t>(s.size())), Bytes(s.begin(), s.end())});
}

// An item header is 6 bytes, so an item's value starts 6 bytes after its tag. With the 10-byte
// header, the first value is at block offset 16.
Bytes Item(std::uint16_t tag, const Bytes& bytes) {
  return Join({Word(tag), DoubleWord(static_cast<std::uint32_t>(bytes.size())), bytes});
}

// Version sits at offset 4, payload length at 6 and the first item at 10; the error offsets in the
// damaged-block cases follow this.
Bytes Header(std::uint16_t version, std::uint32_t length) {
  return Join({Bytes{'K', 'T', 'R', 'X'}, Word(version), DoubleWord(length)});
}

Bytes Block(const Bytes& payload) {
  return Join({Header(1, static_cast<std::uint32_t>(payload.size())), payload});
}

// An unknown name records a non-fatal failure and returns tag 0, so the rest of the test still
// runs.
std::uint16_t TagOf(std::string_view name) {
  for (const auto& item : kExtensionItems) {
    if (item.name == name) return item.tag;
  }
  ADD_FAILURE() << "no item " << name;
  return 0;
}

CInputData FullRecord() {
  CInputData r = test::DistinctRecord();
  r.extension = test::FullExtension();
  return r;
}

// Where the block of a record starts: right after its 2008 bytes.
std::size_t BlockStart(CInputData r) {
  r.extension = {};
  return WriteRecord(r).size();
}

Bytes ReadWholeFile(const std::string& path) {
  // Opened in binary mode so the bytes compare exactly with what WriteRecord produces.
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

TEST(ExtensionBlock, RecordsWithoutExtensionAreWrittenAsBefore) {
  for (const char* name : {"matsukaze-koumuten.ktr", "yamabuki-kensetsu.ktr", "aoba-kougyou.ktr"}) {
    const std::string path = std::string(KTR_SOURCE_DIR) + "/examples/" + name;
    const Bytes committed = ReadWholeFile(path);
    auto record = ReadRecord(committed.data(), committed.size(), FileLayout::Current);
    ASSERT_TRUE(record) << name;
    EXPECT_EQ(record->extension, RecordExtension{}) << name;
    // The committed example files carry no block, so reading one gives a default extension.
    // Rewriting it must reproduce the file byte for byte.
    EXPECT_EQ(WriteRecord(*record), committed) << name;
  }
}

// The bytes of the record in the previous layout: the four later social
// choices cut out of the current one.
Bytes PreviousLayoutBytes(const CInputData& r) {
  // Finder mirrors how the writer sizes fields to find the byte offset of instructionOrder. A text
  // takes a 1-byte length prefix below 0xFF bytes, 3 below 0xFFFE and 7 otherwise: a 5-byte text
  // takes 6 bytes, a 300-byte one 303. An int takes 4 bytes.
  struct Finder {
    std::size_t pos = 0, at = 0;
    void Text(const char*, const std::string& s, int) {
      pos += (s.size() < 0xFF ? 1 : s.size() < 0xFFFE ? 3 : 7) + s.size();
    }
    void Int(const char* name, std::int32_t, int) {
      if (std::string_view(name) == "instructionOrder") at = pos;
      pos += 4;
    }
  } finder;
  WalkRecordFields(finder, r, FileLayout::Current);
  Bytes bytes = WriteRecord(r);
  // Removes 16 bytes, four 4-byte ints starting at instructionOrder, which the code takes to be
  // consecutive.
  bytes.erase(bytes.begin() + static_cast<long>(finder.at),
              bytes.begin() + static_cast<long>(finder.at + 16));
  return bytes;
}

TEST(ExtensionBlock, FullExtensionRoundTripsByteForByte) {
  const CInputData original = FullRecord();
  const Bytes bytes = WriteRecord(original);
  auto back = ReadRecord(bytes.data(), bytes.size(), FileLayout::Current);
  ASSERT_TRUE(back) << back.error().Describe();
  EXPECT_EQ(back->extension, original.extension);
  EXPECT_EQ(*back, original);
  EXPECT_EQ(WriteRecord(*back), bytes);
}

TEST(ExtensionBlock, PreviousLayoutReadsTheBlockTheSameWay) {
  CInputData original = FullRecord();
  // The previous layout has no bytes for these four choices, and the comparison below expects them
  // to read back as kChoiceNo.
  original.instructionOrder = original.internalAudit = kChoiceNo;
  original.accountingAdvisor = original.accountingAuditor = kChoiceNo;
  const Bytes previous = PreviousLayoutBytes(original);
  auto back = ReadRecord(previous.data(), previous.size(), FileLayout::Previous);
  ASSERT_TRUE(back) << back.error().Describe();
  EXPECT_EQ(*back, original);

  // A damaged block fails there as it does after a current record.
  Bytes damaged = PreviousLayoutBytes(CInputData{});
  const std::size_t start = damaged.size();
  // Rule set 9 is out of range; its value starts 16 bytes into the block, which is the offset
  // expected below.
  const Bytes block = Block(Item(TagOf("ruleSet"), DoubleWord(9)));
  damaged.insert(damaged.end(), block.begin(), block.end());
  auto refused = ReadRecord(damaged.data(), damaged.size(), FileLayout::Previous);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().kind, FileError::Kind::ValueOutOfRange);
  EXPECT_EQ(refused.error().offset, start + 16);
}

TEST(ExtensionBlock, LayoutOfTheWrittenBlock) {
  CInputData r;
  r.extension.ruleSet = RuleSetId::Reiwa5;
  r.extension.machineCount = "12";
  r.extension.unknownItems = {{0x0100, {0xAA}}};
  const Bytes bytes = WriteRecord(r);
  // The test takes the block to begin after the first 739 bytes this record writes.
  ASSERT_GT(bytes.size(), 739u + kExtensionHeaderSize);
  const Bytes block(bytes.begin() + 739, bytes.end());
  // Version 1, and a payload length equal to the block minus its 10-byte header.
  EXPECT_EQ(Bytes(block.begin(), block.begin() + 10),
            Header(1, static_cast<std::uint32_t>(block.size() - 10)));

  // Every known item in table order, then the unknown one.
  std::vector<std::uint16_t> tags;
  std::map<std::uint16_t, Bytes> values;
  std::size_t pos = kExtensionHeaderSize;
  // Walks the items by their own lengths; landing exactly on the block's end shows the lengths add
  // up with no trailing bytes.
  while (pos + kExtensionItemHeaderSize <= block.size()) {
    const auto tag = static_cast<std::uint16_t>(block[pos] | block[pos + 1] << 8);
    // The last byte is widened to uint32 before the shift by 24, since a promoted int shifted that
    // far overflows for bytes of 0x80 and up.
    const std::uint32_t length = block[pos + 2] | block[pos + 3] << 8 | block[pos + 4] << 16 |
                                 static_cast<std::uint32_t>(block[pos + 5]) << 24;
    const Bytes value(block.begin() + static_cast<long>(pos + 6),
                      block.begin() + static_cast<long>(pos + 6 + length));
    values[tag] = value;
    tags.push_back(tag);
    pos += kExtensionItemHeaderSize + length;
  }
  EXPECT_EQ(pos, block.size());
  std::vector<std::uint16_t> expected;
  for (const auto& item : kExtensionItems) expected.push_back(item.tag);
  // Every known item is written even at its default value, in table order, and unknown items
  // follow.
  expected.push_back(0x0100);
  EXPECT_EQ(tags, expected);
  EXPECT_EQ(values[TagOf("ruleSet")], DoubleWord(1));
  EXPECT_EQ(values[TagOf("baseDate")], DoubleWord(0));
  EXPECT_EQ(values[TagOf("machineCount")], Bytes({'1', '2'}));
  EXPECT_EQ(values[TagOf("knowledgePoints")], Bytes{});
  // Composite items are written out in full when empty. Each staff text is a zero uint32 length,
  // demolition is fourteen zero 4-byte fields, and the loan list is a count of 0. A plain text
  // item such as machineCount has no length prefix, as the item's own length serves.
  EXPECT_EQ(values[TagOf("staffAssistant")], Bytes(4 * kWorkTypeCount, 0));
  EXPECT_EQ(values[TagOf("demolition")], Bytes(4 * 14, 0));
  EXPECT_EQ(values[TagOf("capitalLoans")], DoubleWord(0));
  EXPECT_EQ(values[0x0100], Bytes({0xAA}));
}

TEST(ExtensionBlock, UnknownItemsSurviveInOrder) {
  const Bytes record = WriteRecord(CInputData{});
  // Known and unknown items are interleaved, with tag 500 twice and an empty item, to check that
  // order, repeats and empty values are kept.
  const Bytes later =
      Block(Join({Item(500, {1, 2}), Item(TagOf("baseDate"), DoubleWord(20250401)), Item(400, {}),
                  Item(TagOf("iso9001"), DoubleWord(1)), Item(500, {3})}));
  const Bytes file = Join({record, later});
  auto loaded = ReadRecord(file.data(), file.size(), FileLayout::Current);
  ASSERT_TRUE(loaded) << loaded.error().Describe();
  EXPECT_EQ(loaded->extension.baseDate, 20250401);
  EXPECT_EQ(loaded->extension.iso9001, 1);
  const std::vector<UnknownExtensionItem> unknown = {{500, {1, 2}}, {400, {}}, {500, {3}}};
  EXPECT_EQ(loaded->extension.unknownItems, unknown);

  // Saved with every known item first; from then on load and save keep the bytes.
  const Bytes saved = WriteRecord(*loaded);
  auto again = ReadRecord(saved.data(), saved.size(), FileLayout::Current);
  ASSERT_TRUE(again) << again.error().Describe();
  EXPECT_EQ(*again, *loaded);
  EXPECT_EQ(WriteRecord(*again), saved);
}

TEST(ExtensionBlock, BytesThatAreNoBlockAreIgnoredAsBefore) {
  const Bytes record = WriteRecord(test::DistinctRecord());
  // None of these starts with the full magic: short prefixes, lowercase, the magic shifted by one
  // byte, and a different last letter.
  const Bytes trailers[] = {{'K'},
                            {'K', 'T', 'R'},
                            {'k', 't', 'r', 'x', 1, 0},
                            {'X', 'K', 'T', 'R', 'X'},
                            {'K', 'T', 'R', 'Y', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}};
  for (const auto& trailer : trailers) {
    const Bytes file = Join({record, trailer});
    auto r = ReadRecord(file.data(), file.size(), FileLayout::Current);
    ASSERT_TRUE(r) << r.error().Describe();
    EXPECT_EQ(*r, test::DistinctRecord());
  }
  // An empty block is a block: it reads as an empty extension.
  const Bytes empty = Join({record, Block({})});
  auto r = ReadRecord(empty.data(), empty.size(), FileLayout::Current);
  ASSERT_TRUE(r) << r.error().Describe();
  EXPECT_EQ(r->extension, RecordExtension{});
}

TEST(ExtensionBlock, DamagedBlocksFailNamingItemAndOffset) {
  using Kind = FileError::Kind;
  const std::uint16_t ruleSet = TagOf("ruleSet"), baseDate = TagOf("baseDate");
  Bytes thirtyOneTexts;
  // Each Text("1") takes 5 bytes, so a staff item holds kWorkTypeCount of them; this one stops one
  // short.
  for (int k = 0; k < kWorkTypeCount - 1; ++k) thirtyOneTexts = Join({thirtyOneTexts, Text("1")});
  Bytes allTexts = Join({thirtyOneTexts, Text("1")});
  Bytes textTooLong = thirtyOneTexts;
  // The last text claims 2 bytes but only 1 follows.
  textTooLong = Join({textTooLong, DoubleWord(2), Bytes{'9'}});
  // Demolition's value here is two 4-byte fields, eleven texts and a twelfth text that claims 5
  // bytes but has 2.
  Bytes demolitionCut = Join({DoubleWord(1), DoubleWord(0)});
  for (int i = 0; i < 11; ++i) demolitionCut = Join({demolitionCut, Text("x")});
  demolitionCut = Join({demolitionCut, DoubleWord(5), Bytes{'a', 'b'}});

  struct Case {
    const char* what;
    Bytes block;
    Kind kind;
    std::string field;
    int slot;
    std::size_t offset;  // from the block's start
  };
  // Header faults are reported at the version (offset 4) or the length (offset 6). A faulty item
  // header or length is reported at the item start (10), and a bad value at the value (16). A
  // value with bytes left over is reported at its item header. For example, 26 is 10 plus the
  // 10-byte baseDate item plus 6, and 16 + 4 + 9 skips the loan count and Text("12345").
  const Case cases[] = {
      {"magic alone", {'K', 'T', 'R', 'X'}, Kind::Truncated, "extension.version", -1, 4},
      {"version cut short", {'K', 'T', 'R', 'X', 1}, Kind::Truncated, "extension.version", -1, 4},
      {"payload length cut short", Join({Bytes{'K', 'T', 'R', 'X'}, Word(1), Bytes{0, 0}}),
       Kind::Truncated, "extension.length", -1, 6},
      {"later version", Join({Header(2, 0)}), Kind::UnknownVersion, "extension.version", -1, 4},
      {"version 0", Join({Header(0, 0)}), Kind::UnknownVersion, "extension.version", -1, 4},
      {"payload past the end", Join({Header(1, 7), Item(ruleSet, {})}), Kind::LengthTooLong,
       "extension.length", -1, 6},
      {"payload of 4 GiB", Join({Header(1, 0xFFFFFFFF), Item(ruleSet, DoubleWord(1))}),
       Kind::LengthTooLong, "extension.length", -1, 6},
      {"item header cut short", Block({1, 0, 4}), Kind::Truncated, "extension", -1, 10},
      {"item past the payload", Block(Join({Word(ruleSet), DoubleWord(8), DoubleWord(1)})),
       Kind::LengthTooLong, "extension.ruleSet", -1, 10},
      {"item of 4 GiB", Block(Join({Word(baseDate), DoubleWord(0xFFFFFFFF), DoubleWord(1)})),
       Kind::LengthTooLong, "extension.baseDate", -1, 10},
      {"unknown item past the payload", Block(Join({Word(300), DoubleWord(2), Bytes{1}})),
       Kind::LengthTooLong, "extension.unknownItems (タグ 300)", -1, 10},
      {"int item of 3 bytes", Block(Item(baseDate, {1, 2, 3})), Kind::BadItemLength,
       "extension.baseDate", -1, 10},
      {"int item of 5 bytes", Block(Item(TagOf("iso14001"), {1, 0, 0, 0, 0})), Kind::BadItemLength,
       "extension.iso14001", -1, 10},
      {"empty enum item", Block(Item(TagOf("ccus"), {})), Kind::BadItemLength, "extension.ccus", -1,
       10},
      {"rule set past the last", Block(Item(ruleSet, DoubleWord(3))), Kind::ValueOutOfRange,
       "extension.ruleSet", -1, 16},
      {"negative work-life balance", Block(Item(TagOf("workLifeBalance"), DoubleWord(0xFFFFFFFF))),
       Kind::ValueOutOfRange, "extension.workLifeBalance", -1, 16},
      {"CCUS past the last",
       Block(Join({Item(baseDate, DoubleWord(1)), Item(TagOf("ccus"), DoubleWord(3))})),
       Kind::ValueOutOfRange, "extension.ccus", -1, 26},
      {"self-declaration past the last", Block(Item(TagOf("selfDeclaration"), DoubleWord(3))),
       Kind::ValueOutOfRange, "extension.selfDeclaration", -1, 16},
      {"31 staff texts", Block(Item(TagOf("staffAssistant"), thirtyOneTexts)), Kind::BadItemLength,
       "extension.staffAssistant", 31, 16 + 31 * 5},
      {"staff text past the item", Block(Item(TagOf("staffAssistant"), textTooLong)),
       Kind::BadItemLength, "extension.staffAssistant", 31, 16 + 31 * 5},
      {"staff texts and a byte more", Block(Item(TagOf("staffAssistant"), Join({allTexts, {0}}))),
       Kind::BadItemLength, "extension.staffAssistant", -1, 10},
      {"demolition cut in its last text", Block(Item(TagOf("demolition"), demolitionCut)),
       Kind::BadItemLength, "extension.demolition.staffOther", -1, 16 + 8 + 11 * 5},
      {"4 G capital loans",
       Block(Item(TagOf("capitalLoans"), Join({DoubleWord(0xFFFFFFFF), Text("1"), DoubleWord(1)}))),
       Kind::BadItemLength, "extension.capitalLoans", -1, 16},
      {"capital loan without its months",
       Block(Item(TagOf("capitalLoans"), Join({DoubleWord(1), Text("12345")}))),
       Kind::BadItemLength, "extension.capitalLoans[0].remainingMonths", -1, 16 + 4 + 9},
      {"capital loans and a byte more",
       Block(Item(TagOf("capitalLoans"), Join({DoubleWord(1), Text("1"), DoubleWord(3), {0}}))),
       Kind::BadItemLength, "extension.capitalLoans", -1, 10},
      {"second capital loan cut short",
       Block(Item(TagOf("capitalLoans"),
                  Join({DoubleWord(2), Text("1"), DoubleWord(1), Text("22"), Bytes{1, 0}}))),
       Kind::BadItemLength, "extension.capitalLoans[1].remainingMonths", -1, 16 + 4 + 9 + 6},
      {"item twice", Block(Join({Item(baseDate, DoubleWord(1)), Item(baseDate, DoubleWord(2))})),
       Kind::RepeatedItem, "extension.baseDate", -1, 20},
  };
  const Bytes record = WriteRecord(CInputData{});
  for (const auto& c : cases) {
    const Bytes file = Join({record, c.block});
    auto r = ReadRecord(file.data(), file.size(), FileLayout::Current);
    ASSERT_FALSE(r) << c.what;
    EXPECT_EQ(r.error().kind, c.kind) << c.what << ": " << r.error().Describe();
    EXPECT_EQ(r.error().field, c.field) << c.what;
    EXPECT_EQ(r.error().slot, c.slot) << c.what;
    // The case offsets count from the block start; the error reports them from the file start.
    EXPECT_EQ(r.error().offset, record.size() + c.offset) << c.what;
    const std::string message = r.error().Describe();
    EXPECT_NE(message.find(c.field), std::string::npos) << c.what << ": " << message;
    // The message must name the field and the absolute offset, written with the suffix shown.
    EXPECT_NE(message.find(std::to_string(record.size() + c.offset) + "バイト目"),
              std::string::npos)
        << c.what << ": " << message;
  }
}

TEST(ExtensionBlock, EveryTruncationOfAFullBlockFailsCleanly) {
  const CInputData full = FullRecord();
  const Bytes whole = WriteRecord(full);
  const std::size_t start = BlockStart(full);
  CInputData without = full;
  without.extension = {};
  // Tries every cut length from 0 up to one byte short of the whole file.
  for (std::size_t n = 0; n < whole.size(); ++n) {
    auto r = ReadRecord(whole.data(), n, FileLayout::Current);
    if (n >= start && n < start + 4) {
      // Too short to carry the magic: no different from a 2008 file with a few bytes after it.
      ASSERT_TRUE(r) << n;
      EXPECT_EQ(*r, without) << n;
      continue;
    }
    ASSERT_FALSE(r) << "accepted a stream cut at " << n;
    if (n >= start) {
      // rfind with position 0 matches only at the start, so this checks that the field name begins
      // with "extension".
      EXPECT_EQ(r.error().field.rfind("extension", 0), 0u) << n << ": " << r.error().field;
      EXPECT_GE(r.error().offset, start) << n;
      // The reported offset lies inside the block and never beyond the bytes actually given.
      EXPECT_LE(r.error().offset, n) << n;
    }
  }
}

}  // namespace
}  // namespace ktr
