/*
 * Runs ktr-report's dump, load, convert, help and version commands on the example documents and on
 * files made in a temporary folder. One test builds a previous-layout file by hand. It walks the
 * record's fields in write order to find the byte offset of instructionOrder, then cuts 16 bytes
 * there, and expects `convert --old-layout` to restore the size and every field. The error tests
 * require status 2, empty stdout, and at most one "ktr-report:" prefix on stderr. The bare-run and
 * file-problem tests also check how many lines stderr has.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "cli/run_command.h"
#include "data/document_file.h"

namespace ktr {
namespace {

namespace fs = std::filesystem;
using test::Example;
using test::ReadWholeFile;
using test::RunReport;

using CliTest = test::TempDirTest;

TEST_F(CliTest, DumpPrintsTheRecordAsJson) {
  // The money fields stay as the file's text, leading space and grouping commas included.
  // completedWorkBase must have exactly 32 entries.
  auto r = RunReport({"dump", Example("aoba-kougyou.ktr")});
  ASSERT_EQ(r.status, 0) << r.err;
  auto json = nlohmann::json::parse(r.out);
  EXPECT_EQ(json["companyName"], "青葉工業株式会社");
  EXPECT_EQ(json["sales"], " 1,180,000");
  EXPECT_EQ(json["completedWorkBase"].size(), 32u);
  EXPECT_EQ(json["completedWorkBase"][31], "80,000");
  EXPECT_EQ(json["workTypeEntered"][13], 1);
  EXPECT_EQ(json["instructionOrder"], 1);
  EXPECT_TRUE(r.err.empty());
}

TEST_F(CliTest, ConvertKeepsACurrentFileByteForByte) {
  // Each example is converted over the same out.ktr in turn, and each output must equal its input
  // byte for byte.
  for (const char* name : {"matsukaze-koumuten.ktr", "yamabuki-kensetsu.ktr", "aoba-kougyou.ktr"}) {
    auto r = RunReport({"convert", Example(name), Path("out.ktr")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadWholeFile(Path("out.ktr")), ReadWholeFile(Example(name))) << name;
  }
}

TEST_F(CliTest, ConvertFromThePreviousLayout) {
  // A previous-layout file: the current one without the four later social choices.
  auto record = LoadDocument(Example("yamabuki-kensetsu.ktr"), FileLayout::Current);
  ASSERT_TRUE(record);
  record->instructionOrder = record->internalAudit = 0;  // will come back as 無
  auto bytes = WriteRecord(*record);
  // Cut the four later social choices, which start at instructionOrder.
  std::vector<std::uint8_t> previous;
  {
    // A field visitor for WalkRecordFields. pos adds up the bytes each field takes when written. A
    // text takes 1 extra byte under 0xFF bytes, 3 under 0xFFFE, otherwise 7: a 10-byte text takes
    // 11. An integer takes 4. at records pos when instructionOrder is visited.
    struct Finder {
      std::size_t pos = 0, at = 0;
      void Text(const char*, const std::string& s, int) {
        pos += (s.size() < 0xFF ? 1 : s.size() < 0xFFFE ? 3 : 7) + s.size();
      }
      void Int(const char* name, std::int32_t, int) {
        if (std::string(name) == "instructionOrder") at = pos;
        pos += 4;
      }
    } finder;
    WalkRecordFields(finder, *record, FileLayout::Current);
    previous.assign(bytes.begin(), bytes.end());
    // Removes 16 bytes, four 4-byte integers, starting at instructionOrder's offset. This relies
    // on the four later choices being written one after another from there.
    previous.erase(previous.begin() + static_cast<long>(finder.at),
                   previous.begin() + static_cast<long>(finder.at + 16));
  }
  {
    std::ofstream out(Path("old.ktr"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(previous.data()), static_cast<long>(previous.size()));
  }
  auto r = RunReport({"convert", Path("old.ktr"), Path("new.ktr"), "--old-layout"});
  ASSERT_EQ(r.status, 0) << r.err;
  // The converted file must be exactly those 16 bytes longer.
  EXPECT_EQ(fs::file_size(Path("new.ktr")), previous.size() + 16);
  auto converted = LoadDocument(Path("new.ktr"), FileLayout::Current);
  ASSERT_TRUE(converted);
  // The two choices written as 0 are expected back as kChoiceNo. Whole-record equality then shows
  // every other field survived the round trip.
  record->instructionOrder = record->internalAudit = kChoiceNo;
  EXPECT_EQ(*converted, *record);
}

TEST_F(CliTest, ErrorsAreOneLineWithStatusTwoAndLeaveNoOutput) {
  {
    // A three-byte file that is not a readable document. Dumping it must name the field where
    // reading stops (currentAssets).
    std::ofstream out(Path("damaged.ktr"), std::ios::binary);
    out << std::string(
        "\x05"
        "12",
        3);
  }
  struct Case {
    std::vector<std::string> args;
    const char* mentions;
  };
  const Case cases[] = {
      {{"dump", Path("missing.ktr")}, "missing.ktr"},
      {{"dump", Path("damaged.ktr")}, "currentAssets"},
      {{"convert", Path("damaged.ktr"), Path("out.ktr")}, "damaged.ktr"},
      {{"convert", Example("aoba-kougyou.ktr"), Path("no-folder/out.ktr")}, "no-folder"},
      {{"dump"}, "dump FILE"},
      {{"dump", Example("aoba-kougyou.ktr"), "--bogus"}, "--bogus"},
      {{"frobnicate"}, "frobnicate"},
  };
  for (const auto& c : cases) {
    std::string joined;
    for (const auto& a : c.args) joined += a + " ";
    test::CommandResult r;
    // Only the first three arguments are passed, which covers every case, since none has more than
    // three.
    switch (c.args.size()) {
      case 1:
        r = RunReport({c.args[0]});
        break;
      case 2:
        r = RunReport({c.args[0], c.args[1]});
        break;
      default:
        r = RunReport({c.args[0], c.args[1], c.args[2]});
        break;
    }
    EXPECT_EQ(r.status, 2) << joined;
    EXPECT_TRUE(r.out.empty()) << joined;
    EXPECT_NE(r.err.find(c.mentions), std::string::npos) << joined << "\n" << r.err;
    // When find equals rfind, the program prefix appears at most once on stderr.
    EXPECT_EQ(r.err.find("ktr-report:"), r.err.rfind("ktr-report:")) << joined << "\n" << r.err;
  }
  // No case may leave out.ktr behind, including the convert of the damaged file.
  EXPECT_FALSE(fs::exists(Path("out.ktr")));
}

TEST_F(CliTest, WithoutArgumentsATwoLineHint) {
  // A run with no arguments fails with exactly two lines on stderr, which name every command.
  const test::CommandResult r = RunReport({});
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(r.out.empty());
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2) << r.err;
  for (const char* command : {"dump", "load", "convert", "scores", "summary", "render", "report"}) {
    EXPECT_NE(r.err.find(command), std::string::npos) << command;
  }
}

// --help is asked for, so it goes to standard output with status 0; it
// lists every command with the options each takes.
TEST_F(CliTest, HelpAndVersionGoToStandardOutput) {
  const test::CommandResult help = RunReport({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.err.empty()) << help.err;
  for (const char* usage : {"dump FILE", "load (IN.json | -) OUT", "convert IN OUT", "scores FILE",
                            "--rules", "summary FILE...", "--csv", "render FILE --page ID",
                            "--dpi N", "report FILE --pdf OUT", "--old-layout", "--version"}) {
    EXPECT_NE(help.out.find(usage), std::string::npos) << usage;
  }
  const test::CommandResult version = RunReport({"--version"});
  EXPECT_EQ(version.status, 0);
  // The expected version text is built by joining string literals around the KTR_VERSION_EXPECTED
  // macro.
  EXPECT_EQ(version.out, "ktr-report " KTR_VERSION_EXPECTED "\n");
  EXPECT_TRUE(version.err.empty()) << version.err;
}

// The same sentence the window shows, on one line, with the item's label.
TEST_F(CliTest, FileProblemsInTheWordsOfTheWindow) {
  // empty.ktr has zero bytes. notes.txt is 3000 'x' characters followed by a line of plain text.
  std::ofstream(Path("empty.ktr"), std::ios::binary).flush();
  std::ofstream(Path("notes.txt"), std::ios::binary)
      << std::string(3000, 'x') + "\nA text file, not a document\n";
  const struct {
    const char* file;
    const char* says;
  } cases[] = {
      {"empty.ktr", "ファイルが空で、経営事項審査のデータがありません。"},
      {"notes.txt", "経営事項審査のデータファイルではありません。"},
  };
  for (const auto& c : cases) {
    const test::CommandResult r = RunReport({"dump", Path(c.file)});
    EXPECT_EQ(r.status, 2) << c.file;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    // The first newline must be the last character, so the message is exactly one line.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
  }
}

}  // namespace
}  // namespace ktr
