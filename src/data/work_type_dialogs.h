// The 29 work-type entry dialogs: one design, one row per dialog in menu order.
// Three of them carry a sub-type whose amounts are entered in the same dialog.
// 解体 (290), a work type of today's rules only, has the same design with its
// figures in the record's extension.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "data/work_types.h"

namespace ktr {

inline constexpr int kWorkTypeDialogCount = 29;

struct WorkTypeDialog {
  int number;  // n of CItem_nnDlg
  std::int32_t resourceId;
  std::string_view caption;  // window title (UTF-8)
  std::int32_t commandId;
  int slot;                   // the dialog's work type; it holds 許可区分 and the staff counts
  int subSlot;                // the sub-type entered alongside, else -1
  std::string_view rowLabel;  // label of the work type's amount rows (UTF-8)
  std::string_view subRowLabel;  // label of the sub-type's amount rows
  bool subAmountsRegister;       // whether the sub-type's amounts count in the value rule
  bool specificConfirmsOnEnter;  // Enter on 特定 presses 登録 (the other dialogs move on)
};

// clang-format off
inline constexpr std::array<WorkTypeDialog, kWorkTypeDialogCount> kWorkTypeDialogs{{
    { 1, 135, "010:土木一式 　・　011:プレストレストコンクリート", 32774,  0,  1, "010：土木一式", "011：プレストレストコンクリート", true, false},
    { 2, 136, "020:建築一式", 32776,  2, -1, "020：建築一式", "", false, false},
    { 3, 130, "030:大工", 32777,  3, -1, "030：大工", "", false, false},
    { 4, 139, "040:左官", 32778,  4, -1, "040：左官", "", false, false},
    { 5, 194, "050:とび・土工・コンクリート", 32801,  5,  6, "050：とび・土工・ｺﾝｸﾘｰﾄ", "051：法面処理", true, true},
    { 6, 141, "060:石", 32780,  7, -1, "060：石", "", false, false},
    { 7, 142, "070:屋根", 32805,  8, -1, "070：屋根", "", false, false},
    { 8, 143, "080:電気", 32782,  9, -1, "080：電気", "", false, false},
    { 9, 144, "090:管", 32783, 10, -1, "090：管", "", false, false},
    {10, 145, "100:タイルれんがブロック", 32784, 11, -1, "100：タイルれんがブロック", "", false, false},
    {11, 195, "110:鋼構造物 ・ 111:鋼橋上部", 32785, 12, 13, "110：鋼構造物", "111：鋼橋上部", false, true},
    {12, 147, "120:鉄筋", 32786, 14, -1, "120：鉄筋", "", false, false},
    {13, 137, "130:ほ装", 32787, 15, -1, "130：ほ装", "", false, false},
    {14, 148, "140:しゅんせつ", 32788, 16, -1, "140：しゅんせつ", "", false, false},
    {15, 149, "150:板金", 32789, 17, -1, "150：板金", "", false, false},
    {16, 150, "160:ガラス", 32790, 18, -1, "160：ガラス", "", false, false},
    {17, 151, "170:塗装", 32791, 19, -1, "170：塗装", "", false, false},
    {18, 152, "180:防水", 32792, 20, -1, "180：防水", "", false, false},
    {19, 153, "190:内装仕上", 32793, 21, -1, "190：内装仕上", "", false, false},
    {20, 154, "200:機械器具設置", 32794, 22, -1, "200：機械器具設置", "", false, false},
    {21, 155, "210:熱絶縁", 32795, 23, -1, "210：熱絶縁", "", false, false},
    {22, 156, "220:電気通信", 32796, 24, -1, "220：電気通信", "", false, false},
    {23, 157, "230:造園", 32797, 25, -1, "230：造園", "", false, false},
    {24, 158, "240:さく井", 32798, 26, -1, "240：さく井", "", false, false},
    {25, 159, "250:建具", 32799, 27, -1, "250：建具", "", false, false},
    {26, 160, "260:水道施設", 32800, 28, -1, "260：水道施設", "", false, false},
    {27, 161, "270:消防施設", 32803, 29, -1, "270：消防施設", "", false, false},
    {28, 162, "280:清掃施設", 32802, 30, -1, "280：清掃施設", "", false, false},
    {29, 138, "その他", 32804, 31, -1, "その他", "", false, false},
}};
// clang-format on

inline constexpr std::int32_t kDemolitionEntryCommand = 32911;
inline constexpr WorkTypeDialog kDemolitionDialog{
    30, 0, "290:解体", kDemolitionEntryCommand, kDemolitionSlot, -1, "290：解体", "", false, false};

// The dialog behind a data-entry command (解体 included), or nullptr when the
// command is no work-type entry.
constexpr const WorkTypeDialog* FindWorkTypeDialog(std::int32_t commandId) {
  for (const WorkTypeDialog& d : kWorkTypeDialogs) {
    if (d.commandId == commandId) return &d;
  }
  return commandId == kDemolitionEntryCommand ? &kDemolitionDialog : nullptr;
}

}  // namespace ktr
