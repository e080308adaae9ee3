// ktr-report report: the whole page sequence of an example company as one
// A4 PDF, checked with poppler's tools against ktr-report scores.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/run_command.h"
#include "data/document_file.h"
#include "view/report_sheets.h"

namespace ktr {
namespace {

namespace fs = std::filesystem;
using test::Example;
using test::RunReport;

// Output of a shell command (stdout and stderr).
std::string Shell(const std::string& command) {
  std::string out;
  FILE* p = popen((command + " 2>&1").c_str(), "r");
  if (!p) return out;
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, p)) out.append(buffer, n);
  pclose(p);
  return out;
}

// pdftotext reads ～ as 〜 and, in the heavy gothic, 一 as ⼀: map them back
// (the part of NFKC these pages need) and drop the blanks spaced text adds.
std::string Normalised(std::string s) {
  const std::pair<std::string, std::string> maps[] = {{"〜", "～"}, {"⼀", "一"}};
  for (const auto& [from, to] : maps) {
    for (auto at = s.find(from); at != std::string::npos; at = s.find(from, at)) {
      s.replace(at, from.size(), to);
    }
  }
  std::string out;
  for (char c : s) {
    if (c != ' ' && c != '\n' && c != '\t' && c != '\f') out += c;
  }
  return out;
}

std::vector<std::string> Tokens(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> tokens;
  for (std::string t; in >> t;) {
    std::erase(t, ',');  // P of 1,000 and more is grouped
    tokens.push_back(t);
  }
  return tokens;
}

class ReportCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("ktr-report-pdf-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

// Writes the example's report; checks that the PDF holds one A4 page per
// printed sheet and every work type's P of table k on table k's page.
// Returns the whole text, normalised.
std::string CheckReport(const std::string& file, const std::string& pdf) {
  const auto run = RunReport({"report", file, "--pdf", pdf});
  EXPECT_EQ(run.status, 0) << run.err;

  auto record = LoadDocument(file, FileLayout::Current);
  EXPECT_TRUE(record);
  if (!record) return {};
  ReportView view;
  view.SetRecord(&*record);
  const std::vector<PrintedSheet> sheets = ReportSheets(view);
  const std::string info = Shell("pdfinfo " + pdf);
  EXPECT_NE(info.find("Pages:           " + std::to_string(sheets.size()) + "\n"),
            std::string::npos)
      << info;
  EXPECT_NE(info.find("595 x 842 pts (A4)"), std::string::npos) << info;

  // Table k is sheet k + 1; every work type's P of that table is on it.
  const auto scores = nlohmann::json::parse(RunReport({"scores", file}).out);
  EXPECT_FALSE(scores["workTypes"].empty());
  for (int table = 1; table <= 4; ++table) {
    const std::string page = std::to_string(table + 1);
    const auto tokens =
        Tokens(Shell("pdftotext -f " + page + " -l " + page + " -layout " + pdf + " -"));
    for (const auto& w : scores["workTypes"]) {
      const std::string p = std::to_string(w["p"][table - 1].get<int>());
      EXPECT_NE(std::find(tokens.begin(), tokens.end(), p), tokens.end())
          << "table " << table << " slot " << w["slot"] << " P " << p;
    }
  }
  return Normalised(Shell("pdftotext " + pdf + " -"));
}

TEST_F(ReportCommandTest, ExampleReportHoldsEverySheetHeadingAndP) {
#if !KTR_WITH_QT
  GTEST_SKIP() << "built without Qt";
#endif
  const std::string all =
      CheckReport(Example("yamabuki-kensetsu.ktr"), (dir_ / "report.pdf").string());
  for (const char* heading : {"経営事項審査試算表一", "経営事項審査試算表二",
                              "経営事項審査試算表三", "経営事項審査試算表四", "経営状況科目の内訳",
                              "このソフトで受けられるサービス", "ページ3-5.2."}) {
    EXPECT_NE(all.find(heading), std::string::npos) << heading;
  }
}

TEST_F(ReportCommandTest, ReiwaExampleNamesItsRulesAndShowsDemolition) {
#if !KTR_WITH_QT
  GTEST_SKIP() << "built without Qt";
#endif
  const std::string file = Example("wakakusa-kaitai.ktr");
  const std::string all = CheckReport(file, (dir_ / "report.pdf").string());
  const auto scores = nlohmann::json::parse(RunReport({"scores", file}).out);
  ASSERT_EQ(scores["rules"]["key"], "R5.8");
  bool demolitionScored = false;
  for (const auto& w : scores["workTypes"]) demolitionScored |= w["slot"] == kDemolitionSlot;
  EXPECT_TRUE(demolitionScored);
  for (const char* text :
       {"（令和5年8月14日以降の審査基準日）", "290解体", "監理補佐",
        "担い手の育成及び確保に関する取組の状況", "×1750/200",
        "４－４－１．解体の経営規模に関するアドバイス", "うち資本性借入金", "ページ2.3."}) {
    EXPECT_NE(all.find(text), std::string::npos) << text;
  }
}

// A document just under the reader's size limit, nearly all company name,
// prints like any other: the name as far as a line shows it. (How fast is
// for bench/report_pdf to say.)
TEST_F(ReportCommandTest, ADocumentOfFiftyMegabytesPrints) {
#if !KTR_WITH_QT
  GTEST_SKIP() << "built without Qt";
#endif
  auto record = LoadDocument(Example("aoba-kougyou.ktr"), FileLayout::Current);
  ASSERT_TRUE(record);
  record->companyName = std::string(50u << 20, 'W');
  const std::string document = (dir_ / "crafted.ktr").string();
  {
    const std::vector<std::uint8_t> bytes = WriteRecord(*record);
    std::ofstream(document, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  const std::string pdf = (dir_ / "crafted.pdf").string();
  const auto run = RunReport({"render", document, "--page", "1", "--pdf", pdf});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_LT(fs::file_size(pdf), 1u << 20);
  EXPECT_NE(Shell("pdftotext " + pdf + " -").find(std::string(40, 'W')), std::string::npos);
}

TEST_F(ReportCommandTest, RefusalsExitTwoWithOneLineAndLeaveNoFile) {
  const std::string out = (dir_ / "out.pdf").string();
  const std::vector<std::vector<std::string>> cases = {
      {"report", Example("aoba-kougyou.ktr")},                         // no --pdf
      {"report", Example("aoba-kougyou.ktr"), "--pdf"},                // no value
      {"report", (dir_ / "missing.ktr").string(), "--pdf", out},       // no such file
      {"report", Example("aoba-kougyou.ktr"), "--pdf", out, "--png"},  // unknown option
      {"report", Example("aoba-kougyou.ktr"), "--pdf", (dir_ / "no/such/dir.pdf").string()},
  };
  for (const auto& args : cases) {
    std::string cmd = std::string(KTR_REPORT_EXE);
    for (const auto& a : args) cmd += " " + test::ShellQuote(a);
    SCOPED_TRACE(cmd);
    const std::string output = Shell(cmd + " 2>&1; echo \"exit=$?\"");
    EXPECT_NE(output.find("exit=2"), std::string::npos) << output;
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 2) << output;  // one line + exit
    EXPECT_TRUE(fs::is_empty(dir_));
  }
}

}  // namespace
}  // namespace ktr
