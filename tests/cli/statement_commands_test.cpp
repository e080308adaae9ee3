// ktr-report statements and import-statements: the template a spreadsheet
// edits, the round trip through it, one period's statement of an example
// company, and every refusal leaving no document behind.
#include <gtest/gtest.h>

#include <fstream>

#include "cli/run_command.h"
#include "data/document_file.h"
#include "data/entry_fields.h"
#include "data/number_text.h"
#include "platform/cp932.h"

namespace ktr {
namespace {

using test::Example;
using test::ReadWholeFile;
using test::RunReport;

using StatementCommands = test::TempDirTest;

// Writes the bytes unchanged in binary mode, so CP932 text reaches the file exactly as encoded.
void Write(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

TEST_F(StatementCommands, TheTemplateIsTheExampleAndRoundTrips) {
  // The CSV export of the example document must equal the shipped template file byte for byte.
  auto csv = RunReport({"statements", Example("aoba-kougyou.ktr"), "--csv"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  EXPECT_EQ(csv.out, ReadWholeFile(Example("statements-template.csv")));

  auto table = RunReport({"statements", Example("aoba-kougyou.ktr")});
  ASSERT_EQ(table.status, 0) << table.err;
  // The table form prints amounts with thousands separators.
  EXPECT_NE(table.out.find("1,105,000"), std::string::npos) << table.out;

  // Every example, under every rule set: export, import, and the document is saved
  // byte for byte as it would be without the import.
  for (const char* name : {"aoba-kougyou.ktr", "matsukaze-koumuten.ktr", "yamabuki-kensetsu.ktr",
                           "wakakusa-kaitai.ktr"}) {
    auto exported = RunReport({"statements", Example(name), "--csv"});
    ASSERT_EQ(exported.status, 0) << exported.err;
    // stdout is UTF-8 while the importer is given CP932, so the export is converted first; the
    // dereference assumes the conversion succeeded.
    Write(Path("t.csv"), *Utf8ToCp932(exported.out));
    auto imported = RunReport({"import-statements", Example(name), Path("t.csv"), Path("o.ktr")});
    ASSERT_EQ(imported.status, 0) << imported.err;
    ASSERT_EQ(RunReport({"convert", Example(name), Path("c.ktr")}).status, 0);
    // Importing a document's own exported statements must leave it exactly as convert alone saves
    // it.
    EXPECT_EQ(ReadWholeFile(Path("o.ktr")), ReadWholeFile(Path("c.ktr"))) << name;
  }
}

// The example company's statement in yen, with the forms' item names, gives
// exactly the amounts its document holds, and so the same scores.
TEST_F(StatementCommands, OnePeriodStatementOfAnExampleCompany) {
  const std::string company = Example("aoba-kougyou.ktr");
  const std::string statement = Example("aoba-kougyou-statement.csv");
  auto same = RunReport({"import-statements", company, statement, Path("same.ktr")});
  ASSERT_EQ(same.status, 0) << same.err;
  // The import's output names each item it takes with its period, and each row by row number and
  // item name.
  EXPECT_NE(same.out.find("減価償却費（基準決算）"), std::string::npos) << same.out;
  EXPECT_NE(same.out.find("5行目 現金預金"), std::string::npos) << same.out;
  // The statement holds exactly the document's amounts, so the output is byte-identical and the
  // scores match.
  EXPECT_EQ(ReadWholeFile(Path("same.ktr")), ReadWholeFile(company));
  EXPECT_EQ(RunReport({"scores", Path("same.ktr")}).out, RunReport({"scores", company}).out);

  // Into a document without those amounts: every base amount the forms carry comes back.
  auto original = LoadDocument(company, FileLayout::Current);
  ASSERT_TRUE(original);
  CInputData blank = *original;
  // Clears every finance item of every period through the member pointers in kFinanceItems.
  for (const FinanceItem& item : kFinanceItems) blank.*item.field = "";
  ASSERT_TRUE(SaveDocument(Path("blank.ktr"), blank));
  auto filled = RunReport({"import-statements", Path("blank.ktr"), statement, Path("filled.ktr"),
                           "--period", "base", "--unit", "yen"});
  ASSERT_EQ(filled.status, 0) << filled.err;
  auto result = LoadDocument(Path("filled.ktr"), FileLayout::Current);
  ASSERT_TRUE(result);
  for (const FinanceItem& item : kFinanceItems) {
    // Only base-period items come back from the one-period statement, and depreciationBase is
    // expected to stay empty like the other periods; empty text parses as 0.
    const bool carried = item.period == kPeriodBase && item.field != &CInputData::depreciationBase;
    EXPECT_EQ(ParseIntText((*result).*item.field),
              carried ? ParseIntText((*original).*item.field) : 0)
        << item.name;
  }
}

TEST_F(StatementCommands, IntoAnotherColumnAndUnit) {
  // Tab-separated with a header row; △ marks a negative amount.
  Write(Path("prior.csv"), *Utf8ToCp932("科目名\t金額\n純資産合計\t398\n営業利益\t△12\n"));
  auto r = RunReport({"import-statements", Example("matsukaze-koumuten.ktr"), Path("prior.csv"),
                      Path("o.ktr"), "--period", "prior1", "--unit", "thousand"});
  ASSERT_EQ(r.status, 0) << r.err;
  auto result = LoadDocument(Path("o.ktr"), FileLayout::Current);
  ASSERT_TRUE(result);
  // With --unit thousand the amounts go in unscaled, stored with a leading space, and △12 becomes
  // -12.
  EXPECT_EQ(result->equityPrior1, " 398");
  EXPECT_EQ(result->operatingProfitPrior1, " -12");
}

TEST_F(StatementCommands, Refusals) {
  // Row 1's quoted "1,000" is read as one cell, so row 2 is a duplicate; row 3 is not a number.
  // Both messages are expected from runs over this same file.
  Write(Path("bad.csv"), "流動資産合計,\"1,000\"\n流動資産合計,2000\n売上高,abc\n");
  Write(Path("none.csv"), "現金預金,100\n");
  struct Row {
    std::vector<std::string> extra;
    std::string csv;
    std::string message;
  };
  const Row rows[] = {
      {{}, "bad.csv", "2行目: 流動資産合計 が1行目と重複しています"},
      {{}, "bad.csv", "3行目: 売上高 の金額「abc」は数値として読めません"},
      {{}, "none.csv", "取り込める科目の行がありません"},
      {{}, "absent.csv", "ファイルを開けません"},
      {{"--unit", "sen"}, "none.csv", "--unit は yen か thousand です"},
      {{"--period", "prior3"}, "none.csv", "--period は base、prior1、prior2"},
      {{"--period", "prior1"}, "template.csv", "--period は指定できません"},
      {{}, "huge.csv", "大きすぎます"},
  };
  // One byte over 4 MiB.
  Write(Path("huge.csv"), std::string((4u << 20) + 1, ','));
  // A copy of the template, which carries its own period columns, so --period is refused for it.
  Write(Path("template.csv"), ReadWholeFile(Example("statements-template.csv")));
  for (const Row& r : rows) {
    std::string cmd = test::ShellQuote(KTR_REPORT_EXE) + " import-statements " +
                      test::ShellQuote(Example("aoba-kougyou.ktr")) + " " +
                      test::ShellQuote(Path(r.csv)) + " " + test::ShellQuote(Path("o.ktr"));
    for (const auto& e : r.extra) cmd += " " + test::ShellQuote(e);
    auto result = test::RunShell(cmd);
    EXPECT_EQ(result.status, 2) << r.message;
    EXPECT_NE(result.err.find(r.message), std::string::npos) << result.err;
    // A refused import must not create the output document.
    EXPECT_FALSE(std::filesystem::exists(Path("o.ktr"))) << r.message;
  }
  // Too few arguments also end with status 2.
  EXPECT_EQ(RunReport({"import-statements", Example("aoba-kougyou.ktr")}).status, 2);
  EXPECT_EQ(RunReport({"statements"}).status, 2);
}

}  // namespace
}  // namespace ktr
