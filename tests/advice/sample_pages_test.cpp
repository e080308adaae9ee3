// Pages 2 and 3-5 of the sample companies, drawn as the view draws them:
// nothing may stand past the right margin or off the page.
#include <gtest/gtest.h>

#include <algorithm>

#include "advice_test_support.h"
#include "data/document_file.h"
#include "report/layout_values.h"
#include "view/report_view.h"

namespace ktr {
namespace {

using advice_test::Shows;

constexpr const char* kSamples[] = {"aoba-kougyou", "matsukaze-koumuten", "yamabuki-kensetsu"};

// The recording device's width of a text: a byte is size twips.
int RightEdge(const Drawn& t) {
  std::string_view s = t.text;
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return t.at().x + static_cast<int>(s.size()) * t.font.size;
}

TEST(SamplePagesTest, AdvicePagesStayInsideTheirMargins) {
  for (const char* name : kSamples) {
    auto record =
        LoadDocument(std::string(KTR_SOURCE_DIR "/examples/") + name + ".ktr", FileLayout::Current);
    ASSERT_TRUE(record) << name;
    ReportView view;
    view.SetRecord(&*record);
    for (int page : {11, 17}) {
      view.SelectPage(page);
      RecordingDc dc;
      view.OnDraw(dc);
      const LayoutValues v = MakeLayoutValues(0, 0);
      int lowest = 0;
      for (const Drawn& t : dc.Texts()) {
        EXPECT_LE(RightEdge(t), v.adviceRight) << name << " page " << page;
        EXPECT_GE(t.at().x, v.adviceLeft) << name << " page " << page;
        lowest = std::min(lowest, t.at().y);
      }
      EXPECT_GT(lowest, kPageRect.bottom) << name << " page " << page;
      for (const Drawn& p : advice_test::Items(dc, Drawn::Kind::Polyline)) {
        for (const Point& pt : p.points) EXPECT_LE(pt.x, v.adviceRight) << name;
      }
      EXPECT_TRUE(page == 11 ? Shows(dc, "社会性") : Shows(dc, "我社は約")) << name;
    }
  }
}

}  // namespace
}  // namespace ktr
