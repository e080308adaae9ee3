/*
 * Tests the ktr-report command line's dump and load: dump prints a .ktr document as ordered JSON,
 * and load writes a document back from such JSON. A round trip must reproduce the file byte for
 * byte, including texts that cannot pass through UTF-8 unchanged and are carried as cp932hex
 * objects instead. Missing or unknown keys, wrong types, out-of-range numbers and broken JSON must
 * be refused with status 2, a single stderr line naming the key, and no output or temporary file
 * left behind. Each test runs the executable through RunReport or a shell inside the temporary
 * directory that TempDirTest provides.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/run_command.h"
#include "data/document_file.h"
#include "data/record_test_support.h"
#include "platform/cp932.h"

namespace ktr {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using test::Example;
using test::ReadWholeFile;
using test::RunReport;

// Example documents from the source tree; each must survive dump followed by load unchanged.
constexpr const char* kExamples[] = {"matsukaze-koumuten.ktr", "yamabuki-kensetsu.ktr",
                                     "aoba-kougyou.ktr"};

// Texts whose bytes do not come back unchanged through UTF-8: bytes that are
// not CP932 at all, and codes CP932 has twice (NEC and IBM 纊, NEC ≒).
CInputData RecordWithRawTexts() {
  // Starting from the distinct record with the full extension fills every field, so the raw byte
  // strings below sit among ordinary texts and each must come back unchanged through cp932hex.
  CInputData r = test::DistinctRecord();
  r.extension = test::FullExtension();
  r.companyName = std::string("\x8E\x52\x81", 3);  // 山 and half a character
  r.companyKana = std::string("\xED\x40\x87\x90", 4);
  r.staffOther[4] = std::string("\xFF\x80", 2);
  r.extension.machineCount = std::string("\xA0\xFD", 2);
  r.extension.staffAssistant[3] = std::string("\x81\x20", 2);
  r.extension.demolition.staffGrade2 = std::string("\x82", 1);
  r.extension.capitalLoans[1].amount = std::string("\x87\x90", 2);
  return r;
}

class LoadTest : public test::TempDirTest {
 protected:
  // ASSERT_TRUE inside a void helper ends only this helper on failure; the calling test goes on
  // and then fails at its own later checks.
  void Save(const std::string& name, const CInputData& record) {
    ASSERT_TRUE(SaveDocument(Path(name), record));
  }

  // dump FILE, then load the dump; the document written must be FILE's bytes.
  void ExpectRoundTrip(const std::string& file) {
    // dump writes its JSON to stdout, which is saved as dump.json and loaded into back.ktr; a
    // successful load prints nothing and exits 0.
    auto dumped = RunReport({"dump", file});
    ASSERT_EQ(dumped.status, 0) << dumped.err;
    WriteText("dump.json", dumped.out);
    auto loaded = RunReport({"load", Path("dump.json"), Path("back.ktr")});
    ASSERT_EQ(loaded.status, 0) << file << "\n" << loaded.err;
    EXPECT_TRUE(loaded.out.empty());
    EXPECT_EQ(ReadWholeFile(Path("back.ktr")), ReadWholeFile(file)) << file;
  }

  void WriteText(const std::string& name, const std::string& text) {
    // Binary mode writes the text exactly as given, with no newline translation, so malformed
    // inputs reach load byte for byte.
    std::ofstream out(Path(name), std::ios::binary);
    out << text;
  }

  // Uses EXPECT rather than ASSERT so the helper can return a value; if the output is not JSON,
  // Json::parse throws and the test fails at that point.
  Json Dump(const std::string& file) {
    auto r = RunReport({"dump", file});
    EXPECT_EQ(r.status, 0) << r.err;
    return Json::parse(r.out);
  }
};

// Covers the shipped examples, a record with every field filled, and the record whose texts are
// raw bytes.
TEST_F(LoadTest, DumpThenLoadKeepsEveryByte) {
  for (const char* name : kExamples) ExpectRoundTrip(Example(name));
  CInputData full = test::DistinctRecord();
  full.extension = test::FullExtension();
  Save("full.ktr", full);
  ExpectRoundTrip(Path("full.ktr"));
  Save("raw.ktr", RecordWithRawTexts());
  ExpectRoundTrip(Path("raw.ktr"));
}

// "-" as the input path makes load read standard input, so dump's output is piped straight into it
// through the shell.
TEST_F(LoadTest, ReadsStandardInput) {
  auto r = test::RunShell(
      test::ShellQuote(KTR_REPORT_EXE) + " dump " + test::ShellQuote(Example("aoba-kougyou.ktr")) +
      " | " + test::ShellQuote(KTR_REPORT_EXE) + " load - " + test::ShellQuote(Path("out.ktr")));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadWholeFile(Path("out.ktr")), ReadWholeFile(Example("aoba-kougyou.ktr")));
}

// With ordered_json, back() is the last key written, so this checks that extension comes after
// every other field; a plain example shows the defaults: ruleSet 0, 32 empty staffAssistant
// strings and empty arrays.
TEST_F(LoadTest, DumpShowsTheExtension) {
  const Json plain = Dump(Example("yamabuki-kensetsu.ktr"));
  ASSERT_TRUE(plain.contains("extension"));
  EXPECT_EQ(plain.back(), plain["extension"]) << "the extension follows the 2008 fields";
  EXPECT_EQ(plain["extension"]["ruleSet"], 0);
  EXPECT_EQ(plain["extension"]["staffAssistant"], Json(std::vector<std::string>(32)));
  EXPECT_EQ(plain["extension"]["capitalLoans"], Json::array());
  EXPECT_EQ(plain["extension"]["unknownItems"], Json::array());

  CInputData full;
  full.extension = test::FullExtension();
  Save("full.ktr", full);
  const Json e = Dump(Path("full.ktr"))["extension"];
  EXPECT_EQ(e.begin().key(), "ruleSet");
  EXPECT_EQ(e["ruleSet"], 2);
  EXPECT_EQ(e["baseDate"], 20260331);
  EXPECT_EQ(e["staffAssistant"][31], "32");
  EXPECT_EQ(e["demolition"]["completedWorkBase"], "１２，３４５");
  // The demolition block of a full extension has exactly 14 members, and ruleSet must be the first
  // key of the extension.
  EXPECT_EQ(e["demolition"].size(), 14u);
  EXPECT_EQ(e["workLifeBalance"], 7);
  EXPECT_EQ(e["ccus"], 2);
  EXPECT_EQ(e["selfDeclaration"], 2);
  EXPECT_EQ(e["capitalLoans"][0], Json({{"amount", "50,000"}, {"remainingMonths", 84}}));
  EXPECT_EQ(e["unknownItems"],
            Json::parse(R"([{"tag": 32513, "hex": "010203"}, {"tag": 65535, "hex": ""}])"));

  // Texts that cannot be carried as UTF-8 appear as objects holding lowercase hex, while
  // convertible neighbours such as staffAssistant[2] stay plain strings.
  Save("raw.ktr", RecordWithRawTexts());
  const Json raw = Dump(Path("raw.ktr"));
  EXPECT_EQ(raw["companyName"], Json({{"cp932hex", "8e5281"}}));
  EXPECT_EQ(raw["companyKana"], Json({{"cp932hex", "ed408790"}}));
  EXPECT_EQ(raw["staffOther"][4], Json({{"cp932hex", "ff80"}}));
  EXPECT_EQ(raw["extension"]["staffAssistant"][3], Json({{"cp932hex", "8120"}}));
  EXPECT_EQ(raw["extension"]["staffAssistant"][2], "3");
}

// With extension removed, load fills in defaults; the output still matches this example byte for
// byte, so its extension holds only default values.
TEST_F(LoadTest, ADumpWithoutExtensionLoadsWithDefaults) {
  Json dump = Dump(Example("matsukaze-koumuten.ktr"));
  dump.erase("extension");
  WriteText("old.json", dump.dump());
  auto r = RunReport({"load", Path("old.json"), Path("out.ktr")});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadWholeFile(Path("out.ktr")), ReadWholeFile(Example("matsukaze-koumuten.ktr")));
}

// Rewrites companyName as uppercase hex of its CP932 bytes and companyKana as empty hex; load must
// produce the same bytes as the plain string form would.
TEST_F(LoadTest, AcceptsAnyTextFormForTheSameBytes) {
  Json dump = Dump(Example("matsukaze-koumuten.ktr"));
  const std::string name = Sjis(dump["companyName"].get<std::string>().c_str());
  std::string hex;
  for (unsigned char c : name) {
    // Dump emits lowercase hex, so these uppercase digits also check that load accepts either
    // case.
    static constexpr char kDigits[] = "0123456789ABCDEF";
    hex += kDigits[c >> 4];
    hex += kDigits[c & 0xF];
  }
  dump["companyName"] = Json{{"cp932hex", hex}};
  dump["companyKana"] = Json{{"cp932hex", ""}};
  WriteText("in.json", dump.dump());
  auto r = RunReport({"load", Path("in.json"), Path("out.ktr")});
  ASSERT_EQ(r.status, 0) << r.err;
  auto loaded = LoadDocument(Path("out.ktr"), FileLayout::Current);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->companyName, name);
  EXPECT_EQ(loaded->companyKana, "");
}

// Each case either deletes the key at the JSON pointer or overwrites it with a value; mentions is
// the key path the error must contain, with dots for object members and [n] for array indexes,
// e.g. /extension/capitalLoans/1/amount becomes extension.capitalLoans[1].amount.
TEST_F(LoadTest, RefusesWithOneLineNamingTheKey) {
  CInputData full = test::DistinctRecord();
  full.extension = test::FullExtension();
  Save("full.ktr", full);
  const Json dump = Dump(Path("full.ktr"));
  enum class Do { Set, Remove };
  struct Case {
    const char* pointer;
    Do action;
    Json value;
    const char* mentions;
  };
  const Case cases[] = {
      {"/sales", Do::Remove, {}, "sales"},
      {"/extension/baseDate", Do::Remove, {}, "extension.baseDate"},
      {"/extension/unknownItems", Do::Remove, {}, "extension.unknownItems"},
      {"/extension/demolition/staffOther", Do::Remove, {}, "extension.demolition.staffOther"},
      {"/extension/capitalLoans/1/amount", Do::Remove, {}, "extension.capitalLoans[1].amount"},
      {"/bogus", Do::Set, 1, "bogus"},
      {"/extension/bogus", Do::Set, 1, "extension.bogus"},
      {"/extension/demolition/bogus", Do::Set, "", "extension.demolition.bogus"},
      {"/extension/capitalLoans/0/bogus", Do::Set, 1, "extension.capitalLoans[0].bogus"},
      {"/extension/unknownItems/0/bogus", Do::Set, 1, "extension.unknownItems[0].bogus"},
      {"/sales", Do::Set, 5, "sales"},
      {"/sales", Do::Set, nullptr, "sales"},
      {"/sales", Do::Set, Json::object(), "sales"},
      {"/sales", Do::Set, Json{{"cp932hex", "41"}, {"more", 1}}, "sales"},
      {"/financeEntered", Do::Set, "1", "financeEntered"},
      {"/financeEntered", Do::Set, true, "financeEntered"},
      {"/financeEntered", Do::Set, 1.5, "financeEntered"},
      {"/financeEntered", Do::Set, 2147483648ll, "financeEntered"},
      {"/financeEntered", Do::Set, -2147483649ll, "financeEntered"},
      {"/financeEntered", Do::Set, 18446744073709551615ull, "financeEntered"},
      {"/completedWorkBase", Do::Set, Json::array({"1"}), "completedWorkBase"},
      {"/completedWorkBase", Do::Set, "1", "completedWorkBase"},
      {"/permitKind/3", Do::Set, "x", "permitKind[3]"},
      {"/companyName", Do::Set, "株式会社😀", "companyName"},
      {"/companyName", Do::Set, Json{{"cp932hex", "zz"}}, "companyName.cp932hex"},
      {"/companyName", Do::Set, Json{{"cp932hex", "abc"}}, "companyName.cp932hex"},
      {"/companyName", Do::Set, Json{{"cp932hex", 41}}, "companyName"},
      {"/extension", Do::Set, Json::array(), "extension"},
      {"/extension/ruleSet", Do::Set, 3, "extension.ruleSet"},
      {"/extension/ruleSet", Do::Set, "1", "extension.ruleSet"},
      {"/extension/workLifeBalance", Do::Set, -1, "extension.workLifeBalance"},
      {"/extension/ccus", Do::Set, 3, "extension.ccus"},
      {"/extension/selfDeclaration", Do::Set, 3, "extension.selfDeclaration"},
      {"/extension/baseDate", Do::Set, 4294967296ll, "extension.baseDate"},
      {"/extension/machineCount", Do::Set, "🏗", "extension.machineCount"},
      {"/extension/staffAssistant/5", Do::Set, 1, "extension.staffAssistant[5]"},
      {"/extension/staffAssistant", Do::Set, Json::array(), "extension.staffAssistant"},
      {"/extension/demolition", Do::Set, "x", "extension.demolition"},
      {"/extension/demolition/entered", Do::Set, "1", "extension.demolition.entered"},
      {"/extension/capitalLoans", Do::Set, Json::object(), "extension.capitalLoans"},
      {"/extension/capitalLoans/1", Do::Set, 5, "extension.capitalLoans[1]"},
      {"/extension/capitalLoans/2/remainingMonths", Do::Set, "x",
       "extension.capitalLoans[2].remainingMonths"},
      {"/extension/unknownItems/0/tag", Do::Set, 1, "extension.unknownItems[0].tag"},
      {"/extension/unknownItems/0/tag", Do::Set, 65536, "extension.unknownItems[0].tag"},
      {"/extension/unknownItems/1/hex", Do::Set, "0", "extension.unknownItems[1].hex"},
      {"/extension/unknownItems/1/hex", Do::Set, 0, "extension.unknownItems[1].hex"},
      {"/extension/unknownItems/1", Do::Set, Json::array(), "extension.unknownItems[1]"},
  };
  // A refusal must exit 2 with empty stdout and exactly one stderr line: the first newline is also
  // the final character, and the line starts with "ktr-report: ". The folder must still hold only
  // full.ktr and in.json, so neither out.ktr nor a temporary file may remain.
  auto expectRefused = [&](const std::string& what, const std::string& mentions) {
    auto r = RunReport({"load", Path("in.json"), Path("out.ktr")});
    EXPECT_EQ(r.status, 2) << what;
    EXPECT_TRUE(r.out.empty()) << what;
    EXPECT_NE(r.err.find(mentions), std::string::npos) << what << "\n" << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << what << "\n" << r.err;
    EXPECT_EQ(r.err.rfind("ktr-report: ", 0), 0u) << what << "\n" << r.err;
    EXPECT_FALSE(fs::exists(Path("out.ktr"))) << what;
    EXPECT_EQ(FilesInDir(), 2u) << what << ": no temporary file may stay behind";
  };
  for (const auto& c : cases) {
    // Each case starts from a fresh copy of the dump so that changes never pile up; removal erases
    // the last pointer token from its parent object.
    Json changed = dump;
    const Json::json_pointer at(c.pointer);
    if (c.action == Do::Remove) {
      changed[at.parent_pointer()].erase(at.back());
    } else {
      changed[at] = c.value;
    }
    WriteText("in.json", changed.dump());
    expectRefused(c.pointer, c.mentions);
  }
  // Whole-text inputs: empty, truncated, two values, and a string holding a byte that is not valid
  // UTF-8 must report a JSON error; an array or a bare string at the top level must name オブジェクト
  // instead.
  const std::pair<const char*, const char*> texts[] = {
      {"", "JSON"},
      {"{", "JSON"},
      {"[1, 2]", "オブジェクト"},
      {"\"x\"", "オブジェクト"},
      {"{} {}", "JSON"},
      {"{\"sales\": \"\xFF\"}", "JSON"},
  };
  for (const auto& [text, mentions] : texts) {
    WriteText("in.json", text);
    expectRefused(text, mentions);
  }
}

// Each argument error must exit 2 and name its cause: a missing output path, a missing input file,
// an unknown option, or Path("") naming the temporary directory itself, whose path contains
// ktr-test-.
TEST_F(LoadTest, ArgumentErrors) {
  struct Case {
    std::vector<std::string> args;
    const char* mentions;
  };
  const Case cases[] = {
      {{"load", Path("in.json")}, "load"},
      {{"load", Path("missing.json"), Path("out.ktr")}, "missing.json"},
      {{"load", Path("in.json"), Path("out.ktr"), "--old-layout"}, "--old-layout"},
      {{"load", Path(""), Path("out.ktr")}, "ktr-test-"},  // a folder
  };
  for (const auto& c : cases) {
    std::string cmd = test::ShellQuote(KTR_REPORT_EXE);
    for (const auto& a : c.args) cmd += " " + test::ShellQuote(a);
    auto r = test::RunShell(cmd);
    EXPECT_EQ(r.status, 2) << cmd;
    EXPECT_NE(r.err.find(c.mentions), std::string::npos) << cmd << "\n" << r.err;
    EXPECT_FALSE(fs::exists(Path("out.ktr"))) << cmd;
  }
}

}  // namespace
}  // namespace ktr
