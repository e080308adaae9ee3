// The work-type advice pages 4-k.1 (scale) and 4-k.2 (technical staff):
// which work type the page is for, and the names it is called by.
#include <array>
#include <string>
#include <string_view>

#include "advice/advice_pages.h"
#include "advice/work_type_names.h"
#include "data/work_types.h"
#include "platform/cp932.h"
#include "report/page_ids.h"
#include "report/page_label.h"

namespace ktr {
namespace {

// Short names in titles and sentences, by scored slot (解体 last).
constexpr std::array<std::string_view, kScoredWorkTypeCount> kShortNames{
    "土木一式",     "ﾌﾟﾚｽﾄﾚｽﾄ･ｺﾝｸﾘｰﾄ",
    "建築一式",     "大工",
    "左官",         "とび土工ｺﾝｸﾘｰﾄ",
    "法面処理",     "石",
    "屋根",         "電気",
    "管",           " ﾀｲﾙれんがﾌﾞﾛｯｸ ",
    "鋼構造物",     "鋼橋上部",
    "鉄筋",         "ほ装",
    "しゅんせつ",   "板金",
    "ガラス",       "塗装",
    "防水",         "内装仕上",
    "機械器具設置", "熱絶縁",
    "電気通信",     "造園",
    "さく井",       "建具",
    "水道施設",     "消防施設",
    "清掃施設",     "その他",
    "解体"};

}  // namespace

std::string WorkTypeShortName(int workType) {
  return Sjis(kShortNames[static_cast<std::size_t>(workType)]);
}

std::string WorkTypeAdviceTitle(std::string_view heading, const char* middleUtf8, int workType,
                                const char* tailUtf8) {
  return std::string(heading) + Sjis(middleUtf8) + WorkTypeShortName(workType) + Sjis(tailUtf8);
}

void DrawWorkTypeAdvicePage(Dc& dc, PageState& state) {
  const int k = WorkTypeAdviceRank(state.pageId);
  const std::string heading(Sjis(WorkTypeAdviceHeadingUtf8(k)));
  const auto rank = static_cast<std::size_t>(k - 1);
  const int workType = rank < state.adviceWorkTypes.size() ? state.adviceWorkTypes[rank] : -1;
  if (!IsStaffAdvicePage(state.pageId)) {
    DrawScaleAdvice(dc, state, heading, workType);
    return;
  }
  if (dc.IsPrinting()) {
    PutPageLabel(dc, state.layout.pageLabelX, state.sizes.table, heading + "-2.");
  }
  DrawStaffAdvice(dc, state, heading, workType);
}

}  // namespace ktr
