// ktr-report scores: the JSON a script reads, and the error convention.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "cli/run_command.h"
#include "data/document_file.h"

namespace ktr {
namespace {

namespace fs = std::filesystem;
using test::CommandResult;

// Adds a runner for the scores subcommand to the per-test folder fixture.
class ScoresCommand : public test::TempDirTest {
 protected:
  // args goes into the shell line unquoted, so a string such as "file --rules R5.8" splits into
  // separate arguments; only the program path is quoted.
  CommandResult Scores(const std::string& args) {
    return test::RunShell(test::ShellQuote(KTR_REPORT_EXE) + " scores " + args);
  }
};

TEST_F(ScoresCommand, PrintsEveryScoreAsJson) {
  // Amounts are entered as the text boxes hold them, with a leading space and thousands commas;
  // slots 0, 1 and 31 are marked as entered work types.
  CInputData r;
  r.sales = " 1,000,000";
  r.equityBase = " 250,000";
  r.yearsInBusiness = "25";
  for (int slot : {0, 1, 31}) {
    r.workTypeEntered[static_cast<std::size_t>(slot)] = 1;
    r.completedWorkBase[static_cast<std::size_t>(slot)] = " 300,000";
    r.completedWorkPrior1[static_cast<std::size_t>(slot)] = " 200,000";
  }
  r.staffGrade1[0] = " 3";
  const fs::path file = dir_ / "company.ktr";
  ASSERT_TRUE(SaveDocument(file.string(), r).has_value());

  const CommandResult run = Scores(file.string());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // parse throws if stdout is not a single JSON value, which fails the test.
  const auto j = nlohmann::json::parse(run.out);
  for (const char* key :
       {"indicators", "Y", "equityScoreBaseDate", "equityScoreAverage", "profitScore", "x2BaseDate",
        "x2Average", "W1", "W2", "W3", "W4", "W5", "W5ThreeYear", "W6", "wTwoYear", "wThreeYear",
        "operatingCashFlow", "adviceWorkTypes", "workTypes"}) {
    EXPECT_TRUE(j.contains(key)) << key;
  }
  EXPECT_EQ(j["indicators"].size(), 8u);
  EXPECT_EQ(j["W2"], 40);
  EXPECT_EQ(j["operatingCashFlow"], nlohmann::json::array({0, 0}));
  EXPECT_EQ(j["adviceWorkTypes"], nlohmann::json::array({0}));
  ASSERT_EQ(j["workTypes"].size(), 3u);
  const auto& civil = j["workTypes"][0];
  EXPECT_EQ(civil["slot"], 0);
  EXPECT_EQ(civil["code"], "010");
  // 250,000 is the mean of the base 300,000 and the prior 200,000 of completed work.
  EXPECT_EQ(civil["twoYearAverage"], 250'000);
  EXPECT_EQ(civil["staffValue"], 15);
  EXPECT_EQ(civil["p"].size(), 4u);
  // bestCombination is an index into p, and bestP must equal the value found at that index.
  const auto best = civil["bestCombination"].get<std::size_t>();
  EXPECT_EQ(civil["bestP"], civil["p"][best]);
  for (const char* key : {"threeYearAverage", "primeTwoYearAverage", "primeThreeYearAverage",
                          "x1TwoYear", "x1ThreeYear", "zTwoYear", "zThreeYear"}) {
    EXPECT_TRUE(civil.contains(key)) << key;
  }
  EXPECT_EQ(j["workTypes"][1]["code"], "011");
  EXPECT_EQ(j["workTypes"][1]["staffValue"], 15);
  // workTypes lists only the three entered slots in slot order; slot 31 has a name instead of a
  // number code.
  EXPECT_EQ(j["workTypes"][2]["code"], "その他");
  EXPECT_EQ(j["workTypes"][2]["slot"], 31);
  // With no --rules option the 2008 rule set is used.
  EXPECT_EQ(j["rules"]["key"], "2008");
}

TEST_F(ScoresCommand, OtherRulesOnRequest) {
  CInputData r;
  r.workTypeEntered[0] = 1;
  r.completedWorkBase[0] = " 300,000";
  r.completedWorkPrior1[0] = " 200,000";
  const fs::path file = dir_ / "company.ktr";
  ASSERT_TRUE(SaveDocument(file.string(), r).has_value());
  struct Case {
    const char* option;
    const char* key;
    int x1;  // of the two-year average 250,000
  };
  // No option and an explicit 2008 must give the same key and x1; both later rule sets give a
  // different x1 for the same 250,000 average.
  const Case cases[] = {
      {"", "2008", 804},
      {" --rules 2008", "2008", 804},
      {" --rules R5.8", "R5.8", 818},
      {" --rules R8.7", "R8.7", 818},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    const CommandResult run = Scores(file.string() + c.option);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j["rules"]["key"], c.key);
    EXPECT_EQ(j["workTypes"][0]["x1TwoYear"], c.x1);
    // W7 appears in the output only under the later rule sets.
    EXPECT_EQ(j.contains("W7"), std::string(c.key) != "2008");
  }
}

TEST_F(ScoresCommand, ErrorsGoToStderrWithStatus2) {
  const fs::path damaged = dir_ / "damaged.ktr";
  // The literal is split because "\x05abc" would read a, b and c as further hex digits of one
  // escape.
  std::ofstream(damaged, std::ios::binary) << "\x05"
                                              "abc";
  // Covers a missing file, a damaged file, no arguments, an unknown option, an unknown rule set,
  // and --rules with no value.
  for (const std::string& args : {(dir_ / "missing.ktr").string(), damaged.string(),
                                  std::string(""), damaged.string() + " --bogus",
                                  damaged.string() + " --rules R9", damaged.string() + " --rules"}) {
    SCOPED_TRACE(args);
    const CommandResult run = Scores(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    ASSERT_FALSE(run.err.empty());
    // The only newline is the last character, so stderr holds exactly one line ending in a
    // newline.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }
}

}  // namespace
}  // namespace ktr
