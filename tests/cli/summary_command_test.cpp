/*
 * Runs the summary subcommand over three example documents and checks its CSV: a header, then one
 * row per entered work type across the files, with each row's best P being the first highest of
 * its four P values. A file that cannot be read stops the run with status 2, prints nothing on
 * stdout, and names the path on stderr.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "cli/run_command.h"

namespace ktr {
namespace {

// Splits on newlines and then on commas, with no quoting rules, and getline drops a trailing empty
// cell, so it only suits output whose cells hold no commas.
std::vector<std::vector<std::string>> CsvRows(const std::string& text) {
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

TEST(SummaryCommand, OneRowPerEnteredWorkTypeWithItsBestCombination) {
  auto r =
      test::RunReport({"summary", "--csv", test::Example("matsukaze-koumuten.ktr"),
                       test::Example("yamabuki-kensetsu.ktr"), test::Example("aoba-kougyou.ktr")});
  ASSERT_EQ(r.status, 0) << r.err;
  auto rows = CsvRows(r.out);
  // The header row plus eleven work-type rows from the three files, grouped as 1 + 3 + 7.
  ASSERT_EQ(rows.size(), 1u + 1 + 3 + 7);
  EXPECT_EQ(rows[0][4], "bestP");
  const char* names[] = {"表１", "表２", "表３", "表４"};
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const auto& row = rows[i];
    ASSERT_EQ(row.size(), 11u);
    EXPECT_EQ(row[10], "平成20年改正");  // the examples never chose other rules
    std::vector<int> p = {std::stoi(row[6]), std::stoi(row[7]), std::stoi(row[8]),
                          std::stoi(row[9])};
    // The best is the first of the highest.
    auto best = std::max_element(p.begin(), p.end());
    EXPECT_EQ(std::stoi(row[4]), *best) << row[2];
    EXPECT_EQ(row[5], names[best - p.begin()]) << row[2];
  }
  EXPECT_EQ(rows[2][2], "010");
  EXPECT_EQ(rows[5][2], "050");
  EXPECT_EQ(rows.back()[2], "その他");
}

TEST(SummaryCommand, ADamagedFileStopsWithOneLine) {
  // The second path names a missing file, so even the first file's rows must not reach stdout.
  auto r = test::RunReport({"summary", test::Example("aoba-kougyou.ktr"), "/nonexistent/x.ktr"});
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(r.out.empty());
  EXPECT_NE(r.err.find("/nonexistent/x.ktr"), std::string::npos);
}

}  // namespace
}  // namespace ktr
