// Which rule set the 審査基準 dialog proposes for the dates a user enters, and
// the share of a capital-type loan by its months left.
#include <gtest/gtest.h>

#include "scoring/rules.h"

namespace ktr {
namespace {

TEST(RuleProposal, ByApplicationAndBaseDate) {
  struct Row {
    std::int32_t application;
    std::int32_t baseDate;
    const char* proposed;  // key, or nullptr for no proposal
  };
  const Row rows[] = {
      {20260701, 20260331, "R8.7"},   // the first day of the revision
      {20260701, 0, "R8.7"},          // the application date alone decides
      {20261215, 20230814, "R8.7"},   // an old base date applied for late
      {20260630, 20260331, "R5.8"},   // the day before
      {20240115, 20230814, "R5.8"},   // the first base date of R5.8
      {20240115, 20230813, nullptr},  // older base dates: no rule set of ours
      {20260630, 0, nullptr},         // before 2026-07-01 the base date decides
      {0, 20250331, nullptr},         // no application date: nothing to go by
      {0, 0, nullptr},
  };
  for (const Row& r : rows) {
    const Rules* rules = ProposedRules(r.application, r.baseDate);
    if (!r.proposed) {
      EXPECT_EQ(rules, nullptr) << r.application << " " << r.baseDate << " " << rules->key;
    } else {
      ASSERT_NE(rules, nullptr) << r.application << " " << r.baseDate;
      EXPECT_EQ(rules->key, r.proposed) << r.application << " " << r.baseDate;
    }
  }
}

// The 2008 rules are chosen only by hand, whatever the dates.
TEST(RuleProposal, NeverProposesTheRulesOf2008) {
  for (std::int32_t application : {20080401, 20100101, 20230101, 20260701}) {
    for (std::int32_t base : {0, 20080331, 20230813}) {
      const Rules* rules = ProposedRules(application, base);
      EXPECT_TRUE(rules == nullptr || rules != &Rules2008()) << application << " " << base;
    }
  }
}

TEST(CapitalLoanShares, ByMonthsLeft) {
  struct Row {
    std::int32_t months;
    std::int32_t percent;
  };
  const Row rows[] = {{0, 0},   {11, 0},  {12, 20}, {23, 20},  {24, 40},   {36, 60},
                      {47, 60}, {48, 80}, {59, 80}, {60, 100}, {600, 100}, {-1, 0}};
  for (const Rules* rules : {&RulesReiwa5(), &RulesReiwa8()}) {
    for (const Row& r : rows) {
      EXPECT_EQ(CapitalLoanPercent(*rules, r.months), r.percent) << rules->key << " " << r.months;
    }
  }
  EXPECT_EQ(CapitalLoanPercent(Rules2008(), 120), 0);
}

}  // namespace
}  // namespace ktr
