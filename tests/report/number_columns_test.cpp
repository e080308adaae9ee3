// Amounts of ten digits in every section of the table pages and on the
// breakdown page: each number ends inside its cell and never runs through
// the rule on its left, however many commas it carries.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "data/entry_fields.h"
#include "platform/recording_dc.h"
#include "view/report_view.h"

namespace ktr {
namespace {

constexpr const char* kTenDigits = "1999999999";

CInputData EveryAmountTenDigits(RuleSetId rules) {
  CInputData r;
  r.nameEntered = r.socialEntered = r.financeEntered = 1;
  r.extension.ruleSet = rules;
  for (const FinanceItem& item : kFinanceItems) r.*item.field = kTenDigits;
  r.capital = r.researchCost = kTenDigits;
  r.workTypeEntered[0] = 1;
  r.completedWorkBase[0] = r.completedWorkPrior1[0] = r.completedWorkPrior2[0] = kTenDigits;
  r.primeWorkBase[0] = r.primeWorkPrior1[0] = kTenDigits;
  return r;
}

bool IsNumber(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return !s.empty() && s.find_first_not_of("0123456789,-.") == std::string_view::npos &&
         s.find_first_of("0123456789") != std::string_view::npos;
}

// The x of the nearest vertical rule left of x at height y, if any.
int RuleLeftOf(const RecordingDc& dc, int x, int y) {
  int nearest = std::numeric_limits<int>::min();
  for (const Drawn& d : dc.items()) {
    if (d.kind != Drawn::Kind::Polyline) continue;
    for (std::size_t i = 1; i < d.points.size(); ++i) {
      const Point a = d.points[i - 1];
      const Point b = d.points[i];
      if (a.x != b.x || a.x >= x) continue;
      if (y < std::min(a.y, b.y) || y > std::max(a.y, b.y)) continue;
      nearest = std::max(nearest, a.x);
    }
  }
  return nearest;
}

TEST(NumberColumns, TenDigitAmountsNeverCrossTheRuleOnTheirLeft) {
  for (RuleSetId rules : {RuleSetId::Heisei20, RuleSetId::Reiwa5}) {
    const CInputData record = EveryAmountTenDigits(rules);
    ReportView view;
    view.SetRecord(&record);
    for (int page : {1, 2, 3, 4, 9}) {
      SCOPED_TRACE("rules " + std::to_string(static_cast<int>(rules)) + ", page " +
                   std::to_string(page));
      view.SelectPage(page);
      RecordingDc dc;
      view.OnDraw(dc);
      int tenDigitAmounts = 0;
      for (const Drawn& t : dc.Texts()) {
        if (!IsNumber(t.text)) continue;
        std::string_view text = t.text;
        while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
        tenDigitAmounts += text == "1,999,999,999";
        const int left = t.at().x;
        const int right = left + static_cast<int>(text.size()) * t.font.size;
        const int middle = t.at().y - t.font.size;
        EXPECT_GE(left, RuleLeftOf(dc, right, middle)) << t.text << " at " << left;
      }
      EXPECT_GT(tenDigitAmounts, 0);
    }
  }
}

}  // namespace
}  // namespace ktr
