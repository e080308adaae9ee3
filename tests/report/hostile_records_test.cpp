// Whatever a file holds, every page of the report draws: extreme, negative,
// zero and non-numeric figures in every field, on every page id and sheet,
// on screen and on paper. The sanitizer build turns any overflow or bad
// conversion on the way into a failure.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "data/record_fields.h"
#include "platform/recording_dc.h"
#include "view/page_model.h"
#include "view/report_view.h"

namespace ktr {
namespace {

// Every id a page command can choose, including those of advice pages for
// work types that are not listed.
constexpr int kLastPageId = 27;

// Sets every text of the record to what `text` gives for its field and slot,
// and enters everything.
CInputData RecordOf(const std::function<std::string(const char*, int)>& text) {
  struct Filler {
    const std::function<std::string(const char*, int)>& text;
    void Text(const char* name, std::string& s, int slot) { s = text(name, slot); }
    void Int(const char*, std::int32_t&, int) {}
  } filler{text};
  CInputData r;
  WalkRecordFields(filler, r, FileLayout::Current);
  r.nameEntered = r.socialEntered = r.financeEntered = 1;
  r.workTypeEntered.fill(1);
  return r;
}

TEST(HostileRecords, EveryPageAndSheetDraws) {
  struct Case {
    const char* what;
    CInputData record;
  };
  CInputData allNo = RecordOf([](const char*, int) { return std::string("1"); });
  for (auto* choice :
       {&allNo.employmentInsurance, &allNo.healthPensionInsurance, &allNo.retirementMutualAid,
        &allNo.retirementPlan, &allNo.extraAccidentInsurance, &allNo.disasterAgreement}) {
    *choice = kChoiceNo;
  }
  allNo.businessSuspension = allNo.instructionOrder = kChoiceYes;
  CInputData unchosen = RecordOf([](const char*, int) { return std::string("500"); });
  unchosen.employmentInsurance = unchosen.accountingAuditor = -1;
  unchosen.corporationKind = 7;
  unchosen.permitKind.fill(-3);

  const Case cases[] = {
      {"empty, nothing entered", CInputData{}},
      {"all zero", RecordOf([](const char*, int) { return std::string("0"); })},
      {"all at the top", RecordOf([](const char*, int) { return std::string("2147483647"); })},
      {"all at the bottom", RecordOf([](const char*, int) { return std::string("-2147483648"); })},
      {"beyond 32 bits", RecordOf([](const char*, int) { return std::string("99999999999999"); })},
      {"alternating extremes", RecordOf([](const char* name, int slot) {
         return std::string((std::hash<std::string>{}(name) + static_cast<unsigned>(slot)) % 2
                                ? "2,147,483,647"
                                : "-2,147,483,648");
       })},
      {"reals beyond range", RecordOf([](const char*, int) { return std::string("1e308"); })},
      {"not numbers", RecordOf([](const char*, int) { return std::string("abc"); })},
      {"one thousand yen", RecordOf([](const char*, int) { return std::string("1"); })},
      {"every social item missing", allNo},
      {"choices no button holds", unchosen},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReportView view;
    view.SetRecord(&c.record);
    for (bool printing : {false, true}) {
      for (int page = 0; page <= kLastPageId; ++page) {
        view.SelectPage(page);
        for (int sheet = 1; sheet <= 2; ++sheet) {
          RecordingDc dc(printing);
          view.OnDraw(dc, sheet);
          if (!printing) break;
          if (sheet >= view.SheetCount()) break;
        }
      }
    }
  }
}

// A document the reader accepts may hold a text of tens of megabytes; no
// page hands the device more than a line of it.
TEST(HostileRecords, AHugeTextReachesTheDeviceAsOneLine) {
  const std::string huge(8u << 20, 'W');
  CInputData record = RecordOf([](const char*, int) { return std::string("100"); });
  record.companyName = huge;
  record.phoneNumber = huge.substr(0, 1u << 20);
  record.reviewBaseDate = huge.substr(0, 1u << 20);
  ReportView view;
  view.SetRecord(&record);
  constexpr std::size_t kLongestLine = 4 * kWidestLineTwips + 2;  // at size 1
  for (int page = 0; page <= kLastPageId; ++page) {
    view.SelectPage(page);
    for (int sheet = 1; sheet <= 2; ++sheet) {
      SCOPED_TRACE(::testing::Message() << "page " << page << " sheet " << sheet);
      RecordingDc dc(true);
      view.OnDraw(dc, sheet);
      for (const Drawn& text : dc.Texts()) ASSERT_LE(text.text.size(), kLongestLine);
      if (page == kPageTable1 && sheet == 1) {
        EXPECT_NE(dc.AllText().find(std::string(100, 'W')), std::string::npos);
      }
    }
  }
}

// The extension's texts set like the record's, its choices beyond their
// enums, and 解体 entered.
CInputData WithExtension(CInputData r, const std::string& text) {
  RecordExtension& x = r.extension;
  x.staffAssistant.fill(text);
  DemolitionWorkType& d = x.demolition;
  d.entered = 1;
  d.permitKind = 5;
  for (std::string* s :
       {&d.completedWorkBase, &d.completedWorkPrior1, &d.completedWorkPrior2, &d.primeWorkBase,
        &d.primeWorkPrior1, &d.primeWorkPrior2, &d.staffGrade1Lecture, &d.staffGrade1,
        &d.staffAssistant, &d.staffCoreSkilled, &d.staffGrade2, &d.staffOther,
        &x.technicalStaffCount, &x.youngStaffCount, &x.newYoungStaffCount, &x.knowledgePoints,
        &x.machineCount}) {
    *s = text;
  }
  x.insuranceSplit = 1;
  x.healthInsurance = x.pensionInsurance = -7;
  x.workLifeBalance = static_cast<WorkLifeBalance>(99);
  x.ccus = static_cast<CcusMeasure>(-4);
  x.selfDeclaration = static_cast<SelfDeclaration>(9);
  x.declarationDate = x.baseDate = 20260630;
  x.capitalLoans = {{text, 2147483647}, {text, -5}, {text, 30}};
  return r;
}

TEST(HostileRecords, EveryPageAndSheetDrawsUnderEveryRuleSet) {
  for (const char* text : {"0", "2147483647", "-2147483648", "99999999999999", "abc", "1"}) {
    const CInputData record =
        WithExtension(RecordOf([text](const char*, int) { return std::string(text); }), text);
    for (const Rules* rules : AllRules()) {
      SCOPED_TRACE(testing::Message() << text << " " << rules->key);
      ReportView view;
      view.SetRecord(&record);
      view.SetRulesOverride(rules);
      for (int page = 0; page <= kLastPageId; ++page) {
        view.SelectPage(page);
        RecordingDc screen(false);
        view.OnDraw(screen);
        for (int sheet = 1; sheet <= view.SheetCount(); ++sheet) {
          RecordingDc paper(true);
          view.OnDraw(paper, sheet);
        }
      }
    }
  }
}

}  // namespace
}  // namespace ktr
