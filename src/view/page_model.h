// The page commands, the page sequence of 前へ / 後へ and the rules that
// enable the commands: what the window asks of the page model.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "data/input_data.h"
#include "report/page_ids.h"

namespace ktr {

struct PageCommand {
  std::int32_t commandId;
  int pageId;
  std::string_view menuTextUtf8;
  std::string_view promptUtf8;  // status-bar prompt; empty when the menu text says it all
};

inline constexpr std::int32_t kCommandPreviousPage = 32832;  // 前へ
inline constexpr std::int32_t kCommandNextPage = 32833;      // 後へ

// clang-format off
inline constexpr std::array<PageCommand, 21> kPageCommands{{
    {32775,  1, "表1 (平均完成工事高：2年、自己資本額：基準日)", "試算表1を出力"},
    {32824,  2, "表2 (平均完成工事高：2年、自己資本額：2年平均)", "試算表2を出力"},
    {32825,  3, "表3 (平均完成工事高：3年、自己資本額：基準日)", "試算表3を出力"},
    {32826,  4, "表4 (平均完成工事高：3年、自己資本額：2年平均)", "試算表4を出力"},
    {32818,  9, "経営状況科目の内訳", ""},
    {32820, 11, "２．社会性等に関するアドバイス", ""},
    {32821, 12, "３－１．収益性・効率性に関するアドバイス", ""},
    {32823, 13, "３－２．絶対的力量に関するアドバイス", ""},
    {32828, 14, "３－３．支払利息に関するアドバイス", ""},
    {32829, 15, "３－４．自己資本に関するアドバイス", ""},
    {32834, 17, "３－５．経営状況の各分析指標について", ""},
    {32809, 18, "４－１．１．経営規模Ｘに関するアドバイス", ""},
    {32836, 19, "４－１．２．技術職員数Ｚに関するアドバイス", ""},
    {32810, 20, "４－２．１．経営規模Ｘに関するアドバイス", ""},
    {32838, 21, "４－２．２．技術職員数Ｚに関するアドバイス", ""},
    {32781, 22, "４－３．１．経営規模Ｘに関するアドバイス", ""},
    {32839, 23, "４－３．２．技術職員数Ｚに関するアドバイス", ""},
    {32811, 24, "４－４．１．経営規模Ｘに関するアドバイス", ""},
    {32840, 25, "４－４．２．技術職員数Ｚに関するアドバイス", ""},
    {32815, 26, "４－５．１．経営規模Ｘに関するアドバイス", ""},
    {32841, 27, "４－５．２．技術職員数Ｚに関するアドバイス", ""},
}};
// clang-format on

// Titles of the sub-menus holding the 4-k commands, k = 1…5.
inline constexpr std::array<std::string_view, kMaxWorkTypeAdvicePages> kWorkTypeAdviceMenuTitles{
    "４－１．工事 一", "４－２．工事 二", "４－３．工事 三", "４－４．工事 四", "４－５．工事 五"};

const PageCommand* FindPageCommand(std::int32_t commandId);

// Company, social and financial data registered and at least one work type.
bool DataComplete(const CInputData& record, int adviceWorkTypeCount);

// The last page of the sequence: 17 + 2 × min(work types, 5).
int LastPageId(int adviceWorkTypeCount);
// 0, 1, 2, 3, 4, 9, 11, 12, 13, 14, 15, 17, 18, 19, … LastPageId.
std::vector<int> PageSequence(int adviceWorkTypeCount);
// The neighbours of a page in the sequence; nothing before 0 or after the last.
std::optional<int> PreviousPageId(int pageId, int adviceWorkTypeCount);
std::optional<int> NextPageId(int pageId, int adviceWorkTypeCount);

// Whether a page command can be chosen. complete is the view's latched
// "data complete" state.
bool PageCommandEnabled(const PageCommand& command, bool complete, int adviceWorkTypeCount);

}  // namespace ktr
