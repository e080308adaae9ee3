// The work-type pages 4-k under the Reiwa rule sets: 解体 has its pages in
// code order, and the what-ifs stop at the ceilings of the rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "advice/work_type_what_if.h"
#include "advice_test_support.h"
#include "company_inputs.h"
#include "view/report_view.h"

namespace ktr {
namespace {

using advice_test::S;
using advice_test::Shows;

// Slots 0 and 30 give two advice work types ahead of 解体, so under the Reiwa rules 解体 is the third
// work type and owns pages 22 (scale) and 23 (staff); under Heisei20 it is not listed, the report
// ends at page 21 and neither page shows its text.
TEST(ReiwaWorkTypePages, DemolitionHasItsPagesInCodeOrder) {
  CInputData record;
  record.nameEntered = record.socialEntered = record.financeEntered = 1;
  // Two ordinary work types with the same completed work put 解体, when listed, behind them in slot
  // order (kDemolitionSlot comes last in the expected lists).
  for (int slot : {0, 30}) {
    record.workTypeEntered[static_cast<std::size_t>(slot)] = 1;
    record.completedWorkBase[static_cast<std::size_t>(slot)] = "50,000";
  }
  DemolitionWorkType& d = record.extension.demolition;
  d.entered = 1;
  // Demolition's completed work for two years and two grade-1 staff give both its scale page and
  // its staff page something to draw.
  d.completedWorkBase = d.completedWorkPrior1 = "120,000";
  d.staffGrade1 = "2";
  struct Case {
    RuleSetId rules;
    std::vector<int> listed;
    bool demolitionPages;
  } cases[] = {
      {RuleSetId::Heisei20, {0, 30}, false},
      {RuleSetId::Reiwa5, {0, 30, kDemolitionSlot}, true},
      {RuleSetId::Reiwa8, {0, 30, kDemolitionSlot}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.rules));
    record.extension.ruleSet = c.rules;
    ReportView view;
    view.SetRecord(&record);
    // The page is selected before the first draw; under Heisei20 there is no page 22, so the texts
    // checked below must be absent.
    view.SelectPage(22);  // 4-3.1: the third work type
    RecordingDc scale;
    view.OnDraw(scale);
    EXPECT_EQ(view.AdviceWorkTypes(), c.listed);
    // Pages 22 and 23 exist only when demolition adds the third work type; otherwise the last page
    // is 21.
    EXPECT_EQ(view.LastPage(), c.demolitionPages ? 23 : 21);
    EXPECT_EQ(Shows(scale, "４－３－１．解体の経営規模に関するアドバイス"), c.demolitionPages);
    EXPECT_EQ(Shows(scale, "今年度解体の完成工事高が"), c.demolitionPages);
    view.SelectPage(23);
    RecordingDc staff;
    view.OnDraw(staff);
    EXPECT_EQ(Shows(staff, "４－３－２．解体の技術職員数に関するアドバイス"), c.demolitionPages);
    EXPECT_EQ(Shows(staff, "もし一級技術職員数が"), c.demolitionPages);
  }
}

// Under Reiwa5, a work type at the top of both tables gets no what-ifs: the scale what-if is not
// attempted and the staff advice says Appropriate, while a company just below both ceilings gets
// both.
TEST(ReiwaWorkTypePages, WhatIfsStopAtTheCeilingsOfTheRules) {
  struct Case {
    std::int32_t average;        // completed work a year, thousand yen
    std::int32_t grade1;         // staff
    bool scaleAttempted;         // X1 below 2309
    StaffAdvice::Outcome staff;  // Z below 2441
  } cases[] = {
      {100'000'000, 10'000, false, StaffAdvice::Outcome::Appropriate},  // both at the top
      {99'000'000, 10, true, StaffAdvice::Outcome::Proposals},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.average);
    ScoreInputs in = test::MidSizedCompany();
    test::EnterWorkType(in, 0, c.average, c.average, c.average, {.grade1 = c.grade1});
    // Prime work is set to the same average in both years, so every completed-work figure of the
    // work type equals the case's average.
    in.workTypes[0].primeWorkBase = in.workTypes[0].primeWorkPrior1 = c.average;
    ScoreSheet sheet;
    // Reiwa5 rules, so the ceilings reached are the ones the case comments name.
    RecomputeScores(in, RulesReiwa5(), sheet);
    EXPECT_EQ(SimulateScaleIncrease(in, sheet, 0).attempted, c.scaleAttempted);
    EXPECT_EQ(SimulateStaff(in, sheet, 0).outcome, c.staff);
  }
}

}  // namespace
}  // namespace ktr
