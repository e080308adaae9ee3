// ktr-report compare and trend as a user runs them on the examples.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/run_command.h"

namespace ktr {
namespace {

// CSV lines as cells; none of these outputs quotes a comma.
std::vector<std::vector<std::string>> CsvRows(const std::string& text) {
  // Splits the text at each newline, then each line at each comma, with no handling of quotes. A
  // blank line gives an empty row, and a trailing comma adds no empty last cell. For example,
  // "Y,Y,735,744" becomes {"Y","Y","735","744"}.
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> cells;
    std::istringstream cellStream(line);
    for (std::string cell; std::getline(cellStream, cell, ',');) cells.push_back(cell);
    rows.push_back(cells);
  }
  return rows;
}

// Returns the first row whose first two cells match the section and the item, skipping rows with
// fewer than two cells. Returns nullptr when no row matches. The pointer points into rows, so it
// is valid only while that vector lives.
const std::vector<std::string>* Find(const std::vector<std::vector<std::string>>& rows,
                                     const std::string& section, const std::string& item) {
  for (const auto& row : rows) {
    if (row.size() >= 2 && row[0] == section && row[1] == item) return &row;
  }
  return nullptr;
}

// The earlier and later periods of the same company, both used by compare and trend below.
const std::string kEarlier = test::Example("yamabuki-kensetsu-r6.ktr");
const std::string kLater = test::Example("yamabuki-kensetsu.ktr");

TEST(CompareCommand, TheTwoPeriodsOfTheExampleSideBySide) {
  // The header row must come first, in the exact column order shown.
  auto r = test::RunReport({"compare", kEarlier, kLater, "--csv"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto rows = CsvRows(r.out);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0],
            (std::vector<std::string>{"section", "item", "before", "after", "change", "yPoints"}));
  // {section, item, before, after, change}: the later document's scores are
  // those `scores` gives for it; W3 is the disaster agreement made this year.
  const std::vector<std::vector<std::string>> expected{
      {"Y", "Y", "735", "744", "9"},         {"W", "W3", "0", "15", "15"},
      {"W", "W 2年", "1150", "1300", "150"}, {"010", "2年平均", "1500000", "1565000", "65000"},
      {"010", "最高P", "982", "1010", "28"},
  };
  // Only the first five cells are compared, so the yPoints column is not checked. The change cell
  // is after minus before: for Y, 744 − 735 = 9.
  for (const auto& e : expected) {
    const auto* row = Find(rows, e[0], e[1]);
    ASSERT_NE(row, nullptr) << e[1];
    EXPECT_EQ(std::vector<std::string>(row->begin(), row->begin() + 5), e) << e[1];
  }
  // The result is null when no row has that section and item.
  EXPECT_EQ(Find(rows, "W", "W7"), nullptr) << "no W7 under the 2008 rules";
}

// The second document is another company's. With no --rules, the output names the newer document's
// rules, warns that the trade names differ, and lists that document's [290] work type. Asking for
// 2008 rules switches the rules line and drops [290].
TEST(CompareCommand, BothUnderTheNewerDocumentsRulesUnlessToldOtherwise) {
  const std::string reiwa = test::Example("wakakusa-kaitai.ktr");
  auto r = test::RunReport({"compare", kLater, reiwa});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("審査基準: 令和5年8月14日以降"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("商号が異なります"), std::string::npos);
  EXPECT_NE(r.out.find("[290]"), std::string::npos) << "解体 of the newer document";

  auto chosen = test::RunReport({"compare", kLater, reiwa, "--rules", "2008"});
  ASSERT_EQ(chosen.status, 0) << chosen.err;
  EXPECT_NE(chosen.out.find("審査基準: 平成20年改正"), std::string::npos);
  EXPECT_EQ(chosen.out.find("[290]"), std::string::npos);
}

// Each refusal pairs its arguments with a phrase that stderr must contain.
TEST(CompareCommand, RefusalsInOneLine) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"compare", kEarlier}, "使い方"},
      {{"compare", kEarlier, kLater, "--csv", "--pdf", "x.pdf"}, "使い方"},
      {{"compare", kEarlier, "/nonexistent/x.ktr"}, "/nonexistent/x.ktr"},
      {{"compare", kEarlier, kLater, "--rules", "H99"}, "不明な審査基準です"},
      {{"compare", kEarlier, kLater, "--pdf", kLater}, "出力先が読み込む文書そのもの"},
  };
  for (const Case& c : cases) {
    // The command goes through the shell, with each argument quoted, rather than through
    // RunReport.
    std::string cmd = test::ShellQuote(KTR_REPORT_EXE);
    for (const auto& a : c.args) cmd += " " + test::ShellQuote(a);
    const auto r = test::RunShell(cmd);
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_TRUE(r.out.empty()) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // Exactly one newline means the refusal is a single line.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

// The later file is given first. The rows must still come out in date order.
TEST(TrendCommand, PeriodsByDateWhateverTheOrderOfTheFiles) {
  auto r = test::RunReport({"trend", kLater, kEarlier, "--csv"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto rows = CsvRows(r.out);
  // There is one header row plus one row for each of the two documents. The header's last column
  // is P020, and column 1 holds each period's date.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].back(), "P020");
  EXPECT_EQ(rows[1][1], "2024/03/31");
  EXPECT_EQ(rows[2][1], "2025/03/31");
  // Column 4 holds Y and column 9 holds P010, per the trailing comments.
  EXPECT_EQ(rows[1][4], "735");   // Y
  EXPECT_EQ(rows[2][9], "1010");  // P010
}

// The fixture supplies a temporary folder, reached through Path and counted with FilesInDir.
class TrendFiles : public test::TempDirTest {};

TEST_F(TrendFiles, AnUnreadableDateIsReportedAndLeftOut) {
  // The same document with its 審査基準日 cleared through the JSON round trip.
  auto dumped = test::RunReport({"dump", kEarlier});
  // The document is dumped to JSON, its first copy of the date text is replaced by text that is
  // not a date, and the JSON is loaded back into a new document.
  ASSERT_EQ(dumped.status, 0);
  std::string json = dumped.out;
  const std::string date = "令和６年３月３１日";
  const auto at = json.find(date);
  ASSERT_NE(at, std::string::npos);
  json.replace(at, date.size(), "いつか");
  { std::ofstream(Path("undated.json")) << json; }
  auto loaded = test::RunReport({"load", Path("undated.json"), Path("undated.ktr")});
  ASSERT_EQ(loaded.status, 0) << loaded.err;
  // One readable document is enough: status is 0, stderr names the file and the unreadable text,
  // and only the 2025 period appears in the output.
  auto r = test::RunReport({"trend", Path("undated.ktr"), kLater});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("undated.ktr: 審査基準日を読めません: いつか"), std::string::npos) << r.err;
  EXPECT_EQ(r.out.find("2024/03/31"), std::string::npos);
  EXPECT_NE(r.out.find("2025/03/31"), std::string::npos);

  // With no document whose date can be read, trend refuses with status 2.
  auto none = test::RunReport({"trend", Path("undated.ktr")});
  EXPECT_EQ(none.status, 2);
  EXPECT_NE(none.err.find("審査基準日を読める文書がありません"), std::string::npos);
}

// Both commands must write real PDFs, which start with "%PDF-". A count of exactly two files means
// nothing else, such as a temporary file, is left in the folder.
TEST_F(TrendFiles, PagesAsPdf) {
  if (!test::CanDraw()) GTEST_SKIP() << "no painter backend";
  auto trend = test::RunReport({"trend", kEarlier, kLater, "--pdf", Path("trend.pdf")});
  ASSERT_EQ(trend.status, 0) << trend.err;
  auto compare = test::RunReport({"compare", kEarlier, kLater, "--pdf", Path("compare.pdf")});
  ASSERT_EQ(compare.status, 0) << compare.err;
  for (const char* name : {"trend.pdf", "compare.pdf"}) {
    EXPECT_EQ(test::ReadWholeFile(Path(name)).substr(0, 5), "%PDF-") << name;
  }
  EXPECT_EQ(FilesInDir(), 2u);
}

}  // namespace
}  // namespace ktr
