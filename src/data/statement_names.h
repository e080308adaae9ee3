// The item names of the official statement forms (貸借対照表 様式第十五号,
// 損益計算書 様式第十六号) and the variants accounting software prints, each
// with the row of the financial entry it fills. Names are compared with blanks,
// "：", "・", "、" and bracketed notes such as （営業損失） taken out, so
// 営業利益（営業損失） and 受取利息・配当金 need no rows of their own.
#pragma once

#include <array>
#include <string_view>

namespace ktr {

enum class StatementNameRole {
  Total,  // the row's amount itself
  Part,   // one addend of it, used when the statement has no total row
};

struct StatementName {
  std::string_view name;  // UTF-8
  std::string_view row;   // the entry's row label, as the financial dialog shows it
  StatementNameRole role;
};

// 減価償却実施額 is in the notes, not on either form: a statement leaves it as it is.
// clang-format off
inline constexpr auto kStatementNames = std::to_array<StatementName>({
    {"流動資産合計",             "流動資産：",       StatementNameRole::Total},
    {"流動資産計",               "流動資産：",       StatementNameRole::Total},
    {"流動資産",                 "流動資産：",       StatementNameRole::Total},
    {"固定資産合計",             "固定資産：",       StatementNameRole::Total},
    {"固定資産計",               "固定資産：",       StatementNameRole::Total},
    {"固定資産",                 "固定資産：",       StatementNameRole::Total},
    {"流動負債合計",             "流動負債：",       StatementNameRole::Total},
    {"流動負債計",               "流動負債：",       StatementNameRole::Total},
    {"流動負債",                 "流動負債：",       StatementNameRole::Total},
    {"固定負債合計",             "固定負債：",       StatementNameRole::Total},
    {"固定負債計",               "固定負債：",       StatementNameRole::Total},
    {"固定負債",                 "固定負債：",       StatementNameRole::Total},
    {"利益剰余金合計",           "利益剰余金：",     StatementNameRole::Total},
    {"利益剰余金計",             "利益剰余金：",     StatementNameRole::Total},
    {"利益剰余金",               "利益剰余金：",     StatementNameRole::Total},
    {"純資産合計",               "自己資本：",       StatementNameRole::Total},
    {"純資産の部合計",           "自己資本：",       StatementNameRole::Total},
    {"純資産計",                 "自己資本：",       StatementNameRole::Total},
    {"自己資本合計",             "自己資本：",       StatementNameRole::Total},
    {"自己資本",                 "自己資本：",       StatementNameRole::Total},
    {"負債純資産合計",           "総 資 本：",       StatementNameRole::Total},
    {"負債及び純資産合計",       "総 資 本：",       StatementNameRole::Total},
    {"負債及び純資産の部合計",   "総 資 本：",       StatementNameRole::Total},
    {"負債純資産の部合計",       "総 資 本：",       StatementNameRole::Total},
    {"総資本",                   "総 資 本：",       StatementNameRole::Total},
    {"売上高合計",               "売上高：",         StatementNameRole::Total},
    {"売上高計",                 "売上高：",         StatementNameRole::Total},
    {"売上高",                   "売上高：",         StatementNameRole::Total},
    {"完成工事高",               "売上高：",         StatementNameRole::Part},
    {"兼業事業売上高",           "売上高：",         StatementNameRole::Part},
    {"売上総利益",               "売上総利益：",     StatementNameRole::Total},
    {"売上総損益",               "売上総利益：",     StatementNameRole::Total},
    {"売上総利益合計",           "売上総利益：",     StatementNameRole::Total},
    {"完成工事総利益",           "売上総利益：",     StatementNameRole::Part},
    {"兼業事業総利益",           "売上総利益：",     StatementNameRole::Part},
    {"営業利益",                 "営業利益：",       StatementNameRole::Total},
    {"営業損益",                 "営業利益：",       StatementNameRole::Total},
    {"経常利益",                 "経常利益：",       StatementNameRole::Total},
    {"経常損益",                 "経常利益：",       StatementNameRole::Total},
    {"支払利息",                 "支払利息：",       StatementNameRole::Total},
    {"支払利息割引料",           "支払利息：",       StatementNameRole::Total},
    {"支払利息及び割引料",       "支払利息：",       StatementNameRole::Total},
    {"受取利息及び配当金",       "受取利息・配当金", StatementNameRole::Total},
    {"受取利息及配当金",         "受取利息・配当金", StatementNameRole::Total},
    {"受取利息配当金",           "受取利息・配当金", StatementNameRole::Total},
    {"受取利息",                 "受取利息・配当金", StatementNameRole::Part},
    {"受取配当金",               "受取利息・配当金", StatementNameRole::Part},
    {"法人税等",                 "法人税等：",       StatementNameRole::Total},
    {"法人税等合計",             "法人税等：",       StatementNameRole::Total},
    {"法人税、住民税及び事業税", "法人税等：",       StatementNameRole::Part},
    {"法人税住民税及事業税",     "法人税等：",       StatementNameRole::Part},
    {"法人税及び住民税",         "法人税等：",       StatementNameRole::Part},
    {"法人税等調整額",           "法人税等：",       StatementNameRole::Part},
    {"受取手形",                 "受取手形：",       StatementNameRole::Total},
    {"完成工事未収入金",         "完成工事未収入金", StatementNameRole::Total},
    {"未成工事支出金",           "未成工事支出金",   StatementNameRole::Total},
    {"材料貯蔵品",               "材料貯蔵品：",     StatementNameRole::Total},
    {"材料及び貯蔵品",           "材料貯蔵品：",     StatementNameRole::Total},
    {"支払手形",                 "支払手形：",       StatementNameRole::Total},
    {"工事未払金",               "工事未払金：",     StatementNameRole::Total},
    {"未成工事受入金",           "未成工事受入金",   StatementNameRole::Total},
    {"貸倒引当金",               "貸倒引当金：",     StatementNameRole::Total},
});
// clang-format on

// 貸倒引当金 of the current assets is the one the entry holds; a statement
// prints it as a deduction (△) and may show another under the fixed assets.
// After a row of one of these names, 貸倒引当金 no longer matches.
inline constexpr std::string_view kAllowanceRow = "貸倒引当金：";
inline constexpr auto kCurrentAssetsEnd =
    std::to_array<std::string_view>({"流動資産合計", "流動資産計", "固定資産", "有形固定資産"});

}  // namespace ktr
