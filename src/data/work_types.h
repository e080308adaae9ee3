// The 32 work-type slots of the record, in code order.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace ktr {

inline constexpr int kWorkTypeCount = 32;
inline constexpr int kOtherWorkTypeSlot = 31;  // その他

template <class T>
using PerWorkType = std::array<T, kWorkTypeCount>;

struct WorkTypeSlot {
  std::string_view code;        // "010" … "280"; empty for その他
  std::string_view label;       // as the dialogs write it (UTF-8)
  std::string_view tableLabel;  // row label of the trial-calculation tables (UTF-8)
  int parentSlot;               // slot of the parent type for a sub-type, else -1
  std::int32_t commandId;       // menu command of its entry dialog
  int dialogNumber;             // n of CItem_nnDlg
  std::int32_t dialogResourceId;
};

// clang-format off
inline constexpr std::array<WorkTypeSlot, kWorkTypeCount> kWorkTypes{{
    {"010", "土木一式",                    "土木一式",                 -1, 32774,  1, 135},
    {"011", "プレストレストコンクリート",  "ﾌﾟﾚｽﾄﾚｽﾄｺﾝｸﾘｰﾄ",         0, 32774,  1, 135},
    {"020", "建築一式",                    "建築一式",                 -1, 32776,  2, 136},
    {"030", "大工",                        "大工",                     -1, 32777,  3, 130},
    {"040", "左官",                        "左官",                     -1, 32778,  4, 139},
    {"050", "とび・土工・コンクリート",    "とび・土工・ｺﾝｸﾘｰﾄ",      -1, 32801,  5, 194},
    {"051", "法面処理",                    "法面処理",                  5, 32801,  5, 194},
    {"060", "石",                          "石",                       -1, 32780,  6, 141},
    {"070", "屋根",                        "屋根",                     -1, 32805,  7, 142},
    {"080", "電気",                        "電気",                     -1, 32782,  8, 143},
    {"090", "管",                          "管",                       -1, 32783,  9, 144},
    {"100", "タイルれんがブロック",        "タイル・れんが・ブロック", -1, 32784, 10, 145},
    {"110", "鋼構造物",                    "鋼構造物",                 -1, 32785, 11, 195},
    {"111", "鋼橋上部",                    "鋼橋上部",                 12, 32785, 11, 195},
    {"120", "鉄筋",                        "鉄筋",                     -1, 32786, 12, 147},
    {"130", "ほ装",                        "ほ装",                     -1, 32787, 13, 137},
    {"140", "しゅんせつ",                  "しゅんせつ",               -1, 32788, 14, 148},
    {"150", "板金",                        "板金",                     -1, 32789, 15, 149},
    {"160", "ガラス",                      "ガラス",                   -1, 32790, 16, 150},
    {"170", "塗装",                        "塗装",                     -1, 32791, 17, 151},
    {"180", "防水",                        "防水",                     -1, 32792, 18, 152},
    {"190", "内装仕上",                    "内装仕上",                 -1, 32793, 19, 153},
    {"200", "機械器具設置",                "機械器具設置",             -1, 32794, 20, 154},
    {"210", "熱絶縁",                      "熱絶縁",                   -1, 32795, 21, 155},
    {"220", "電気通信",                    "電気通信",                 -1, 32796, 22, 156},
    {"230", "造園",                        "造園",                     -1, 32797, 23, 157},
    {"240", "さく井",                      "さく井",                   -1, 32798, 24, 158},
    {"250", "建具",                        "建具",                     -1, 32799, 25, 159},
    {"260", "水道施設",                    "水道施設",                 -1, 32800, 26, 160},
    {"270", "消防施設",                    "消防施設",                 -1, 32803, 27, 161},
    {"280", "清掃施設",                    "清掃施設",                 -1, 32802, 28, 162},
    {"",    "その他",                      "その他",                   -1, 32804, 29, 138},
}};
// clang-format on

// 解体工事, a work type of today's rules only. Its figures live outside the
// 2008 slots (the record extension), and it is scored in one more slot.
inline constexpr int kDemolitionSlot = kWorkTypeCount;
inline constexpr int kScoredWorkTypeCount = kWorkTypeCount + 1;
inline constexpr WorkTypeSlot kDemolitionWorkType{"290", "解体", "解体", -1, 0, 0, 0};

template <class T>
using PerScoredWorkType = std::array<T, kScoredWorkTypeCount>;

// The slot's entry, 解体 included.
constexpr const WorkTypeSlot& ScoredWorkType(int slot) {
  return slot == kDemolitionSlot ? kDemolitionWorkType : kWorkTypes[slot];
}

// Every scored slot in code order: 解体 (290) after 清掃施設 (280), その他 last.
inline constexpr std::array<int, kScoredWorkTypeCount> kScoredSlotsInCodeOrder = [] {
  std::array<int, kScoredWorkTypeCount> order{};
  int n = 0;
  for (int slot = 0; slot < kWorkTypeCount; ++slot) {
    if (slot == kOtherWorkTypeSlot) order[n++] = kDemolitionSlot;
    order[n++] = slot;
  }
  return order;
}();

constexpr bool IsSubType(int slot) { return ScoredWorkType(slot).parentSlot >= 0; }

// "010" … "290", or "その他" for the other slot.
constexpr std::string_view WorkTypeCode(int slot) {
  return slot == kOtherWorkTypeSlot ? std::string_view("その他") : ScoredWorkType(slot).code;
}

}  // namespace ktr
